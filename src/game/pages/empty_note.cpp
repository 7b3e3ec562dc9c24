// A line that stands in a panel while the panel shows nothing, and says what will fill it.
#include "engine/content/describe.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace ink {

namespace {

bool shows_an_entry(const Object* list) {
  return list && list->active() && std::ranges::any_of(list->child_span(), [](const Object* entry) {
           return entry->active() && !entry->doomed();
         });
}

}  // namespace

/// Needs a Tint. It shows while `内容` is switched off or has no entry that shows, and, when `选自` names a list, only
/// while that list has one: "pick an egg" has nothing to say beside an empty bag's own note.
class 空列表提示 : public Component {
 public:
  Handle<Object> 内容, 选自;

 private:
  void on_late_frame() override {
    const bool empty = !shows_an_entry(内容.get());
    const bool something_to_pick = !选自 || shows_an_entry(选自.get());
    get<Tint>()->color.a = empty && something_to_pick ? 1 : 0;
  }
};
COMPONENT(空列表提示, 内容, 选自);

}  // namespace ink
