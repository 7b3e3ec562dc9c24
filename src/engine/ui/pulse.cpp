#include "engine/content/describe.h"
#include "engine/ui/widget.h"

namespace ink {

/// Makes its widget breathe, in real time: for selection frames and prompts.
class Pulse : public Component {
 public:
  float period = 1.4f;
  /// The opacity, and the growth in pixels, at the far end of a breath.
  float dimmest = 0.65f;
  float swell = 6;

 private:
  void on_assembled() override { Widget::of(object()); }

  void on_frame() override {
    const auto turns = static_cast<float>(std::fmod(real_time(), period) / period);
    const float breath = (1 - direction_of(turns * 360).x) / 2;
    Widget& widget = Widget::of(object());
    widget.shade.a = blend(1.0f, dimmest, breath);
    widget.swell = swell * breath;
  }
};
COMPONENT(Pulse, period, dimmest, swell);

}  // namespace ink
