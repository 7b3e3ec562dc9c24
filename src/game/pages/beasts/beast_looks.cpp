/*
 * Picks which of a beast's two descriptions to show, by whether 神兽放置页面 exists.
 */
#include "game/pages/beasts/beast_looks.h"

#include "game/mounts/mount_stats.h"
#include "game/pages/page_manager.h"

namespace ink {

const std::string& shown_description(const 坐骑属性数据& record) {
  return UI界面::页面是否存在(页面::神兽放置页面) ? record.描述_加银子提示 : record.描述;
}

}  // namespace ink
