#include "game/hub/guides.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/assets/hero_definition.h"
#include "game/hero/interaction.h"
#include "game/hub/townsfolk.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_roster.h"
#include "game/run/sect_state.h"
#include "game/run/sect_titles.h"

namespace ink {
namespace {

constexpr int kBeastBlessingStage = 10;
constexpr float kNextTalkDelay = 0.01f;
constexpr float kAnnouncementDelay = 0.5f;
constexpr float kTalkingDistance = 3;
const std::string kHeroMarker = "引导前往";

/// Those who join later, the first to join first.
std::vector<const 角色定义*> newcomers_by_title() {
  const auto titles = 门派称号列表();
  const auto rank = [&](const 角色定义* hero) { return std::ranges::find(titles, hero->解锁称号, &SectTitle::name); };
  std::vector<const 角色定义*> heroes;
  for (const 角色定义* hero : all_assets<角色定义>()) {
    if (!hero->引导存档键.empty()) heroes.push_back(hero);
  }
  std::ranges::stable_sort(heroes, {}, rank);
  return heroes;
}

}  // namespace

void 新手引导_黄老六::on_create() { vanish_on_cue(*this); }

void 新手引导_黄老六::播放消失动画() {
  // Or he could be asked again as he fades, and would repeat his gift.
  get<Collider>()->set_enabled(false);
  get<Skeleton>()->play(kVanish);
}

void 新手引导_黄老六::引导神兽祝福() {
  after(seconds(kNextTalkDelay), [] { UI界面::对话页面显示(kGuideSpeaker, kBeastBlessingStage); });
}

COMPONENT(新手引导_黄老六, 引导序号, 是否首次触碰强制对话, 播放消失动画);

Handle<新手引导_黄老六> find_touched_guide() {
  const auto trigger = find_interaction();
  return trigger && trigger->角色触碰物体 ? trigger->角色触碰物体->get<新手引导_黄老六>() : nullptr;
}

void dismiss_touched_guide() {
  if (const auto guide = find_touched_guide()) guide->播放消失动画();
}

/// Turns a figure toward the hero while she is inside, and has it gesture while they talk.
class 新手引导_黄老六触发器 : public Component {
 public:
  Handle<Object> 黄老六;

  void on_trigger_stay(Object& other) override {
    if (!other.has_tag(标签::角色)) return;
    const float size = 黄老六->local_scale().y;
    黄老六->set_local_scale({other.position().x > 黄老六->position().x ? size : -size, size});
    gesture(UI界面::打开UI页面 == "对话页面" && std::abs(other.position().x - 黄老六->position().x) < kTalkingDistance);
  }

 private:
  void gesture(bool talking) {
    const auto figure = 黄老六->get<Skeleton>();
    // Any other clip, such as a vanishing, is left to finish.
    if (figure && figure->current() == (talking ? "idle" : "talk")) figure->loop(talking ? "talk" : "idle");
  }
};
COMPONENT(新手引导_黄老六触发器, 黄老六);

void 主城引导::刷新引导() {
  announcement_.stop();
  set_active(引导前往战斗, 门派状态::是否引导前往战斗);
  const 角色定义* announced = nullptr;
  for (const 角色定义* hero : newcomers_by_title()) {
    Object* marker = object().child(kHeroMarker + hero->name()).get();
    const bool shown = marker && !announced && 是否已制作(*hero) && 是否待引导(*hero);
    set_active(marker, shown);
    if (shown) announced = hero;
  }
  if (!announced) return;
  announcement_ = after(seconds(kAnnouncementDelay), [stage = announced->引导对话序号] {
    // She may already be on her way out of town, and the words would follow her into the next scene.
    if (UI界面::是否正在切换场景) return;
    if (const auto trigger = find_interaction()) trigger->对话页面显示(kGuideSpeaker, stage);
  });
}

COMPONENT(主城引导, 引导前往战斗, 刷新引导);

/// Marks the skill on offer in the first room of a newcomer's first run.
class 初始房间引导 : public Component {
 public:
  Handle<Object> 引导技能;

 private:
  void on_enable() override {
    set_active(引导技能, 门派状态::是否引导技能);
    if (门派状态::是否引导技能) log_debug("是否引导技能True");
  }
};
COMPONENT(初始房间引导, 引导技能);

}  // namespace ink
