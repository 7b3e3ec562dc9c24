/*
 * Carries out what the hero can do with the thing being touched: pick it up, talk, trade, open a
 * page or change scene. The touched object is kept in 角色触碰物体, and handlers fetch the component
 * they need through 触碰的, which gives null when the object is gone or of another kind. Several hub
 * features ask is_open first, which shows a toast when it refuses. Handlers that open a page often
 * halt the hero through 角色通用操作 as well. They rely on 角色基础属性, which is found among the parents at
 * assembly.
 */
#include "game/hero/interaction.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_moves.h"
#include "game/hero/hero_stats.h"
#include "game/hub/guides.h"
#include "game/hub/hero_figures.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/pages/page_router.h"
#include "game/pages/shop/shop_stands.h"
#include "game/pages/weapons/weapon_text.h"
#include "game/pool/object_pool.h"
#include "game/run/counts.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/rewards.h"
#include "game/run/scene_controller.h"
#include "game/run/scene_pictures.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/skills/skill_offer.h"
#include "game/sound/sound_controller.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

constexpr int kGuideSendsOffStage = 5;
// Used when the blessing page opens without a touched blessing to say how many it offers.
constexpr int kDefaultBlessingOffers = 3;
constexpr int kHatchSpotsAdded = 3;
/// As long as a page waits for its pictures.
constexpr int kMostFramesForHero = 60;
/// The third line repeats the second, after the mount's name.
constexpr int kPettingLines[] = {1, 2, 2, 3, 4, 5, 6, 7, 8};
constexpr int kPettingLineWithName = 2;

void toast(std::string_view term) { UI界面::UI提示(translate(term)); }

/// False, with a toast that says why, for a hub feature that is still shut.
bool is_open(bool unlocked = true, std::string_view refusal = {}) {
  // The guide's demand for a first battle comes before the feature's own lock, so only one toast
  // appears even when both apply.
  if (门派状态::是否引导前往战斗) {
    toast("UI提示_完成一次战斗");
    return false;
  }
  if (!unlocked) toast(refusal);
  return unlocked;
}

void celebrate_find(Vec2 where) {
  对象池::获得(池::获得重要物品特效, where);
  音效控制器::播放获得物品音效();
}

}  // namespace

// Null when there is no hero, so callers have to check.
Handle<角色_选择> find_interaction() {
  const auto hero = find_hero();
  return hero ? hero->角色选择 : nullptr;
}

void 角色_选择::on_assembled() { 角色基础属性 = object().get_in_parents<角色_基础属性>(); }

void 角色_选择::on_start() {
  清除触碰();
  UI界面点击控制::切换到GamePlay控制按键();
  // The exchange clears the flag as it reads it: the guide speaks once, and is_open stops refusing
  // hub features on its account.
  if (std::exchange(门派状态::是否引导前往战斗, false)) 对话页面显示(kGuideSpeaker, kGuideSendsOffStage);
}

// A doomed object counts as gone, so a handler does not act on a thing that is already on its way
// out.
template <class T>
Handle<T> 角色_选择::触碰的() const {
  return 角色触碰物体 && !角色触碰物体->doomed() ? 角色触碰物体->get<T>() : nullptr;
}

// The offered actions, the object, the touched skill and the hint are cleared together, so no
// action is left pointing at something the hero has moved away from.
void 角色_选择::清除触碰() {
  UI界面点击控制::角色触碰功能.clear();
  角色触碰物体 = nullptr;
  角色状态::当前触碰技能 = nullptr;
  UI界面::功能提示隐藏();
}

// Another name leaves the earlier touch as it was.
void 角色_选择::角色触碰物体赋值(std::string_view 名称, Object& 物体) {
  if (物体.name() == 名称) 角色触碰物体 = 物体;
}

// A rider needs two halts: the hero's controller stops the hero, and the mount is stopped through
// the HUD that steers it.
void 角色_选择::对话页面显示(std::string_view 对话人物, int 对话序号) {
  UI界面::对话页面显示(对话人物, 对话序号);
  角色_通用操作& controller = *角色基础属性->角色通用操作;
  controller.角色停止移动并切换回闲置();
  const auto hud = find_hud();
  if (controller.当前控制 == 控制对象::坐骑 && hud && hud->坐骑控制) hud->坐骑控制->停止骑宠移动();
}

void 角色_选择::显示页面并停止(void (*显示页面)()) {
  显示页面();
  角色基础属性->角色通用操作->角色停止移动();
}

