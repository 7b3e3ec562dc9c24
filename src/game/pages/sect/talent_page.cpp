/*
 * Draws the talent tree, raises talents for silver and takes their levels back on a reset. A click
 * on a button, or a key step that ends in the same click, records the button on the page and fills
 * the details; confirming then calls back into the recorded button, which checks, pays, raises,
 * unlocks and saves. Both classes use the bag of unlocked talents. A button's lock flag is only a
 * copy that the page rewrites from that bag, so a change to the bag shows once the page's refresh
 * has run.
 */
#include "game/pages/sect/talent_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/hero/hero_stats.h"
#include "game/hero/talents.h"
#include "game/hub/displays.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/run/resources.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr Color kLockedTint{1, 1, 1, 0.6f};

/// The silver that the next level costs.
int 升级价格(const 天赋& talent) { return to_int(talent.天赋升级需求灵性); }

// The price is stored in the talent but follows from its level, so it is worked out again before
// it is read. With a base of 50, level 0 asks 50 and level 3 asks 200.
void 刷新天赋价格(天赋& talent) {
  talent.天赋升级需求灵性 = talent.天赋升级基础灵性 * static_cast<float>(talent.天赋当前等级 + 1);
}

/// A locked talent's reason: the talents whose levels open it.
std::string 解锁条件(const 天赋& talent, const 天赋背包* all) {
  // A link is kept only on the opener's side, so the whole bag is searched for talents whose list
  // names this one. With no bag or no opener the general locked text is used.
  std::vector<std::string> openers;
  if (all) {
    for (const 天赋* each : *all) {
      if (each && std::ranges::find(each->天赋解锁列表, &talent) != each->天赋解锁列表.end()) {
        openers.push_back(translate("天赋_" + each->天赋名称));
      }
    }
  }
  if (openers.empty()) return translate("UI提示_当前未解锁");
  std::string names = openers.front();
  for (size_t i = 1; i < openers.size(); ++i) names += translate("天赋页面_或") + openers[i];
  return fmt::format(fmt::runtime(translate("天赋页面_解锁条件")), names);
}

/// The statues of the hall stand for what has been learned.
void 刷新天赋房() {
  if (!局内状态::是否进入主城) return;
  if (const auto hall = find_object<天赋房>("天赋房")) hall->刷新天赋房显示();
}

}  // namespace

COMPONENT(天赋按键, 当前天赋, 天赋背包_已解锁, 当前等级, 图片, 锁, 点击天赋按键, 点击升级天赋);
COMPONENT_OF(天赋页面, Page, 天赋背包_已解锁, 天赋背包_全部, 默认天赋锻体, 天赋按键列表, 天赋按键列表_第一列,
             天赋按键列表_第二列, 天赋按键列表_第三列, 天赋按键列表_第四列, 天赋按键列表_第五列, 天赋按键列表_第六列,
             天赋详情, 天赋名称, 天赋描述, 天赋强化数值, 需求灵性, 未能修习原因, 点击升级按键, 需求灵性显示,
             (冷却时间, positive), 点击确认按键, 点击关闭天赋页面, UI移动选择房间按键, 点击重置所有天赋);

void 天赋按键::刷新天赋按键显示() {
  if (!当前天赋) return;
  刷新天赋价格(*当前天赋);
  if (当前等级) {
    当前等级->set_text(是否已解锁 ? to_text(当前天赋->天赋当前等级) + "/" + to_text(当前天赋->天赋最大等级) : "");
  }
  if (锁) 锁->set_active(!是否已解锁);
}

void 天赋按键::on_assembled() { 天赋页面脚本 = object().get_in_parents<天赋页面>(); }

void 天赋按键::点击天赋按键() {
  if (!天赋页面脚本 || !当前天赋) return;
  天赋页面脚本->记录选中天赋按键 = this;
  天赋页面脚本->刷新天赋详情(*当前天赋, 是否已解锁, object());
}

