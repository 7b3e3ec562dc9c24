// The hub's displays of what the sect has achieved.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

class Text;

/// The tower that shows the sect's renown and title.
class 声望塔 : public Component {
 public:
  Handle<Text> 声望, 门派称号;

  void 刷新声望塔显示();

 private:
  void on_start() override { 刷新声望塔显示(); }
};

/// The smithy's sign. The smith forges for free, but the Mechanic pays in parts, which a run gathers and the return
/// home clears: the sign says so to him, and follows the hero as she changes in the hub.
class 铁匠铺 : public Component {
 public:
  Handle<Text> 路牌;

 private:
  void on_frame() override;
  /// The hero the sign was last written for.
  std::string 记录角色;
  bool 已写 = false;
};

/// The stand that counts the sect's beasts.
class 神兽图鉴 : public Component {
 public:
  Handle<Text> 坐骑数量;

  void 刷新坐骑数量();

 private:
  void on_start() override { 刷新坐骑数量(); }
};

/// Each child is a talent's statue, named after it ("轻功" for "天赋_轻功"), and stands once that has been learned.
class 天赋房 : public Component {
 public:
  void 刷新天赋房显示();

 private:
  void on_start() override { 刷新天赋房显示(); }
};

}  // namespace ink
