#include "game/enemies/mover.h"

namespace ink {

void 自动移动::设置移动角度(float) {}
void 自动移动::on_trigger_enter(Object&) {}
void 自动移动::on_create() {}
void 自动移动::on_enable() {}
void 自动移动::on_frame() {}

}  // namespace ink
