/*
 * Reads the settings documents into one `Settings` the first time a game asks. Each document is
 * read over the same values, and the engine learns the platform only after the last.
 */
#include "game/settings.h"

#include "engine/content/describe.h"
#include "engine/content/library.h"

namespace ink {

ENUM(Platform, pc, mobile, console);
ENUM(LocalStoreScript::SignIn, signed_in, cancelled, failed);
RECORD(LocalStoreScript, remembered_account, account_query_fails, sign_in, account, compliance_code, age_range,
       answer_delay);
RECORD(Settings, platform, 是否手游, 是否taptap版本, 是否Steam版本, 是否加入宗门任务系统, 玩家群地址, taptap地址,
       好游快爆地址, Steam地址, mobileClientId, mobileClientToken, pcClientId, pcClientToken, pcClientPublicKey,
       本地商店);

namespace {
struct LoadedSettings {
  LoadedSettings() {
    for (const Node& document : settings_documents()) read_field(document, values, {});
    set_platform(values.platform);
  }
  Settings values;
};
}  // namespace

// Every caller gets the same reference for that game.
Settings& settings() { return per_game<LoadedSettings>().values; }

}  // namespace ink
