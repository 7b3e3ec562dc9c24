// The pages whose showing or hiding does more than the stack does.
#include <utility>

#include "engine/core/per_game.h"
#include "game/mounts/hatching.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"

namespace ink {
namespace {

constexpr float kHomeDelay = 0.05f;

// Shared by the dialogue and room-choice pages when they close. Without a HUD only the confirm key
// is hidden.
void restore_touch_controls() {
  if (常规功能* hud = find_hud()) hud->手游按键位置归零();
  UI界面::手游确认按键隐藏();
}

}  // namespace

// Functions below leave a page's arguments in this one record before they call show(), so that
// they are in place when the page opens.
页面参数& UI界面::传入() { return per_game<页面参数>(); }

void UI界面::首页显示() {
  是否在首页 = true;
  // Other pages may be left out of the content, but without this one there is no game.
  Template::named(name_of(页面::首页));
  show(页面::首页);
}

void UI界面::首页延迟显示() { UI界面静态实例->after(seconds(kHomeDelay), 首页显示); }

void UI界面::首页隐藏() {
  是否在首页 = false;
  hide(页面::首页);
}

void UI界面::暂停页面显示() {
  if (是否在首页) return;
  // Saved whether or not the page then opens; time stops only if it did.
  孵蛋系统::保存孵蛋数据();
  if (show(页面::暂停页面)) set_time_scale(0);
}

void UI界面::人物页面显示() {
  if (show(页面::人物页面)) set_time_scale(0);
}

void UI界面::人物页面隐藏() {
  hide(页面::人物页面);
  set_time_scale(1);
}

void UI界面::对话页面显示(std::string_view 传入对话人物, int 传入对话序号) {
  对话人物 = 传入对话人物;
  对话序号 = 传入对话序号;
  // Both values are stored even when the page does not open, but the touch controls move down only
  // when it does. 对话页面隐藏() puts them back.
  if (!show(页面::对话页面)) return;
  if (常规功能* hud = find_hud()) hud->手游按键位置向下();
}

void UI界面::对话页面隐藏() {
  hide(页面::对话页面);
  restore_touch_controls();
}

void UI界面::选择房间隐藏() {
  hide(页面::选择房间);
  restore_touch_controls();
}

void UI界面::祝福页面显示(bool 传入是否在商店页面中祝福, int 传入祝福数量, Object* 传入祝福来源) {
  是否在商店页面中祝福 = 传入是否在商店页面中祝福;
  传入().祝福数量 = 传入祝福数量;
  传入().祝福来源 = 传入祝福来源;
  show(页面::祝福页面);
}

void UI界面::获得新骑宠页面显示(坐骑* 传入坐骑) {
  传入().当前坐骑 = 传入坐骑;
  show(页面::获得新骑宠页面);
}

void UI界面::羁绊出现页面显示(祝福* 传入羁绊) {
  传入().传入当前羁绊 = 传入羁绊;
  show(页面::羁绊出现页面);
}

void UI界面::羁绊出现页面隐藏() {
  传入().传入当前羁绊 = nullptr;
  hide(页面::羁绊出现页面);
}

void UI界面::商店祝福页面显示(祝福* 传入祝福, Object* 当前祝福) {
  传入().祝福物品 = 传入祝福;
  传入().触碰商店祝福 = 当前祝福;
  // Takes the result of show(), so the flag is false when the page did not open.
  是否激活商店祝福页面 = show(页面::商店祝福页面);
}

void UI界面::商店祝福页面隐藏() {
  是否激活商店祝福页面 = false;
  hide(页面::商店祝福页面);
}

void UI界面::技能详情显示显示(技能* 传入技能) {
  传入().传入技能 = 传入技能;
  show(页面::技能详情显示);
}

void UI界面::确认操作页面显示(std::string 询问文本, std::string 确认文本, std::function<void()> 确认动作,
                              std::string 取消文本) {
  // The texts and the action are taken by value and moved into the record, so nothing of the
  // caller's is referred to later.
  页面参数& asked = 传入();
  asked.询问文本 = std::move(询问文本);
  asked.确认文本 = std::move(确认文本);
  asked.取消文本 = std::move(取消文本);
  asked.确认动作 = std::move(确认动作);
  show(页面::确认操作页面);
}

void UI界面::驯兽师页面显示(Handle<坐骑通用> 传入坐骑通用脚本) {
  传入().坐骑通用脚本 = 传入坐骑通用脚本;
  show(页面::驯兽师页面);
}

void UI界面::宝藏猎人页面显示(Handle<宝藏猎人机器> 传入脚本) {
  传入().宝藏猎人机器脚本 = 传入脚本;
  show(页面::宝藏猎人页面);
}

}  // namespace ink
