// The taming ground: a special room that puts down one wild divine beast, of the ground or of the air, for the hero
// to win in the taming game; its pipa players strike up once the game begins.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/assets/bags.h"

namespace ink {

class Skeleton;

/// A line that a mount is put down on: anywhere between its ends, at the right end's height.
class 生成骑宠生成点 : public Component {
 public:
  Handle<Object> 左边, 右边;
};

/// One of the direct children of `parent` of that name that is a whole point, at random; none when there is none.
const 生成骑宠生成点* 随机生成点(const Object& parent, std::string_view name);

class 特殊房间_驯兽师控制器 : public Component {
 public:
  /// The taming game finds the room by this name.
  static constexpr char kName[] = "特殊房间_驯兽师控制器";
  static constexpr char kGroundPoint[] = "地面生成点";
  static constexpr char kAirPoint[] = "空中生成点";

  /// The mounts that it may offer, ground and air alike.
  Bag<坐骑>* 坐骑背包 = nullptr;
  std::vector<Handle<Skeleton>> 琵琶女列表;

  void 琵琶女弹奏();
  /// The beast put down, if any.
  Handle<Object> placed() const { return placed_; }

 private:
  void on_start() override;
  void 生成坐骑(坐骑& 神兽);

  Handle<Object> placed_;
};

}  // namespace ink
