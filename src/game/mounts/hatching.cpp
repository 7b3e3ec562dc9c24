#include "game/mounts/hatching.h"

#include "engine/content/describe.h"
#include "game/assets/assets.h"

namespace ink {

void 孵蛋系统::放置坐骑(坐骑& 神兽) {
  坐骑列表.push_back(&神兽);
  坐骑计时器列表.push_back(static_cast<float>(神兽.坐骑银子收入时间));
}

COMPONENT(孵蛋系统, 当前普通展区位置, 最大普通展区位置, 增加普通展区位置, 增加普通展区位置次数, 当前稀有展区位置,
          最大稀有展区位置, 增加稀有展区位置, 增加稀有展区位置次数, 当前传说展区位置, 最大传说展区位置,
          增加传说展区位置, 增加传说展区位置次数, 增加观赏收入, 增加观赏收入次数, 当前孵蛋位置数量, 最大孵蛋位置数量,
          默认最大孵蛋位置数量, 是否更新购买神兽蛋, 坐骑列表, 坐骑计时器列表);

}  // namespace ink
