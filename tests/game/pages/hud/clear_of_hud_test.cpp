#include "game/pages/hud/clear_of_hud.h"

#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/hero/hero_stats.h"
#include "game/pages/hud/floating_text.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/shop/shop_stands.h"
#include "game/world/camera_follow.h"
#include "support/game_test.h"

namespace ink {
namespace {

const Rect kRoom{kScreenRect.min + Vec2(kScreenMargin), kScreenRect.max - Vec2(kScreenMargin)};

bool intersects(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string described(const Rect& rect) {
  return fmt::format("[{:.0f}, {:.0f}]-[{:.0f}, {:.0f}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// Where its texts and pictures are drawn on the screen.
std::optional<Rect> screen_box(Object& root) {
  std::optional<Rect> box;
  for (Graphic* graphic : root.all_in_children<Graphic>()) {
    if (!graphic->object().active()) continue;
    const Canvas* canvas = graphic->object().get_in_parents<Canvas>();
    const Rect rect = canvas ? canvas->to_screen().bounds(graphic->widget().world_rect())
                             : world_to_screen().bounds(graphic->bounds(graphic->object().transform()));
    if (!box) box = rect;
    box->min = {std::min(box->min.x, rect.min.x), std::min(box->min.y, rect.min.y)};
    box->max = {std::max(box->max.x, rect.max.x), std::max(box->max.y, rect.max.y)};
  }
  return box;
}

/// Whether its lines fit within its widget, padding aside: the last line needs only the height of its letters.
bool holds(Text& text) {
  const SetText& set = text.lines();
  const Vec2 room = text.widget().size() - text.padding.total();
  const float height = set.extent.y - std::max(text.line_spacing - 1, 0.0f) * set.size;
  return set.extent.x <= room.x + 0.5f && height <= room.y + 0.5f;
}

/// Every letter shows at its own size, within its widget.
void expect_whole(Text& text, std::string_view where) {
  const SetText& set = text.lines();
  const Vec2 room = text.widget().size() - text.padding.total();
  EXPECT_TRUE(holds(text) && set.size == text.size)
      << where << ": \"" << text.text() << "\" needs " << set.extent.x << " x " << set.extent.y << " at " << set.size
      << ", its box holds " << room.x << " x " << room.y << " at " << text.size;
}

// All of it is in the screen's logical pixels, and glyphs are measured at their logical size: a window of any size,
// 1280 x 720 or the smallest that the game allows, shows that screen whole, letterboxed, and changes none of it.
class ClearOfHudTest : public GameTest {
 protected:
  ClearOfHudTest() { enter_scene("新手引导_2"); }

  /// Spots that put a speaker or a blow at each edge and corner of the view, and under each of the HUD's panels.
  static std::vector<Vec2> spots() {
    const Rect view = view_rect();
    std::vector<Vec2> spots;
    for (const float x : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
      for (const float y : {0.05f, 0.5f, 0.8f, 0.95f}) spots.push_back(view.min + view.size() * Vec2(x, y));
    }
    return spots;
  }

  /// Lays out the term in a copy of `place` at every spot, filled in by `fill`, which gives the part of the copy
  /// that shows it, and checks that the part shows whole, on the screen and off the HUD's panels.
  void expect_clear(std::string_view place, const std::string& key,
                    const std::function<Object&(Object&, const std::string&)>& fill) {
    for (const Language language : {Language::chinese, Language::english}) {
      set_language(language);
      std::vector<Handle<Object>> copies, parts;
      for (const Vec2& spot : spots()) {
        copies.push_back(spawn(Template::named(place), spot));
        parts.push_back(&fill(*copies.back(), translate(key, language)));
      }
      // As it first shows, and as high as a word that floats up climbs before it fades.
      for (const float later : {0.0f, 0.7f}) {
        run_frames(2);
        run(later);
        expect_each_clear(parts, fmt::format("{} {} ({})", place, key, language_name(language)));
      }
      for (const Handle<Object>& copy : copies) copy->destroy();
    }
  }

  static void expect_each_clear(const std::vector<Handle<Object>>& copies, const std::string& what) {
    const std::vector<Rect> panels = hud_panels();
    ASSERT_EQ(panels.size(), 4u);
    for (size_t i = 0; i < copies.size(); ++i) {
      const std::string where = fmt::format("{} at spot {}", what, i);
      for (Text* text : copies[i]->all_in_children<Text>()) {
        if (text->object().active() && !text->text().empty()) expect_whole(*text, where);
      }
      const std::optional<Rect> box = screen_box(*copies[i]);
      ASSERT_TRUE(box) << where;
      EXPECT_TRUE(kScreenRect.contains(*box)) << where << " leaves the screen: " << described(*box);
      for (const Rect& panel : panels) {
        EXPECT_FALSE(intersects(*box, panel)) << where << " " << described(*box) << " lies on " << described(panel);
      }
    }
  }

  /// Every term whose key starts so.
  static std::vector<std::string> terms_from(std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> keys;
    for (const std::string& key : entry_names("terms")) {
      if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return key.starts_with(prefix); })) {
        keys.push_back(key);
      }
    }
    return keys;
  }
};

TEST_F(ClearOfHudTest, ABoxMovesTheLeastWayOntoTheScreenAndOffEveryPanel) {
  const std::vector<Rect> panels{{{-960, 350}, {-240, 540}}, {{-960, -540}, {-500, -360}}, {{600, 460}, {960, 540}}};
  struct Case {
    const char* what;
    Rect box;
    Vec2 move;
  };
  for (const auto& [what, box, move] : std::initializer_list<Case>{
           {"clear already", {{-100, -50}, {100, 50}}, {0, 0}},
           {"past the right edge", {{800, 0}, {1000, 40}}, {-52, 0}},
           {"past the left edge and the foot, onto the skill panel", {{-1000, -560}, {-900, -530}}, {52, 202}},
           {"on the HP panel, nearer its foot", {{-700, 330}, {-500, 380}}, {0, -32}},
           {"on the HP panel, nearer its side", {{-260, 400}, {-100, 450}}, {22, 0}},
           {"under the resources and past the top", {{700, 500}, {800, 560}}, {0, -102}},
           {"between the skill panel and the HP panel", {{-960, -370}, {-800, 360}}, {462, -12}},
       }) {
    const Vec2 moved = clear_of(box, panels);
    EXPECT_NEAR(moved.x, move.x, 0.01f) << what;
    EXPECT_NEAR(moved.y, move.y, 0.01f) << what;
    const Rect at{box.min + moved, box.max + moved};
    EXPECT_TRUE(kRoom.contains(at)) << what;
    for (const Rect& panel : panels) EXPECT_FALSE(intersects(at, panel)) << what;
  }
  // Wider than the screen: its start stays on it, and it is not shaken off one panel onto the other.
  EXPECT_EQ(clear_of({{-1200, 0}, {1200, 40}}, panels), Vec2(-960 + kScreenMargin + 1200, 0));
}

// The fox's remarks, the black marketeer's, the hints on the phone and any remark in a scene.
TEST_F(ClearOfHudTest, EveryRemarkInABubbleShowsWholeOnTheScreenAndOffTheHud) {
  std::vector<std::string> keys = terms_from({"御兽阁_黄老六对话", "黑市商人自动对话_", "手游提示_"});
  for (const std::string& name : entry_names("scenes")) {
    examine_scene(name, [&keys](Object& root) {
      for (const KeepsInView* bubble : root.all_in_children<KeepsInView>()) {
        for (const Text* text : bubble->object().all_in_children<Text>()) {
          if (!text->term.empty() && std::ranges::find(keys, text->term) == keys.end()) keys.push_back(text->term);
        }
      }
    });
  }
  ASSERT_GE(keys.size(), 15u);
  for (const std::string& key : keys) {
    expect_clear("闲话气泡", key, [](Object& bubble, const std::string& line) -> Object& {
      bubble.child("气泡")->get<Text>()->set_text(line);
      return bubble;
    });
  }
}

// The tutorial's scrolls: each key that a zone names, and each of their lessons beneath the longest keys.
TEST_F(ClearOfHudTest, EveryHintOnAScrollShowsWholeOnTheScreenAndOffTheHud) {
  const auto open = [](Object& sign) -> Object& {
    Object& scroll = *sign.child("提示框");
    scroll.set_active(true);
    return scroll;
  };
  for (const std::string& key : terms_from({"提示文本_"})) {
    expect_clear("操作提示区", key, [&open](Object& sign, const std::string& line) -> Object& {
      Object& scroll = open(sign);
      scroll.child("纸/按键")->get<Text>()->set_text("[Shift] " + line);
      return scroll;
    });
  }
  for (const std::string& key : terms_from({"提示说明_"})) {
    expect_clear("操作提示区", key, [&open](Object& sign, const std::string& line) -> Object& {
      Object& scroll = open(sign);
      scroll.child("纸/按键")->get<Text>()->set_text(
          fmt::format("[Space] {}\n[I] {}", translate("提示文本_跳跃"), translate("提示文本_召唤神兽")));
      scroll.child("纸/说明")->get<Text>()->set_text(line);
      return scroll;
    });
  }
}

// What floats up over the hero or an enemy: the words that the code shows there, and the name of every beast that
// she can call up.
TEST_F(ClearOfHudTest, EveryWordThatFloatsUpShowsWholeOnTheScreenAndOffTheHud) {
  std::vector<std::string> keys{"能量不足", "已召唤", "冷却中",     "闪避",   "法天象地", "抗火护盾",
                                "无敌",     "剑来",   "极速小飞机", "黄铁侠", "共鸣",     "共鸣断开",
                                "回春阵",   "凌风阵", "铁壁阵",     "破锋阵", "摄魂阵"};
  for (const std::string& name : terms_from({"神兽_"})) keys.push_back(name);
  for (const std::string& key : keys) {
    ASSERT_TRUE(has_term(key)) << key;
    expect_clear("伤害文本", key, [](Object& toast, const std::string& word) -> Object& {
      toast.get<伤害文本>()->文本 = word;
      return toast;
    });
  }
}

// A toast on the screen, as high as it rises before it fades: toasts that show together stack down from there.
TEST_F(ClearOfHudTest, EveryToastShowsWholeOnTheScreenAndOffTheHud) {
  const std::vector<std::string> keys = terms_from({"UI提示_"}), names = terms_from({"枪_", "神兽_", "宗门任务_"});
  ASSERT_GE(keys.size(), 30u);
  size_t seen = 0;
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    // Each toast alone, and each name that a toast gives after its label, as a weapon, a beast or a quest is had.
    std::vector<std::string> toasts;
    for (const std::string& key : keys) toasts.push_back(translate(key));
    for (const std::string& name : names) {
      if (!name.ends_with("_描述")) toasts.push_back(labelled(translate("UI提示_已领取任务"), translate(name)));
    }
    for (const std::string& line : toasts) {
      UI界面::UI提示(line);
      run(1.9f);
      const std::vector<Rect> panels = hud_panels();
      for (Object* toast : UI界面::UI界面静态实例->object().child_span()) {
        if (!toast->active() || toast->name() != "UI提示") continue;
        Text& text = *toast->get_in_children<Text>();
        const std::string where = fmt::format("\"{}\" ({})", line, language_name(language));
        expect_whole(text, where);
        const Rect box = text.widget().world_rect();
        ++seen;
        EXPECT_TRUE(kScreenRect.contains(box)) << where << " leaves the screen: " << described(box);
        for (const Rect& panel : panels) {
          EXPECT_FALSE(intersects(box, panel)) << where << " " << described(box) << " lies on " << described(panel);
        }
      }
      run(0.5f);
    }
    EXPECT_EQ(seen, toasts.size()) << language_name(language);
    seen = 0;
  }
}

// What the interact key would do where she stands, along the foot of the screen.
TEST_F(ClearOfHudTest, EveryPromptToInteractShowsWholeOnTheScreenAndOffTheHud) {
  const std::vector<std::string> keys = terms_from({"功能提示显示_"});
  ASSERT_GE(keys.size(), 30u);
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    for (const std::string& key : keys) {
      UI界面::功能提示显示(std::string_view(key).substr(std::string_view("功能提示显示_").size()));
      run_frames(1);
      Object& prompt = *UI界面::UI界面静态实例->功能提示;
      ASSERT_TRUE(prompt.active()) << key;
      Text& text = *UI界面::UI界面静态实例->功能提示文本;
      const std::string where = fmt::format("{} ({})", key, language_name(language));
      expect_whole(text, where);
      const std::optional<Rect> box = screen_box(prompt);
      ASSERT_TRUE(box) << where;
      EXPECT_TRUE(kScreenRect.contains(*box)) << where << " leaves the screen: " << described(*box);
      for (const Rect& panel : hud_panels()) {
        EXPECT_FALSE(intersects(*box, panel)) << where << " " << described(*box) << " lies on " << described(panel);
      }
    }
  }
}

