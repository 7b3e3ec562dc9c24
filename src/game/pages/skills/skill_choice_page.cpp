/*
 * Copies the touched skill and the hero's two fixed skills into the page as it opens, then waits
 * for a position to be chosen. An empty position is filled at once; a filled one raises the
 * prompt, and the placement waits for its answer. Both routes end in the same placing step, which
 * reads the remembered position, updates the status display, removes the pickup, hides the page
 * and saves.
 */
#include "game/pages/skills/skill_choice_page.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/skills/skill_slots.h"
#include "game/run/hero_state.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr Color kNoSkill{0, 0, 0, 0};
constexpr std::string_view kPrompt = "已有技能提示页面";

Handle<角色_技能> hero_skills() {
  const Handle<角色_基础属性> hero = find_hero();
  return hero ? hero->角色技能 : nullptr;
}

// An empty position keeps whatever picture the icon had; zero alpha hides it.
void show_position(Image& icon, const 技能* skill) {
  icon.color = skill ? kWhite : kNoSkill;
  if (skill) icon.picture = skill->技能图片;
}

}  // namespace

COMPONENT_OF(技能选择页面, Page, 当前技能图片, 当前技能名称, 当前技能描述, 技能1图片, 技能2图片, 已有技能提示页面,
             保留时长, 替换按键, 点击放置技能1, 点击放置技能2, 点击替换技能按键, 点击替换按键, 点击关闭已有技能提示页面,
             点击关闭技能选择页面);

void 技能选择页面::on_show() {
  const Handle<角色_技能> skills = hero_skills();
  位置1上技能 = skills ? skills->技能1 : nullptr;
  位置2上技能 = skills ? skills->技能2 : nullptr;
  当前技能 = 角色状态::当前触碰技能;
  当前技能图片->picture = 当前技能 ? 当前技能->技能图片 : Picture{};
  当前技能名称->set_text(当前技能 ? 技能名称文字(*当前技能) : "");
  当前技能描述->set_text(当前技能 ? 技能描述文字(*当前技能) : "");
  show_position(*技能1图片, 位置1上技能);
  show_position(*技能2图片, 位置2上技能);
  已有技能提示页面->set_active(false);
  if (保留时长)
    保留时长->set_text(translate(局内状态::是否正在战斗中 ? "技能选择页面_本局有效" : "技能选择页面_下一局有效"));
}

void 技能选择页面::点击放置技能1() {
  log_debug("执行次数");
  放置(1);
}

void 技能选择页面::点击放置技能2() { 放置(2); }

void 技能选择页面::放置(int 位置) {
  const Handle<角色_技能> skills = hero_skills();
  if (!skills || !当前技能) return;
  // Stored before the branch, because the placing step reads it, either straight away or after the
  // prompt.
  位置序号 = 位置;
  if (!(位置 == 1 ? skills->技能1 : skills->技能2)) return 放置技能();
  UI界面::打开UI页面调用(kPrompt, true);
  // Over the selection frame.
  已有技能提示页面->set_sibling_index(已有技能提示页面->parent()->child_count() - 1);
  已有技能提示页面->set_active(true);
}

void 技能选择页面::放置技能() {
  const Handle<角色_技能> skills = hero_skills();
  if (!skills || !当前技能) return;
  (位置序号 == 1 ? skills->技能1 : skills->技能2) = 当前技能;
  if (const auto hud = find_status_hud()) hud->刷新角色技能显示(skills->技能1, skills->技能2);
  if (const Handle<角色_选择> interaction = find_interaction(); interaction && interaction->角色触碰物体)
    interaction->角色触碰物体->destroy();
  UI界面::技能选择页面隐藏();
  存储控制器::保存角色技能();
}

void 技能选择页面::点击替换技能按键() {
  if (!已有技能提示页面->active()) return;
  // The prompt goes first: hiding the page switches it off along with its prompt.
  点击关闭已有技能提示页面();
  放置技能();
  // The placing step hides the page only when it gets past its own checks; this covers the case
  // where it returns early.
  UI界面::技能选择页面隐藏();
}

void 技能选择页面::点击替换按键() { 替换按键->click(); }

void 技能选择页面::点击关闭已有技能提示页面() {
  if (!已有技能提示页面->active()) return;
  已有技能提示页面->set_active(false);
  // Undoes the push made when the prompt was raised. The active check above keeps the two paired:
  // a second call returns before closing anything else.
  UI界面::关闭UI界面调用(false);
}

void 技能选择页面::点击关闭技能选择页面() { UI界面::技能选择页面隐藏(); }

}  // namespace ink
