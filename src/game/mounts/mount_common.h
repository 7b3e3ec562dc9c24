// What every mount carries beside its controller: the HP bar that shows the riding time, the attack hit box, the
// speech bubble, the fire effects, the anchors that its rays start from, and the leash to the hero.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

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
  /// Keeps a summoned beast within its leash while she walks; off while she rides it.
  Handle<DistanceJoint> distanceJoint;
  /// The hero's end of the leash.
  Handle<Object> 传入连线物体位置;
  /// The line's mount end, from the leash point.
  float 连接位置x = 0, 连接位置y = 0;
  float 连接距离 = 6;

  // The taming game (mount_taming.cpp), played on a wild beast of the taming ground.
  /// The row of arrows above the beast, and the parent of its arrows.
  Handle<Object> 驯兽师按键显示, 按键位置;
  Template 驯兽师按键_上, 驯兽师按键_下, 驯兽师按键_左, 驯兽师按键_右;
  /// The sequence to repeat, its arrows, and what has been entered of it.
  std::vector<std::string> 驯兽师按键列表;
  std::vector<Handle<Object>> 记录驯兽师按键;
  /// Where the arrows of the sequence stand on the screen, or their row where none shows.
  Rect arrows_on_screen() const;
  std::vector<std::string> 输入驯兽师按键列表;
  bool 是否可以输入驯兽师按键 = false;
  int 完成驯化最大次数 = 10, 完成驯化当前次数 = 0;
  int 驯化失败最大次数 = 3, 驯化失败当前次数 = 0;
  /// The progress display, and its fills: successes, failures and the time left.
  Handle<Object> 开始驯化游戏显示;
  Handle<Image> 完成驯化当前次数显示, 驯化失败次数显示, 驯化输入倒计时显示;
  /// Seconds to enter one sequence.
  float 驯化输入时间 = 3;
  float 驯化输入计时器 = 0;

  /// Shows the bar for a while, filled to the share, and reading the same way whichever way the mount faces.
  void 刷新当前血量(float 传入当前血量, float 传入最大血量, float 传入缩放X轴);
  void 坐骑攻击碰撞显示(int 传入技能序号);
  void 坐骑攻击碰撞隐藏();
  /// The bubble hides itself.
  void 坐骑对话显示();

  /// The tamer page calls these: the first sequence, then open input once its countdown ends.
  void 开始驯化游戏();
  void 可以输入按键();
  /// One direction: x decides when it is not 0, otherwise up for a positive y and down for any other.
  void 输入驯兽师按键(float 输入X, float 输入y);
  /// Getting off in the middle of the game, or being thrown, ends it where it stands, and the beast roams on at its
  /// own pace, never to be ridden again.
  void 结束驯化游戏();

 private:
  void on_create() override;
  void on_start() override;
  void on_step() override;
  void on_frame() override;
  void 连线();
  /// False when the leash has nothing to do this frame.
  bool leash_holds() const;
  void show_line(bool shown);
  /// A rope from the hero's centre to the leash point, all but as long as the leash: slack while she is nearer.
  void tie_rope(Vec2 hero, Vec2 end);
  void let_go_rope();

  // mount_taming.cpp
  void read_quality_limits();
  void tick_taming();
  void 刷新驯兽师按键();
  void 移除驯兽师按键();
  void 刷新当前驯化次数();
  void refresh_countdown_fill();
  /// Says so, and how many more slips throw her off.
  void 驯化输入失败(bool 是否超时 = false);
  void close_input();
  Routine 下一个驯化按键();
  Routine 驯化成功();
  Routine 驯化失败();
  RoutineHandle 驯化协程;

  float 血量显示计时器 = 0;
  float 记录血量尺寸 = 1;
};

}  // namespace ink
