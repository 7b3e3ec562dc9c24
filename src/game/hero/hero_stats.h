// The hero's stats.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ink {

// TODO(unbuilt)
class 角色_基础属性 : public Component {
 public:
  std::string 角色名字;
  std::string 当前武器名称;
  float 属性_当前生命值 = 0;
  float 属性_当前能量条 = 0;
  int 属性_当前能量 = 0;
  int 属性_当前血瓶 = 0;
  int 技能序号 = 0;
  int 修罗雕像增加攻击力 = 0;
  int 药剂师增加免伤 = 0;
  int 药剂师增加掉落资源 = 0;
  int 药剂师增加最大生命值 = 0;
  int 药剂师增加移动速度 = 0;
};

}  // namespace ink
