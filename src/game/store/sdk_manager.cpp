/*
 * Takes a player from service start-up through sign-in to the age check. On PC, InitSDK looks for
 * a current account, then tries to sign in, and falls back to the login page; on other platforms
 * sign-in waits for ManualLogin. Each successful sign-in stores the union id and starts a check,
 * whose result arrives separately in ComplianceCallback. That callback either marks the check as
 * passed and hides the login page, or signs out or shows a page, depending on the code.
 */
#include "game/store/sdk_manager.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/local_store.h"
#include "game/manager.h"
#include "game/pages/page_manager.h"
#include "game/settings.h"

namespace ink {
namespace {

constexpr std::string_view kObjectName = "GameSDKManager";
const std::vector<std::string> kScopes{"public_profile"};

std::string_view age_label(int range) {
  switch (range) {
    case 0: return "未知年龄";
    case 1: return "8岁以下";
    case 2: return "8-15岁";
    case 3: return "16-17岁";
    case 4: return "18岁及以上";
    default: return "无法获取年龄信息";
  }
}

}  // namespace

COMPONENT(GameSDKManager, hasInit, _currentUserId, hasCheckedCompliance);

GameSDKManager& GameSDKManager::Instance() {
  if (!_instance) {
    if (Handle<GameSDKManager> found = find_object<GameSDKManager>(kObjectName)) {
      _instance = found;
    } else {
      // No assignment is needed here: on_create puts the new component into `_instance`, which the
      // return below relies on.
      make_object(kObjectName).add<GameSDKManager>();
    }
  }
  return *_instance;
}

void GameSDKManager::on_create() {
  if (!become_the_instance(_instance, *this)) return;
  store_ = std::make_unique<LocalStore>(settings().本地商店);
}

bool GameSDKManager::isPcPlatform() const { return platform() == Platform::pc; }

Routine GameSDKManager::InitSDK() {
  if (hasInit) co_return;
  const Settings& chosen = settings();
  StoreOptions options;
  options.credentials = isPcPlatform()
                            ? StoreCredentials{chosen.pcClientId, chosen.pcClientToken, chosen.pcClientPublicKey}
                            : StoreCredentials{chosen.mobileClientId, chosen.mobileClientToken, ""};
  // The callback may be called long after this routine has ended, so it holds a handle and does
  // nothing once the manager is gone.
  store_->initialise(options, [self = Handle<GameSDKManager>(*this)](int code, const std::string& message) {
    if (self) self->ComplianceCallback(code, message);
  });
  log_info("TapSDK初始化完成，当前平台：{}", isPcPlatform() ? "PC" : "移动端");
  // Set before the PC login is awaited, so a second call made while that login is still pending
  // returns at once instead of initialising the service again.
  hasInit = true;
  if (isPcPlatform()) co_await HandlePCLogin();
}

void GameSDKManager::StartCheckCompliance(const std::string& userIdentifier) {
  if (userIdentifier.empty()) {
    log_error("userIdentifier为空，无法启动合规检查");
    return;
  }
  // Cleared before the request goes out, so a pass earned by an earlier account cannot count for
  // this one. An empty identifier returns above and leaves the flag as it was.
  hasCheckedCompliance = false;
  store_->start_compliance(userIdentifier);
}

void GameSDKManager::Logout() {
  _currentUserId.clear();
  hasCheckedCompliance = false;
  store_->sign_out();
  log_info("用户已登出");
}

void GameSDKManager::ShowLoginUI() {
  log_info("显示登录界面");
  UI界面::taptap登录页面显示();
}

Routine GameSDKManager::HandlePCLogin() {
  log_info("开始PC端登录流程...");
  const AccountResult current = co_await ask_current_account(*store_);
  // A failed query is not final: it is logged, and the routine goes on to the silent sign-in just
  // as it does when no account is found.
  if (!current.ok()) log_info("获取当前账户异常（可能未登录）: {}", current.message);
  if (current.ok() && current.value && !current.value->union_id.empty()) {
    _currentUserId = current.value->union_id;
    log_info("PC端已有登录用户，UnionID: {}", _currentUserId);
    StartCheckCompliance(_currentUserId);
    co_return;
  }
  co_await TryPCSilentLogin();
}

Routine GameSDKManager::TryPCSilentLogin() {
  log_info("尝试PC端静默登录...");
  const AccountResult signed_in = co_await ask_sign_in(*store_, kScopes);
  // Cancelling is tested ahead of the general failure so that it is logged as information, not as
  // an error. A cancel, a failure and an empty result all end at the login page; only a usable
  // union id returns before it.
  if (signed_in.failure == StoreFailure::cancelled) {
    log_info("PC端登录被用户取消");
  } else if (!signed_in.ok()) {
    log_error("PC端登录异常: {}", signed_in.message);
  } else if (!signed_in.value || signed_in.value->union_id.empty()) {
    log_warning("PC端登录返回空结果，需要手动登录");
  } else {
    _currentUserId = signed_in.value->union_id;
    log_info("PC端登录成功，UnionID: {}", _currentUserId);
    StartCheckCompliance(_currentUserId);
    co_return;
  }
  ShowLoginUI();
}

Routine GameSDKManager::PrintPlayerAgeRange() {
  if (!hasCheckedCompliance) co_return;
  const StoreResult<int> range = co_await ask_age_range(*store_);
  if (range.ok()) {
    log_info("玩家实名年龄段: {}", age_label(range.value));
  } else {
    log_error("获取年龄段错误: {}", range.message);
  }
}

Routine GameSDKManager::ManualLogin(std::function<void(bool)> answered) {
  if (isPcPlatform()) {
    co_await PerformManualPCLogin(std::move(answered));
  } else {
    co_await PerformManualMobileLogin(std::move(answered));
  }
}

Routine GameSDKManager::PerformManualPCLogin(std::function<void(bool)> answered) {
  co_await manual_login("PC端手动登录异常: ", std::move(answered));
}

Routine GameSDKManager::PerformManualMobileLogin(std::function<void(bool)> answered) {
  co_await manual_login("移动端手动登录异常: ", std::move(answered));
}

// Unlike the silent sign-in, a failure here opens no page; the caller learns of it through
// `answered`. True means only that an account was signed in: the age check has just been started
// and may still fail.
Routine GameSDKManager::manual_login(std::string_view failure_line, std::function<void(bool)> answered) {
  // Copied before the first co_await, because a string_view does not keep its text alive while the
  // routine is suspended.
  const std::string line(failure_line);
  const AccountResult signed_in = co_await ask_sign_in(*store_, kScopes);
  bool someone = false;
  if (!signed_in.ok()) {
    log_error("{}{}", line, signed_in.message);
  } else if (signed_in.value && !signed_in.value->union_id.empty()) {
    _currentUserId = signed_in.value->union_id;
    StartCheckCompliance(_currentUserId);
    someone = true;
  }
  if (answered) answered(someone);
}

void GameSDKManager::ComplianceCallback(int code, const std::string& errorMsg) {
  log_info("ComplianceCallback 触发: code = {}, errorMsg = {}", code, errorMsg);
  switch (code) {
    case 500:
      // Must come before the next calls: both PrintPlayerAgeRange and 合规后隐藏登录页面 do nothing while
      // this flag is false.
      hasCheckedCompliance = true;
      log_info("合规认证通过");
      start(PrintPlayerAgeRange());
      合规后隐藏登录页面();
      break;
    case 1000:
    case 1001:
    case 9002:
      // Signing out also clears the user id, so IsLoggedIn is already false when the login page
      // appears. Code 1100 below shows its page without signing out.
      Logout();
      log_info("账号比对不正常");
      UI界面::taptap登录页面显示();
      break;
    case 1100:
      log_info("弹出未成年人窗口{}{}", code, hasInit ? "True" : "False");
      UI界面::taptap未成年人不可登录页面显示();
      break;
    case 1200: break;
    default: log_info("其他可选回调");
  }
}

void GameSDKManager::合规后隐藏登录页面() {
  if (hasCheckedCompliance) UI界面::taptap登录页面隐藏();
}

}  // namespace ink
