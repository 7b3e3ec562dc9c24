// Hides an object of the hub until everything that it is set to wait for has been unlocked.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 功能解锁 : public Component {
 public:
  /// The first realm has been cleared, in any slot.
  bool 通关解锁功能 = false;

  // A title has been reached.
  bool 普通门派解锁功能 = false;
  bool 新兴强门门派解锁功能 = false;
  bool 一方豪强解锁功能 = false;
  bool 风云再起解锁功能 = false;
  bool 雄霸一方解锁功能 = false;
  bool 顶级门派解锁功能 = false;
  bool 武林至尊解锁功能 = false;
  bool 千古流传解锁功能 = false;
  bool 神兽再现解锁功能 = false;
  bool 天下英豪解锁功能 = false;
  /// With `普通门派解锁功能`: the game also has sect quests.
  bool 是否任务管理员 = false;

  // A hero has joined.
  bool 是否角色机械师 = false;
  bool 是否角色战族少女 = false;
  bool 是否剑十三 = false;

  /// Only ever hides.
  void 刷新解锁();

 private:
  void on_start() override { 刷新解锁(); }
};

}  // namespace ink
