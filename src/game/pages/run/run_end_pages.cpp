// The two pages on which a run ends.
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pages/labels.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/run/clock_text.h"
#include "game/run/run_record.h"
#include "game/run/scene_controller.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

void count_finished_run() { 存储控制器::保存累计数值("累计完成游戏局数"); }

void show_line(Text& line, std::string_view label, std::string_view value) {
  line.set_text(labelled(translate(label), value));
}

// Falls back to the word for none when there is no hero or no charm. Otherwise the charm's skill
// name loses its prefix to form the term, so 召唤符-X is looked up as 神兽_X.
std::string carried_beast() {
  const 角色_技能* skills = find_tagged<角色_技能>(标签::角色);
  if (!skills || !skills->当前召唤符) return translate("无");
  return translate("神兽_" + replaced(skills->当前召唤符->技能名称, "召唤符-", ""));
}

}  // namespace

/// The record of a cleared run.
class 通关页面 : public Page {
 public:
  通关页面() { 是否可以返回 = false; }

  Handle<Text> 通关时长, 通关角色, 携带神兽, 承受伤害, 输出伤害;
  Handle<Image> 立绘;

  void 点击确认关闭通关页面() {
    场景控制器::前往主城();
    UI界面::通关页面隐藏();
  }

 private:
  void on_show() override {
    // Counted at each showing, here and on the defeat page, so a run must show just one of the
    // two, once.
    count_finished_run();
    const 角色_基础属性* hero = find_tagged<角色_基础属性>(标签::角色);
    // Whole days drop out of the time: 90000 seconds read as 3600.
    show_line(*通关时长, "通关时间", clock_text(局内记录::当前游戏时间 % kSecondsInDay));
    show_line(*通关角色, "通关角色", translate(hero ? "人物_" + hero->角色名字 : "无"));
    show_line(*承受伤害, "承受伤害", to_text(局内记录::当前游戏承受伤害));
    show_line(*输出伤害, "输出伤害", to_text(局内记录::当前游戏输出伤害));
    show_line(*携带神兽, "携带神兽", carried_beast());
    // Without a hero the picture is emptied, so none lingers from an earlier showing.
    立绘->picture = hero ? hero->角色立绘 : Picture();
  }
};
COMPONENT_OF(通关页面, Page, 通关时长, 通关角色, 携带神兽, 承受伤害, 输出伤害, 立绘, 点击确认关闭通关页面);

/// Defeat. It waits a moment, so that the last press of the fight does not dismiss it.
class 失败页面 : public Page {
 public:
  失败页面() { 是否可以返回 = false; }

  void 关闭页面() {
    // Presses before the guard time has passed are dropped, not kept for later.
    if (!是否可以点击继续) return;
    UI界面::失败页面隐藏();
    场景控制器::前往主城();
  }

 private:
  void on_show() override {
    constexpr float kGuardTime = 0.5f;
    count_finished_run();
    // Closed again at each showing, since the flag stays true after the last one.
    是否可以点击继续 = false;
    after(seconds(kGuardTime), [this] { 是否可以点击继续 = true; });
  }

  bool 是否可以点击继续 = false;
};
COMPONENT_OF(失败页面, Page, 关闭页面);

}  // namespace ink
