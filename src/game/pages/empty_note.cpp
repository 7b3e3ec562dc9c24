// A line that stands in a panel while the panel shows nothing, and says what will fill it.
#include "engine/content/describe.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace ink {

/// Needs a Tint. It shows while `内容` is switched off or has no entry that shows.
class 空列表提示 : public Component {
 public:
  Handle<Object> 内容;

 private:
  void on_late_frame() override {
    const bool empty = !内容 || !内容->active() || std::ranges::none_of(内容->child_span(), [](const Object* entry) {
      return entry->active() && !entry->doomed();
    });
    get<Tint>()->color.a = empty ? 1 : 0;
  }
};
COMPONENT(空列表提示, 内容);

}  // namespace ink
