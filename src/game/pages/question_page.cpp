#include "game/pages/question_page.h"

#include "engine/content/describe.h"
#include "engine/ui/image.h"
#include "game/settings.h"

namespace ink {

void 两选一询问页面::on_show() {
  if (!settings().是否手游 && !按键列表.empty()) 按键列表显示(*按键列表.front());
}

void 两选一询问页面::按键列表显示(Object& 按键) {
  constexpr float kUnselectedAlpha = 0.5f;
  选中(按键);
  if (PC提示) PC提示->set_parent(&按键, Keep::local);
  for (Object* each : 按键列表) each->get<Image>()->color.a = each == &按键 ? 1 : kUnselectedAlpha;
}

COMPONENT_OF(两选一询问页面, Page, PC提示);

}  // namespace ink
