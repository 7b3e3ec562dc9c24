#include "game/bosses/xingtian/xingtian.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/bosses/fight_trigger.h"
#include "game/bosses/xingtian/platform.h"
#include "game/enemies/beam.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_hit_box.h"
#include "game/enemies/tumour_laser.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr const char* kFirstTable[] = {"attack_1", "attack_2", "attack_3", "attack_4",
                                       "attack_5", "attack_6", "attack_7"};
constexpr const char* kSecondTable[] = {"attack_2", "attack_6", "attack_7", "attack_4", "attack_5"};

constexpr const char* kSpeaker = "痛风刑天";
constexpr const char* kHeroInteraction = "角色触碰物品";

/// Slot and picture of his second look.
constexpr std::pair<const char*, const char*> kSecondLook[] = {
    {"右脚", "右脚_状态2"}, {"左脚", "左脚_状态2"},     {"身体", "身体_状态2"},
    {"左手", "左手_状态2"}, {"左手_1", "左手_1_状态2"}, {"飘带", "飘带_状态2"},
};

constexpr float kPlatformInterval = 0.1f;
constexpr float kSweepInterval = 0.3f;
constexpr float kBurstSoundDelay = 1;
/// His first line waits at most this long for his entrance to bring him down, which it does in 0.72 s.
constexpr float kLandingWait = 1.5f;

Handle<Object> hero() { return find_tagged(标签::角色); }

void open_dialogue(int stage) {
  if (const auto interaction = find_object<角色_选择>(kHeroInteraction)) interaction->对话页面显示(kSpeaker, stage);
}

}  // namespace

void boss_痛风刑天::on_create() {
  Boss::on_create();
  set_active(激光1, false);
  set_active(激光2, false);
}

// He faces the way he came in from, away from his template.
void boss_痛风刑天::on_start() { 敌人基础属性->face(false); }

void boss_痛风刑天::进入战场(boss战斗触发& 触发) {
  Boss::进入战场(触发);
  const auto platforms_of = [&](std::string_view holder) {
    std::vector<Handle<痛风刑天平台>> platforms;
    if (const Handle<Object> found = 触发.场地物体(holder)) {
      for (Object* child : found->children()) {
        if (const auto platform = child->get<痛风刑天平台>()) platforms.emplace_back(platform);
      }
    }
    return platforms;
  };
  战斗平台 = platforms_of("战斗平台");
  战斗胜利后平台 = platforms_of("战斗胜利后平台");
  障碍 = 触发.场地物体("障碍");
  if (战斗平台.empty()) log_warning("{}: 场地缺少战斗平台", name());
  for (std::size_t i = 0; i < 战斗平台.size(); ++i) 战斗平台[i]->稍后出现(kPlatformInterval * static_cast<float>(i));
}

void boss_痛风刑天::被击败() {
  Boss::被击败();
  // The figure that falls in his place is drawn from his rig at rest, in his first look.
  const Handle<Object> fallen = 战斗触发 ? 战斗触发->落败身影 : nullptr;
  if (const auto figure = fallen ? fallen->get<Skeleton>() : nullptr; figure && 是否状态2) {
    for (const auto& [slot, picture] : kSecondLook) figure->set_attachment(slot, picture);
  }
  take_back_growths();
  for (std::size_t i = 0; i < 战斗胜利后平台.size(); ++i) {
    战斗胜利后平台[i]->稍后出现(kPlatformInterval * static_cast<float>(i));
  }
  if (障碍) {
    if (const auto collider = 障碍->get<Collider>()) collider->set_enabled(false);
  }
}

void boss_痛风刑天::对话开战() {
  开始痛风刑天战斗();
  音效控制器::播放背乐_刑天战斗状态1();
}

void boss_痛风刑天::对话换阶段() {
  开始痛风刑天状态2战斗();
  音效控制器::播放背乐_刑天战斗状态2();
}

void boss_痛风刑天::开始痛风刑天战斗() {
  攻击计时器.start(1);
  敌人基础属性->是否无敌 = false;
}

// The clip's own events put on the look, end the hero's safety and his own, and start his next attack.
void boss_痛风刑天::开始痛风刑天状态2战斗() {
  敌人基础属性->开始攻击();
  敌人基础属性->play_action("切换状态2");
}

void boss_痛风刑天::全部战斗平台出现() {
  for (const auto& platform : 战斗平台) platform->稍后出现(0);
}

void boss_痛风刑天::on_frame() {
  if (held()) return;
  瞄准();
  行动计时();
  倒计时出招();
}

// The change of phase waits for the attack choice, so that no attack is cut short by it.
Routine boss_痛风刑天::出招() {
  if (!是否状态2 && 该换阶段()) {
    换阶段();
    co_return;
  }
  const int drawn = 抽取攻击(1, 是否状态2 ? 第二阶段攻击序号 : 攻击序号);
  敌人基础属性->play_action(是否状态2 ? kSecondTable[drawn - 1] : kFirstTable[drawn - 1]);
  co_return;
}

