#include "game/hero/beast_blessing.h"

#include "engine/content/describe.h"

namespace ink {

COMPONENT(角色_神兽祝福, 神兽之炎免疫火焰伤害百分比);

}  // namespace ink
