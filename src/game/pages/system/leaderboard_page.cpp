/*
 * Closes the leaderboard page and fills one entry with a name, a rank and a score.
 */
#include "game/pages/system/leaderboard_page.h"

#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/pages/page_manager.h"
#include "game/run/clock_text.h"
#include "game/run/sect_titles.h"

namespace ink {

COMPONENT_OF(排行榜页面, Page, 点击关闭排行榜页面);
COMPONENT(排行榜按键, 角色名称文本, 角色声望文本, 排名文本);

void 排行榜页面::点击关闭排行榜页面() { UI界面::排行榜页面隐藏(); }

void 排行榜按键::刷新排行榜(std::string_view 名称, int 数值, int 排名, bool 是否声望) {
  角色名称文本->set_text(名称);
  排名文本->set_text(to_text(排名));
  // clock_text() gets whole seconds: 61999 milliseconds become 61.
  角色声望文本->set_text(是否声望 ? fmt::format("[{}]{}", 声望称号文本(数值), 数值) : clock_text(数值 / 1000));
}

}  // namespace ink
