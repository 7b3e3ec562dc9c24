// Announces a mount just won, hatched or fused; confirming makes it the carried one.
#include <fmt/format.h>

#include <utility>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/mounts/mount_stats.h"
#include "game/names.h"
#include "game/pages/beasts/beast_looks.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/labels.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"

namespace ink {

// Showing the page copies the mount from the shared page parameters, and confirming acts on that
// copy. Without a mount, confirming only hides the page.
class 获得新骑宠页面 : public Page {
 public:
  坐骑* 当前坐骑 = nullptr;
  Handle<Image> 坐骑立绘;
  Handle<Text> 坐骑名称, 坐骑描述, 坐骑品质, 坐骑声望;

  void 点击确认按键() override {
    if (当前坐骑) {
      // The hero and the HUD are looked up separately, so if either is absent the other is still
      // updated. The save comes after the assignment, so that it can include the new charm.
      if (Handle<角色_技能> skills = find_tagged<角色_技能>(标签::角色)) skills->当前召唤符 = 当前坐骑->坐骑对应技能;
      if (Handle<角色状态显示> hud = find_status_hud()) hud->刷新角色骑宠显示(当前坐骑->坐骑对应技能);
      存储控制器::保存角色召唤符();
    }
    UI界面::获得新骑宠页面隐藏();
  }
  void 点击关闭获得新骑宠页面() { UI界面::获得新骑宠页面隐藏(); }

 private:
  void on_show() override {
    当前坐骑 = UI界面::传入().当前坐骑;
    // Read and zeroed in one step, so that the bonus is announced once. This comes before the
    // check for a record, so a mount without one uses it up too.
    const int first_of_its_kind = std::exchange(UI界面::传入().首只另加声望, 0);
    const auto record = 坐骑属性数据::获取坐骑属性(当前坐骑);
    if (!record) return;
    if (坐骑名称) 坐骑名称->set_text(record->名称);
    if (坐骑立绘) 坐骑立绘->picture = record->图片;
    if (坐骑描述) 坐骑描述->set_text(shown_description(*record));
    if (坐骑品质) {
      坐骑品质->set_text(labelled(translate("品质"), record->品质));
      坐骑品质->color = record->品质颜色;
    }
    if (坐骑声望) {
      const std::string own = std::to_string(record->声望);
      // With 20 of its own and a bonus of 5, the translated pattern is filled with "20" and 5;
      // with a bonus of 0 the text is just "20".
      坐骑声望->set_text(labelled(
          translate("声望"), first_of_its_kind > 0
                                 ? fmt::format(fmt::runtime(translate("获得新骑宠_首只声望")), own, first_of_its_kind)
                                 : own));
    }
  }
};
COMPONENT_OF(获得新骑宠页面, Page, 坐骑立绘, 坐骑名称, 坐骑描述, 坐骑品质, 坐骑声望, 点击关闭获得新骑宠页面);

}  // namespace ink
