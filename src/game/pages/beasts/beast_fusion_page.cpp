/*
 * Trades copies of one mount for the mount it fuses into, in batches. The first click on a cell
 * selects it, and each further click on that cell puts in one more batch. The fuse button only
 * asks; the confirmed step takes the copies and grants the result. The mount selected and the
 * mount put in are kept apart, so selecting another cell leaves the slots, and what would be
 * fused, as they are until a batch of the new mount goes in.
 */
#include "game/pages/beasts/beast_fusion_page.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/page_manager.h"
#include "game/run/mount_state.h"

namespace ink {
namespace {

constexpr Color rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

/// How the two slots are labelled and framed, by the target's quality: a fusion always climbs one quality.
struct QualityLook {
  std::string_view target;
  std::string_view source_label;
  Color source_text, source_frame;
  std::string_view target_label;
  Color target_text, target_frame;
};
constexpr Color kCommon = rgb(132, 132, 132);
constexpr Color kRareFrame = rgb(132, 83, 135);
constexpr Color kLegendary = rgb(229, 183, 79);
constexpr QualityLook kQualityLooks[] = {
    {"稀有", "普通", kCommon, kCommon, "稀有", {244.0f / 255, 66.0f / 255, 255.0f / 256, 1}, kRareFrame},
    {"传说", "稀有", rgb(244, 66, 255), kRareFrame, "传说", kLegendary, kLegendary},
    {"神", "传说", kLegendary, kLegendary, "神", rgb(255, 247, 71), rgb(255, 247, 71)},
};

constexpr Color kEmptyFrame{0.5f, 0.5f, 0.5f, 1};
constexpr Color kBlack{0, 0, 0, 1};

std::string copies(int count) { return "X" + to_text(count); }

}  // namespace

COMPONENT_OF(神兽合成页面, Page, 坐骑背包, 坐骑背包_已解锁, 物品格子, 选择神兽合成按键, 当前合成, 当前合成图片,
             当前合成品质框, 当前合成品质文本, 当前神兽名称, 当前神兽数量, 最终合成图片, 最终合成品质框,
             最终合成品质文本, 最终神兽名称, 最终神兽数量, 提示文字, 点击放入神兽按键, 点击合成按键,
             点击关闭神兽合成页面);
COMPONENT(选择神兽合成按键, 图片, 神兽数量, 点击选择神兽按键);

// The asset refers to its target by template, so the template's root is examined for the
// controller that holds the target's item. Null covers both a mount that does not fuse and a
// target without an item, and callers stop at either.
坐骑* 神兽合成页面::合成目标(const 坐骑& 神兽) {
  if (!神兽.坐骑合成对应坐骑) return nullptr;
  坐骑* target = nullptr;
  examine_template(神兽.坐骑合成对应坐骑.name(), [&](Object& root) {
    if (const auto control = root.get<坐骑_控制>()) target = control->坐骑物品;
  });
  if (!target) log_warning("{} 的合成对应坐骑 {} 没有坐骑物品", 神兽.坐骑名称, 神兽.坐骑合成对应坐骑.name());
  return target;
}

void 神兽合成页面::on_show() {
  清空按键(*物品格子);
  重置显示();
  提示文字->set_active(true);
  if (!坐骑背包) return;
  for (坐骑* beast : *坐骑背包) {
    // A source whose target cannot be read would take copies and give nothing, so it is not offered.
    if (!beast || beast->坐骑数量 <= 0 || !合成目标(*beast)) continue;
    Object& cell = 添加按键(选择神兽合成按键, *物品格子);
    ink::选择神兽合成按键& button = *cell.get<ink::选择神兽合成按键>();
    button.当前坐骑 = beast;
    button.刷新显示();
  }
}

void 神兽合成页面::on_navigated(Object& entry) { entry.get<ink::选择神兽合成按键>()->点击选择神兽按键(); }

// Clears the selection as well as the batches, so the next click on any cell counts as a first
// click. Alpha 0 hides both pictures until a batch goes in.
void 神兽合成页面::重置显示() {
  点击按键次数 = 0;
  记录选中坐骑 = 记录选中合成坐骑 = nullptr;
  当前合成图片->color = kWhite.with_alpha(0);
  最终合成图片->color = kBlack.with_alpha(0);
  当前合成品质框->color = 最终合成品质框->color = kEmptyFrame;
  for (Text* text :
       {当前合成品质文本.get(), 当前神兽名称.get(), 当前神兽数量.get(), 最终合成品质文本.get(), 最终神兽数量.get()})
    text->set_text("");
  最终神兽名称->set_text("???");
  记录合成神兽数量 = 合成神兽数量 = 0;
}

void 神兽合成页面::点击选择神兽合成按键(坐骑& 神兽, Object& 按键) {
  // The cell already selected puts in a batch, so the first batch takes two clicks.
  if (&神兽 == 记录选中坐骑) {
    ++点击按键次数;
    return 点击放入神兽按键();
  }
  点击按键次数 = 0;
  // Only the running count restarts here. The recorded mount and count still describe the earlier
  // batches, which can still be fused.
  合成神兽数量 = 0;
  记录选中坐骑 = &神兽;
  选中(按键);
}

void 神兽合成页面::点击放入神兽按键() {
  if (!记录选中坐骑) return UI界面::UI提示(translate("UI提示_选择放入神兽"));
  坐骑& source = *记录选中坐骑;
  // Asks for one batch more than is already in. If a batch were 3 copies, a mount with 8 would
  // fill two batches and be refused a third, which needs 9.
  if (source.坐骑数量 < kCopiesPerBatch * (合成神兽数量 + 1)) return UI界面::UI提示(translate("UI提示_数量不足"));
  坐骑* target = 合成目标(source);
  if (!target) return;
  if (当前合成) 当前合成->trigger("放入");
  // The copies are only counted here; they leave the mount's stock on confirmation.
  记录合成神兽数量 = ++合成神兽数量;
  最终神兽数量->set_text(copies(合成神兽数量));
  当前神兽数量->set_text(copies(kCopiesPerBatch * 合成神兽数量));
  记录选中合成坐骑 = &source;

  当前合成图片->picture = source.坐骑图片;
  当前合成图片->color = kWhite;
  当前神兽名称->set_text(translate("神兽_" + source.坐骑名称));
  最终合成图片->picture = target->坐骑图片;
  // Black makes a silhouette of the target, which stays so unless it has been unlocked.
  最终合成图片->color = kBlack;
  提示文字->set_active(false);
  刷新品质显示(*target);
  const bool known = 坐骑背包_已解锁 && 坐骑背包_已解锁->contains(target);
  if (known) 最终合成图片->color = kWhite;
  最终神兽名称->set_text(known ? translate("神兽_" + target->坐骑名称) : "???");
}

void 神兽合成页面::刷新品质显示(const 坐骑& 目标) {
  for (const QualityLook& look : kQualityLooks) {
    // A target quality without a row leaves the labels and frames as they were.
    if (look.target != 目标.坐骑品质) continue;
    当前合成品质文本->set_text(translate(look.source_label));
    当前合成品质文本->color = look.source_text;
    当前合成品质框->color = look.source_frame;
    最终合成品质文本->set_text(translate(look.target_label));
    最终合成品质文本->color = look.target_text;
    最终合成品质框->color = look.target_frame;
  }
}

void 神兽合成页面::点击合成按键() {
  if (!记录选中合成坐骑) return;
  坐骑& source = *记录选中合成坐骑;
  // Uses the recorded count, which belongs to the mount put in, and not the running one, which a
  // new selection sets to 0.
  const int used = kCopiesPerBatch * 记录合成神兽数量;
  // Nothing put in yet is nothing to fuse.
  if (used <= 0 || source.坐骑数量 < used) return UI界面::UI提示(translate("UI提示_数量不足"));
  const 坐骑* target = 合成目标(source);
  if (!target) return;
  const bool known = 坐骑背包_已解锁 && 坐骑背包_已解锁->contains(target);
  UI界面::确认操作页面显示(
      fmt::format(fmt::runtime(translate("合成神兽_询问")), used, translate("神兽_" + source.坐骑名称),
                  记录合成神兽数量, known ? translate("神兽_" + target->坐骑名称) : "???"),
      translate("神兽合成_合成"), 若仍在则调用(*this, &神兽合成页面::确认合成));
}

// The answer comes some time after the question, so the mount, the count and the target are all
// checked again before anything changes.
void 神兽合成页面::确认合成() {
  if (!记录选中合成坐骑) return;
  坐骑& source = *记录选中合成坐骑;
  const int used = kCopiesPerBatch * 记录合成神兽数量;
  if (used <= 0 || source.坐骑数量 < used) return;
  坐骑* target = 合成目标(source);
  if (!target) return;
  // Taken only after the last test, so that an early return costs no copies.
  source.坐骑数量 -= used;
  坐骑状态::获得新坐骑_指定(*target, 记录合成神兽数量, true);
  // Both the source's count and, when it is listed, the target's have changed.
  for (Object* cell : 按键列表) {
    // A mount that has run out keeps its cell, showing 0, until the page is opened again.
    if (cell) cell->get<ink::选择神兽合成按键>()->刷新显示();
  }
  // Empties the slots, so a repeated confirmation finds nothing put in and returns.
  重置显示();
}

void 神兽合成页面::点击关闭神兽合成页面() { UI界面::神兽合成页面隐藏(); }

void 选择神兽合成按键::点击选择神兽按键() {
  const auto page = object().get_in_parents<神兽合成页面>();
  if (page && 当前坐骑) page->点击选择神兽合成按键(*当前坐骑, object());
}

void 选择神兽合成按键::刷新显示() {
  if (!当前坐骑) return;
  // A mount without a skill leaves the cell's picture as it was.
  if (当前坐骑->坐骑对应技能) 图片->picture = 当前坐骑->坐骑对应技能->技能图片;
  神兽数量->set_text(to_text(当前坐骑->坐骑数量));
}

}  // namespace ink
