// A widget that follows the finger, for laying out the touch controls. Its Button's press and release call these two.
#include "engine/content/describe.h"
#include "engine/input/pointer.h"

namespace ink {

class 可拖动UI : public Component {
 public:
  void 点击可拖动时() { 是否拖动 = true; }
  void 点击可放下时() { 是否拖动 = false; }

 private:
  void on_frame() override {
    if (是否拖动) set_position(pointer_position());
  }

  bool 是否拖动 = false;
};
COMPONENT(可拖动UI, 点击可拖动时, 点击可放下时);

}  // namespace ink
