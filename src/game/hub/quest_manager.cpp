#include "game/hub/quest_manager.h"

#include "engine/content/describe.h"
#include "game/assets/assets.h"

namespace ink {

int 宗门任务管理器::计算本次目标数量(const 宗门任务& 任务) {
  return 任务.任务基础目标数量 + 任务.任务完成当前次数 * 任务.任务目标增加系数;
}

COMPONENT(宗门任务管理器, 当前接取任务, 当前显示的发布栏任务, 剩余刷新时间, 是否有送信任务);

}  // namespace ink
