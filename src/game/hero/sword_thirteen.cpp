#include "game/hero/sword_thirteen.h"

#include "engine/content/describe.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/pool/object_pool.h"
#include "game/sound/sound_controller.h"

namespace ink {

namespace {
constexpr float kSlashEffectSize = 3;
}  // namespace

COMPONENT(操作_剑十三);

void 操作_剑十三::冲刺后攻击(bool 向前) { 向前 ? slash_from_dash() : 剑灵攻击(); }

void 操作_剑十三::slash_from_dash() {
  角色_通用操作& hero = *角色通用操作;
  hero.攻击通用();
  hero.play_once("attack/attack_sprint");
  if (auto slash = 对象池::获得(池::剑十三斩击, hero.角色通用脚本->身前位置->position())) {
    slash->set_local_scale(Vec2{-hero.facing(), 1} * kSlashEffectSize);
  }
  音效控制器::播放剑鸣(0.5f);
}

void 操作_剑十三::开始冲刺() {
  if (auto smoke = 对象池::获得(池::烟雾出现, position())) smoke->set_local_scale({-角色通用操作->facing(), 1});
}

}  // namespace ink
