/*
 * Turns presses and releases into operations called by name on scene objects, then into signals,
 * and shows the button's state through its widget's swell, glow and shade. The calls are read from
 * content and checked on assembly, but the receiver is looked up again each time one is performed.
 * A completed release performs the release call before the click.
 */
#include "engine/ui/button.h"

#include "engine/content/describe.h"
#include "engine/ui/canvas.h"

namespace ink {

namespace {

constexpr float kHoverSwell = 6, kPressSwell = -6;
constexpr float kSwellPerFrame = 2.5f;
constexpr float kHoverGlow = 0.22f;
constexpr Color kPressShade{0.82f, 0.82f, 0.82f}, kIdleShade{0.55f, 0.55f, 0.55f};

}  // namespace

// A scalar gives an operation with an empty argument, a pair gives both, and nothing leaves the
// operation empty, which later means no call. The source is kept for error messages.
void read_field(const Node& node, ButtonCall& call, const ReadContext&) {
  call = {.source = node.where()};
  if (node.is_nothing()) return;
  if (node.is_scalar()) return void(call.operation = node.text());
  if (node.items().size() != 2) node.fail("expected an operation, or [operation, argument]");
  call.operation = node.items()[0].text();
  call.argument = node.items()[1].text();
}

INK_DESCRIBE(Button, describer.inherit<Interactive>(); describer.member("click", &Button::click_call);
             describer.member("press", &Button::press_call);
             describer.member("release", &Button::release_call), target, feedback);

// A target is asked alone, with no fall back to ancestors. Without one, the nearest object with
// the operation wins, starting at the button's own.
Object* Button::receiver(const ButtonCall& call) const {
  if (target) return target->has_operation(call.operation) ? target.get() : nullptr;
  Object* candidate = &object();
  while (candidate && !candidate->has_operation(call.operation)) candidate = candidate->parent();
  return candidate;
}

void Button::check(const ButtonCall& call) const {
  if (call.operation.empty() || receiver(call)) return;
  // A template that is not on a canvas yet may find its receiver among the ancestors that it will be given.
  const bool placed = target || object().root().get<Canvas>();
  // An operation that no type has still fails here, placed or not.
  if (!placed && any_type_has_operation(call.operation)) return;
  throw ContentError(
      fmt::format("{}: nothing for the button {} to call has the operation {}", call.source, name(), call.operation));
}

void Button::on_assembled() {
  Interactive::on_assembled();
  for (const ButtonCall* call : {&click_call, &press_call, &release_call}) check(*call);
}

void Button::perform(const ButtonCall& call) {
  if (call.operation.empty()) return;
  if (Object* object = receiver(call)) {
    object->call(call.operation, call.argument);
  } else {
    // The tree may have changed since the check, so this is logged rather than thrown.
    log_error("{}: the button {} found nothing with the operation {}", call.source, name(), call.operation);
  }
}

void Button::click() {
  perform(click_call);
  clicked.emit();
}

void Button::on_press(Vec2) {
  perform(press_call);
  pressed.emit();
}

void Button::on_release(bool completed) {
  perform(release_call);
  released.emit();
  if (completed) click();
}

void Button::on_frame() {
  if (!feedback) return;
  Widget& look = widget();
  const bool lit = interactable && hovered() && !held();
  // From full hover to full press, 6 to -6 at 2.5 a frame, takes five frames.
  look.swell = move_towards(look.swell, held() ? kPressSwell : lit ? kHoverSwell : 0, kSwellPerFrame);
  look.glow = lit ? kHoverGlow : 0;
  look.shade = !interactable ? kIdleShade : held() ? kPressShade : kWhite;
}

void Button::on_disable() {
  Interactive::on_disable();
  // Cleared at once, without easing; with feedback off the widget's look is left alone.
  if (feedback) widget().swell = widget().glow = 0;
}

}  // namespace ink
