#include "game/hub/guides.h"

#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/hero/interaction.h"
#include "game/hub/townsfolk.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

constexpr int kBeastBlessingStage = 10;
constexpr float kNextTalkDelay = 0.01f;
constexpr float kAnnouncementDelay = 0.5f;
constexpr float kTalkingDistance = 3;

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
  const struct {
    Object* marker;
    bool pending;
    int stage;
  } newcomers[] = {
      {引导前往机械师, 存储控制器::是否开启引导机械师, 8},
      {引导前往战族少女, 存储控制器::是否开启引导战族少女, 9},
      {引导前往剑十三, 存储控制器::是否开启引导剑十三, 11},
  };
  announcement_.stop();
  set_active(引导前往战斗, 门派状态::是否引导前往战斗);
  for (const auto& hero : newcomers) {
    const bool announced = hero.marker && hero.pending && !announcement_.running();
    set_active(hero.marker, announced);
    if (!announced) continue;
    announcement_ = after(seconds(kAnnouncementDelay), [stage = hero.stage] {
      if (const auto trigger = find_interaction()) trigger->对话页面显示(kGuideSpeaker, stage);
    });
  }
}

COMPONENT(主城引导, 引导前往战斗, 引导前往机械师, 引导前往战族少女, 引导前往剑十三, 刷新引导);

/// Marks the skill on offer in the first room of a newcomer's first run.
class 初始房间引导 : public Component {
 public:
  Handle<Object> 引导技能;

 private:
  void on_enable() override {
    set_active(引导技能, 门派状态::是否引导技能);
    if (门派状态::是否引导技能) log_info("是否引导技能True");
  }
};
COMPONENT(初始房间引导, 引导技能);

}  // namespace ink
