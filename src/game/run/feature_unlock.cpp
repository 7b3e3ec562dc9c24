/*
 * Switches its object off at the start if a condition set in its template is unmet. Each row pairs
 * a wish with the state that meets it, and one unmet row is enough to hide the object; with no
 * wish set it is left as it is.
 */
#include "game/run/feature_unlock.h"

#include "engine/content/describe.h"
#include "game/assets/hero_definition.h"
#include "game/names.h"
#include "game/run/hero_roster.h"
#include "game/save/save_controller.h"
#include "game/settings.h"

namespace ink {
namespace {

// False also for a hero without a definition or a template, even if its join flag is saved.
bool has_joined(std::string_view name) {
  const 角色定义* hero = 找角色定义(name);
  return hero && 是否已制作(*hero) && 是否已加入(*hero);
}

}  // namespace

void 功能解锁::刷新解锁() {
  const struct {
    bool wanted, met;
  } conditions[] = {
      {通关解锁功能, 存储控制器::全局_凡境通关时间 >= 0},
      {普通门派解锁功能, 存储控制器::是否解锁普通门派称号},
      {普通门派解锁功能 && 是否任务管理员, settings().是否加入宗门任务系统},
      {新兴强门门派解锁功能, 存储控制器::是否解锁新兴强门称号},
      {一方豪强解锁功能, 存储控制器::是否解锁一方豪强称号},
      {风云再起解锁功能, 存储控制器::是否解锁风云再起称号},
      {雄霸一方解锁功能, 存储控制器::是否解锁雄霸一方称号},
      {顶级门派解锁功能, 存储控制器::是否解锁顶级门派称号},
      {武林至尊解锁功能, 存储控制器::是否解锁武林至尊称号},
      {千古流传解锁功能, 存储控制器::是否解锁千古流传称号},
      {神兽再现解锁功能, 存储控制器::是否解锁神兽再现称号},
      {天下英豪解锁功能, 存储控制器::是否解锁天下英豪称号},
      {是否角色机械师, has_joined(英雄::机械师)},
      {是否角色战族少女, has_joined(英雄::战族少女)},
      {是否剑十三, has_joined(英雄::剑十三)},
  };
  // The rows hold values read just now, so a later unlock counts only at another call.
  for (const auto& [wanted, met] : conditions) {
    if (wanted && !met) object().set_active(false);
  }
}

COMPONENT(功能解锁, 通关解锁功能, 普通门派解锁功能, 新兴强门门派解锁功能, 一方豪强解锁功能, 风云再起解锁功能,
          雄霸一方解锁功能, 顶级门派解锁功能, 武林至尊解锁功能, 千古流传解锁功能, 神兽再现解锁功能, 天下英豪解锁功能,
          是否任务管理员, 是否角色机械师, 是否角色战族少女, 是否剑十三);

}  // namespace ink