void 天赋按键::点击升级天赋() {
  if (!当前天赋 || !天赋背包_已解锁) return;
  天赋& talent = *当前天赋;
  // The three refusals come before anything is changed, so a refused upgrade costs nothing and
  // needs no undoing.
  if (!是否已解锁) return UI界面::UI提示(translate("UI提示_当前未解锁"));
  if (talent.天赋当前等级 >= talent.天赋最大等级) return UI界面::UI提示(translate("UI提示_当前已满级"));
  刷新天赋价格(talent);
  const int price = 升级价格(talent);
  if (price > 资源状态::资源_银子) return UI界面::UI提示_银子不足();

  talent.天赋当前等级 += 1;
  talent.天赋升级数值 = talent.等级数值(talent.天赋当前等级);
  // This runs at each level gained, and two talents may open the same one, hence adding once.
  for (天赋* opened : talent.天赋解锁列表) {
    if (opened) 天赋背包_已解锁->add_once(opened);
  }
  资源状态::刷新银子文本(-price);
  const auto hero = find_hero();
  // The bonuses are worked out after the new level and value are written. Without a hero the
  // upgrade still counts and is saved.
  if ((角色天赋 = hero ? hero->角色天赋 : nullptr)) 角色天赋->天赋加成();
  if (天赋页面脚本) {
    // The tree goes first, so that talents just opened lose their tint and lock; the details then
    // show the new level and the next price.
    天赋页面脚本->刷新天赋按键显示();
    天赋页面脚本->刷新天赋详情(talent, 是否已解锁, object());
  }
  存储控制器::保存资源_银子();
  存储控制器::保存天赋数据();
  刷新天赋房();
}

void 天赋页面::on_show() {
  刷新天赋按键显示();
  记录选中天赋按键 = nullptr;
  if (天赋详情) 天赋详情->set_active(false);
  选择列(kStartColumn);
  隐藏当前选中();
  冷却计时器.stop();
}

void 天赋页面::on_frame() { 冷却计时器.tick(); }

std::array<std::vector<Handle<Object>>*, 天赋页面::kColumns> 天赋页面::columns() {
  return {&天赋按键列表_第一列, &天赋按键列表_第二列, &天赋按键列表_第三列,
          &天赋按键列表_第四列, &天赋按键列表_第五列, &天赋按键列表_第六列};
}

// A step past the first or last column stays there. Empty entries are left out, so rows count only
// buttons that exist.
void 天赋页面::选择列(int 列) {
  移动x轴序号 = std::clamp(列, 0, kColumns - 1);
  按键列表.clear();
  for (const Handle<Object>& entry : *columns()[static_cast<size_t>(移动x轴序号)]) {
    if (entry) 按键列表.push_back(entry);
  }
}

void 天赋页面::刷新天赋按键显示() {
  for (const Handle<Object>& entry : 天赋按键列表) {
    const auto button = entry ? entry->get<天赋按键>() : Handle<天赋按键>();
    if (!button || !button->当前天赋) continue;
    // Without a bag of unlocked talents, each button counts as locked.
    button->是否已解锁 = 天赋背包_已解锁 && 天赋背包_已解锁->contains(button->当前天赋);
    if (button->图片) button->图片->color = button->是否已解锁 ? kWhite : kLockedTint;
    button->刷新天赋按键显示();
  }
}

