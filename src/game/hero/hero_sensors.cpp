#include "game/hero/hero_sensors.h"

#include "engine/content/describe.h"
#include "game/hero/hero_controller.h"
#include "game/pages/page_manager.h"

namespace ink {

COMPONENT(角色脚下触发器);
COMPONENT(墙内检测, 卡墙阈值, 检测图层);

void 角色脚下触发器::on_trigger_enter(Object& other) {
  if (other.name() != "坐骑触发器") return;
  if (auto 角色通用操作 = object().get_in_parents<角色_通用操作>()) 角色通用操作->切换坐骑控制(other);
}

void 墙内检测::on_trigger_enter(Object& other) {
  if (IsIn检测图层(other.layer())) ++碰撞计数;
}

void 墙内检测::on_trigger_stay(Object& other) {
  if (!IsIn检测图层(other.layer()) || 是否检测卡墙重启页面显示) return;
  // A rider is carried, not stuck, though a beast that flies under a ledge may press her into it.
  if (const auto hero = object().get_in_parents<角色_通用操作>(); hero && hero->当前控制 != 控制对象::角色) {
    卡墙累计时间 = 0;
    return;
  }
  卡墙累计时间 += kStepLength;
  if (卡墙累计时间 < 卡墙阈值) return;
  是否检测卡墙重启页面显示 = true;
  set_time_scale(0);
  UI界面::检测卡墙重启页面显示();
}

void 墙内检测::on_trigger_exit(Object& other) {
  if (!IsIn检测图层(other.layer()) || --碰撞计数 > 0) return;
  碰撞计数 = 0;
  卡墙累计时间 = 0;
  是否检测卡墙重启页面显示 = false;
}

}  // namespace ink
