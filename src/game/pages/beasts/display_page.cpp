/*
 * Moves beasts between the owned bag, where copies are counted, and the display bag, and keeps the
 * lists, area counts and portraits in step with both. One flag, 是否放置页面, decides which bag is
 * listed and whether confirm places or withdraws. Clicking an entry stores its beast and its
 * button, and confirm acts on that pair. Placing does its work at once and leaves only a used-up
 * entry to a routine; withdrawing runs wholly as a routine, since its entry goes a frame later.
 */
#include "game/pages/beasts/display_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/mounts/display_mounts.h"
#include "game/mounts/hatching.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/mount_stats.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

/// The best first, on both lists.
constexpr std::string_view kQualityOrder[] = {"神", "传说", "稀有", "普通"};
constexpr Color kShownTab{1, 1, 1, 1}, kOtherTab{0.6f, 0.6f, 0.6f, 1};
/// Where in its row a portrait may stand, from the row's middle.
constexpr int kPortraitSpread = 250;

/// What the beast does when summoned and when near, and what it earns on display.
std::string income_text(const 坐骑& beast) {
  const auto record = 坐骑属性数据::获取坐骑属性(&beast);
  return record ? record->描述_加收入 : std::string();
}

}  // namespace

COMPONENT_OF(神兽放置页面, Page, 坐骑背包, 坐骑背包_放置, 神兽放置按键, 物品格子, 详情, 神兽名称, 神兽描述,
             放置按键文本, 空列表文本, 指向标, 传说神兽展区位置, 稀有神兽展区位置, 普通神兽展区位置, 传说神兽展区文本,
             稀有神兽展区文本, 普通神兽展区文本, 神兽放置展区显示, (按键冷却时间, between(0, 1)), 放置按键, 展区按键,
             点击神兽展区按键, 点击放置神兽按键, 点击关闭神兽放置页面);
COMPONENT(神兽放置按键, 神兽数量, 神兽图片, 点击按键);
COMPONENT(神兽放置展区显示, 指示标);

void 神兽放置页面::on_show() {
  // The rebuild is forced because the place tab may still be marked as shown from the last visit,
  // while the owned counts have changed since.
  切换列表(true, true);
  刷新展区显示();
  刷新展区文本();
  孵蛋系统::保存观赏收入();
}

void 神兽放置页面::on_frame() { 按键冷却计时器.tick(); }

void 神兽放置页面::点击放置神兽按键() { 切换列表(true, false); }
void 神兽放置页面::点击神兽展区按键() { 切换列表(false, false); }
void 神兽放置页面::点击关闭神兽放置页面() { UI界面::神兽放置页面隐藏(); }

void 神兽放置页面::切换列表(bool 放置, bool 重建) {
  if (!重建 && 是否放置页面 == 放置) return;
  是否放置页面 = 放置;
  按键冷却计时器.start(按键冷却时间);
  // The selection goes before the entries do, so that confirm cannot act on a button of the old
  // list.
  重置选中();
  清空按键(*物品格子);
  Bag<坐骑>* listed = 放置 ? 坐骑背包 : 坐骑背包_放置;
  if (listed) {
    for (std::string_view quality : kQualityOrder) {
      for (坐骑* beast : *listed) {
        // Only the place list needs a spare copy. A beast owned once and placed has a count of 0,
        // yet must still appear on the display list to be taken back.
        if (!beast || beast->坐骑品质 != quality || (放置 && beast->坐骑数量 <= 0)) continue;
        Object& entry = 添加按键(神兽放置按键, *物品格子);
        ink::神兽放置按键& button = *entry.get<ink::神兽放置按键>();
        button.当前坐骑 = beast;
        button.是否展区显示 = !放置;
        button.刷新显示();
      }
    }
  }
  if (空列表文本) 空列表文本->set_term(放置 ? "神兽放置_空_放置" : "神兽放置_空_展区");
  if (放置按键) 放置按键->color = 放置 ? kShownTab : kOtherTab;
  if (展区按键) 展区按键->color = 放置 ? kOtherTab : kShownTab;
}

void 神兽放置页面::重置选中() {
  if (指向标) 指向标->object().set_active(false);
  详情->set_active(false);
  隐藏当前选中();
  记录当前坐骑 = nullptr;
  记录当前按键 = nullptr;
}

void 神兽放置页面::UI移动选择房间按键() {
  if (按键冷却计时器.running()) return;
  Page::UI移动选择房间按键();
}

void 神兽放置页面::on_navigated(Object& entry) {
  if (const auto button = entry.get<ink::神兽放置按键>()) button->点击按键();
}

