#include "game/pages/dialogue/dialogue_page.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hero/hero_controller.h"
#include "game/pages/dialogue/dialogue_choice.h"
#include "game/pages/dialogue/speakers.h"
#include "game/pages/page_manager.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

// The page types and answers in real seconds: a talk that fell due as a page that stops time opened, the pause page
// or the character page, opens over it and must still be read to its end, for nothing else closes it.

/// Lets the press that began a line pass before the line listens.
constexpr float kLineDelay = 0.001f;
constexpr float kChoiceDelay = 0.05f;
constexpr float kTypingVolume = 0.5f;
constexpr std::string_view kFarewellChoice = "结束对话";

/// Each figure's portraits are a sheet of their own, so that only a scene where they stand decodes them. A figure in
/// one of their roles (新手引导_黄老六) shows the role's own portrait if there is one, else the figure's.
Picture portrait_of(std::string_view speaker) {
  const size_t role = speaker.rfind('_');
  const std::string_view figure = role == speaker.npos ? speaker : speaker.substr(role + 1);
  if (const Picture own = Picture::find(fmt::format("folk/portraits/{}/{}", figure, speaker))) return own;
  return Picture::find(fmt::format("folk/portraits/{}/{}", figure, figure));
}

}  // namespace

COMPONENT_OF(对话页面, Page, 对话人物名字文本, 对话文本, 头像, 继续提示, 选择提示, 对话按键列表格子, 对话按键,
             记录延迟出字时间, 点击冷却时间, 编号, 是否可以点击, 是否出现对话按键, 点击继续对话按键);

void 对话页面::on_create() {
  输入.UI.对话确认.started.subscribe(this, [this] { 点击继续对话按键(); });
}

void 对话页面::on_show() {
  延迟出字时间 = 记录延迟出字时间;
  激活对话页面();
  输入.UI.Enable();
  销毁按键列表();
  点击冷却计时器.stop();
}

void 对话页面::on_frame() {
  点击冷却计时器.tick(real_frame_time());
  继续提示->set_active(是否可以点击);
  选择提示->set_active(!按键列表.empty());
}

void 对话页面::激活对话页面() {
  const std::string& speaker = UI界面::对话人物;
  隐藏当前选中();
  编号 = 0;
  是否可以点击 = false;
  对话人物名字文本->set_term("对话人物_" + speaker);
  头像->picture = portrait_of(speaker);
  if (const auto hero = find_hero_controller()) hero->角色停止移动();

  对话列表.clear();
  if (const 对话文档* script = 查找对话文档(speaker, UI界面::对话序号)) 获得对话文档文本(*script);
  对话文本->set_text("");
  type_next_line();
}

void 对话页面::获得对话文档文本(const 对话文档& 文档) {
  for (const std::string& line : split(文档.文本, '\n')) {
    const std::string term = fmt::format("对话页面_{}_{}", 文档.name(), 对话列表.size());
    if (!has_term(term)) log_warning("翻译缺失: {}", term);
    对话列表.push_back(translate_or(term, line));
  }
}

void 对话页面::点击继续对话按键() {
  if (是否出现对话按键 || 点击冷却计时器.running()) return;
  点击冷却计时器.start(点击冷却时间);
  if (是否可以点击) return type_next_line();
  延迟出字时间 = 0;
}

void 对话页面::type_next_line() {
  typing_.stop();
  typing_ = start(对话文字动画());
}

Routine 对话页面::对话文字动画() {
  co_await real_seconds(kLineDelay);
  是否可以点击 = 是否出现对话按键 = false;
  if (编号 == std::ssize(对话列表)) co_return 结束对话();

  对话文本->set_text(对话列表[编号]);
  for (int typed = 1; typed <= 对话文本->character_count(); ++typed) {
    对话文本->visible_count = typed;
    音效控制器::播放打字(kTypingVolume);
    co_await real_seconds(延迟出字时间);
  }
  延迟出字时间 = 记录延迟出字时间;
  ++编号;
  是否可以点击 = true;
}

void 对话页面::结束对话() {
  执行对话结局(*this, UI界面::对话人物, UI界面::对话序号);
  if (!按键列表.empty()) return 出现对话按键();
  编号 = 0;
  对话文本->set_text("");
  after(next_frame(), UI界面::对话页面隐藏);
}

void 对话页面::添加对话选择按键(std::string_view 文本, 对话价格 价格) {
  if (!ink::对话按键::是否可以提供(文本)) return;
  Object& entry = 添加列按键(对话按键, *对话按键列表格子);
  entry.set_name(文本);
  ink::对话按键& choice = *entry.get<ink::对话按键>();
  choice.显示(文本);
  if (价格.银子 > 0) choice.银子显示(价格.银子);
  if (价格.灵性 > 0) choice.灵性显示(价格.灵性);
}

void 对话页面::出现对话按键() {
  按键列表自上而下();
  // Confirm pressed on through the talk frames the farewell first, where there is one: a player hurrying the lines
  // leaves the talk, rather than buying whatever stands on top of the list, a nest or a healing say.
  const auto farewell = std::ranges::find_if(
      按键列表, [](const Handle<Object>& entry) { return entry && entry->name() == kFarewellChoice; });
  默认按键 = farewell == 按键列表.end() ? Handle<Object>() : *farewell;
  after(real_seconds(kChoiceDelay), [this] { 是否出现对话按键 = !按键列表.empty(); });
}

void 对话页面::UI移动选择房间按键() {
  if (是否出现对话按键) Page::UI移动选择房间按键();
}

void 对话页面::点击确认按键() {
  const auto shown = [](const Handle<Object>& entry) { return entry && entry->active(); };
  if (是否出现对话按键 && !记录按键 && std::ranges::count_if(按键列表, shown) == 1) {
    选中(**std::ranges::find_if(按键列表, shown));
  }
  Page::点击确认按键();
}

}  // namespace ink
