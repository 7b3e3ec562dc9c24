/*
 * Keeps the run's clock and slowed time going frame by frame, changes the hero's resources, and
 * rebuilds the bags that weapons and blessing offers come from. The controller that becomes the
 * instance also has each loaded scene's pictures made ready. State lives in static fields split by
 * topic, so these functions work on the same figures whichever scene is loaded, and the HUD is
 * looked up anew for each redraw. The gathering at the end joins the topics' fields under the
 * controller's name for content.
 */
#include "game/run/scene_controller.h"

#include "engine/content/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/hero_blessings.h"
#include "game/manager.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/bonuses.h"
#include "game/run/clock_text.h"
#include "game/run/counts.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/mount_state.h"
#include "game/run/resources.h"
#include "game/run/rewards.h"
#include "game/run/run_record.h"
#include "game/run/run_state.h"
#include "game/run/scene_pictures.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"
#include "game/world/camera_control.h"

namespace ink {
namespace {

// The count itself is kept in 局内记录, so a scene without a HUD loses only the display.
void show_run_clock(const std::string& text) {
  if (const auto hud = find_hud(); hud && hud->游戏时间) hud->游戏时间->set_text(text);
}

// The countdown is ticked last in the condition, so an open page or a stopped clock holds it where
// it is, and the part of a second already gone is not lost. Outside a run the text is blanked
// instead.
void run_the_clock() {
  if (!局内状态::是否正在战斗中) return show_run_clock("");
  if (UI界面通用::是否打开UI界面 || !局内记录::是否计时游戏时间 || !局内记录::游戏时间计时器.tick()) return;
  局内记录::游戏时间计时器.start(局内记录::游戏时间冷却时间);
  // Counts one for each countdown that ends, so the figure is in seconds only while 游戏时间冷却时间 stays
  // 1.
  const int time = ++局内记录::当前游戏时间;
  // Only the text wraps: a day and 5 seconds shows as 5 seconds, while the record keeps the full
  // count.
  show_run_clock(clock_text(time % kSecondsInDay));
}

}  // namespace

// Only the controller that becomes the instance subscribes. The roster is filled only when empty,
// so one that is already set is kept.
void 场景控制器::on_create() {
  if (become_the_instance(场景控制器静态实例, *this)) scene_loaded().subscribe(this, &场景控制器::on_scene_loaded);
  if (角色状态::角色列表.empty()) 角色状态::角色列表 = 全部角色模板();
}

void 场景控制器::on_scene_loaded(const std::string& scene) { 预载场景图片(scene); }

void 场景控制器::on_frame() {
  // Not by frame_time(): in the frame that slowed time that is still at the old scale, and would swallow a short stop.
  if (子弹时间计时器.tick(real_frame_time() * time_scale())) set_time_scale(1);
  run_the_clock();
}

// The length is in slowed time: 0.05 s at a scale of 0.1 lasts about 0.5 s on the player's clock.
// An unforced call during a running one is dropped whole, its scale included.
void 场景控制器::子弹时间(float 时长, float 时间缩放, bool 是否强制) {
  if (子弹时间计时器.running() && !是否强制) return;
  子弹时间计时器.start(时长);
  // If that length leaves no countdown running, on_frame would have no end to wait for, so the
  // scale goes to 1 at once.
  set_time_scale(子弹时间计时器.running() ? 时间缩放 : 1);
}

// Until a camera has been handed over, a shake is simply dropped.
void 场景控制器::相机抖动(float 时长, float 力度) {
  if (相机控制脚本) 相机控制脚本->相机抖动(时长, 力度);
}

void 场景控制器::传入相机控制脚本(相机控制& 相机) { 相机控制脚本 = 相机; }

void 场景控制器::播放弹反特效和音效(Vec2 位置) {
  对象池::获得(池::弹反, 位置);
  音效控制器::播放弹反();
}

// The figure changes before the HUD redraws it, and changes even where there is no HUD.
void 资源状态::刷新银子文本(int 数量) {
  add_within(资源_银子, 数量);
  if (const auto hud = find_hud()) hud->刷新银子文本();
}

// The pot's bonus is worked out from the gain alone, not from the total: if it gives 3 on a gain
// of 10, 13 are added. Spending, a negative amount, passes unchanged. The sum saturates, so a huge
// gain cannot overflow.
void 资源状态::刷新灵性文本(int 数量) {
  const auto 角色祝福 = find_tagged<角色_祝福>(标签::角色);
  // The pot adds at least 1 to anything, and 0 only asks for the figure to be redrawn.
  if (角色祝福 && 数量 > 0) 数量 = saturating_add(数量, to_int(角色祝福->贪婪之壶效果(数量)));
  add_within(资源_灵性, 数量);
  if (const auto hud = find_hud()) hud->刷新灵性文本();
}

void 资源状态::刷新血瓶碎片文本(int 数量) {
  add_within(资源_血瓶碎片, 数量);
  if (const auto hud = find_hud()) hud->刷新血瓶碎片文本();
}

void 资源状态::刷新零件文本(int 数量) {
  add_within(资源_零件, 数量);
  if (const auto hud = find_hud()) hud->刷新零件数量文本();
}

// The order matters: the bag current until now is emptied, then the hero's is chosen, and only
// then is the slot read into it.
void 场景控制器::刷新当前武器背包(std::string_view 角色名称) {
  背包::武器背包_当前().clear();
  背包::选用武器背包(角色名称);
  存储控制器::读取当前武器背包数据();
}

// Rebuilt from empty, so nothing of an earlier hero or mount stays on offer. Until the tutorial is
// done its own bag is the sole source, whatever the hero and mount. A hero without a bag of her
// own draws from the shared ones.
void 场景控制器::刷新当前祝福背包(std::string_view 角色名称, bool 是否携带坐骑) {
  祝福背包& offers = 背包::祝福背包_当前();
  offers.clear();
  if (!存储控制器::是否完成新手引导) return offers.add_all(背包::祝福背包_引导());
  offers.add_all(背包::祝背_通用());
  if (const 祝福背包* own = 背包::角色祝福背包(角色名称)) offers.add_all(*own);
  if (是否携带坐骑) offers.add_all(背包::祝背_神兽());
}

// The delay is set on the instance, so a controller must have been created first.
void 场景控制器::隐藏所有对象池里面物品() { 场景控制器静态实例->after(seconds(0.1f), 对象池::全部返回); }

void 场景控制器::一键锁上全部steam成就() {
  if (!settings().是否Steam版本) return;
  for (const char* 成就 :
       {"ACH_JOURNEY_START", "ACH_CLEAR_FANJING", "ACH_CLEAR_XUANJING", "ACH_CLEAR_XIANJING", "ACH_REPUTATION_100",
        "ACH_REPUTATION_500", "ACH_REPUTATION_1000", "ACH_REPUTATION_MAX", "ACH_HEX_WARRIOR", "ACH_FIRST_MOUNT",
        "ACH_BOSS_NO_DAMAGE", "ACH_MOUNT_BLOCK_10000", "ACH_COLLECT_5_MOUNTS", "YC_CHICKEN_BOSS_KILL"}) {
    锁定steam成就(成就);
  }
}

namespace {
/// The controller and the topics that it carries from scene to scene: content names all their fields as the
/// controller's.
struct 场景控制器字段 : 场景控制器,
                        局内状态,
                        角色状态,
                        商人往来,
                        局内记录,
                        天赋祝福加成,
                        资源状态,
                        门派状态,
                        坐骑状态,
                        房间奖励 {};
}  // namespace

// Every field is listed, also those that content never sets: that is what resets it for a new game.
COMPONENT_GATHERING(场景控制器, 场景控制器字段, 当前角色, 角色列表, 角色生成当前序号, 是否角色死亡, 当前触碰技能,
                    当前触碰附魔, 前往主城角色生成位置, 是否重新刷新药剂师按键, 是否正在战斗中, 是否通关, 当前难度,
                    当前难度名称, 当前解锁难度, 关卡_当前, 关卡_最高, 关卡层数_当前, 关卡层数_最高, 关卡层数_默认最高,
                    战斗地图1列表_前3层, 战斗地图1列表, 战斗地图2列表, 战斗地图3列表, 战斗地图4列表, 当前地图列表,
                    当前地图, 当前房间类型, 难度系数, 是否进入主城, 是否进入战斗准备房间, 是否boss战斗房间,
                    是否难度高地图, 是否进入黑市, 是否区域战斗, 资源_银子, 资源_灵性, 资源_血瓶碎片, 资源_零件,
                    赊账次数, 赊账灵性金额, 记录当前赊账次数, 是否开启收账, 是否商人战斗, 挑战商人失败次数,
                    商店兑换银子次数, 黑市兑换银子次数, 是否计时游戏时间, 当前游戏时间, 游戏时间冷却时间,
                    游戏时间计时器, 当前游戏承受伤害, 当前游戏输出伤害, 是否无伤, 是否在boss关卡受伤, 是否使用血瓶,
                    天赋增加骑宠生命值, 天赋增加骑宠攻击力, 天赋增加技能攻击力, 天赋商店会员折扣, 天赋额外掉落灵性概率,
                    是否拥有天赋复活, 祝福生命值加成, 祝福速度加成, 祝福攻击力加成, 祝福暴击率加成, 祝福护甲穿透加成,
                    记录是否装备祝福掠夺之力, 饕餮击杀敌人数量, 饕餮被动增加神兽攻击力, 是否不是首次进入游戏,
                    是否引导前往战斗, 是否引导技能, 是否生成鸡蛋, 声望, 门派称号, 达到普通门派声望, 普通门派声望,
                    新兴强门门派声望, 一方豪强门派声望, 风云再起门派声望, 雄霸一方门派声望, 顶级门派门派声望,
                    武林至尊门派声望, 千古流传门派声望, 神兽再现门派声望, 天下英豪门派声望, 坐骑数量, 坐骑列表_普通,
                    坐骑列表_稀有, 坐骑列表_传说, 普通神兽蛋生成神兽, 稀有神兽蛋生成神兽, 传说神兽蛋生成神兽, 测试关卡,
                    测试加大量血量和攻击力, 测试前往场景, 测试前往关卡, 子弹时间计时器, 主城前往战斗场景, 战斗场景切换,
                    前往主城, 声望增加, 一键锁上全部steam成就);

}  // namespace ink
