/*
 * Hides the hero's auras, shields and overhead display as she is created, then shows them on
 * request. A show method switches its object on, and for the sword aura, energy, rage and speech
 * bubble it also starts a countdown. The frame handler ticks those countdowns and hides what has
 * run out; the rest stays until another call hides it.
 */
#include "game/hero/hero_anchors.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/settings.h"

namespace ink {

namespace {
/// Cinnabar, once rage is past half and gives critical rate.
constexpr Color kEnragedColor{0.784f, 0.216f, 0.176f, 1};

// Does nothing for a hero without this stream. The local scale is overwritten, not multiplied, so
// a scale set in the template is lost.
void show_stream(Object* stream, Vec2 position, float angle, bool flipped) {
  if (!stream) return;
  stream->set_active(true);
  stream->set_position(position);
  stream->set_rotation(angle);
  stream->set_local_scale({flipped ? -1 : 1, 1});
}
}  // namespace

COMPONENT(角色通用, 脚下中点位置, 脚下中点偏上位置, 左脚位置, 右脚位置, 中点位置, 头顶位置, 身前位置, 身后位置,
          身体碰撞体中点位置, 前方位置, 可抓墙位置, 相机跟随位置, 相机默认位置, 相机默认位置_手游, 相机往下位置,
          canvas尺寸, 能量, 当前能量列表, 能量隐藏时间, 怒气值, 当前怒气值, 怒气值隐藏时间, 对话, 对话框文本,
          对话框消失时间, 获得祝福动画, 获得祝福图标, 无限图标, 子弹图标列表, 子弹图标, 子弹恢复图标, 子弹恢复图标位置,
          子弹恢复倒计时显示, 寒冰护盾, 曙光护盾, 神兽之盾, 能量盾, 赤焰, 剑意, 九剑并辉效果, 战争怒吼, 蓄力,
          红色喷火特效, 低温喷射枪, 技能攻击碰撞体, 坐骑列表, 角色对话);

// At creation, so that what a sibling shows as it starts stays shown.
void 角色通用::on_create() {
  // Taken from y because flipping negates x alone; both axes are later set from this one value.
  记录canvas尺寸 = canvas尺寸->local_scale().y;
  for (Object* shown_later :
       {无限图标, 九剑并辉效果, 蓄力, 技能攻击碰撞体, 能量盾, 战争怒吼, 剑意, 曙光护盾, 赤焰, 能量, 子弹恢复图标,
        子弹图标列表, 怒气值, 对话, 寒冰护盾, 神兽之盾, 红色喷火特效, 低温喷射枪}) {
    set_active(shown_later, false);
  }
  相机恢复默认位置();
}

void 角色通用::on_frame() {
  if (对话框消失计时器.tick()) 角色对话隐藏();
  if (剑意计时器.tick()) set_active(剑意, false);
  if (能量隐藏计时器.tick()) set_active(能量, false);
  if (怒气值隐藏计时器.tick()) 怒气值隐藏();
}

Template 角色通用::坐骑模板(std::string_view 坐骑名称) const {
  // "御剑飞行" is looked up as "坐骑_御剑飞行".
  const std::string name = fmt::format("坐骑_{}", 坐骑名称);
  const auto found = std::ranges::find(坐骑列表, name, &Template::name);
  return found == 坐骑列表.end() ? Template() : *found;
}

void 角色通用::相机恢复默认位置() {
  相机跟随位置->set_local_position((settings().是否手游 ? 相机默认位置_手游 : 相机默认位置)->local_position());
}

void 角色通用::角色通用Canvas翻转(bool 是否翻转) {
  canvas尺寸->set_local_scale({是否翻转 ? -记录canvas尺寸 : 记录canvas尺寸, 记录canvas尺寸});
}

void 角色通用::刷新角色当前能量显示(int 能量数量) {
  set_active(能量, true);
  // With 2 energy and three pips the tests are 2 > 0, 1 > 0 and 0 > 0, so the first two light up.
  for (Object* pip : 当前能量列表) set_active(pip, 能量数量-- > 0);
  能量隐藏计时器.start(能量隐藏时间);
}

void 角色通用::怒气值显示(float 怒气, float 最大怒气) {
  set_active(怒气值, true);
  // The bar must be on by now, since this call returns early for a hidden one.
  怒气值显示但不启用隐藏计时器(怒气, 最大怒气);
  怒气值隐藏计时器.start(怒气值隐藏时间);
}

void 角色通用::怒气值显示但不启用隐藏计时器(float 怒气, float 最大怒气) {
  if (!怒气值 || !怒气值->active_self()) return;
  当前怒气值->fill = 怒气 / 最大怒气;
  // Exactly half counts as enraged: of 100, 49 is white and 50 is cinnabar.
  当前怒气值->color = 怒气 < 最大怒气 / 2 ? kWhite : kEnragedColor;
}

void 角色通用::角色对话(std::string 文本) {
  // Off for a frame, so that the bubble pops up anew.
  角色对话隐藏();
  after(next_frame(), [this, 文本 = std::move(文本)] {
    对话->set_active(true);
    对话框文本->set_text(文本);
    对话框消失计时器.start(对话框消失时间);
  });
}

void 角色通用::获得祝福图标出现(Picture 图标) {
  获得祝福动画->trigger("出现");
  获得祝福图标->picture = 图标;
}

void 角色通用::剑意显示(float 时长) {
  set_active(剑意, true);
  剑意计时器.start(时长);
}

void 角色通用::红色喷火特效显示(Vec2 位置, float 角度, bool 是否翻转) {
  show_stream(红色喷火特效, 位置, 角度, 是否翻转);
}

void 角色通用::低温喷射枪显示(Vec2 位置, float 角度, bool 是否翻转) { show_stream(低温喷射枪, 位置, 角度, 是否翻转); }

}  // namespace ink
