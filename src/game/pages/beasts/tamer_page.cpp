// The overlay of the taming game: three seconds to get ready, then the arrows, which touch screens enter with the
// page's four buttons (shown in touch play only, as the HUD's touch controls). It takes no keys of its own: the ridden
// beast passes its move keys to the game.
#include <cmath>

#include "engine/content/describe.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "game/mounts/mount_common.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/settings.h"
#include "game/sound/sound_controller.h"

namespace ink {

class 驯兽师页面 : public Page {
 public:
  /// The four arrow buttons.
  Handle<Object> 驯兽师按键;
  Handle<坐骑通用> 坐骑通用脚本;
  Handle<Text> 驯兽师开始时间显示;
  float 开始游戏时间 = 3;
  float 开始游戏计时器 = 0;

  void 点击左右按键(int 值) {
    if (坐骑通用脚本) 坐骑通用脚本->输入驯兽师按键(static_cast<float>(值), 0);
  }
  void 点击上下按键(int 值) {
    if (坐骑通用脚本) 坐骑通用脚本->输入驯兽师按键(0, static_cast<float>(值));
  }

 private:
  /// The last seconds of the countdown tick.
  static constexpr float kAudibleSeconds = 3;

  void on_show() override {
    坐骑通用脚本 = UI界面::传入().坐骑通用脚本;
    if (驯兽师按键) 驯兽师按键->set_active(settings().是否手游);
    开始游戏计时器 = 开始游戏时间;
    after(seconds(0.1f), [this] {
      if (坐骑通用脚本) 坐骑通用脚本->开始驯化游戏();
    });
  }

  void on_frame() override {
    if (开始游戏计时器 <= 0) return;
    const float step = frame_time();
    if (驯兽师开始时间显示) 驯兽师开始时间显示->set_text(to_text(std::ceil(开始游戏计时器)));
    开始游戏计时器 -= step;
    const float left = 开始游戏计时器;
    if (left <= kAudibleSeconds && std::floor(left) != std::floor(left + step)) 音效控制器::播放倒计时(1);
    if (left <= 0) {
      if (驯兽师开始时间显示) 驯兽师开始时间显示->set_text("");
      开始游戏计时器 = 0;
      if (坐骑通用脚本) 坐骑通用脚本->可以输入按键();
    }
  }
};
COMPONENT_OF(驯兽师页面, Page, 驯兽师按键, 驯兽师开始时间显示, 开始游戏时间, 点击左右按键, 点击上下按键);

}  // namespace ink
