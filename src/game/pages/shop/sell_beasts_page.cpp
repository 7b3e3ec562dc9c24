/*
 * Lays out one button for each owned copy of a beast and sells the selected ones for silver and
 * renown. A click flips the button and reports to the page, which keeps the selection as a list of
 * beast pointers and derives the totals from it. Selling goes through a question; its answer
 * checks ownership again, lowers the counts, pays, saves and lays the buttons out anew, which also
 * empties the selection.
 */
#include "game/pages/shop/sell_beasts_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/pages/key_hints.h"
#include "game/pages/page_manager.h"
#include "game/run/counts.h"
#include "game/run/mount_state.h"
#include "game/run/resources.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

/// The best first; a beast of any other quality is not offered.
constexpr std::string_view kQualityOrder[] = {"神", "传说", "稀有", "普通"};

/// Half a copy's renown, cut toward zero.
int renown_lost(const 坐骑& beast) { return beast.坐骑声望 / 2; }

}  // namespace

COMPONENT_OF(售卖神兽页面, Page, 坐骑背包, 售卖神兽按键, 物品格子, 银子文本, 损失声望文本, 售卖按键, 黑市商人自动对话,
             自动对话时间, 点击确认售卖, 点击关闭售卖神兽页面);
COMPONENT(售卖神兽按键, 图片, 选中框列表, 选中框, 点击售卖神兽按键);

void 售卖神兽页面::on_create() {
  // The first line comes after two seconds, whatever 自动对话时间 says.
  自动对话计时器 = 2;
  if (黑市商人自动对话) 黑市商人自动对话->set_active(false);
}

void 售卖神兽页面::on_frame() {
  if (自动对话计时器 == 0) return;
  自动对话计时器 -= frame_time();
  if (自动对话计时器 >= 0) return;
  自动对话计时器 = 自动对话时间 + static_cast<float>(cosmetic_dice().whole(0, 3));
  if (!黑市商人自动对话) return;
  // Shown again, it picks another line.
  黑市商人自动对话->set_active(false);
  黑市商人自动对话->set_active(true);
}

void 售卖神兽页面::刷新格子() {
  获得银子数量 = 损失声望 = 0;
  删除现有售卖神兽按键();
  // The buttons that were selected are gone, so their entries must go too.
  选中坐骑列表.clear();
  if (坐骑背包) {
    // One pass over the bag for each quality keeps the bag's order among beasts of equal quality.
    for (std::string_view quality : kQualityOrder) {
      for (坐骑* beast : *坐骑背包) {
        if (beast && beast->坐骑品质 == quality) 生成格子(*beast);
      }
    }
  }
  刷新文本();
}

void 售卖神兽页面::删除现有售卖神兽按键() { 清空按键(*物品格子); }

void 售卖神兽页面::生成格子(坐骑& 神兽) {
  for (int copy = 0; copy < 神兽.坐骑数量; ++copy) {
    Object& cell = 添加按键(售卖神兽按键, *物品格子);
    ink::售卖神兽按键& button = *cell.get<ink::售卖神兽按键>();
    // Copies of a beast share this pointer: three owned copies give three buttons for the same
    // beast.
    button.当前坐骑 = &神兽;
    if (神兽.坐骑对应技能) button.图片->picture = 神兽.坐骑对应技能->技能图片;
  }
}

void 售卖神兽页面::刷新选中坐骑列表(坐骑* 神兽, bool 是否选中) {
  if (!神兽) return;
  if (是否选中) {
    选中坐骑列表.push_back(神兽);
  } else if (const auto place = std::ranges::find(选中坐骑列表, 神兽); place != 选中坐骑列表.end()) {
    // Only one entry goes, so other selected copies of that beast stay; which entry it is makes no
    // difference.
    选中坐骑列表.erase(place);
  }
  std::erase(选中坐骑列表, nullptr);
  // Summed afresh from the list, not adjusted. Renown is halved for each copy: two copies with a
  // renown of 5 cost 2 each, so 4, not 5.
  获得银子数量 = 损失声望 = 0;
  for (const 坐骑* beast : 选中坐骑列表) {
    add_within(获得银子数量, beast->坐骑售卖银子);
    add_within(损失声望, renown_lost(*beast));
  }
  刷新文本();
}

void 售卖神兽页面::刷新文本() {
  银子文本->set_text(to_text(获得银子数量));
  // Nothing picked, or nothing that costs renown: no loss to speak of.
  损失声望文本->set_text(损失声望 > 0 ? fmt::format("{} {} {}", translate("损失"), 损失声望, translate("声望")) : "");
  const bool any = !选中坐骑列表.empty();
  if (售卖按键) 售卖按键->interactable = any;
  const Handle<Object> foot = object().descendant("提示栏");
  if (KeyHints* hints = foot ? foot->get<KeyHints>() : nullptr) hints->dim(提示按键::J键, !any);
}

void 售卖神兽页面::点击确认售卖() {
  std::erase_if(选中坐骑列表, [this](const 坐骑* beast) { return !beast || !坐骑背包 || !坐骑背包->contains(beast); });
  if (选中坐骑列表.empty()) return UI界面::UI提示(translate("UI提示_提示没有选中神兽"));
  刷新文本();
  UI界面::确认操作页面显示(
      fmt::format(fmt::runtime(translate("售卖神兽_询问")), 选中坐骑列表.size(), 获得银子数量, 损失声望),
      translate("售卖神兽_售卖"), 若仍在则调用(*this, &售卖神兽页面::确认售卖));
}

void 售卖神兽页面::确认售卖() {
  // The bag may have changed while the question was open, so the selection is checked once more.
  std::erase_if(选中坐骑列表, [this](const 坐骑* beast) { return !beast || !坐骑背包 || !坐骑背包->contains(beast); });
  if (选中坐骑列表.empty()) return;

  // Only a copy that is still owned is paid for.
  int silver = 0, renown = 0;
  for (坐骑* beast : 选中坐骑列表) {
    // A beast listed more often than it is still owned is paid for only as often as its count
    // allows.
    if (beast->坐骑数量 <= 0) continue;
    --beast->坐骑数量;
    add_within(silver, beast->坐骑售卖银子);
    add_within(renown, renown_lost(*beast));
  }
  // The total is counted again from the whole bag, so it cannot drift from the single counts.
  坐骑状态::坐骑数量 = 0;
  for (const 坐骑* beast : 背包::坐骑背包()) add_within(坐骑状态::坐骑数量, beast->坐骑数量);

  资源状态::刷新银子文本(silver);
  if (renown > 0) 门派状态::声望增加(-renown);
  存储控制器::保存资源_银子();
  存储控制器::保存坐骑数据();
  刷新格子();
}

void 售卖神兽页面::点击关闭售卖神兽页面() { UI界面::售卖神兽页面隐藏(); }

void 售卖神兽按键::on_enable() {
  // A button starts unselected, to agree with the page's emptied list.
  是否选中 = false;
  刷新选中框(0);
}

void 售卖神兽按键::点击售卖神兽按键() {
  是否选中 = !是否选中;
  刷新选中框(是否选中 ? 1 : 0);
  const auto page = object().get_in_parents<售卖神兽页面>();
  if (!page) return;
  page->选中(object());
  page->刷新选中坐骑列表(当前坐骑, 是否选中);
}

void 售卖神兽按键::刷新选中框(int 序号) {
  // A number with no frame in the list leaves the picture as it is.
  if (选中框 && 序号 >= 0 && 序号 < static_cast<int>(选中框列表.size())) 选中框->picture = 选中框列表[序号];
}

}  // namespace ink