// Gives none for any other quality, "神" included, so callers must check the result before using
// it.
Widget* 神兽放置页面::展区位置(const 坐骑& 神兽) const {
  if (神兽.坐骑品质 == "普通") return 普通神兽展区位置.get();
  if (神兽.坐骑品质 == "稀有") return 稀有神兽展区位置.get();
  if (神兽.坐骑品质 == "传说") return 传说神兽展区位置.get();
  return nullptr;
}

void 神兽放置页面::刷新选中显示(坐骑& 神兽, Object& 按键) {
  记录当前坐骑 = &神兽;
  记录当前按键 = 按键;
  选中(按键);
  详情->set_active(true);
  神兽名称->set_text(translate("神兽_" + 神兽.坐骑名称));
  神兽描述->set_text(income_text(神兽));
  if (指向标) {
    指向标->object().set_active(true);
    // A beast of no area leaves the pointer where it was.
    if (const Widget* row = 展区位置(神兽)) 指向标->set_anchored_y(row->anchored_position().y);
  }
  放置按键文本->set_text(translate(是否放置页面 ? "放置神兽" : "移出展区"));
}

void 神兽放置页面::点击确认按键() {
  if (按键冷却计时器.running()) return;
  // A press with nothing selected returns before the cooldown starts; a placement refused for want
  // of room or copies does use it up.
  if (!记录当前坐骑 || !记录当前按键) return 提示选择();
  按键冷却计时器.start(按键冷却时间);
  坐骑& beast = *记录当前坐骑;
  if (是否放置页面) return 放置(beast);
  // The entry travels as its own handle, because 记录当前按键 can point at another entry while the
  // routine waits.
  start(协程移出展区(beast, 记录当前按键));
}

void 神兽放置页面::放置(坐骑& 神兽) {
  // Relies on the counts last taken by 刷新展区文本. With 3 places and 3 beasts placed the area is full;
  // a "神" beast matches none of the three tests and so passes.
  const bool full = (神兽.坐骑品质 == "普通" && 普通展区数量 >= 孵蛋系统::当前普通展区位置) ||
                    (神兽.坐骑品质 == "稀有" && 稀有展区数量 >= 孵蛋系统::当前稀有展区位置) ||
                    (神兽.坐骑品质 == "传说" && 传说展区数量 >= 孵蛋系统::当前传说展区位置);
  if (full) return UI界面::UI提示(translate("UI提示_位置已满"));
  if (神兽.坐骑数量 <= 0) return UI界面::UI提示(translate("UI提示_数量不足"));
  // Both refusals come before this point, so nothing has changed when one is shown. From here the
  // bag gains the beast and the count loses one, which 协程移出展区 reverses.
  坐骑背包_放置->add(&神兽);
  --神兽.坐骑数量;
  if (记录当前按键) {
    if (const auto button = 记录当前按键->get<ink::神兽放置按键>()) button->刷新显示();
  }
  // Recounts at once, so that the next placement is tested against the new total.
  刷新展区文本();
  添加展区显示(神兽);
  if (const auto spawner = find_object<生成骑宠>(生成骑宠::kName)) spawner->生成坐骑(神兽);
  孵蛋系统::放置坐骑(神兽);
  存储控制器::保存坐骑数据();
  存储控制器::保存坐骑背包放置数据();
  // The place list holds only beasts with a copy to spare: the last copy placed takes its entry off at once.
  if (神兽.坐骑数量 <= 0 && 记录当前按键) start(协程去掉按键(记录当前按键));
}

Routine 神兽放置页面::协程移出展区(坐骑& 神兽, Handle<Object> 按键) {
  孵蛋系统::移除坐骑(神兽);
  坐骑背包_放置->remove(&神兽);
  ++神兽.坐骑数量;
  if (const auto spawner = find_object<生成骑宠>(生成骑宠::kName)) {
    // Stops at the first figure of this beast, so one withdrawal removes one figure even if
    // several are wandering. Handles that no longer hold an object are passed over.
    const auto figure = std::ranges::find_if(spawner->坐骑列表, [&](const Handle<Object>& shown) {
      const auto control = shown ? shown->get<坐骑_控制>() : Handle<坐骑_控制>();
      return control && control->坐骑物品 == &神兽;
    });
    if (figure != spawner->坐骑列表.end()) {
      (*figure)->get<坐骑_控制>()->死亡();
      // Taken off the list right away, so that a later withdrawal of the same beast does not find
      // the dying figure again.
      spawner->坐骑列表.erase(figure);
    }
  }
  存储控制器::保存坐骑数据();
  存储控制器::保存坐骑背包放置数据();
  co_await 协程去掉按键(按键);

  刷新展区文本();
  // The rows are rebuilt from the bag instead of losing one portrait, so the portraits that remain
  // get new random positions.
  刷新展区显示();
}

