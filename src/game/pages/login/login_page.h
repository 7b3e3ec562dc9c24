// The store build's login page, taptap登录: it signs the player in when it first shows, and carries the login and
// logout buttons. It covers the home page until the age check passes; the router does nothing while it shows.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ink {

class Text;

class taptap登录 : public Component {
 public:
  /// What the sign-in has come to.
  Handle<Text> 提示文字;
  /// Shown while the store's own sign-in screen, or its age check, stands over the game.
  Handle<Object> 登录中, 认证中;
  /// Each shown only where it does something: login while nobody is signed in, logout while somebody is.
  Handle<Object> 登录按键, 登出按键;

  void OnTapLoginButtonClick();
  void OnLogoutButtonClick();
  /// On PC, two seconds after the start-up found no account.
  void CheckPCLoginStatus();
  Routine StartCheckCompliance();
  Routine taptapLogin();

  /// What 提示文字 says, in Chinese.
  std::string_view 当前提示() const { return 提示; }

 private:
  void on_start() override;
  void on_frame() override;
  Routine 协程启动登录();
  Routine 协程登录按键();
  void 显示提示(std::string_view message);

  std::string_view 提示;
};

/// The login page or the under-age page stands over the game, which then takes no key, click or pad button.
bool 登录页面挡住游戏();

}  // namespace ink