void 角色_选择::拾取武器() {
  const auto pickup = 触碰的<武器>();
  if (!pickup || !pickup->当前武器) return;
  // Copied out now, because the saves and the toast still need the weapon after the pickup is
  // destroyed.
  枪* weapon = pickup->当前武器;
  // The slot keeps no more copies of one weapon than this, so one more would be lost at the next load: it stays lying.
  if (std::ranges::count(背包::武器背包_当前(), weapon) >= kMostCopiesOfOneWeapon) {
    UI界面::UI提示(translate("UI提示_武器已满"));
    return;
  }
  背包::武器背包_当前().add(weapon);
  pickup->object().destroy();
  celebrate_find(角色基础属性->position());
  // Saved after the add, so that the new copy is in the bag that gets written.
  存储控制器::保存当前武器背包数据();
  存储控制器::保存武器背包_已解锁数据(weapon);
  UI界面::UI提示(translate("UI提示_获得") + 武器名称文本(*weapon));
  宗门任务管理器::更新任务进度("武器收藏家", 1);
}

void 角色_选择::拾取机械师武器() {
  const auto pickup = 触碰的<机械师武器>();
  if (!pickup || !pickup->当前枪) return;
  // The old gun is laid down before the switch, while 当前武器名称 still names it.
  房间奖励::生成机械师武器(角色基础属性->中点(), 角色基础属性->当前武器名称);
  角色基础属性->切换武器(*pickup->当前枪);
  UI界面::UI提示(labelled(translate("UI提示_切换枪"), 武器名称文本(*pickup->当前枪)));
  // Destroyed only after the last use of the gun that is read through it.
  pickup->object().destroy();
  celebrate_find(角色基础属性->position());
}

// Works without a touched blessing too: the page then opens as outside a shop, with three offers.
// Both guide flags are written each time, so an earlier visit's values do not linger.
void 角色_选择::选择祝福() {
  const auto pickup = 触碰的<物品_祝福>();
  UI界面::传入().是否引导祝福 = pickup && pickup->是否引导祝福;
  UI界面::传入().是否引导羁绊 = pickup && pickup->是否引导羁绊;
  UI界面::祝福页面显示(pickup && pickup->是否商店中祝福, pickup ? pickup->祝福数量 : kDefaultBlessingOffers,
                       pickup ? &pickup->object() : nullptr);
  角色基础属性->角色通用操作->角色停止移动();
}

void 角色_选择::技能页面显示() {
  // With a skill in the first slot the page opens for a choice; with that slot empty the new skill
  // is taken at once.
  if (背包::技包_当前携带().物品列表.front()) return 显示页面并停止(UI界面::技能页面显示);
  if (const auto pickup = 触碰的<新技能>()) pickup->获得新技能();
}

void 角色_选择::选择封印石() { 角色基础属性->角色通用脚本->角色对话(translate("角色对话_封印石提示")); }

void 角色_选择::选择战斗传送门() {
  // The portal stays shut while the merchant is collecting a debt.
  if (商人往来::是否开启收账) return toast("UI提示_帐还没还");
  UI界面::选择房间显示();
  角色基础属性->角色通用操作->角色停止移动并切换回闲置();
  if (const auto hud = find_hud()) hud->手游按键位置向下();
}

// Trades shards for as many potions as are both missing and affordable. With 3 missing, 9 shards
// and a price of 4, the division gives 2 potions, costs 8 shards and leaves 1.
void 角色_选择::选择兑换血瓶() {
  角色_基础属性& hero = *角色基础属性;
  const int missing = hero.属性_最大血瓶 - hero.属性_当前血瓶;
  if (missing <= 0) return toast("UI提示_血瓶已满");
  const int potions = std::min(missing, 资源状态::资源_血瓶碎片 / 每瓶需要碎片数量);
  if (potions <= 0) return toast("UI提示_血瓶碎片不足");

  hero.属性_当前血瓶 += potions;
  // The cost goes in as a negative change: 2 potions at 4 shards each pass -8.
  资源状态::刷新血瓶碎片文本(-potions * 每瓶需要碎片数量);
  if (const auto hud = find_status_hud()) hud->刷新血瓶剩余瓶数(hero.属性_当前血瓶);
  对象池::获得(池::血瓶碎片, hero.中点());
  celebrate_find(hero.position());
}

void 角色_选择::刷新祝福() {
  if (const auto stands = find_object<商店祝福生成位置>("商店祝福生成位置")) stands->刷新祝福();
}

void 角色_选择::开始挑战宝藏猎人() {
  if (角色触碰物体) 角色基础属性->角色通用操作->切换宝藏猎人机器控制(*角色触碰物体);
}

