/*
 * Drives buttons, a scroll view, a slider and a joystick with simulated pointer events and checks
 * how they respond. show() builds a canvas from a content string with a ClickRecorder at its root,
 * which buttons below it reach through operations such as [hear, c]. send() and tap() each run a
 * frame after their events. heard() gives the words in the order they came and empties the record,
 * so each check sees what is new since the last.
 */
#include "engine/input/pointer.h"
#include "engine/content/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using Kind = PointerEvent::Kind;

class ClickRecorder : public Component {
 public:
  std::string heard;
  void hear(std::string word) { heard += word; }
};
COMPONENT(ClickRecorder, hear);

class WidgetPointerTest : public EngineTest {
 protected:
  void show(const std::string& children) {
    canvas = make("{Canvas: {}, ClickRecorder: {}, children: {" + children + "}}");
  }
  void send(Kind kind, Vec2 point, int pointer = kMousePointer) {
    send_pointer({kind, pointer, point});
    run_frames(1);
  }
  void tap(Vec2 point) {
    click_at(point);
    run_frames(1);
  }
  std::string heard() { return std::exchange(canvas->get<ClickRecorder>()->heard, {}); }

  Handle<Object> canvas;
};

TEST_F(WidgetPointerTest, AButtonClicksOnlyWhenReleasedOverItself) {
  show("b: {at: [300, 0], Widget: {size: 100}, Button: {click: [hear, c], press: [hear, p], release: [hear, r]}}");
  Object& button = *canvas->child("b");
  tap(*screen_place(button));
  EXPECT_EQ(heard(), "prc");

  send(Kind::press, {300, 0});
  send(Kind::release, {0, 0});
  EXPECT_EQ(heard(), "pr");

  send(Kind::press, {300, 0});
  // Hiding a held button releases it at once, without a click and before another frame has run.
  // The release that comes after it is shown again adds nothing.
  button.set_active(false);
  EXPECT_EQ(heard(), "pr");
  button.set_active(true);
  send(Kind::release, {300, 0});
  button.get<Button>()->interactable = false;
  tap({300, 0});
  EXPECT_EQ(heard(), "");

  button.get<Button>()->click();
  EXPECT_EQ(heard(), "c");
}

TEST_F(WidgetPointerTest, AButtonThatComesUpUnderARestingMouseLightsOnlyOnceItMoves) {
  show("b: {active: false, Widget: {size: 100}, Button: {}}");
  Object& button = *canvas->child("b");
  send(Kind::move, {0, 0});
  button.set_active(true);
  run_frames(3);
  EXPECT_FALSE(button.get<Button>()->hovered());

  // (0, 0) and (10, 0) both lie inside the button, which reaches 50 each way, so the movement
  // counts and not the crossing of an edge.
  send(Kind::move, {10, 0});
  EXPECT_TRUE(button.get<Button>()->hovered());
  run_frames(3);
  EXPECT_TRUE(button.get<Button>()->hovered()) << "resting over it keeps it lit";
  button.set_active(false);
  run_frames(1);
  button.set_active(true);
  run_frames(1);
  EXPECT_FALSE(button.get<Button>()->hovered());
}

TEST_F(WidgetPointerTest, TheTopMostBlockerTakesThePointer) {
  show(R"(raised: {Canvas: {order: 1}, children: {b: {at: [90, 0], Widget: {size: 20}, Button: {click: [hear, r]}}}},
          under: {Widget: {size: 400}, Button: {click: [hear, u]}},
          cover: {Widget: {size: 200, blocks: true}},
          over: {Widget: {size: 50}, Button: {click: [hear, o]}},
          label: {Widget: {size: 400}, Text: {text: hello}})");
  // At 0, over answers with o. At 60, cover blocks and nothing is heard. At 90, the canvas of
  // order 1 wins with r. At 150, past the edge of cover at 100, under gives u. The label spans all
  // four points and blocks none.
  for (const float x : {0, 60, 90, 150}) tap({x, 0});
  EXPECT_EQ(heard(), "oru");
}

TEST_F(WidgetPointerTest, AnOperationThatNothingHasIsAContentError) {
  EXPECT_THROW(make("{Button: {click: haer}}"), ContentError);
  EXPECT_THROW(make("{Canvas: {}, children: {b: {Button: {click: hear}}}}"), ContentError);
  show("");
  make("{Button: {click: [hear, late]}}", canvas).get<Button>()->click();
  EXPECT_EQ(heard(), "late");
}

TEST_F(WidgetPointerTest, AScrollViewClipsClampsAndTakesOverADrag) {
  show(R"(view: {Widget: {size: 200}, ScrollView: {content: list}, children: {
            list: {Widget: {anchor: fill_top}, Column: {}, children: {
              a: {Widget: {size: 200}, Button: {click: [hear, a]}},
              b: {Widget: {size: 200}, Button: {click: [hear, b]}}}}}})");
  Widget& list = Widget::of(*canvas->child("view/list"));
  tap({0, -150});
  // The drag of 60 starts and ends over a, yet the view takes it over: the list moves and a hears
  // no click.
  send(Kind::press, {0, -50});
  send(Kind::move, {0, 10});
  send(Kind::release, {0, 10});
  EXPECT_EQ(heard(), "");
  EXPECT_EQ(list.anchored_position().y, 60);

  // The content is 400 high in a view of 200, so 200 is the furthest that it scrolls, and there b
  // fills the view.
  send_pointer({.kind = Kind::scroll, .scroll = -9});
  tap({});
  EXPECT_EQ(list.anchored_position().y, 200);
  EXPECT_EQ(heard(), "b");

  list.set_anchored_y(900);
  run_frames(1);
  EXPECT_EQ(list.anchored_position().y, 200);
}

TEST_F(WidgetPointerTest, TwoFingersWorkAStickAndASliderAtOnce) {
  show(R"(stick: {at: [-500, 0], Widget: {size: 400}, Joystick: {base: base, knob: knob, follows: true},
                  children: {base: {children: {knob: {}}}}},
          slider: {Widget: {size: [200, 40]}, Slider: {knob: grip}, children: {grip: {}}})");
  const Joystick& stick = *canvas->child("stick")->get<Joystick>();
  const Slider& slider = *canvas->child("slider")->get<Slider>();
  send(Kind::press, {-400, 50}, 1);
  send(Kind::press, {50, 0}, 2);
  // With follows set, the base comes to the finger, so a press 100 to the right of its rest gives
  // no value yet. The slider spans -100 to 100, so a press at 50 gives 150 / 200 = 0.75.
  EXPECT_EQ(stick.value(), Vec2());
  EXPECT_EQ(slider.value(), 0.75f);

  send(Kind::move, {100, 50}, 1);
  send(Kind::move, {900, 300}, 2);
  EXPECT_EQ(stick.value(), kRight);
  EXPECT_EQ(slider.knob->position(), Vec2(100, 0));

  canvas->set_active(false);
  EXPECT_EQ(stick.value(), Vec2());
  EXPECT_EQ(stick.base->position(), Vec2(-500, 0));
}

}  // namespace
}  // namespace ink