void 天赋页面::刷新天赋详情(天赋& 当前天赋, bool 是否已解锁, Object& 按键) {
  const int level = 当前天赋.天赋当前等级, cap = 当前天赋.天赋最大等级;
  刷新天赋价格(当前天赋);
  const int price = 升级价格(当前天赋);
  天赋详情->set_active(true);
  点击升级按键->set_active(false);
  需求灵性显示->set_active(true);

  const std::string& unit = 当前天赋.百分比显示;
  std::string value = labelled(translate("数值"), to_text(当前天赋.天赋升级数值) + unit);
  // Only a talent that can still be raised shows its next value, as in "10%  >  15%".
  if (是否已解锁 && level < cap) value += "  >  " + to_text(当前天赋.等级数值(level + 1)) + unit;
  天赋强化数值->set_text(当前天赋.是否不显示数值 ? "" : value);
  天赋名称->set_text(translate("天赋_" + 当前天赋.天赋名称) + " LV" + colon() + to_text(level) + " / " + to_text(cap));
  天赋描述->set_text(translate("天赋_" + 当前天赋.天赋名称 + "_描述"));
  const std::string owned = to_text(资源状态::资源_银子);
  需求灵性->set_text(to_text(price) + "/" + (price > 资源状态::资源_银子 ? "<color=red>" + owned + "</color>" : owned));
  // Too little silver does not hide the button: the price shows what is owned in red, and the
  // click answers with the notice. At the cap, button and price both go.
  if (是否已解锁) 点击升级按键->set_active(true);
  if (level >= cap) {
    需求灵性显示->set_active(false);
    点击升级按键->set_active(false);
  }
  if (未能修习原因) {
    未能修习原因->set_text(!是否已解锁    ? 解锁条件(当前天赋, 天赋背包_全部)
                           : level >= cap ? translate("UI提示_当前已满级")
                                          : "");
  }
  选中(按键);
}

void 天赋页面::点击确认按键() {
  if (记录选中天赋按键) return 记录选中天赋按键->点击升级天赋();
  提示选择();
}

void 天赋页面::点击关闭天赋页面() { UI界面::天赋页面隐藏(); }

void 天赋页面::UI移动选择房间按键() {
  if (冷却计时器.running()) return;
  冷却计时器.start(冷却时间);
  if (按键列表.empty()) return;
  // The first step only lands on the foot of the column, whichever way was pressed.
  if (移动y轴序号 == kNothingSelected) return 更新选中框位置(按键列表.front());

  const int x = UI界面点击控制::UI输入移动x, y = UI界面点击控制::UI输入移动y;
  int row = 移动y轴序号;
  if (x != 0) {
    选择列(移动x轴序号 + x);
    if (按键列表.empty()) return;
    // A shorter column takes its last row instead: from row 4 into a column of three, the
    // selection lands on row 2.
    row = std::min(row, static_cast<int>(按键列表.size()) - 1);
    更新选中框位置(按键列表[static_cast<size_t>(row)]);
    音效控制器::播放UI移动();
    if (y == 0) return;
  }
  if (y != 0) {
    const int n = static_cast<int>(按键列表.size());
    // Adding n keeps the remainder from going negative: in a column of four, row 0 with y at -1
    // gives -1, then 3, so the selection wraps to the top.
    row = ((row + y) % n + n) % n;
    更新选中框位置(按键列表[static_cast<size_t>(row)]);
  }
}

void 天赋页面::更新选中框位置(Object* 按键) {
  if (!按键) return;
  if (const auto button = 按键->get<天赋按键>()) button->点击天赋按键();
  选中(*按键);
}

void 天赋页面::点击重置所有天赋() {
  UI界面::确认操作页面显示(translate("天赋_询问重置"), translate("天赋页面_重置"),
                           若仍在则调用(*this, &天赋页面::确认重置所有天赋));
}

void 天赋页面::确认重置所有天赋() {
  if (天赋背包_全部) {
    for (天赋* talent : *天赋背包_全部) {
      if (!talent) continue;
      talent->天赋当前等级 = 0;
      talent->天赋升级数值 = 0;
    }
  }
  if (天赋背包_已解锁) {
    天赋背包_已解锁->clear();
    if (默认天赋锻体) 天赋背包_已解锁->add(默认天赋锻体);
  }
  // This must follow the change to the bag, from which the lock flags are read.
  刷新天赋按键显示();
  记录选中天赋按键 = nullptr;
  if (天赋详情) 天赋详情->set_active(false);
  隐藏当前选中();
  存储控制器::保存天赋数据();
  // What the talents gave is taken back at once, not at the next load.
  if (const auto hero = find_hero()) hero->角色天赋->天赋加成();
  刷新天赋房();
  log_debug("重置天赋");
}

}  // namespace ink
