/*
 * Shows the carried bonds and blessings as two panels of icons, with details of the selected one,
 * and removes a blessing on request. Both clicks and key moves end in 刷新详情描述页面, which first clears
 * the old selection and then fills the details and places the frames. The selection is an index
 * into the current panel plus, for a blessing alone, the pointer that confirming and removal rely
 * on. Whenever the bags change, the panels have to be rebuilt, which also drops the selection.
 */
#include "game/pages/blessings/detail_page.h"

#include "engine/content/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/hero_blessings.h"
#include "game/blessings/offers.h"
#include "game/names.h"
#include "game/pages/blessings/blessing_tag.h"
#include "game/pages/blessings/blessing_texts.h"
#include "game/pages/hud/blessing_hud.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/save/save_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

// Icons fill a column from top to bottom before the next begins, so index 8 is column 1, row 2.
constexpr int kRows = 6;
/// From these rows a step to the side crosses to the other panel.
constexpr int kLastCrossingRow = 3;

Handle<角色_祝福> hero_blessings() { return find_tagged<角色_祝福>(标签::角色); }

/// Columns that the panel is too narrow for overlap.
std::vector<Handle<祝福羁绊详情按键>> fill_panel(Widget& panel, const Template& icon, const 祝福背包& bag) {
  panel.object().destroy_children();
  const float row_pitch = panel.height() / kRows;
  // At least 1, so that the division below is never by zero: 6 entries give 5 / 6 = 0, raised to
  // 1, and 13 give 2.
  const int last_column = std::max((bag.size() - 1) / kRows, 1);
  // In a panel 400 wide and 600 high the rows are 100 apart. With 13 entries, 300 / 2 = 150 is cut
  // to 100; with 31, 300 / 5 = 60, so the columns overlap.
  const float column_pitch = std::min(row_pitch, (panel.width() - row_pitch) / static_cast<float>(last_column));

  std::vector<Handle<祝福羁绊详情按键>> buttons;
  for (int i = 0; i < bag.size(); ++i) {
    Object& made = *spawn(icon, {.parent = &panel.object()});
    const int column = i / kRows, row = i % kRows;
    Widget::of(made).set_anchored_position({column * column_pitch, -row * row_pitch});
    buttons.emplace_back(made.get<祝福羁绊详情按键>())->显示(*bag.物品列表[i]);
  }
  return buttons;
}

std::string description_of(const 祝福& entry) {
  const std::string value = entry.物品效果类型 == "无" ? "" : 祝福数值文本(entry, to_text(entry.物品数值));
  return in_yellow(祝福名称文本(entry)) + colon() + 祝福描述文本(entry) + "\n\n" + value;
}

// These two blessings keep a count on the hero, which goes back to zero when they are removed. For
// other names nothing changes, so nothing is saved.
void clear_stacks(角色_祝福& hero, std::string_view blessing) {
  if (blessing == "龙灵生息") {
    hero.龙灵生息叠加层数 = 0;
  } else if (blessing == "灵魂残响") {
    hero.灵魂残响获得灵魂碎片 = 0;
  } else {
    return;
  }
  存储控制器::保存角色祝福();
}

}  // namespace

COMPONENT(祝福羁绊详情按键, 图片, 数量, 点击按键);
COMPONENT(羁绊祝福详情页面, 羁绊列表, 祝福列表, 羁绊按键, 祝福详情按键, 详情描述页面, 详情图片, 详情描述文本, 羁绊提示,
          祝福特有, 标签列表, 标签描述列表, 祝福标签, 祝福标签描述, 选中祝福框, 选中羁绊框, 选中连携羁绊1框,
          选中连携羁绊2框, 选中组合羁绊框, 选中组合羁绊2框, UI移动选择房间按键, 点击确认按键);

