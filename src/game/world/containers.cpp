// Jars and boxes that a blow breaks, and the chests and items that the hero only has to walk into.
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "game/assets/assets.h"
#include "game/blessings/hero_blessings.h"
#include "game/hero/hero_stats.h"
#include "game/hub/quest_manager.h"
#include "game/names.h"
#include "game/pages/page_common.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/run/merchant_state.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"
#include "game/world/drops.h"

namespace ink {
namespace {

// Turns one accepted trigger contact into loot. A jar or box answers to the hero's attack
// collider, rolls for its drops, shows its breaking and destroys itself; a chest or item answers
// to the object named 角色触碰物品 and pays out by whichever flags are set on it. Both set 是否已领取 at that
// contact, so a later one pays nothing. A hard room doubles what chests give, but not what jars
// and boxes spill.
int hard_room_factor() { return 局内状态::是否难度高地图 ? 2 : 1; }

}  // namespace

class 物品_坛子箱子 : public Component {
 public:
  bool 是否坛子 = false, 是否箱子 = false;

  void on_trigger_enter(Object& other) override {
    // The tag is tested before the exchange, so a contact of another kind does not use up the one
    // payout.
    if (!other.has_tag(标签::角色攻击碰撞) || std::exchange(是否已领取, true)) return;
    spill();
    if (是否坛子) break_as_jar();
    if (是否箱子) break_as_box();
    object().destroy();
  }

 private:
  static constexpr float kDropChance = 0.1f;
  static constexpr float kWeaponPercent = 0.2f;
  static constexpr float kPageChance = 0.02f;

  void spill() {
    const auto maybe_drop = [this](池 kind, int count, bool allowed) {
      // The roll comes before the test of allowed, so a forbidden drop still draws a random
      // number.
      if (dice().chance(kDropChance) && allowed) release_resources(kind, 生成掉落资源数量(count), position());
    };
    maybe_drop(池::资源_银子, 2, true);
    maybe_drop(池::资源_灵性, 2, 局内状态::是否正在战斗中);
    房间奖励::生成武器(position(), kWeaponPercent);
    maybe_drop(池::资源_零件, 1, 角色状态::当前角色 == 英雄::机械师);
  }

  void break_as_jar() {
    对象池::获得(池::坛子破碎效果, position());
    音效控制器::播放坛子碎掉();
    宗门任务管理器::更新任务进度("到处破坏", 1);
    if (settings().是否加入宗门任务系统 && dice().chance(kPageChance)) 房间奖励::生成古籍残页(position() + kUp);
  }

  void break_as_box() {
    对象池::获得(池::箱子破碎效果, position());
    音效控制器::播放箱子碎掉();
    宗门任务管理器::更新任务进度("到处捣乱", 1);
  }

  bool 是否已领取 = false;
};
COMPONENT(物品_坛子箱子, 是否坛子, 是否箱子);

/// A chest, which stays behind open, or an item, which goes into the bag.
class 物品_通用 : public Component {
 public:
  bool 是否宝箱 = false, 是否物品 = false;
  bool 是否灵性宝箱 = false, 是否血瓶碎片宝箱 = false, 是否银子宝箱 = false;
  /// What a chest holds: from the first up to, but not including, the second. Of shards it holds the second.
  int 最小数量 = 0, 最大数量 = 0;
  ink::物品* 物品 = nullptr;
  Handle<Sprite> 图片;

  void on_trigger_enter(Object& other) override {
    if (other.name() != "角色触碰物品" || std::exchange(是否已领取, true)) return;
    if (是否宝箱) get<Animator>()->trigger("打开");
    if (是否银子宝箱) release_resources(池::资源_银子, with_drop_bonus(draw_count()), position());
    if (是否灵性宝箱) pour_spirit();
    if (是否血瓶碎片宝箱) pour_shards();
    if (是否物品) take_item();
  }

 private:
  void on_create() override {
    if (是否物品 && 物品 && 图片) 图片->picture = 物品->物品图片;
  }

  // With 10 and 15 the draw is 10 to 14, and a hard room makes that 20 to 28. Callers apply the
  // drop bonus to the doubled figure.
  int draw_count() const { return dice().whole(最小数量, 最大数量) * hard_room_factor(); }

  void pour_spirit() {
    对象池::获得(池::掉落灵性, position() + kUp);
    // The halving is integer division ahead of the drop bonus: a draw of 7 counts as 3.
    const bool merchant_takes_half = 商人往来::挑战商人失败次数 >= 2;
    release_resources(池::资源_灵性, with_drop_bonus(draw_count() / (merchant_takes_half ? 2 : 1)), position());
  }

  void pour_shards() {
    对象池::获得(池::掉落血瓶碎片, position() + kUp);
    const auto hero = find_hero();
    // Shards are not drawn at random, and they go through 生成掉落资源数量, so the Greedy Pot adds to them
    // as it does not to a chest's silver or spirit.
    const int count = 生成掉落资源数量(最大数量 + (hero ? hero->角色祝福->回响之声增加数量 : 0));
    release_resources(池::资源_血瓶碎片, count * hard_room_factor(), position());
  }

  void take_item() {
    // Comes before the null test, so a pickup without an item vanishes too. Members are still read
    // below, so destroy must leave this component alive until the method returns.
    object().destroy();
    if (!物品) return;
    存储控制器::刷新物品背包(*物品, 1);
    if (物品->是否为蛋) 存储控制器::保存累计数值("累计获得神兽蛋");
    UI界面通用::UI提示(translate("UI提示_获得") + translate("物品_" + 物品->物品名称));
    宗门任务管理器::更新任务进度("皮革商人", "兽皮");
    宗门任务管理器::更新任务进度("古籍残篇", "古籍残页");
  }

  bool 是否已领取 = false;
};
COMPONENT(物品_通用, 是否宝箱, 是否物品, 是否灵性宝箱, 是否血瓶碎片宝箱, 是否银子宝箱, 最小数量, 最大数量, 物品, 图片);

}  // namespace ink
