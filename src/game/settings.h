// The build switches and outside addresses of content/settings.yaml.
#pragma once

#include <string>

#include "engine/core/platform.h"
#include "engine/store/local_store.h"

namespace ink {

struct Settings {
  Platform platform = Platform::pc;

  /// On-screen controls, mobile layouts and shorter levels.
  bool 是否手游 = false;
  /// Store login and the age check.
  bool 是否taptap版本 = false;
  /// Achievements and leaderboards.
  bool 是否Steam版本 = false;
  /// The quest giver, and the quest items that enemies and jars drop.
  bool 是否加入宗门任务系统 = false;

  /// A button whose address is empty is hidden.
  std::string 玩家群地址;
  std::string taptap地址;
  std::string 好游快爆地址;
  std::string Steam地址;

  /// The store build's client credentials: the deployment's secrets, empty here, and never logged or shown.
  std::string mobileClientId, mobileClientToken;
  std::string pcClientId, pcClientToken, pcClientPublicKey;
  /// What the store's stand-in answers on the store build.
  LocalStoreScript 本地商店;
};

/// The first call of a game reads them, and tells the engine the platform. Throws a ContentError on a mistake.
Settings& settings();

}  // namespace ink