void boss_痛风刑天::换阶段() {
  进入下一阶段();
  是否状态2 = true;
  敌人基础属性->结束攻击();
  敌人基础属性->是否无敌 = true;
  open_dialogue(1);
  if (const Handle<Object> found = hero()) {
    if (const auto controls = found->get<角色_通用操作>()) controls->角色停止移动();
    if (const auto stats = found->get<角色_基础属性>()) stats->是否无敌状态 = true;
  }
}

void boss_痛风刑天::回应事件(const std::string& event) {
  if (event == "刑天抖动") {
    // The first is his entrance's landing.
    已落地_ = true;
    场景控制器::相机抖动(0.3f, 0.3f);
    音效控制器::播放砸地(0.5f);
  } else if (event == "震荡攻击") {
    震荡攻击(dice().whole(2, 6));
  } else if (event == "白色爆发攻击") {
    白色爆发攻击(dice().whole(4, 8));
  } else if (event == "白色爆发从右到左攻击") {
    start(白色爆发从右到左攻击());
  } else if (event == "刑天激光") {
    激光显示(瞄准点());
    音效控制器::播放激光(0.6f);
  } else if (event == "肿瘤激光") {
    start(肿瘤激光攻击());
  } else if (event == "肿瘤旋转激光") {
    肿瘤旋转激光攻击();
  } else if (event == "追踪白色爆发攻击") {
    start(追踪白色爆发攻击());
  } else if (event == "切换状态2") {
    for (const auto& [slot, picture] : kSecondLook) 切换皮肤(slot, picture);
  } else if (event == "切换状态结束") {
    if (const Handle<Object> found = hero()) {
      if (const auto stats = found->get<角色_基础属性>()) stats->是否无敌状态 = false;
    }
  } else if (event == "刑天吼叫") {
    音效控制器::播放刑天吼叫(1);
  }
}

void boss_痛风刑天::切换皮肤(const std::string& 当前插槽, const std::string& 武器名字) {
  skeletonAnimation->set_attachment(当前插槽, 武器名字);
}

Vec2 boss_痛风刑天::瞄准点() {
  if (检测角色位置) return 检测角色位置->position() + Vec2(0, dice().fraction(0.2f, 0.7f));
  const Handle<Object> found = hero();
  if (!found) return position();
  const auto anchors = found->get<角色通用>();
  return anchors && anchors->中点位置 ? anchors->中点位置->position() : found->position();
}

void boss_痛风刑天::激光显示(Vec2 target) {
  // A beam must not be mirrored, or its turn would go the other way: it undoes his own mirroring.
  const float mirrored = object().local_scale().x < 0 ? -1.0f : 1.0f;
  for (const Handle<Object>& beam : {激光1, 激光2}) {
    if (!beam) continue;
    beam->set_active(true);
    beam->set_local_scale({mirrored, 1});
    const auto shot = beam->get<激光>();
    shot->攻击力 = 敌人基础属性->属性_攻击力;
    shot->护甲穿透 = 敌人基础属性->属性_护甲穿透;
    beam->set_right(target - beam->position());
  }
}

void boss_痛风刑天::爆发(float x) {
  take_enemy_attack(*敌人基础属性, 是否状态2 ? 池::刑天状态2紫色地面爆发 : 池::刑天白色地面爆发, {x, position().y});
  start(burst_sound());
}

Routine boss_痛风刑天::burst_sound() {
  co_await seconds(kBurstSoundDelay);
  音效控制器::播放光魔法攻击();
}

void boss_痛风刑天::震荡攻击(int count) {
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(战斗平台.size()); ++i) {
    if (战斗平台[i] && !战斗平台[i]->已消失() && i != 记录攻击顺序) candidates.push_back(i);
  }
  for (int shaken = 0; shaken < count && !candidates.empty(); ++shaken) {
    const auto picked = candidates.begin() + dice().whole(0, static_cast<int>(candidates.size()));
    战斗平台[*picked]->震荡消失();
    记录攻击顺序 = *picked;
    candidates.erase(picked);
  }
}

void boss_痛风刑天::白色爆发攻击(int count) {
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(战斗平台.size()); ++i) {
    if (战斗平台[i] && i != 记录攻击顺序) candidates.push_back(i);
  }
  for (int burst = 0; burst < count && !candidates.empty(); ++burst) {
    const auto picked = candidates.begin() + dice().whole(0, static_cast<int>(candidates.size()));
    爆发(战斗平台[*picked]->position().x);
    记录攻击顺序 = *picked;
    candidates.erase(picked);
  }
}

Routine boss_痛风刑天::白色爆发从右到左攻击() {
  std::vector<float> places;
  for (const auto& platform : 战斗平台) {
    if (platform) places.push_back(platform->position().x);
  }
  std::ranges::sort(places, std::greater{});
  for (const float x : places) {
    爆发(x);
    co_await seconds(kSweepInterval);
  }
}

