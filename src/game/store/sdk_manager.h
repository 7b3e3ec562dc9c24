// The store build's SDK manager, GameSDKManager: it starts the store's account service, holds the signed-in user and
// takes the results of the age check, which alone lets the player past the login page.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace ink {

class StoreService;

class GameSDKManager : public Component {
 public:
  static inline Handle<GameSDKManager> _instance;
  /// The live manager: the one there is, or a new one on an object of its own, which outlasts every scene.
  static GameSDKManager& Instance();

  bool hasInit = false;
  /// The signed-in account's union id; empty while nobody is signed in.
  std::string _currentUserId;
  /// The last age check passed. False from the start of every check until it passes.
  bool hasCheckedCompliance = false;
  bool isPcPlatform() const;

  /// Starts the service once and, on PC, signs in. A later call does nothing.
  Routine InitSDK();
  /// The store shows its own screens, and the result comes to ComplianceCallback.
  void StartCheckCompliance(const std::string& userIdentifier);
  void Logout();
  void ShowLoginUI();
  Routine HandlePCLogin();
  Routine TryPCSilentLogin();
  /// Only logged.
  Routine PrintPlayerAgeRange();
  bool IsLoggedIn() const { return !_currentUserId.empty(); }
  /// A sign-in on request, which tells whether it signed somebody in once the store has answered.
  Routine ManualLogin(std::function<void(bool)> answered);
  Routine PerformManualPCLogin(std::function<void(bool)> answered);
  Routine PerformManualMobileLogin(std::function<void(bool)> answered);
  void ComplianceCallback(int code, const std::string& errorMsg);

  /// The login page goes only once the age check has passed, whoever asks.
  void 合规后隐藏登录页面();

  StoreService& store() const { return *store_; }

 private:
  void on_create() override;
  Routine manual_login(std::string_view failure_line, std::function<void(bool)> answered);

  std::unique_ptr<StoreService> store_;
};

}  // namespace ink
