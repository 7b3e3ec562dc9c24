// A room's reward of skills: `随机技能选择` lays out two or three pickups of different skills, and `新技能` is one of
// them. Every skill offered in a run is appended to the carried bag behind its three slots, so no offer of the run
// repeats it until every skill of the bag has been offered; then those left lying come round again.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

struct 技能;
struct 附魔;
template <class T>
struct Bag;
class Sprite;

/// One skill, lying ready to be taken.
class 新技能 : public Component {
 public:
  技能* 技能_当前 = nullptr;
  Handle<Sprite> 图片;
  /// The spawner or the skill page chose the skill; otherwise the pickup draws its own.
  bool 是否传入技能 = false;
  /// The group that goes when one of it is taken; none for a single pickup.
  Handle<Object> 父物体;
  /// What a skill given back by the skill page brings to the slot that takes it.
  std::vector<附魔*> 当前携带附魔{nullptr, nullptr, nullptr};
  std::vector<int> 当前携带附魔等级{1, 1, 1};

  /// Into every empty slot: the first skill of a run fills all three.
  void 获得新技能();
  /// A pickup that draws its own skill draws again, from the bag of the hero who took the last one's place in the hub.
  void 为新角色重新抽取();
  /// What a pickup that draws its own skill draws from: the hero's bag for the run. Null for a name that is no hero's.
  static Bag<struct 技能>* 抽取的技能背包(std::string_view 角色);

 private:
  void on_enable() override;
  Routine 协程显示();
  void 抽取();
  void 显示();
};

/// Two or three pickups side by side, each a different skill that the hero does not carry, and not offered before
/// while the bag has such skills.
class 随机技能选择 : public Component {
 public:
  /// The pickup, bearing `新技能`.
  Template 技能;
  bool 是否生成3个 = false;

  /// The hero's bag for this room: the first room of a run has a bag of its own. Null for a name that is no hero's.
  static Bag<struct 技能>* 获取当前角色技能背包();
  void 生成技能(const std::vector<float>& 位置);
  void 初始化技能物体(Object& 物体, struct 技能& 技能);

 private:
  void on_enable() override;
  Routine 协程生成();
};

/// The skills of the current hero's bag that the carried bag does not hold yet.
std::vector<技能*> 未携带的技能(const Bag<技能>& 角色技能背包);
/// The skills of the current hero's bag that were offered in this run and left lying: in no slot, once each.
std::vector<技能*> 错过的技能(const Bag<技能>& 角色技能背包);

}  // namespace ink
