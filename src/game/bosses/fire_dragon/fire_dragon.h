// The fire dragon, who rises out of the lava at either edge of his arena: he bites, breathes lava, dives and comes up
// again, raises the lava, drops platforms and calls pillars and stones. At 60 % of his HP he sinks and comes back
// white, with a fan of lava and three ambushes from below.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/bosses/boss.h"

namespace ink {

class Camera跟随;
class boss_炎龙_战斗触发;

class boss_炎龙 : public Boss {
 public:
  float 攻击3出现时间 = 2;
  float 攻击3潜水攻击时间 = 1;
  float 喷出熔岩时间 = 0.02f;
  float 岩浆开始下降时间 = 10;
  float 攻击6时间 = 0.03f;
  float 攻击7出现时间 = 1.5f;

  Handle<Object> 炎龙身体;
  Handle<Object> 嘴巴攻击;
  /// Where he surfaces, which his trigger gives him.
  float 左边x = 0, 右边x = 0;
  Handle<boss_炎龙_战斗触发> 战斗触发脚本;
  /// The platforms he has dropped that still stand, which crumble when the lava goes down.
  std::vector<Handle<Object>> 平台列表;

  bool 是否状态2 = false;
  bool 是否刚切换到状态2 = false;
  bool 是否喷出熔岩 = false;
  int 攻击7攻击次数 = 0;

  void 进入战场(boss战斗触发& 触发) override;
  void 被击败() override;
  bool 是否炎龙() const override { return true; }
  bool 露面() const override;
  std::optional<float> 将露面x() const override { return 露面() ? std::nullopt : next_side_x_; }
  /// Crumbles every platform of the list that still stands, and empties it.
  static void 销毁炎龙平台(std::vector<Handle<Object>>& 平台);

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;

  Routine 出招() override;
  void 回应事件(const std::string& event) override;
  void 出场结束() override;

  /// The attack's clip plays once; a dive's goes on under the lava until its timer brings him up.
  Routine 沉入(const char* clip, const char* under);
  void 到一边出现();
  /// The pool that he comes up from next, chosen as soon as the time of his rising is, so that the camera is there when
  /// he rises.
  std::optional<float> next_side_x_;
  Routine 伏击();
  Routine 熔岩飞溅();
  Routine 放下平台();
  Routine 升起熔岩柱();
  Routine 追踪熔岩柱();
  Routine 落下石头();
  void 喷出一团熔岩(float 偏移);
  /// The angle of his mouth, which faces the way he does.
  bool 嘴巴角度(float& angle);
  void 熔岩柱(Vec2 at);
  void 切换红白皮肤(bool 白);
  /// That figure of him, his own or the one that falls in his place, in his red look or his white.
  static void 穿上皮肤(Skeleton& 身影, bool 白);
  void 镜头回到角色();
  /// A new object where the bone is now, for the camera to look at; none for a bone that the rig lacks.
  Handle<Object> 获取骨骼Transform(std::string_view bone);
  /// A whole number of [-3, 5) at least 2 away from the last; the first is compared with `from`.
  static float 错开(float& last);

  Handle<Camera跟随> 相机;
  float 记录尺寸 = 1;
  int 攻击序号 = 6;
  Countdown 攻击3出现计时器;
  Countdown 攻击3潜水攻击计时器;
  Countdown 喷出熔岩计时器;
  Countdown 岩浆开始下降计时器;
  Countdown 状态2切换计时器;
  Countdown 攻击6计时器;
  Countdown 攻击7出现计时器;
};

}  // namespace ink
