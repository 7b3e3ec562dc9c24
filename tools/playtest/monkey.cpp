#include "playtest/monkey.h"

#include "engine/core/platform.h"
#include "engine/input/devices.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "playtest/observe.h"

namespace ink {
namespace {

// Chances for each frame.
constexpr float kPressChance = 0.2f;
constexpr float kClickChance = 0.015f;
/// Of its presses and clicks, the share that is wild while no page is open. With more it would pause and give up before
/// it had seen anything of a room.
constexpr float kWildShareInPlay = 0.06f;
constexpr int kLongestStayOnPage = 180 * 60;
/// In the hub, the chance for each frame with no page open there that one of the town's pages opens: about one every
/// four seconds, which leaves it time to walk about and go through the town's doors itself.
constexpr float kTownPageChance = 1.0f / 240;
/// The desktop pet's scene has no page and no hero, and only its recall key leaves it: pressed about every five seconds
/// there, among the other presses.
constexpr float kRecallChance = 1.0f / 300;
constexpr std::string_view kRecallKey = "F12";

const std::vector<std::string> kPlayingKeys{"A", "D",     "D",     "D", "W", "S", "J", "J",
                                            "K", "Space", "Space", "R", "R", "E", "H"};
const std::vector<std::string> kPageKeys{"W", "S", "S", "A", "D", "Enter", "Enter", "Escape", "Q", "E", "G", "H"};

constexpr void (*kTownPages[])() = {
    &UI界面::天赋页面显示,     &UI界面::技能页面显示,       &UI界面::宗门任务页面显示, &UI界面::孵蛋页面显示,
    &UI界面::神兽放置页面显示, &UI界面::购买神兽蛋页面显示, &UI界面::选择神兽页面显示, &UI界面::神兽图鉴页面显示,
    &UI界面::神兽合成页面显示, &UI界面::武器升级页面显示,   &UI界面::枪升级页面显示,   &UI界面::附魔页面显示,
    &UI界面::药剂师页面显示,   &UI界面::售卖神兽页面显示,   &UI界面::兑换零件页面显示, &UI界面::人物页面显示,
    &UI界面::暂停页面显示,     &UI界面::系统页面显示,       &UI界面::设置按键页面显示, &UI界面::设置音量页面显示,
};

}  // namespace

std::span<void (*const)()> town_pages() { return kTownPages; }

bool is_hub_scene(std::string_view scene) {
  return scene == 场景::主城 || scene == 场景::御兽阁 || scene == 场景::神兽展区 || scene == 场景::桌面骑宠;
}

Monkey::Monkey(Random& dice, bool in_the_hub) : dice_(dice), in_the_hub_(in_the_hub), controls_(control_names()) {}

Monkey::~Monkey() {
  for (const Held& each : held_) release_control(each.control);
}

void Monkey::act() {
  application().quit_requested = false;
  watch_pages();
  for (Held& each : held_) {
    if (--each.frames_left == 0) release_control(each.control);
  }
  std::erase_if(held_, [](const Held& each) { return each.frames_left == 0; });
  const bool wild = UI界面::是否打开UI界面 || dice_.chance(kWildShareInPlay);
  const auto& likely_keys = UI界面::是否打开UI界面 ? kPageKeys : kPlayingKeys;
  if (dice_.chance(kPressChance)) press(dice_.pick(wild && dice_.chance(0.5f) ? controls_ : likely_keys));
  if (wild && dice_.chance(kClickChance)) click_something();
  if (in_the_hub_ && !UI界面::是否打开UI界面 && dice_.chance(kTownPageChance)) open_a_town_page();
  if (scene_name() == 场景::桌面骑宠 && dice_.chance(kRecallChance)) press(std::string(kRecallKey));
}

void Monkey::open_a_town_page() {
  const std::string scene = scene_name();
  if (UI界面::是否正在切换场景 || !is_hub_scene(scene) || scene == 场景::桌面骑宠) return;
  kTownPages[dice_.whole(0, static_cast<int>(std::size(kTownPages)))]();
}

void Monkey::press(const std::string& control) {
  if (std::ranges::count(held_, control, &Held::control) > 0) return;
  press_control(control);
  const int longest = dice_.chance(0.25f) ? 90 : 6;
  held_.push_back({control, dice_.whole(1, longest)});
}

void Monkey::click_something() {
  const std::vector<Button*> buttons = find_all<Button>();
  std::optional<Vec2> place;
  if (!buttons.empty() && dice_.chance(0.7f)) place = screen_place(dice_.pick(buttons)->object());
  click_at(place.value_or(Vec2{dice_.fraction(kScreenRect.min.x, kScreenRect.max.x),
                               dice_.fraction(kScreenRect.min.y, kScreenRect.max.y)}));
}

void Monkey::watch_pages() {
  const bool same = std::exchange(top_page_, UI界面::打开UI页面) == UI界面::打开UI页面;
  frames_on_page_ = same && !top_page_.empty() ? frames_on_page_ + 1 : 0;
  if (frames_on_page_ > kLongestStayOnPage) throw std::runtime_error("cannot leave this page: " + describe_state());
}

}  // namespace ink
