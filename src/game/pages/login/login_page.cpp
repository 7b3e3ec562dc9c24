/*
 * Signs the player in through the store, hands the account to the age check, and keeps the page's
 * buttons in step with both. The start-up asks for the current account, sends one that is not yet
 * checked to StartCheckCompliance, and off PC goes on to taptapLogin. On PC a missing account
 * leads to a delayed look at the user id held by GameSDKManager. StartCheckCompliance writes that
 * id, so it must have run for the look to find one set here.
 */
#include "game/pages/login/login_page.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/pages/page_manager.h"
#include "game/store/sdk_manager.h"

namespace ink {
namespace {

const std::vector<std::string> kScopes{"public_profile"};

/// The sign-in's lines, as the log has them, and the terms that say them in the player's language.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kLines{{
    {"当前已登录，可以进入游戏！", "登录提示_已登录"},
    {"登录成功", "登录提示_登录成功"},
    {"用户取消登录", "登录提示_取消登录"},
    {"登录失败，出现异常", "登录提示_登录失败"},
    {"获取用户信息失败", "登录提示_获取用户信息失败"},
    {"已登出", "登录提示_已登出"},
}};

}  // namespace

COMPONENT(taptap登录, 提示文字, 登录中, 认证中, 登录按键, 登出按键, OnTapLoginButtonClick, OnLogoutButtonClick,
          CheckPCLoginStatus);

bool 登录页面挡住游戏() {
  return UI界面::页面是否显示(页面::taptap登录页面) || UI界面::页面是否显示(页面::taptap未成年人不可登录页面);
}

void taptap登录::on_start() { GameSDKManager::Instance().start(协程启动登录()); }

// Read afresh each frame, so no routine has to switch these itself. Both buttons go while a store
// screen is up, and otherwise exactly one is wanted.
void taptap登录::on_frame() {
  GameSDKManager& sdk = GameSDKManager::Instance();
  const StoreScreen screen = sdk.store().screen();
  set_active(登录中, screen == StoreScreen::sign_in);
  set_active(认证中, screen == StoreScreen::compliance);
  set_active(登录按键, !sdk.IsLoggedIn() && screen == StoreScreen::none);
  set_active(登出按键, sdk.IsLoggedIn() && screen == StoreScreen::none);
}

// The message must match a first entry of kLines exactly, as the result of the search is used
// directly.
void taptap登录::显示提示(std::string_view message) {
  const auto* line = std::ranges::find(kLines, message, &std::pair<std::string_view, std::string_view>::first);
  // Taken from the table, not from the argument, so the view stays valid after the caller's text
  // is gone.
  提示 = line->first;
  提示文字->set_term(line->second);
}

// The page's steps run on the manager, so that hiding the page cuts none of them short. The page itself is held by a
// handle across each wait.

Routine taptap登录::协程启动登录() {
  const Handle<taptap登录> self = *this;
  GameSDKManager& sdk = GameSDKManager::Instance();
  // Started without being awaited: the account is asked for while this may still be running.
  sdk.start(sdk.InitSDK());
  const AccountResult current = co_await ask_current_account(sdk.store());
  if (!self) co_return;
  if (!current.ok()) log_info("本地无有效用户信息: {}", current.message);
  // A successful answer can still hold no account, which counts as nobody signed in.
  if (!current.ok() || !current.value) {
    if (sdk.isPcPlatform()) {
      log_info("PC端等待静默登录...");
      sdk.after(seconds(2), [self] {
        // The page may be gone when the delay ends, so the handle is tested again.
        if (self) self->CheckPCLoginStatus();
      });
    } else {
      UI界面::taptap登录页面显示();
    }
  } else if (!sdk.hasCheckedCompliance) {
    co_await StartCheckCompliance();
    if (!self) co_return;
  }
  // Reached with or without an account: with one, taptapLogin only shows that the player is signed
  // in; without, it asks for a sign-in.
  if (!sdk.isPcPlatform()) co_await taptapLogin();
}

// Asks for the account itself, so callers pass none. Without one it logs out and brings the login
// page back.
Routine taptap登录::StartCheckCompliance() {
  const Handle<taptap登录> self = *this;
  GameSDKManager& sdk = GameSDKManager::Instance();
  const AccountResult current = co_await ask_current_account(sdk.store());
  if (!self) co_return;
  if (!current.ok()) log_info("获取用户信息出现异常：{}", current.message);
  if (current.ok() && current.value) {
    sdk._currentUserId = current.value->union_id;
    log_info("开始合规检查，用户ID: {}", sdk._currentUserId);
    // The routine ends here without waiting for a verdict, so its end does not mean that the check
    // has passed.
    sdk.StartCheckCompliance(sdk._currentUserId);
    co_return;
  }
  sdk.Logout();
  显示提示("获取用户信息失败");
  log_warning("无法获取用户信息，请重新登录");
  UI界面::taptap登录页面显示();
}

Routine taptap登录::taptapLogin() {
  const Handle<taptap登录> self = *this;
  GameSDKManager& sdk = GameSDKManager::Instance();
  if (sdk.isPcPlatform()) {
    log_info("PC端跳过自动登录");
    co_return;
  }
  const AccountResult current = co_await ask_current_account(sdk.store());
  if (!self) co_return;
  if (!current.ok()) {
    log_error("自动登录无法获取当前账户: {}", current.message);
    co_return;
  }
  if (current.value) {
    log_info("当前已登录，可以进入游戏！");
    显示提示("当前已登录，可以进入游戏！");
    co_return;
  }
  const AccountResult signed_in = co_await ask_sign_in(sdk.store(), kScopes);
  if (!self) co_return;
  // Tested before the general failure, so that a cancel gets its own line.
  if (signed_in.failure == StoreFailure::cancelled) {
    log_info("用户取消登录");
    显示提示("用户取消登录");
  } else if (!signed_in.ok()) {
    log_info("登录失败，出现异常：{}", signed_in.message);
    显示提示("登录失败，出现异常");
  } else {
    log_info("登录成功，当前用户 ID：{}", signed_in.value ? signed_in.value->union_id : "");
    显示提示("登录成功");
    if (!sdk.hasCheckedCompliance) co_await StartCheckCompliance();
    // Needs only the manager, so the page is not tested again after the wait above.
    sdk.合规后隐藏登录页面();
  }
}

void taptap登录::OnTapLoginButtonClick() { GameSDKManager::Instance().start(协程登录按键()); }

// Unlike taptapLogin, it only logs a cancel or failure, and runs the check whatever
// hasCheckedCompliance says.
Routine taptap登录::协程登录按键() {
  const Handle<taptap登录> self = *this;
  GameSDKManager& sdk = GameSDKManager::Instance();
  const AccountResult signed_in = co_await ask_sign_in(sdk.store(), kScopes);
  if (!self) co_return;
  if (!signed_in.ok()) {
    log_info("用户登录取消或错误: {}", signed_in.message);
    co_return;
  }
  co_await StartCheckCompliance();
  log_info("登录成功");
}

void taptap登录::OnLogoutButtonClick() {
  GameSDKManager::Instance().Logout();
  显示提示("已登出");
  log_info("用户已登出");
  UI界面::taptap登录页面显示();
}

void taptap登录::CheckPCLoginStatus() {
  GameSDKManager& sdk = GameSDKManager::Instance();
  if (sdk._currentUserId.empty()) {
    log_info("PC端需要手动登录");
    UI界面::taptap登录页面显示();
  } else {
    log_info("PC端静默登录成功");
    sdk.合规后隐藏登录页面();
  }
}

}  // namespace ink
