/*
 * Shows the weapon in hand beside a list of the spare ones in the weapon bag. Selecting a spare
 * sets 武器_选中, on which both actions depend: Q exchanges it with the weapon in hand and closes the
 * page, E sells it once the question is answered. Rebuilding the list drops the selection.
 */
#include "game/pages/character/weapon_page.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hero/hero_stats.h"
#include "game/pages/character/detail_tab.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/weapons/weapon_text.h"
#include "game/run/resources.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

std::string description_of(const 枪& weapon) {
  return fmt::format("{}\n\n{}: {}", 武器属性文本(weapon), translate("描述"), 武器描述文本(weapon));
}

// Any of the three targets may be null and is then skipped. A null weapon clears the rest, so
// nothing of an earlier one remains.
void 填充武器UI(const 枪* 传入武器, Image* 图标UI, Text* 名称UI, Text* 描述UI) {
  if (图标UI) 图标UI->picture = 传入武器 ? 传入武器->枪图片 : Picture();
  if (名称UI) 名称UI->set_text(传入武器 ? 武器名称文本(*传入武器) : "");
  if (描述UI) 描述UI->set_text(传入武器 ? description_of(*传入武器) : "");
}

}  // namespace

COMPONENT_OF(武器详情页面, Page, 武器, 武器名称, 武器描述, 武器列表对象, 武器列表, 武器详情列表按键, 未选中提示,
             选中武器, 选中武器显示, 选中武器名称, 选中武器描述, 售卖银子, 点击Q按键, 点击E按键, 点击关闭武器详情页面);
COMPONENT(武器详情列表按键, 图片, 点击按键);

void 武器详情页面::on_show() {
  const 角色_基础属性* hero = find_hero();
  武器列表对象->set_active(hero && hero->是否显示武器切换);
  // In this frame 当前武器 may still be the weapon of the previous showing.
  after(next_frame(), [this] { 填充武器UI(当前武器, 武器, 武器名称, 武器描述); });
  重置武器列表();
}

void 武器详情页面::重置武器列表() {
  清空按键(*武器列表);
  for (枪* spare : 背包::武器背包_当前())
    添加按键(武器详情列表按键, *武器列表).get<ink::武器详情列表按键>()->刷新显示(*spare);
  滚动到选中();
  武器_选中 = nullptr;
  选中武器->set_active(false);
  未选中提示->object().set_active(true);
  未选中提示->set_term(按键列表.empty() ? "武器详情_没有备用" : "武器详情_请选择");
}

// Stands for the permission to switch, as on_show sets it; the Q and E keys check it too.
bool 武器详情页面::列表可见() const { return 武器列表对象 && 武器列表对象->active_self(); }

// A hero who may not switch weapons sees no list, so no key may reach into it.
void 武器详情页面::UI移动选择房间按键() {
  if (列表可见()) Page::UI移动选择房间按键();
}

void 武器详情页面::on_navigated(Object&) { 记录按键->click(); }

void 武器详情页面::点击武器详情列表按键(枪& 传入武器, Object& 传入点击物体) {
  武器_选中 = &传入武器;
  选中(传入点击物体);
  未选中提示->object().set_active(false);
  选中武器->set_active(true);
  填充武器UI(武器_选中, 选中武器显示, 选中武器名称, 选中武器描述);
  售卖银子->set_text(to_text(传入武器.售卖价格));
}

void 武器详情页面::点击Q按键() {
  角色_基础属性* hero = find_hero();
  if (!武器_选中 || !hero || !列表可见()) return;
  // The chosen weapon leaves the bag and the old one enters before the hero switches; saving comes
  // last, to store the finished exchange. With no weapon in hand, the bag just gets one shorter.
  背包::武器背包_当前().remove(武器_选中);
  if (当前武器) 背包::武器背包_当前().add(当前武器);
  hero->切换武器(*武器_选中);
  存储控制器::保存当前武器背包数据();
  UI界面::UI提示(labelled(translate("UI提示_切换枪"), 武器名称文本(*武器_选中)));

  UI界面::武器详情页面隐藏();
  // The character page may still be showing beneath, with the stats and picture of the old weapon.
  if (const Object* tab = UI界面::查找显示中页面("人物详情页面")) tab->get<人物详情页面>()->刷新人物详情文本();
}

void 武器详情页面::点击E按键() {
  if (!武器_选中 || !列表可见()) return;
  UI界面::确认操作页面显示(
      fmt::format(fmt::runtime(translate("武器售卖_询问")), 武器名称文本(*武器_选中), 武器_选中->售卖价格),
      translate("武器详情_售卖"), 若仍在则调用(*this, &武器详情页面::确认售卖武器));
}

void 武器详情页面::确认售卖武器() {
  // Checked anew, as the question leaves time for change. A second answer finds no selection after
  // the first sale, and so cannot pay twice.
  if (!武器_选中 || !背包::武器背包_当前().contains(武器_选中)) return;
  资源状态::刷新银子文本(武器_选中->售卖价格);
  // The message needs the name and price, so it comes before the list is rebuilt, which sets 武器_选中
  // to null.
  UI界面::UI提示(fmt::format("{}{}{}.{}{}{}", translate("UI提示_售卖"), colon(), 武器名称文本(*武器_选中),
                             translate("售卖获得"), 武器_选中->售卖价格, translate("银子")));
  背包::武器背包_当前().remove(武器_选中);
  重置武器列表();
  // Together, or leaving the game now would lose both the weapon and its price.
  存储控制器::保存当前武器背包数据();
  存储控制器::保存资源_银子();
}

void 武器详情页面::点击关闭武器详情页面() { UI界面::武器详情页面隐藏(); }

void 武器详情列表按键::刷新显示(枪& 传入武器) {
  当前武器 = &传入武器;
  图片->picture = 传入武器.枪图片;
}

void 武器详情列表按键::点击按键() {
  object().get_in_parents<武器详情页面>()->点击武器详情列表按键(*当前武器, object());
}

}  // namespace ink
