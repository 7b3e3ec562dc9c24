// What lies in a room until the hero takes it with the interact key, and the seal stone that she must strike open.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/names.h"

namespace ink {

struct 枪;
struct 附魔;
class Sprite;

/// Carries what the blessing page needs to know.
class 物品_祝福 : public Component {
 public:
  bool 是否商店中祝福 = false;
  int 祝福数量 = 3;
  bool 是否引导祝福 = false, 是否引导羁绊 = false;

 private:
  /// Its page, and the bond that a blessing may form, are made ready as soon as it lies there.
  void on_start() override;
};

// Each of the next three draws what it holds a frame after it appears, unless its creator has chosen and set the flag.

/// One of the weapons that can drop for this hero.
class 武器 : public Component {
 public:
  枪* 当前武器 = nullptr;
  Handle<Sprite> 当前武器图片;
  bool 是否传入武器 = false;

 private:
  void on_enable() override;
};

/// A gun that the Mechanic can swap his for.
class 机械师武器 : public Component {
 public:
  枪* 当前枪 = nullptr;
  Handle<Sprite> 当前枪图片;
  bool 是否传入枪 = false;

 private:
  void on_enable() override;
};

class 物品_附魔 : public Component {
 public:
  附魔* 当前附魔 = nullptr;
  Handle<Sprite> 图片;
  bool 是否传入当前附魔 = false;

 private:
  void on_enable() override;
  void on_start() override;
};

/// A few blows set the beast egg in it free.
class 封印石 : public Component {
 public:
  int 被击中次数 = 0;
  int 被击中最大次数 = 3;
  float 被击中冷却时间 = 0.5f;
  std::string 品质 = 品质::普通;
  Handle<Object> 中点;

  void 被角色攻击击中();

 private:
  void on_step() override { 被击中冷却计时器.tick(); }

  Countdown 被击中冷却计时器;
};

}  // namespace ink
