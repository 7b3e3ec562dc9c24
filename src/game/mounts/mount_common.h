// What every mount carries beside its controller: the HP bar that shows the riding time, the attack hit box, the
// speech bubble, the fire effects, the anchors that its rays start from, and the leash to the hero.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class DistanceJoint;
class Image;
class Line;
class 坐骑_控制;
class 角色攻击碰撞;
class 场景控制器;

class 坐骑通用 : public Component {
 public:
  Handle<坐骑_控制> 坐骑控制;
  Handle<场景控制器> 场景控制器脚本;
  /// Shown above a free mount that can be ridden.
  Handle<Object> 指示标;
  // Where the rays start.
  Handle<Object> 左脚位置, 右脚位置, 中点位置;
  Handle<Object> 头顶位置, 头顶位置_左边, 头顶位置_右边;
  Handle<Object> 身前位置;
  /// Where the rider is put on getting off under a low ceiling.
  Handle<Object> 头顶有墙角色跳出位置;
  /// The mount's end of the leash.
  Handle<Object> 神兽祝福连接点;
  Handle<Object> 血量;
  Handle<Image> 血量显示;
  float 血量显示时间 = 3;
  Handle<Object> 坐骑攻击碰撞;
  Handle<角色攻击碰撞> 坐骑攻击碰撞脚本;
  Handle<Object> 坐骑对话;
  Handle<Object> 移动火焰, 大火焰;
  Handle<Object> 蓝色喷火特效, 红色喷火特效;
  Handle<Line> lineRenderer;
  Handle<DistanceJoint> distanceJoint;
  /// The hero's end of the leash.
  Handle<Object> 传入连线物体位置;
  /// The line's mount end, from the leash point.
  float 连接位置x = 0, 连接位置y = 0;
  float 连接距离 = 6;

  /// Shows the bar for a while, filled to the share, and reading the same way whichever way the mount faces.
  void 刷新当前血量(float 传入当前血量, float 传入最大血量, float 传入缩放X轴);
  void 坐骑攻击碰撞显示(int 传入技能序号);
  void 坐骑攻击碰撞隐藏();
  /// The bubble hides itself.
  void 坐骑对话显示();

 private:
  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void 连线();
  /// False when the leash has nothing to do this frame.
  bool leash_holds() const;
  void show_line(bool shown);

  float 血量显示计时器 = 0;
  float 记录血量尺寸 = 1;
};

}  // namespace ink
