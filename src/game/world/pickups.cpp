#include "game/world/pickups.h"

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pool/object_pool.h"
#include "game/run/rewards.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

/// The references are to fields of the component that runs it, which outlive the routine. What it holds is picked as
/// it appears, too late for its sheet to be decoded ahead, and shows on its seat once the sheet is ready, a few frames
/// on, rather than have that frame wait.
template <class Item>
Routine 协程选择(Item*& item, const bool& given, Bag<Item>& (*bag)(), Picture Item::*picture, Handle<Sprite> sprite) {
  co_await next_frame();
  if (!given && !bag().empty()) item = dice().pick(bag().物品列表);
  if (!item || !sprite) co_return;
  sprite->picture = item->*picture;
  sprite->shows_when_ready = true;
}

}  // namespace

void 武器::on_enable() { start(协程选择(当前武器, 是否传入武器, 背包::武器背包_默认, &枪::枪图片, 当前武器图片)); }
void 机械师武器::on_enable() { start(协程选择(当前枪, 是否传入枪, 背包::武器背包_当前, &枪::枪图片, 当前枪图片)); }
void 物品_附魔::on_enable() { start(协程选择(当前附魔, 是否传入当前附魔, 背包::附魔全部背包, &附魔::附魔图片, 图片)); }
void 物品_附魔::on_start() { expect_page(页面::附魔页面); }

void 物品_祝福::on_start() {
  expect_page(页面::祝福页面);
  expect_page(页面::羁绊出现页面);
}

void 封印石::被角色攻击击中() {
  if (被击中冷却计时器.running() || 被击中次数 >= 被击中最大次数) return;
  对象池::获得(池::黄色光圈, 中点->position());
  ++被击中次数;
  被击中冷却计时器.start(被击中冷却时间);
  场景控制器::相机抖动(0.4f, 0.4f);
  if (被击中次数 < 被击中最大次数) return 音效控制器::播放钟声_短();

  音效控制器::播放钟声_长();
  房间奖励::生成神兽蛋(品质, 中点->position(), 1);
  object().destroy();
}

COMPONENT(物品_祝福, 是否商店中祝福, 祝福数量, 是否引导祝福, 是否引导羁绊);
COMPONENT(武器, 当前武器, 当前武器图片, 是否传入武器);
COMPONENT(机械师武器, 当前枪, 当前枪图片, 是否传入枪);
COMPONENT(物品_附魔, 当前附魔, 图片, 是否传入当前附魔);
COMPONENT(封印石, 被击中次数, 被击中最大次数, 被击中冷却时间, 品质, 中点, 被角色攻击击中);

}  // namespace ink