Routine 神兽放置页面::协程去掉按键(Handle<Object> 按键) {
  // Where the entry stood: the one that takes its place is selected next, or the last when it was the last.
  const auto place = std::ranges::find(按键列表, 按键.get(), &Handle<Object>::get);
  // Worked out before the erase. Of three entries, removing index 1 selects the old third, now at
  // 1; removing index 2 clamps to 1, the new last. An entry no longer listed counts as the last.
  const int index =
      place == 按键列表.end() ? static_cast<int>(按键列表.size()) - 1 : static_cast<int>(place - 按键列表.begin());
  if (place != 按键列表.end()) 按键列表.erase(place);
  co_await next_frame();

  隐藏当前选中();
  if (按键) 按键->destroy();
  // The list may have changed during the wait, so its size is read afresh. An empty one must be
  // caught here, as the clamp below needs at least one entry; resetting also makes confirm ask for
  // a selection.
  if (按键列表.empty()) {
    重置选中();
  } else {
    Object& next = *按键列表[std::clamp(index, 0, static_cast<int>(按键列表.size()) - 1)];
    if (const auto button = next.get<ink::神兽放置按键>()) button->点击按键();
  }
  co_await next_frame();
}

void 神兽放置页面::刷新展区文本() {
  普通展区数量 = 稀有展区数量 = 传说展区数量 = 0;
  if (坐骑背包_放置) {
    for (const 坐骑* beast : *坐骑背包_放置) {
      if (!beast) continue;
      if (beast->坐骑品质 == "普通") ++普通展区数量;
      if (beast->坐骑品质 == "稀有") ++稀有展区数量;
      if (beast->坐骑品质 == "传说") ++传说展区数量;
    }
  }
  const auto write = [](Text* text, std::string_view area, int placed, int places) {
    if (text) text->set_text(labelled(translate(area), fmt::format("{}/{}", placed, places)));
  };
  write(普通神兽展区文本.get(), "普通展区", 普通展区数量, 孵蛋系统::当前普通展区位置);
  write(稀有神兽展区文本.get(), "稀有展区", 稀有展区数量, 孵蛋系统::当前稀有展区位置);
  write(传说神兽展区文本.get(), "传说展区", 传说展区数量, 孵蛋系统::当前传说展区位置);
}

void 神兽放置页面::刷新展区显示() {
  for (Widget* row : {普通神兽展区位置.get(), 稀有神兽展区位置.get(), 传说神兽展区位置.get()}) {
    if (row) row->object().destroy_children();
  }
  // Drops the handles whose portraits are gone, so the record does not grow with each redraw.
  std::erase_if(记录神兽放置展区显示, [](const Handle<Object>& icon) { return !icon; });
  if (!坐骑背包_放置) return;
  for (坐骑* beast : *坐骑背包_放置) {
    if (beast) 添加展区显示(*beast);
  }
}

void 神兽放置页面::添加展区显示(坐骑& 神兽) {
  Widget* row = 展区位置(神兽);
  if (!row) return;
  const Handle<Object> icon = spawn(神兽放置展区显示, {.parent = &row->object()});
  if (!icon) return;
  if (const auto widget = icon->get<Widget>()) {
    // Only the horizontal place is random, and nothing keeps two portraits from overlapping.
    widget->set_anchored_position({static_cast<float>(cosmetic_dice().whole(-kPortraitSpread, kPortraitSpread)), 0});
  }
  if (const auto portrait = icon->get<ink::神兽放置展区显示>()) {
    portrait->当前坐骑 = &神兽;
    portrait->刷新显示();
  }
  记录神兽放置展区显示.push_back(icon);
}

void 神兽放置按键::点击按键() {
  const auto page = object().get_in_parents<神兽放置页面>();
  if (page && 当前坐骑) page->刷新选中显示(*当前坐骑, object());
}

void 神兽放置按键::刷新显示() {
  if (!当前坐骑) return;
  if (当前坐骑->坐骑对应技能) 神兽图片->picture = 当前坐骑->坐骑对应技能->技能图片;
  // Each display entry stands for a placed beast, so the number of spare copies is left off.
  神兽数量->set_text(是否展区显示 ? "" : to_text(当前坐骑->坐骑数量));
}

// This handle is not among the fields listed for the component, so it is looked up here, and must
// be set before 刷新显示 writes the picture through it.
void 神兽放置展区显示::on_create() { 图片 = object().get<Image>(); }

void 神兽放置展区显示::刷新显示() {
  if (指示标) 指示标->set_active(false);
  if (当前坐骑) 图片->picture = 当前坐骑->坐骑图片;
}

}  // namespace ink
