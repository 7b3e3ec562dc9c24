// Named points on the hero's body, the small display overhead, and the auras and shields that others switch.
// Apart from the anchors, a hero's template has only the objects that hero uses: switch them with `set_active(x, on)`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

class Animator;
class Image;
class Sprite;
class Text;

class 角色通用 : public Component {
 public:
  Handle<Object> 脚下中点位置, 脚下中点偏上位置, 左脚位置, 右脚位置;
  /// Where hits, numbers and enemies' aims land.
  Handle<Object> 中点位置;
  Handle<Object> 头顶位置, 身前位置, 身后位置, 身体碰撞体中点位置, 前方位置, 可抓墙位置;
  /// What the camera follows, and the places that is moved between.
  Handle<Object> 相机跟随位置, 相机默认位置, 相机默认位置_手游, 相机往下位置;

  // The overhead display.
  Handle<Object> canvas尺寸;
  Handle<Object> 能量;
  std::vector<Handle<Object>> 当前能量列表;
  float 能量隐藏时间 = 2;
  Handle<Object> 怒气值;
  Handle<Image> 当前怒气值;
  float 怒气值隐藏时间 = 5;
  Handle<Object> 对话;
  Handle<Text> 对话框文本;
  float 对话框消失时间 = 4;
  Handle<Animator> 获得祝福动画;
  Handle<Sprite> 获得祝福图标;
  Handle<Object> 无限图标;
  Handle<Object> 子弹图标列表, 子弹恢复图标, 子弹恢复图标位置;
  /// One bullet of the row overhead, copied for each one in the magazine.
  Template 子弹图标;
  Handle<Image> 子弹恢复倒计时显示;

  Handle<Object> 寒冰护盾, 曙光护盾, 神兽之盾, 能量盾;
  Handle<Object> 赤焰, 剑意, 九剑并辉效果, 战争怒吼, 蓄力;
  Handle<Object> 红色喷火特效, 低温喷射枪;
  Handle<Object> 技能攻击碰撞体;
  /// The rides that the hero's skills call up, each named "坐骑_" and the mount's name.
  std::vector<Template> 坐骑列表;

  /// Such as "御剑飞行"; none when the hero has no such ride.
  Template 坐骑模板(std::string_view 坐骑名称) const;

  void 相机恢复默认位置();
  /// Keeps the display readable on a hero who faces left.
  void 角色通用Canvas翻转(bool 是否翻转);
  void 刷新角色当前能量显示(int 能量数量);
  void 怒气值显示(float 怒气, float 最大怒气);
  void 怒气值显示但不启用隐藏计时器(float 怒气, float 最大怒气);
  void 怒气值隐藏() { set_active(怒气值, false); }
  void 角色对话(std::string 文本);
  void 角色对话隐藏() { set_active(对话, false); }
  void 获得祝福图标出现(Picture 图标);

  void 剑意显示(float 时长);
  void 激活赤焰() { set_active(赤焰, true); }
  void 隐藏赤焰() { set_active(赤焰, false); }
  void 激活神兽之盾() { set_active(神兽之盾, true); }
  void 隐藏神兽之盾() { set_active(神兽之盾, false); }
  void 红色喷火特效显示(Vec2 位置, float 角度, bool 是否翻转);
  void 红色喷火特效隐藏() { set_active(红色喷火特效, false); }
  void 低温喷射枪显示(Vec2 位置, float 角度, bool 是否翻转);
  void 低温喷射枪隐藏() { set_active(低温喷射枪, false); }

 private:
  void on_create() override;
  void on_frame() override;

  float 记录canvas尺寸 = 1;
  Countdown 能量隐藏计时器, 怒气值隐藏计时器, 对话框消失计时器, 剑意计时器;
};

}  // namespace ink