void 祝福羁绊详情按键::显示(祝福& 物品) {
  // The icon keeps the pointer itself; the highlight frames find their icon by comparing it.
  传入祝福 = &物品;
  图片->picture = 物品.物品图片;
  const auto 角色祝福 = hero_blessings();
  const std::optional<int> stacks = 角色祝福 ? 角色祝福->叠加层数(物品.物品名称) : std::nullopt;
  数量->set_text(stacks ? to_text(*stacks) : "");
}

void 祝福羁绊详情按键::点击按键() { object().get_in_parents<羁绊祝福详情页面>()->刷新详情描述页面(*this); }

void 羁绊祝福详情页面::on_enable() {
  重建列表();
  // Starts among the bonds if there are any, otherwise among the blessings.
  是否在羁绊列表 = !记录羁绊按键列表.empty();
}

void 羁绊祝福详情页面::重建列表() {
  记录羁绊按键列表 = fill_panel(*羁绊列表, 羁绊按键, 背包::羁绊背包_当前携带());
  记录祝福按键列表 = fill_panel(*祝福列表, 祝福详情按键, 背包::祝福背包_当前携带());
  // The old icons are gone, so an index or a frame that referred to them must not stay.
  隐藏选中();
}

void 羁绊祝福详情页面::隐藏选中() {
  for (Widget* frame : {选中祝福框, 选中羁绊框, 选中连携羁绊1框, 选中连携羁绊2框, 选中组合羁绊框, 选中组合羁绊2框}) {
    frame->object().set_active(false);
  }
  详情描述页面->set_active(false);
  羁绊提示->set_text("");
  移动y轴序号 = kNothingSelected;
  记录选中祝福 = nullptr;
}

void 羁绊祝福详情页面::UI移动选择房间按键() {
  const int x = UI界面点击控制::UI输入移动x, y = UI界面点击控制::UI输入移动y;
  if (按键列表().empty() || (x == 0 && y == 0)) return;
  // A positive y lowers the index, which is towards the top of a column.
  移动y轴序号 -= y;
  if (x != 0) 横向移动(x);

  const int last = static_cast<int>(按键列表().size()) - 1;
  // Wraps around at both ends: with 8 icons, -1 goes to 7 and 8 goes to 0.
  刷新详情描述页面(*按键列表()[移动y轴序号 < 0 ? last : 移动y轴序号 > last ? 0 : 移动y轴序号]);
  音效控制器::播放UI移动();
}

void 羁绊祝福详情页面::横向移动(int x) {
  // From the bonds a step right crosses in rows 0 to 3 of any column. From the blessings a step
  // left crosses only at indices 0 to 3, in the first column, since further columns still have one
  // to their left. An empty panel is not entered.
  const bool crosses = 是否在羁绊列表 ? x > 0 && 移动y轴序号 % kRows <= kLastCrossingRow && !记录祝福按键列表.empty()
                                      : x < 0 && 移动y轴序号 <= kLastCrossingRow && !记录羁绊按键列表.empty();
  if (crosses) 是否在羁绊列表 = !是否在羁绊列表;
  const int last = static_cast<int>(按键列表().size()) - 1;
  // A crossing or a first move starts at the top. Otherwise a step is one column, 6 icons, held at
  // the last: with 8 icons, index 4 goes right to 7, not 10. A result below zero is left for the
  // caller to wrap.
  移动y轴序号 = crosses || 移动y轴序号 == kNothingSelected ? 0 : std::min(移动y轴序号 + kRows * x, last);
}

void 羁绊祝福详情页面::刷新详情描述页面(祝福羁绊详情按键& 按键) {
  隐藏选中();
  祝福& entry = *按键.传入祝福;
  // Set before the panel is fetched, as a click may land in the other one.
  是否在羁绊列表 = entry.是否羁绊祝福;
  const Buttons& panel = 按键列表();
  移动y轴序号 = static_cast<int>(std::ranges::find(panel, &按键, &Buttons::value_type::get) - panel.begin());

  详情描述页面->set_active(true);
  详情图片->picture = entry.物品图片;
  详情描述文本->set_text(description_of(entry));
  祝福特有->set_active(!entry.是否羁绊祝福);
  羁绊提示->set_text(形成羁绊文本(连携列表(entry)));
  // A bond returns here without being recorded, which keeps it out of reach of removal.
  if (entry.是否羁绊祝福) return 显示羁绊详情(entry);
  显示祝福详情(entry);
  记录选中祝福 = &entry;
}

