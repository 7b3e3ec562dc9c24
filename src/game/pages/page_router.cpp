/*
 * Turns UI input actions into PageKey values for route, which calls the open page, and lets the
 * hero interact or open a page while none holds the input. Presses and navigation share one static
 * countdown: an accepted press starts 0.1 seconds, a navigation step 0.2. It ticks in real time,
 * so it runs out even while game time stands still.
 */
#include "game/pages/page_router.h"

#include "engine/content/describe.h"
#include "game/hero/interaction.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/login/login_page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_routes.h"
#include "game/pages/startup/opening_page.h"

namespace ink {
namespace {

constexpr float kNavigationDelay = 0.2f;

UI界面点击控制* the_router() {
  return UI界面::UI界面静态实例 ? UI界面::UI界面静态实例->get<UI界面点击控制>().get() : nullptr;
}

/// A page that stopped time now would hold the switch up, unseen under the cover.
bool hero_may_open_page() { return UI界面::打开UI页面.empty() && !UI界面::是否正在切换场景 && !登录页面挡住游戏(); }

}  // namespace

COMPONENT(UI界面点击控制, UI输入移动x, UI输入移动y, 记录打开子页面, 角色触碰功能, 点击冷却计时器, 角色选择);

void UI界面点击控制::on_create() {
  const auto bind = [this](InputAction& action, PageKey key) {
    action.started.subscribe(this, [key] {
      if (accept_press()) route(key);
    });
  };
  bind(输入.UI.Enter确认, PageKey::点击Enter确认按键);
  bind(输入.UI.左移动, PageKey::点击左移动);
  bind(输入.UI.右移动, PageKey::点击右移动);
  bind(输入.UI.LT或G, PageKey::点击G移动);
  bind(输入.UI.RT或H, PageKey::点击H移动);
  bind(输入.UI.选中, PageKey::点击J或手柄X);
  输入.UI.退出.started.subscribe(this, [] {
    if (accept_press()) 返回();
  });
  // A release skips accept_press: a quick one falls inside the 0.1 seconds that its own press
  // started, and dropping it would leave up the description that the press showed.
  输入.UI.RT或H.cancelled.subscribe(this, [] { route(PageKey::点击H移动抬手); });
  输入.通用任意按键.任意按键_键盘.started.subscribe(this, UI界面::键盘点击任意按键);
  输入.通用任意按键.任意按键_手柄.started.subscribe(this, UI界面::手柄点击任意按键);
}

void UI界面点击控制::on_enable() {
  输入.通用任意按键.Enable();
  if (UI界面::是否打开UI界面) 输入.UI.Enable();
}

void UI界面点击控制::on_disable() { 输入.UI.Disable(); }

void UI界面点击控制::on_frame() {
  点击冷却计时器.tick(real_frame_time());
  输入UI上下左右移动();
}

bool UI界面点击控制::accept_press() {
  constexpr float kButtonDelay = 0.1f;
  if (是否点击冷却()) return false;
  点击冷却(kButtonDelay);
  return true;
}

void UI界面点击控制::输入UI上下左右移动() {
  const Vec2 输入移动 = 输入.UI.上下左右移动.vector();
  if (是否点击冷却() || 输入移动 == Vec2{}) return;
  点击冷却(kNavigationDelay);
  UI输入移动x = to_int(输入移动.x);
  UI输入移动y = to_int(输入移动.y);
  route(PageKey::输入UI上下左右移动);
}

void UI界面点击控制::返回() {
  // Read before routing, since what the key calls may change the name on top.
  const bool choosing_room = UI界面::打开UI页面 == name_of(页面::选择房间);
  route(PageKey::退出按键);
  if (常规功能* hud = find_hud(); hud && choosing_room) hud->手游按键位置归零();
}

void UI界面点击控制::角色选择() {
  // accept_press comes last, so that a press refused for another reason starts no delay.
  if (UI界面::是否打开UI界面 || UI界面::是否正在切换场景 || 登录页面挡住游戏() || !accept_press()) return;
  if (角色_选择* trigger = find_interaction()) trigger->确认(角色触碰功能);
}

void UI界面点击控制::角色退出() {
  if (hero_may_open_page()) UI界面::暂停页面显示();
}

void UI界面点击控制::角色详情() {
  if (hero_may_open_page()) UI界面::人物页面显示();
}

void UI界面点击控制::切换到UI控制按键() {
  if (UI界面点击控制* router = the_router()) router->输入.UI.Enable();
}

void UI界面点击控制::切换到GamePlay控制按键() {
  if (UI界面点击控制* router = the_router(); router && !UI界面::是否打开UI界面) router->输入.UI.Disable();
}

void UI界面点击控制::键盘和手柄点击任意按键() {
  // A hidden page's name stays on top for one more frame, so the page must also be showing.
  if (UI界面::打开UI页面 != name_of(页面::开场动画) || !UI界面::页面是否显示(页面::开场动画) || 登录页面挡住游戏())
    return;
  开场动画& opening = *UI界面::页面物体(页面::开场动画)->get<开场动画>();
  if (opening.是否可以点击跳过()) opening.结束开场动画前往主城();
}

}  // namespace ink
