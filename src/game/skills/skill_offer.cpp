#include "game/skills/skill_offer.h"

#include <algorithm>
#include <span>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/hero/hero_stats.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/run/run_state.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// Where the pickups of a group lie, from its middle.
const std::vector<float> kTwoAcross{-1.1f, 1.1f};
const std::vector<float> kThreeAcross{-2.2f, 0, 2.2f};
const std::vector<float> kOneAlone{0};

}  // namespace

std::vector<技能*> 未携带的技能(const Bag<技能>& 角色技能背包) {
  std::vector<技能*> pool;
  for (技能* skill : 角色技能背包) {
    if (skill && !背包::技包_当前携带().contains(skill)) pool.push_back(skill);
  }
  return pool;
}

std::vector<技能*> 错过的技能(const Bag<技能>& 角色技能背包) {
  const std::vector<技能*>& carried = 背包::技包_当前携带().物品列表;
  const auto slots_end = carried.begin() + std::min<std::ptrdiff_t>(kSkillSlots, std::ssize(carried));
  std::vector<技能*> pool;
  for (技能* skill : 角色技能背包) {
    if (skill && std::find(slots_end, carried.end(), skill) != carried.end() &&
        std::find(carried.begin(), slots_end, skill) == slots_end && std::ranges::find(pool, skill) == pool.end()) {
      pool.push_back(skill);
    }
  }
  return pool;
}

// The pickup.

void 新技能::on_enable() { start(协程显示()); }

Routine 新技能::协程显示() {
  co_await next_frame();
  if (!是否传入技能) 抽取();
  显示();
}

void 新技能::为新角色重新抽取() {
  if (是否传入技能) return;
  技能_当前 = nullptr;
  抽取();
  显示();
}

void 新技能::抽取() {
  // Drawn among those not carried nor offered yet, then among those offered and left lying; with none left, the
  // pickup stays empty.
  const Bag<技能>* bag = 抽取的技能背包(角色状态::当前角色);
  if (!bag) return;
  std::vector<技能*> pool = 未携带的技能(*bag);
  if (pool.empty()) pool = 错过的技能(*bag);
  if (!pool.empty()) 技能_当前 = dice().pick(pool);
}

void 新技能::显示() {
  if (!技能_当前 || !图片) return;
  // Drawn as it appears, too late for its sheet to be decoded ahead: it shows on its seat once the sheet is ready, a
  // few frames on, rather than have that frame wait.
  图片->picture = 技能_当前->技能图片;
  图片->shows_when_ready = true;
}

Bag<技能>* 新技能::抽取的技能背包(std::string_view 角色) {
  const 角色定义* hero = 找角色定义(角色);
  return hero ? hero->技包 : nullptr;
}

void 新技能::获得新技能() {
  const Handle<角色_基础属性> hero = find_hero();
  if (!技能_当前 || !hero) return;
  auto& carried = 背包::技包_当前携带().物品列表;
  for (int slot = 0; slot < std::min<int>(kSkillSlots, static_cast<int>(carried.size())); ++slot) {
    if (!carried[slot]) carried[slot] = 技能_当前;
  }
  if (hero->角色技能) hero->角色技能->刷新切换技能();
  (父物体 ? *父物体 : object()).destroy();
  对象池::获得(池::获得重要物品特效, hero->position());
  音效控制器::播放获得物品音效();
}

// The group.

Bag<技能>* 随机技能选择::获取当前角色技能背包() {
  const 角色定义* hero = 找角色定义(角色状态::当前角色);
  if (!hero) return nullptr;
  const bool first_room = 局内状态::关卡_当前 == 1 && 局内状态::关卡层数_当前 == 0;
  return first_room ? hero->初始技包 : hero->技包;
}

void 随机技能选择::on_enable() { start(协程生成()); }

Routine 随机技能选择::协程生成() {
  // The room's reward says how many after placing it.
  co_await next_frame();
  生成技能(是否生成3个 ? kThreeAcross : kTwoAcross);
}

void 随机技能选择::生成技能(const std::vector<float>& 位置) {
  const Bag<struct 技能>* bag = 获取当前角色技能背包();
  if (!bag || bag->empty()) return;
  // A long run offers more than the bag holds: once every skill has been offered, those left lying come round again,
  // and a bag that has nothing more to give lays out what it has.
  std::vector<struct 技能*> fresh = 未携带的技能(*bag);
  std::vector<struct 技能*> missed = 错过的技能(*bag);
  // Fewer than it has places for lie in the middle, as a group of that many does.
  const size_t count = std::min(位置.size(), fresh.size() + missed.size());
  const std::vector<float>& places = count == 位置.size() ? 位置 : count == 2 ? kTwoAcross : kOneAlone;
  bool laid = false;
  for (const float x : std::span(places).first(count)) {
    std::vector<struct 技能*>& pool = fresh.empty() ? missed : fresh;
    const auto drawn = pool.begin() + dice().whole(0, static_cast<int>(pool.size()));
    struct 技能& skill = **drawn;
    pool.erase(drawn);
    const Handle<Object> pickup = spawn(技能, {.parent = &object()});
    if (!pickup) continue;
    laid = true;
    pickup->set_local_scale({1, 1});
    pickup->set_local_position({x, 0});
    初始化技能物体(*pickup, skill);
  }
  // Once she carries a skill, taking another opens the skill page, which is made ready as the offer lies there.
  if (laid && 背包::技包_当前携带().物品列表.front()) expect_page(页面::技能页面);
}

void 随机技能选择::初始化技能物体(Object& 物体, struct 技能& 技能) {
  if (const auto pickup = 物体.get<新技能>()) {
    pickup->是否传入技能 = true;
    pickup->技能_当前 = &技能;
    pickup->父物体 = &object();
  }
  背包::技包_当前携带().add_once(&技能);
}

COMPONENT(新技能, 技能_当前, 图片, 是否传入技能);
COMPONENT(随机技能选择, 技能, 是否生成3个);

}  // namespace ink