// While she stands at a stand its card, its buttons and its families' notes lie over the upper half of the room, in
// the screen's place, and what the interact key would do lies along its foot: no sign of the shop may show under them,
// wherever she stands and the camera has come to rest.
TEST_F(ClearOfHudTest, NoSignOfAShopShowsUnderAStandsCardOrAPrompt) {
  int cards = 0, prompts = 0;
  for (const char* scene : {"战斗_商店", "战斗_黑市"}) {
    for (const Language language : {Language::chinese, Language::english}) {
      set_language(language);
      enter_scene(scene);
      const Vec2 start = find_hero()->position();
      std::vector<float> places;
      for (const 商店祝福* stand : find_all<商店祝福>()) places.push_back(stand->position().x);
      for (float x = start.x; x < find_camera_follow()->最大位置.x + 8; x += 1) places.push_back(x);
      for (const float x : places) {
        find_hero()->set_position({x, start.y});
        run(1.2f);
        const std::string where = fmt::format("{}, at {:.1f} ({})", scene, x, language_name(language));
        std::vector<Rect> covers;
        if (UI界面::是否激活商店祝福页面) {
          ++cards;
          for (Graphic* graphic : UI界面::页面物体(页面::商店祝福页面)->all_in_children<Graphic>()) {
            if (graphic->object().active()) covers.push_back(screen_box(graphic->object()).value());
          }
        }
        if (UI界面::UI界面静态实例->功能提示->active()) {
          ++prompts;
          covers.push_back(screen_box(*UI界面::UI界面静态实例->功能提示).value());
        }
        for (Text* sign : find_all<Text>()) {
          const Canvas* canvas = sign->object().get_in_parents<Canvas>();
          if (!canvas || !canvas->world || !sign->object().active() || sign->text().empty()) continue;
          const Tint* tint = sign->object().get_in_parents<Tint>();
          if (tint && tint->color.a == 0) continue;
          const Rect box = *screen_box(sign->object());
          for (const Rect& cover : covers) {
            EXPECT_FALSE(intersects(box, cover))
                << where << ": \"" << sign->text() << "\" " << described(box) << " lies under " << described(cover);
          }
        }
      }
    }
  }
  // Each stand, and each of the merchants, the physician, the potion shrine and the doors.
  EXPECT_GE(cards, 2 * (3 + 4));
  EXPECT_GE(prompts, 2 * 8);
}

