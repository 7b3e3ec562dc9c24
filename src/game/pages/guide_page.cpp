/*
 * Steps through the HUD parts named in kTour, in that order. 引导提示显示 frames one part and hides the
 * continue button until the cooldown ends, when on_frame brings it back. 点击继续引导提示 then moves to
 * the next part or closes the page.
 */
#include "game/pages/guide_page.h"

#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/pages/page_manager.h"

namespace ink {
namespace {

constexpr std::string_view kTour[] = {"银子", "灵性", "血瓶碎片", "头像", "血瓶", "能量", "骑宠图标", "技能"};

Object* find_in_hud(std::string_view name) { return UI界面::UI界面静态实例->常驻层->descendant(name); }

bool is_in_hud(std::string_view name) { return find_in_hud(name) != nullptr; }

}  // namespace

COMPONENT_OF(引导指示页面, Page, 引导指示, 点击继续按键, 提示文字, 引导提示冷却时间, 当前引导提示物体,
             点击继续引导提示);

void 引导指示页面::on_show() { 引导指示->object().set_active(false); }

void 引导指示页面::on_disable() { 收起显示部分(); }

void 引导指示页面::on_frame() {
  if (引导提示冷却计时器.tick()) 点击继续按键->set_active(true);
}

void 引导指示页面::引导提示显示(std::string_view 名称) {
  当前引导提示物体 = 名称;
  // Comes before the active() test, so that 显示部分 holds at most one part and the last one is hidden
  // again.
  收起显示部分();
  Object* target = find_in_hud(名称);
  // A part that shows only once there is something in it, such as the skill bar, is shown while it is spoken of.
  if (target && !target->active()) {
    target->set_active(true);
    显示部分 = target;
  }
  引导指示->object().set_active(target != nullptr);
  if (target) 引导指示->cover(Widget::of(*target));
  点击继续按键->set_active(false);
  引导提示冷却计时器.start(引导提示冷却时间);
  提示文字->set_term("引导提示文本_" + 当前引导提示物体);
}

void 引导指示页面::点击继续引导提示() {
  if (引导提示冷却计时器.running()) return;
  const auto* step = std::ranges::find(kTour, 当前引导提示物体);
  // Parts that the HUD lacks are skipped. After 技能, or from a name outside kTour, the step is the
  // end and the page closes.
  if (step != std::end(kTour)) step = std::find_if(step + 1, std::end(kTour), is_in_hud);
  step == std::end(kTour) ? UI界面::引导指示页面隐藏() : 引导提示显示(*step);
}

void 引导指示页面::收起显示部分() {
  if (显示部分) 显示部分->set_active(false);
  显示部分 = nullptr;
}

}  // namespace ink