void 角色_选择::结束挑战宝藏猎人() {
  角色_通用操作& controller = *角色基础属性->角色通用操作;
  // Ending the challenge twice, or without having begun it, does nothing.
  if (controller.当前控制 != 控制对象::宝藏猎人机器) return;
  controller.宝藏猎人机器切换到角色控制();
  if (const auto hud = find_hud()) hud->手游按键位置归零();
}

void 角色_选择::新手引导_黄老六对话() {
  if (const auto guide = 触碰的<新手引导_黄老六>()) 对话页面显示(kGuideSpeaker, guide->引导序号);
}

void 角色_选择::选择御兽阁入口() {
  if (is_open()) UI界面::切换场景(场景::御兽阁);
}

void 角色_选择::御兽阁返回主城() {
  场景控制器::前往主城();
  // Names the entrance the hero went in by as the place to appear in the hub.
  角色状态::前往主城角色生成位置 = "御兽阁入口";
}

void 角色_选择::选择展区入口() {
  if (is_open()) UI界面::切换场景(场景::神兽展区);
}

void 角色_选择::展区返回主城() {
  场景控制器::前往主城();
  角色状态::前往主城角色生成位置 = "展区入口";
}

void 角色_选择::选择神兽() {
  if (is_open(!背包::坐骑背包_已解锁().empty(), "UI提示_获得神兽")) 显示页面并停止(UI界面::选择神兽页面显示);
}

void 角色_选择::天赋页面显示() {
  if (is_open(存储控制器::是否解锁天赋, "UI提示_称号达到普通门派")) 显示页面并停止(UI界面::天赋页面显示);
}

void 角色_选择::神兽合成页面显示() {
  if (is_open(存储控制器::是否解锁神兽合成, "UI提示_称号达到一方豪强")) 显示页面并停止(UI界面::神兽合成页面显示);
}

// Unlike the pages above, these two open without asking is_open.
void 角色_选择::神兽放置页面显示() { 显示页面并停止(UI界面::神兽放置页面显示); }
void 角色_选择::药剂师页面显示() { 显示页面并停止(UI界面::药剂师页面显示); }

// A finished spot hands over its beast, a spot with an egg still hatching does nothing, and an
// empty one opens the egg page. The page learns its spot from the parameters, which are therefore
// set first.
void 角色_选择::选择孵化点() {
  const auto spot = 触碰的<孵化点>();
  if (!is_open() || !spot) return;
  if (spot->是否完成孵化) return spot->获得神兽();
  if (spot->神兽蛋) return;
  UI界面::传入().孵化点 = spot;
  UI界面::孵蛋页面显示();
}

void 角色_选择::选择孵化管理员() {
  if (const auto hatchery = find_object<神兽蛋孵化点>("神兽蛋孵化点")) hatchery->增加孵化点(kHatchSpotsAdded);
}

void 角色_选择::切换角色() { 图片就绪后切换角色(kMostFramesForHero); }

// Rather than have the new hero's first frame wait for the rest of her sheets, she comes a few frames later.
void 角色_选择::图片就绪后切换角色(int frames) {
  // The touch is looked up again on each try, so walking away while the pictures decode cancels
  // the switch.
  const auto figure = 触碰的<角色选择>();
  if (!figure) return;
  // Each retry passes one frame fewer. At 0 the switch goes ahead even if the pictures are still
  // decoding.
  if (frames > 0 && 角色图片仍在解码(figure->角色选择序号)) {
    after(next_frame(), [this, frames] { 图片就绪后切换角色(frames - 1); });
    return;
  }
  // Held before the switch, because the effect's place and the farewell call below still concern
  // the replaced hero.
  Object& replaced = 角色基础属性->object();
  换上角色图片(figure->角色选择序号);
  figure->切换角色(figure->position(), replaced);
  对象池::获得(池::获得重要物品特效, replaced.position());
  if (const auto guide = find_object<主城引导>("主城引导")) guide->刷新引导();
  if (const auto script = replaced.get<角色专属操作>()) script->被换下();
}

void 角色_选择::选择坐骑() {
  if (!当前坐骑) return;
  const 坐骑_控制& mount = *当前坐骑->get<坐骑_控制>();
  mount.坐骑通用脚本->坐骑对话显示();
  // The upper bound must be exclusive: the table has nine entries, so index 9 would lie past its
  // end.
  const int index = cosmetic_dice().whole(0, std::size(kPettingLines));
  const std::string address = index == kPettingLineWithName ? mount.坐骑物品->坐骑名称 : "";
  角色基础属性->角色通用脚本->角色对话(address + translate("角色对话_哄骑宠" + to_text(kPettingLines[index])));
}

COMPONENT(角色_选择, 每瓶需要碎片数量);

}  // namespace ink
