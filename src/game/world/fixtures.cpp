// The spots where chance puts a statue, a seal stone or a reward as the room loads, and the healing pool.
#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "game/hero/hero_stats.h"
#include "game/names.h"
#include "game/pool/object_pool.h"
#include "game/run/rewards.h"
#include "game/run/run_state.h"

namespace ink {
namespace {

void place(const Template& source, Vec2 where) {
  if (source) spawn(source, {.position = where, .rotation = 0});
}

/// A spot may have a picture that shows it while the room is being laid out.
void hide_marker(Sprite* marker) {
  if (marker) marker->color.a = 0;
}

}  // namespace

class 雕像生成位置 : public Component {
 public:
  Template 修罗雕像, 天王雕像, 能量雕像;
  Handle<Sprite> 图片;

 private:
  void on_start() override {
    hide_marker(图片);
    if (!dice().chance(0.5f)) return;
    const float draw = dice().value();
    place(draw < 0.5f ? 能量雕像 : draw < 0.8f ? 天王雕像 : 修罗雕像, position());
  }
};
COMPONENT(雕像生成位置, 修罗雕像, 天王雕像, 能量雕像, 图片);

class 雕像水晶生成点 : public Component {
 public:
  Template 雕像_水晶;
  Handle<Sprite> 图片;

 private:
  void on_start() override {
    hide_marker(图片);
    if (dice().chance(0.3f)) place(雕像_水晶, position());
  }
};
COMPONENT(雕像水晶生成点, 雕像_水晶, 图片);

/// Higher realms give better stones.
class 封印石生成点 : public Component {
 public:
  float 生成稀有品质概率 = 0.2f;
  float 生成传说品质概率 = 0.05f;

 private:
  static constexpr float kRealmBonus = 0.15f;

  void on_start() override {
    const float bonus = kRealmBonus * (std::clamp(局内状态::当前难度, 1, 3) - 1);
    const bool rare = dice().chance(生成稀有品质概率 + bonus);
    const bool legendary = dice().chance(生成传说品质概率 + bonus);
    房间奖励::生成封印石(position(), legendary ? 品质::传说 : rare ? 品质::稀有 : 品质::普通);
  }
};
COMPONENT(封印石生成点, 生成稀有品质概率, 生成传说品质概率);

class 隐藏点生成奖励 : public Component {
 public:
  float 生成奖励概率 = 1;
  /// One of these, at random.
  std::vector<Template> 奖励列表;
  /// Or the field of that name.
  bool 是否生成特定奖励 = false;
  std::string 生成特定奖励名称;
  Template 灵性宝箱, 血瓶碎片宝箱, 技能, 附魔, 祝福, 封印石;

 private:
  void on_start() override {
    if (dice().chance(生成奖励概率)) place(choose(), position());
  }

  Template choose() const {
    if (!是否生成特定奖励) return 奖励列表.empty() ? Template() : dice().pick(奖励列表);
    const std::pair<std::string_view, Template> by_name[] = {{"灵性宝箱", 灵性宝箱}, {"血瓶碎片宝箱", 血瓶碎片宝箱},
                                                             {"技能", 技能},         {"附魔", 附魔},
                                                             {"祝福", 祝福},         {"封印石", 封印石}};
    for (const auto& [name, reward] : by_name) {
      if (name == 生成特定奖励名称) return reward;
    }
    return {};
  }
};
COMPONENT(隐藏点生成奖励, 生成奖励概率, 奖励列表, 是否生成特定奖励, 生成特定奖励名称, 灵性宝箱, 血瓶碎片宝箱, 技能,
          附魔, 祝福, 封印石);

/// Heals a hero who stays in it. It sets her HP directly, so no blessing takes it for a heal.
class 生命池 : public Component {
 public:
  float 准备回复生命值时间 = 1.5f;
  float 回复生命值时间 = 0.25f;

  void on_trigger_enter(Object& other) override {
    if (!other.has_tag(标签::角色)) return;
    是否在生命池中 = true;
    角色基础属性 = other.get<角色_基础属性>();
    准备回复生命值计时器.start(准备回复生命值时间);
  }

  void on_trigger_exit(Object& other) override {
    if (!other.has_tag(标签::角色)) return;
    是否在生命池中 = false;
    回复生命值计时器.stop();
  }

 private:
  static constexpr float kHealing = 3;

  void on_frame() override {
    if (准备回复生命值计时器.tick()) 回复生命值计时器.start(回复生命值时间);
    if (回复生命值计时器.tick() && 是否在生命池中 && 角色基础属性) heal(*角色基础属性);
  }

  void heal(角色_基础属性& hero) {
    const float full = hero.属性_最大生命值;
    hero.属性_当前生命值 = std::min(hero.属性_当前生命值 + kHealing, full);
    if (hero.属性_当前生命值 < full) 回复生命值计时器.start(回复生命值时间);
    hero.刷新当前生命值();
    对象池::获得(池::回复生命, hero.中点());
  }

  bool 是否在生命池中 = false;
  Handle<角色_基础属性> 角色基础属性;
  Countdown 准备回复生命值计时器, 回复生命值计时器;
};
COMPONENT(生命池, 准备回复生命值时间, 回复生命值时间);

}  // namespace ink
