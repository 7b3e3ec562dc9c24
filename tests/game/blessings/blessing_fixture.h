// The fixture for tests of blessings: the Heroine in a run, on a flat floor, with straw enemies to hit.
#pragma once

#include <string>
#include <vector>

#include "game/enemies/enemy.h"
#include "game/hero/combat_test.h"

namespace ink {

class 坐骑_控制;

class BlessingTest : public CombatTest {
 public:
  static constexpr int kStrawHealth = 5000;

  BlessingTest();

  using CombatTest::hero;
  using CombatTest::run;

  /// A new room: a fresh Heroine at the origin, facing right, and nothing else. She never hits critically by herself.
  void enter_room();
  /// Puts a blessing ("祝福_剑气") or a bond in its bag, and runs until that has taken effect.
  void carry(const std::string& name, int level = 1);
  void drop(const std::string& name);
  /// Carries a blessing that has nothing but so many of one tag.
  void carry_tags(const std::string& tag, int count);

  /// An enemy that stands still, has no armour and is ready to be hit.
  敌人_基础属性& straw(float x, int health = kStrawHealth);
  static int damage_to(const 敌人_基础属性& enemy) { return enemy.属性_最大生命值 - enemy.属性_生命值; }

  // Each presses the key, and runs until the move is over.
  void attack();
  void dash();
  void drink();
  /// Hits the hero, through armour and invulnerability, and gives the HP that she lost.
  float hurt(int damage, 敌人_基础属性* attacker = nullptr);
  void slay(敌人_基础属性& enemy);

  /// Calls up a beast of the game with its charm, for nothing, and waits until it has come out beside her.
  坐骑_控制& summon(const std::string& beast);
  /// The beast that she called up last, while it lives.
  坐骑_控制* summoned() const;
  /// Drops her on the back of a mount, by default the summoned beast, and waits until she sits.
  void ride(坐骑_控制& mount);
  void ride() { ride(*summoned()); }

 private:
  void recompute();

  Handle<Object> enemies_;
};

}  // namespace ink