// A label that content names a term for holds it in its box, shrunk where its box allows that, in either language.
TEST_F(ClearOfHudTest, EveryLabelHoldsItsTermInBothLanguages) {
  int labels = 0;
  const auto check = [&labels](const std::string& name, Object& root) {
    for (Text* text : root.all_in_children<Text>()) {
      const Vec2 room = text->widget().size() - text->padding.total();
      // A box that only its page, once filled, gives a size cannot be judged here.
      if (text->term.empty() || room.x < 1 || room.y < 1) continue;
      ++labels;
      const SetText& set = text->lines();
      EXPECT_TRUE(holds(*text)) << name << "/" << text->object().name() << " (" << language_name(language()) << "): \""
                                << text->text() << "\" needs " << set.extent.x << " x " << set.extent.y << " at "
                                << set.size << ", its box holds " << room.x << " x " << room.y;
    }
  };
  for (const Language language : {Language::chinese, Language::english}) {
    set_language(language);
    for (const std::string& name : entry_names("templates")) {
      examine_template(name, [&](Object& root) { check(name, root); });
    }
    for (const std::string& name : entry_names("scenes")) {
      examine_scene(name, [&](Object& root) { check(name, root); });
    }
  }
  EXPECT_GT(labels, 500);
}

}  // namespace
}  // namespace ink
