/*
 * Plays the opening and types its captions one character at a time. Operations registered by term
 * at startup call 显示字幕(), which restarts the typing routine for its caption. Meanwhile a countdown
 * begun in on_show() runs in on_frame(); once it ends the skip button appears, and leaving records
 * the slot as entered and goes on to the tutorial.
 */
#include "game/pages/startup/opening_page.h"

#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/pages/page_manager.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr float kTypingVolume = 0.03f;

/// Each caption's term is also the operation that types it, except for the first.
[[maybe_unused]] const bool captions_described = [] {
  describe_operation<开场动画>("开场动画1", [](开场动画& page) { page.显示字幕("开场动画_1"); });
  for (const char* term : {"开场动画_2", "开场动画_2_抵御外敌", "开场动画_3_睁眼", "开场动画_3_闭眼", "开场动画_4",
                           "开场动画_4_弟子在相继离开", "开场动画_5"}) {
    describe_operation<开场动画>(term, [term](开场动画& page) { page.显示字幕(term); });
  }
  return true;
}();

}  // namespace

COMPONENT_OF(开场动画, Page, 跳过按键, 对话文本, 跳过开场动画时间, 延迟出字时间, 结束开场动画前往主城);

void 开场动画::on_show() {
  跳过按键->set_active(false);
  对话文本->set_text("");
  音效控制器::播放开场动画();
  跳过开场动画计时器.start(跳过开场动画时间);
}

void 开场动画::on_frame() {
  if (跳过开场动画计时器.tick()) 跳过按键->set_active(true);
}

void 开场动画::显示字幕(std::string_view 词条) {
  // The previous caption's routine must end first, or two would advance the same count.
  typing_.stop();
  对话文本->set_term(词条);
  对话文本->visible_count = 0;
  typing_ = start(协程出字());
}

Routine 开场动画::协程出字() {
  co_await next_frame();
  while (对话文本->visible_count < 对话文本->character_count()) {
    ++对话文本->visible_count;
    音效控制器::播放打字(kTypingVolume);
    co_await seconds(延迟出字时间);
  }
}

void 开场动画::结束开场动画前往主城() {
  if (!是否可以点击跳过()) return;
  // Set before saving, so that the next entry to this slot resumes instead of playing the opening.
  门派状态::是否不是首次进入游戏 = true;
  存储控制器::保存是否不是首次进入游戏();
  UI界面::开场动画隐藏();
  UI界面::首页隐藏();
  UI界面::选择存档页面隐藏();
  场景控制器::前往新手引导();
}

}  // namespace ink
