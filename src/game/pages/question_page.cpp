/*
 * Fills in a question from the shared page parameters and keeps its deed until an answer runs or
 * drops it. Showing moves the deed out of those parameters, so a caller must set it for every
 * question.
 */
#include "game/pages/question_page.h"

#include <utility>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/settings.h"

namespace ink {

void 两选一询问页面::on_show() {
  // With the mobile setting on, nothing is selected or dimmed at first.
  if (!settings().是否手游 && !按键列表.empty()) 按键列表显示(*按键列表.front());
}

void 两选一询问页面::按键列表显示(Object& 按键) {
  constexpr float kUnselectedAlpha = 0.5f;
  选中(按键);
  if (PC提示) PC提示->set_parent(&按键, Keep::local);
  for (Object* each : 按键列表) each->get<Image>()->color.a = each == &按键 ? 1 : kUnselectedAlpha;
}

COMPONENT_OF(两选一询问页面, Page, PC提示);

void 确认操作页面::on_show() {
  页面参数& asked = UI界面::传入();
  动作 = std::exchange(asked.确认动作, {});
  if (问题) 问题->set_text(asked.询问文本);
  if (确认文字) 确认文字->set_text(asked.确认文本);
  // Only the cancel text has a fallback; the other two are shown as given, even when empty.
  if (取消文字) 取消文字->set_text(asked.取消文本.empty() ? translate("确认操作_取消") : asked.取消文本);
  两选一询问页面::on_show();
}

void 确认操作页面::点击确认操作() {
  // Taken out first: the deed may show another question, and it is done only once however often this is pressed.
  std::function<void()> deed = std::exchange(动作, {});
  UI界面::确认操作页面隐藏();
  if (deed) deed();
}

void 确认操作页面::点击取消操作() {
  动作 = {};
  UI界面::确认操作页面隐藏();
}

COMPONENT_OF(确认操作页面, 两选一询问页面, 问题, 确认文字, 取消文字, 点击确认操作, 点击取消操作, 点击关闭确认操作页面);

}  // namespace ink