void 羁绊祝福详情页面::显示羁绊详情(const 祝福& 羁绊) {
  更新高亮框(*选中羁绊框, &羁绊);
  const std::vector<祝福*>& parts = 羁绊.组合羁绊祝福;
  if (std::ssize(parts) < 2)
    log_warning("missing reference: the bond {} is made of fewer than two blessings", 羁绊.物品名称);
  // A bond with too few parts passes null, which leaves that frame hidden.
  更新高亮框(*选中连携羁绊1框, parts.empty() ? nullptr : parts[0]);
  更新高亮框(*选中连携羁绊2框, parts.size() < 2 ? nullptr : parts[1]);
}

void 羁绊祝福详情页面::显示祝福详情(const 祝福& 物品) {
  标签列表->destroy_children();
  标签描述列表->destroy_children();
  for (const std::string& tag : 物品.物品标签列表) {
    生成祝福标签(祝福标签, *标签列表, tag);
    生成祝福标签(祝福标签描述, *标签描述列表, tag);
  }
  更新高亮框(*选中祝福框, &物品);
  // The frames mark up to two partners and the bond made with each; a blessing without a second
  // pair has null there.
  更新高亮框(*选中连携羁绊1框, 物品.物品羁绊祝福);
  更新高亮框(*选中组合羁绊框, 物品.物品合成羁绊祝福);
  更新高亮框(*选中连携羁绊2框, 物品.物品第二羁绊祝福);
  更新高亮框(*选中组合羁绊2框, 物品.物品第二合成羁绊祝福);
}

void 羁绊祝福详情页面::更新高亮框(Widget& 框, const 祝福* 物品) const {
  if (!物品) return;
  // Only carried entries have an icon, so a partner that the hero lacks gets no frame.
  for (const 祝福羁绊详情按键* button : 物品->是否羁绊祝福 ? 记录羁绊按键列表 : 记录祝福按键列表) {
    if (button->传入祝福 != 物品) continue;
    框.object().set_active(true);
    框.cover(Widget::of(button->object()));
  }
}

void 羁绊祝福详情页面::点击确认按键() {
  // Removal is not done here; the prompt comes first.
  if (记录选中祝福) return UI界面::羁绊祝福详情提示页面显示();
  // With nothing selected, the character page points at the arrows; a bond cannot be removed.
  const bool has_icons = !记录羁绊按键列表.empty() || !记录祝福按键列表.empty();
  Page* page = object().get_in_parents<Page>();
  if (page && has_icons && 移动y轴序号 == kNothingSelected) page->提示选择();
}

void 羁绊祝福详情页面::确认移除祝福() {
  if (!记录选中祝福) return;
  const 祝福& removed = *记录选中祝福;
  角色_祝福& 角色祝福 = *hero_blessings();
  clear_stacks(角色祝福, removed.物品名称);

  羁绊祝福页面& hud = *find_blessing_hud();
  // The blessing's bonds leave the bag and the HUD along with it, since they are made of it.
  for (const 连携& pair : 连携列表(removed)) {
    背包::羁绊背包_当前携带().remove(pair.羁绊);
    hud.移除羁绊(*pair.羁绊);
  }
  背包::祝福背包_当前携带().remove(&removed);
  hud.移除祝福(removed);

  // Rebuilt once both bags are up to date, as the panels are filled from them. This also clears
  // 记录选中祝福, so a repeated confirmation does nothing.
  重建列表();
  是否在羁绊列表 = false;
  // Comes after the removals, so that the bonuses are worked out without the blessing and its
  // bonds.
  角色祝福.祝福加成刷新();
}

}  // namespace ink
