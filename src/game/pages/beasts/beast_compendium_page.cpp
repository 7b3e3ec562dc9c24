/*
 * Fills a column with one cell for each beast and shows the details of the one clicked or moved
 * to. Opening the page rebuilds the cells, and each keeps whether its beast was unlocked at that
 * moment. A click hands that mark back to the page, which shows either the full record or a
 * silhouette. A beast unlocked while the page is open therefore appears as such only after the
 * next opening.
 */
#include "game/pages/beasts/beast_compendium_page.h"

#include <fmt/format.h>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/mounts/mount_stats.h"
#include "game/pages/beasts/beast_looks.h"
#include "game/pages/page_manager.h"

namespace ink {
namespace {

constexpr std::string_view kLocked = "???";
constexpr Color kSilhouette{0, 0, 0, 1};
/// The list is made this many cells taller than its cells, so that the last ones can scroll clear of the foot.
constexpr int kSpareCells = 3;
constexpr float kCellHeight = 80;

std::string in_colour(std::string_view text, Color colour) {
  // Adding a half rounds to the nearest byte: 0.5 becomes 128, written as 80.
  const auto byte = [](float part) { return static_cast<int>(std::clamp(part, 0.0f, 1.0f) * 255 + 0.5f); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(colour.r), byte(colour.g), byte(colour.b), text);
}

}  // namespace

COMPONENT_OF(神兽图鉴页面, Page, 坐骑背包_全部, 坐骑背包_已解锁, 神兽图鉴按键, 物品格子, 详情, 神兽立绘, 神兽名称,
             神兽描述, 神兽品质, 已解锁数量显示, 神兽数量, 点击关闭选择神兽图鉴页面);
COMPONENT(神兽图鉴按键, 坐骑名称, 点击按键);

void 神兽图鉴页面::on_show() {
  清空按键(*物品格子);
  记录当前坐骑 = nullptr;
  int index = 0;
  if (坐骑背包_全部) {
    for (坐骑* beast : *坐骑背包_全部) {
      // An empty entry takes no number, so index ends as the count of beasts listed and serves as
      // the total below.
      if (beast) 生成格子(*beast, index++);
    }
  }
  更新拖动栏高度();
  详情->set_active(false);
  const int unlocked = 坐骑背包_已解锁 ? 坐骑背包_已解锁->size() : 0;
  已解锁数量显示->set_text(fmt::format("{}/{}", unlocked, index));
}

void 神兽图鉴页面::生成格子(坐骑& 神兽, int 序号) {
  static const Bag<坐骑> kNoneUnlocked;
  添加按键(神兽图鉴按键, *物品格子)
      .get<ink::神兽图鉴按键>()
      ->刷新显示(神兽, 序号, 坐骑背包_已解锁 ? *坐骑背包_已解锁 : kNoneUnlocked);
}

void 神兽图鉴页面::更新拖动栏高度() {
  // Ten cells make a column of 13 * 80 = 1040.
  if (拖动栏) 拖动栏->set_height(static_cast<float>(static_cast<int>(按键列表.size()) + kSpareCells) * kCellHeight);
}

// The list runs downwards, so a positive y goes back towards its start. With nothing selected, a
// move along one axis picks the first cell. The result can lie outside the list, such as -1 from
// the first cell.
int 神兽图鉴页面::step_from(int index, int x, int y) const {
  if (y != 0) index = index == kNothingSelected ? 0 : index - y;
  if (x != 0) index = index == kNothingSelected ? 0 : index + x;
  return index;
}

void 神兽图鉴页面::on_navigated(Object& entry) { entry.get<ink::神兽图鉴按键>()->点击按键(); }

void 神兽图鉴页面::刷新神兽详情(坐骑& 神兽, Object& 按键, bool 是否解锁) {
  记录当前坐骑 = &神兽;
  选中(按键);
  详情->set_active(true);
  神兽立绘->picture = 神兽.坐骑图片;
  // A locked beast returns before its record is made, and every text is overwritten so that
  // nothing of the beast shown before remains.
  if (!是否解锁) {
    神兽立绘->color = kSilhouette;
    神兽名称->set_text(kLocked);
    神兽描述->set_text(translate("提示未解锁神兽"));
    神兽品质->set_text("");
    神兽数量->set_text("");
    return;
  }
  神兽立绘->color = kWhite;
  const std::optional<坐骑属性数据> record = 坐骑属性数据::获取坐骑属性(&神兽);
  神兽名称->set_text(record ? record->名称 : translate("神兽_" + 神兽.坐骑名称));
  神兽描述->set_text(record ? shown_description(*record) : "");
  神兽品质->set_text(record ? in_colour(record->品质, record->品质颜色) : translate(神兽.坐骑品质));
  神兽数量->set_text("X" + to_text(神兽.坐骑数量));
}

void 神兽图鉴页面::点击关闭选择神兽图鉴页面() { UI界面::神兽图鉴页面隐藏(); }

void 神兽图鉴按键::刷新显示(坐骑& 神兽, int 传入序号, const Bag<坐骑>& 已解锁) {
  当前坐骑 = &神兽;
  序号 = 传入序号;
  是否解锁 = 已解锁.contains(&神兽);
  坐骑名称->set_text(是否解锁 ? translate("神兽_" + 神兽.坐骑名称) : std::string(kLocked));
}

void 神兽图鉴按键::点击按键() {
  const auto page = object().get_in_parents<神兽图鉴页面>();
  if (page && 当前坐骑) page->刷新神兽详情(*当前坐骑, object(), 是否解锁);
}

}  // namespace ink