// The stop is drawn anew before each burst, which favours the shorter runs.
Routine boss_痛风刑天::追踪白色爆发攻击() {
  for (int made = 0; made < dice().whole(4, 7); ++made) {
    爆发(瞄准点().x);
    co_await seconds(dice().fraction(0.5f, 0.8f));
  }
}

Vec2 boss_痛风刑天::growth_place() {
  return position() +
         Vec2(-dice().fraction(肿瘤最近位置.x, 肿瘤最远位置.x), dice().fraction(肿瘤最近位置.y, 肿瘤最远位置.y));
}

Handle<Object> boss_痛风刑天::grow(池 kind) {
  std::erase_if(growths_, [](const Handle<Object>& growth) { return !growth || !growth->active(); });
  const Handle<Object> growth = 对象池::获得(kind, growth_place());
  if (growth) growths_.push_back(growth);
  return growth;
}

// A copy goes back with its children as they are, so the beams are switched off first, as their own ends leave them.
void boss_痛风刑天::take_back_growths() {
  for (const Handle<Object>& growth : std::exchange(growths_, {})) {
    if (!growth || !growth->active()) continue;
    if (const auto eye = growth->get<肿瘤激光>()) {
      eye->激光->set_local_rotation(0);
      eye->激光->set_active(false);
    }
    if (const auto wheel = growth->get<肿瘤旋转激光>()) {
      for (const Handle<Object>& beam : wheel->激光列表) set_active(beam, false);
    }
    对象池::返回(growth.get());
  }
}

Routine boss_痛风刑天::肿瘤激光攻击() {
  for (int made = 0; made < dice().whole(4, 8); ++made) {
    const Vec2 target = 瞄准点();
    if (const Handle<Object> growth = grow(池::肿瘤激光)) {
      growth->get<肿瘤激光>()->传入激活(敌人基础属性->属性_攻击力, 敌人基础属性->属性_护甲穿透, target, true, false, 0);
    }
    co_await seconds(dice().fraction(0.3f, 0.7f));
  }
}

void boss_痛风刑天::肿瘤旋转激光攻击() {
  const int count = 是否状态2 ? dice().whole(2, 4) : 1;
  for (int i = 0; i < count; ++i) {
    const Handle<Object> growth = grow(池::肿瘤旋转激光);
    if (!growth) continue;
    growth->set_local_rotation(static_cast<float>(dice().whole(0, 360)));
    const auto wheel = growth->get<肿瘤旋转激光>();
    wheel->攻击力 = 敌人基础属性->属性_攻击力;
    wheel->护甲穿透 = 敌人基础属性->属性_护甲穿透;
  }
}

void boss_痛风刑天::攻击效果() {
  int drawn = 记录攻击效果顺序;
  while (drawn == 记录攻击效果顺序) drawn = dice().whole(1, 攻击效果序号);
  if (drawn == 3) {
    start(白色爆发从右到左攻击());
  } else if (drawn == 2) {
    白色爆发攻击(dice().whole(4, 7));
  } else {
    震荡攻击(dice().whole(2, 5));
  }
  记录攻击效果顺序 = drawn;
}

void boss_痛风刑天_对话触发::on_trigger_enter(Object& other) {
  if (!other.has_tag(标签::角色) || !战斗触发 || std::exchange(是否触发, true)) return;
  战斗触发->开始战斗();
  战斗触发->封闭场地();
  if (const auto controls = other.get<角色_通用操作>()) controls->角色停止移动并切换回闲置();
  start(落地后对话(&other));
}

// She meets this region a moment after his own, while he still hangs in the sky over the view's top: his line waits
// for him to come down, and the camera, which the closed arena has drawn out meanwhile, shows him whole as he speaks.
Routine boss_痛风刑天_对话触发::落地后对话(Handle<Object> 角色) {
  const Handle<Boss> boss = 战斗触发->当前boss();
  const auto xingtian = boss ? boss->get<boss_痛风刑天>() : nullptr;
  for (float waited = 0; xingtian && !xingtian->已落地() && waited < kLandingWait; waited += frame_time()) {
    co_await next_frame();
  }
  open_dialogue(0);
  if (const auto controls = 角色 ? 角色->get<角色_通用操作>() : nullptr) controls->角色停止移动并切换回闲置();
}

COMPONENT(boss_痛风刑天_对话触发, 战斗触发);

COMPONENT_OF(boss_痛风刑天, Boss, (攻击序号, between(2, 8)), (第二阶段攻击序号, between(2, 6)), 肿瘤最近位置,
             肿瘤最远位置, 激光1, 激光2, 开始痛风刑天战斗, 开始痛风刑天状态2战斗, 全部战斗平台出现, 攻击效果);

}  // namespace ink
