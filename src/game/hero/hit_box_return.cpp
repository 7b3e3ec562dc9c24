// When a projectile of the hero's side is spent, and what it leaves behind.
#include <optional>

#include "game/hero/hero_hit_box.h"
#include "game/pool/object_pool.h"

namespace ink {
namespace {

enum class Spent {
  /// On an enemy that can be hurt.
  on_a_hit,
  on_the_last_pierced,
  on_any_enemy,
  on_anything,
};

struct Projectile {
  池 kind;
  std::optional<池> burst = {};
  Spent spent = Spent::on_a_hit;
  /// The flash of its hit that its burst is drawn over: the same burst, but for its star, which the burst's hides. It
  /// goes as the burst comes, rather than have its glow, ring and sparks painted twice over the enemy.
  std::optional<池> flash_beneath = {};
};

/// Any other kind flies on until its time is up.
constexpr Projectile kProjectiles[] = {
    {池::月轮剑},
    {池::火刃掌},
    {池::伴生雷球},
    {池::鬼灵焰火球},
    {池::剑阵},
    {池::荆棘球},
    {池::钢铁之翼},
    {池::音符攻击, 池::音符爆开, Spent::on_any_enemy},
    {池::电磁炮, 池::电磁炮领域},
    {池::鹿神光箭, 池::金色爆开},
    {池::火球术, 池::红色法术球爆炸效果},
    {池::大火球术, 池::红色法术球爆炸效果, Spent::on_anything},
    {池::初始子弹, 池::子弹爆炸},
    {池::鬼火子弹, 池::子弹爆炸},
    {池::破风铳子弹, 池::子弹爆炸},
    {池::跟随机器人子弹, 池::子弹爆炸},
    {池::微型机器人子弹, 池::子弹爆炸},
    {池::散弹子弹, 池::子弹爆炸},
    {池::追踪枪子弹, 池::子弹爆炸},
    {池::穿透之风子弹, 池::子弹爆炸, Spent::on_the_last_pierced},
    {池::黄金之风子弹, 池::子弹爆炸, Spent::on_the_last_pierced},
    {池::爆弹子弹, 池::爆弹子弹爆炸},
    {池::小飞机子弹, 池::爆弹子弹爆炸},
    {池::流星群, 池::爆弹子弹爆炸},
    {池::骑宠流星, 池::爆弹子弹爆炸, Spent::on_a_hit, 池::红色法术球爆炸效果},
    {池::溅射火焰, 池::爆弹子弹爆炸},
};

constexpr float kGreatBlastSize = 1.5f;
/// How far from where the projectile struck an enemy its hit may have flashed, at the enemy's middle.
constexpr float kHitFlashReach = 2.5f;

/// Whether the hit just now flashed the blast that the projectile would leave.
bool burst_shown_by_hit(std::optional<池> burst, Vec2 where) {
  return burst && 对象池::近处刚取用(*burst, where, kHitFlashReach, 0);
}

bool is_spent(Spent rule, bool on_enemy, bool hurt_it, bool pierced_enough) {
  switch (rule) {
    case Spent::on_a_hit: return hurt_it;
    case Spent::on_the_last_pierced: return hurt_it && pierced_enough;
    case Spent::on_any_enemy: return on_enemy;
    case Spent::on_anything: return true;
  }
  return false;
}

}  // namespace

Object* 角色攻击碰撞::池中物体() const {
  Object* copy = &object();
  while (copy && !对象池::种类(*copy)) copy = copy->parent();
  return copy;
}

std::optional<池> 角色攻击碰撞::种类() const {
  const Object* copy = 池中物体();
  return copy ? 对象池::种类(*copy) : std::nullopt;
}

void 角色攻击碰撞::击中返回对象池(bool 是否击中敌人, bool 是否敌人无敌) {
  const std::optional<池> kind = 种类();
  if (!是否击中返回对象池 || !kind || !object().active()) return;
  const auto projectile = std::ranges::find(kProjectiles, *kind, &Projectile::kind);
  const bool hurt_it = 是否击中敌人 && !是否敌人无敌;
  if (projectile == std::end(kProjectiles)) return;
  if (!is_spent(projectile->spent, 是否击中敌人, hurt_it, 当前穿透数量 >= 最大穿透数量)) return;

  const Vec2 where = position();
  const bool fizzles = kind == 池::大火球术 && 是否击中敌人 && 是否敌人无敌;
  // A fireball's hit flashes the same blast on the enemy already: a second one there would paint it all again.
  const bool flashed = 是否击中敌人 && burst_shown_by_hit(projectile->burst, where);
  if (projectile->burst && !fizzles && !flashed) {
    if (是否击中敌人 && projectile->flash_beneath) {
      对象池::返回近处刚取用(*projectile->flash_beneath, where, kHitFlashReach);
    }
    对象池::获得(*projectile->burst, where);
  }
  if (hurt_it && (是否触发炎爆 || 是否触发大炎爆)) {
    // The burst goes off after the rotation has moved on: it counts for the slot that threw the fireball.
    const Handle<Object> burst =
        对象池::获得(池::炎爆, where, {.尺寸 = 是否触发大炎爆 ? std::optional(kGreatBlastSize) : std::nullopt});
    if (const auto box = burst ? burst->get_in_children<角色攻击碰撞>() : Handle<角色攻击碰撞>{}) {
      box->手动传入技能序号 = 是否手动传入技能序号 ? 手动传入技能序号 : 传入角色技能序号;
    }
  }

  // It circles as a child of its wheel.
  if (kind == 池::月轮剑) 池中物体()->set_parent(&对象池::物体());
  对象池::返回(池中物体());
}

}  // namespace ink
