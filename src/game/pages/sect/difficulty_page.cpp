/*
 * Lets the player select a realm, read about it and confirm it for the coming runs. Each realm
 * button works out its lock when enabled and hands realm and lock to the page on a click; the page
 * keeps them until confirmation, which alone changes and saves the run state.
 */
#include "game/pages/sect/difficulty_page.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/pages/labels.h"
#include "game/pages/page_manager.h"
#include "game/run/clock_text.h"
#include "game/run/run_state.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

std::string realm_name(int realm) { return realm < 2 ? "凡境" : realm == 2 ? "玄境" : "仙境"; }

// Drops an hour part of zero: 00:12:34 becomes 12:34, while 01:02:03 stays whole.
std::string short_clock_text(int seconds) {
  const std::string text = clock_text(seconds);
  return text.starts_with("00:") ? text.substr(3) : text;
}

std::string best_time_text(int realm) {
  // A negative time stands for a realm not yet cleared.
  const float best = 存储控制器::获得全局通关时间(realm);
  if (best < 0) return translate("未通关");
  const std::string label = translate("通关最短时长"), time = short_clock_text(to_int(best));
  // A translation may place the time itself with {0}; one without it gets the time as a labelled
  // value.
  return label.find("{0}") != label.npos ? replaced(label, "{0}", time) : labelled(label, time);
}

}  // namespace

COMPONENT_OF(难度选择页面, Page, 境界描述, 难度, 难度描述, 选中框_当前难度, 点击关闭难度选择页面);
COMPONENT(难度选择按键, 难度, 境界描述, 锁, 点击按键);

void 难度选择页面::刷新() {
  境界描述->set_active(false);
  隐藏当前选中();
  当前选中难度 = 0;
  刷新当前难度选中框();
}

void 难度选择页面::刷新当前难度选中框() {
  for (Object* button : 按键列表) {
    if (button->get<难度选择按键>()->难度 == 局内状态::当前难度) 选中框_当前难度->cover(Widget::of(*button));
  }
}

// Moving onto an entry also clicks, so navigation fills in the description without a confirm.
void 难度选择页面::on_navigated(Object&) { 记录按键->click(); }

void 难度选择页面::点击难度选择按键(int 传入当前难度, Object& 传入对象, bool 传入是否已解锁) {
  当前选中难度 = 传入当前难度;
  当前选中是否已解锁 = 传入是否已解锁;
  const std::string realm = realm_name(传入当前难度);
  境界描述->set_active(true);
  难度->set_term(realm);
  难度描述->set_text(fmt::format("{}\n---{}---", translate(realm + "描述"), best_time_text(传入当前难度)));
  选中(传入对象);
}

void 难度选择页面::点击确认按键() {
  if (当前选中难度 == 0) return 提示选择();
  if (当前选中难度 == 局内状态::当前难度) return UI界面::UI提示(translate("UI提示_当前难度相同"));
  if (!当前选中是否已解锁) return UI界面::UI提示(translate("UI提示_当前未解锁"));
  局内状态::当前难度 = 当前选中难度;
  局内状态::当前难度名称 = realm_name(当前选中难度);
  // Sets the selection back to 0, so it must follow the lines that read it.
  刷新();
  存储控制器::保存当前难度();
  // Makes the room choice page replace the buttons it built under the former realm.
  UI界面::是否重新刷新房间 = true;
}

void 难度选择页面::点击关闭难度选择页面() { UI界面::难度选择页面隐藏(); }

void 难度选择按键::on_enable() {
  是否已解锁 = 局内状态::当前解锁难度 >= 难度;
  锁->set_active(!是否已解锁);
  境界描述->set_term(realm_name(难度));
}

void 难度选择按键::点击按键() { object().get_in_parents<难度选择页面>()->点击难度选择按键(难度, object(), 是否已解锁); }

}  // namespace ink
