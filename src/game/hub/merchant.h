// The shop's merchant, who makes way for his battle form and comes back after the fight.
#pragma once

#include "engine/scene/component.h"

namespace ink {

class 商店商人 : public Component {
 public:
  void 消失动画();
  void 出现动画();

 private:
  void on_create() override;

  void stand();
};

}  // namespace ink
