// The pause page, and the two prompts that also hold time still.
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "game/names.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/settings.h"

namespace ink {

class 暂停页面 : public Page {
 public:
  /// What only one of the builds shows.
  Handle<Object> 电脑端, 手机端;
  /// Shown only while there is a run to give up.
  Handle<Object> 放弃按键;

  void 点击继续游戏() {
    set_time_scale(1);
    UI界面::暂停页面隐藏();
  }
  /// Asks before the run is given up; the tutorial asks in its own words.
  void 点击放弃游戏() {
    if (!存储控制器::是否完成新手引导) return UI界面::新手引导中返回主城提示页面显示();
    UI界面::确认操作页面显示(translate("放弃游戏_询问"), translate("放弃游戏"),
                             若仍在则调用(*this, &暂停页面::确认放弃游戏));
  }
  void 确认放弃游戏() {
    点击继续游戏();
    场景控制器::前往主城();
    点击后隐藏内容();
  }
  void 点击返回首页() {
    点击继续游戏();
    UI界面::切换场景(场景::首页);
    UI界面::首页延迟显示();
    点击后隐藏内容();
  }
  void 点击按键设置() { UI界面::按键设置页面显示(); }
  void 点击系统按键() { UI界面::系统页面显示(); }

 private:
  void on_show() override {
    电脑端->set_active(!settings().是否手游);
    手机端->set_active(settings().是否手游 && UI界面::页面是否存在(页面::按键设置页面));
    放弃按键->set_active(局内状态::是否正在战斗中 && !局内状态::是否进入主城);
    存储控制器::保存当前退出时间();
    存储控制器::保存任务数据();
    存储控制器::保存发布栏状态();
  }

  static void 点击后隐藏内容() {
    if (常规功能* hud = find_hud()) hud->手游按键位置归零();
    UI界面::宝藏猎人页面隐藏();
    UI界面::驯兽师页面隐藏();
  }
};
COMPONENT_OF(暂停页面, Page, 电脑端, 手机端, 放弃按键, 点击继续游戏, 点击放弃游戏, 点击返回首页, 点击按键设置,
             点击系统按键);

/// Asks whether to leave the tutorial for the hub.
class 新手引导中返回主城提示页面 : public Page {
 public:
  void 点击确认按键() override {
    set_time_scale(1);
    UI界面::新手引导中返回主城提示页面隐藏();
    UI界面::暂停页面隐藏();
    场景控制器::前往主城();
    门派状态::是否生成鸡蛋 = true;
  }
  void 点击关闭新手引导中返回主城提示页面() { UI界面::新手引导中返回主城提示页面隐藏(); }
};
COMPONENT_OF(新手引导中返回主城提示页面, Page, 点击关闭新手引导中返回主城提示页面);

/// Offers the room again to a hero who is stuck in a wall.
class 检测卡墙重启页面 : public Page {
 public:
  检测卡墙重启页面() { 是否可以返回 = false; }

  void 点击重开本关按键() {
    点击继续游戏按键();
    if (!UI界面::当前场景名称.empty()) UI界面::切换场景(UI界面::当前场景名称);
  }
  void 点击继续游戏按键() {
    set_time_scale(1);
    UI界面::检测卡墙重启页面隐藏();
  }
};
COMPONENT_OF(检测卡墙重启页面, Page, 点击重开本关按键, 点击继续游戏按键);

}  // namespace ink
