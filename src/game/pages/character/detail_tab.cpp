/*
 * Shows either the hero or her beast, and reads both afresh from the hero at each refresh rather
 * than keeping a copy. Both refreshes first switch the panel through 刷新按键显示, then fill its texts.
 * The flag set there also decides whether the list of moves and the weapon page may open, since
 * both belong to the hero's panel.
 */
#include "game/pages/character/detail_tab.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/weapon.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_stats.h"
#include "game/pages/character/weapon_page.h"
#include "game/pages/page_manager.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

enum PanelButton { kHeroButton, kBeastButton };
constexpr Color kOtherButton{0.7f, 0.7f, 0.7f, 1};
constexpr std::string_view kCharmPrefix = "召唤符-";

// Writes the base value in grey brackets and the current one after it, each with the unit: 5 and
// 12 with "%" read as (5%)12%.
template <class Number>
void show_stat(Text* line, Number base, Number current, std::string_view unit = "") {
  line->set_text(fmt::format("<color=#808080>({0}{2})</color>{1}{2}", to_text(base), to_text(current), unit));
}

// The charm's name without its prefix is the key to the mount bag: "召唤符-X" looks for "X". A name
// that lacks the prefix is looked up whole.
const 坐骑* mount_of(const 技能& charm) {
  std::string_view name = charm.技能名称;
  if (name.starts_with(kCharmPrefix)) name.remove_prefix(kCharmPrefix.size());
  return 背包::坐骑背包().find(name);
}

}  // namespace

COMPONENT_OF(人物详情页面, Page, 人物页面, 神兽页面, 生命值, 攻击力, 暴击率, 移动速度, 护甲, 护甲穿透, 冷却缩减,
             生命回复, 生命偷取, 闪避, 血瓶, 免伤, 立绘, 武器, 人物名字, 人物描述, 人物相关操作页面, 人物相关操作描述,
             神兽图片, 神兽名字, 神兽描述, 神兽品质, 神兽攻击力, 神兽护甲穿透, 神兽生命值, 神兽移动速度, 神兽暴击率,
             神兽熟练度, 刷新人物详情文本, 刷新神兽详情文本, 点击武器详情页面显示, 人物相关操作页面显示,
             人物相关操作页面隐藏);

void 人物详情页面::on_show() {
  刷新人物详情文本();
  人物相关操作页面隐藏();
}

void 人物详情页面::on_navigated(Object&) { 记录按键->click(); }

// 序号 serves as index into `按键列表` and as PanelButton, so the two buttons must stand in the order of
// that enum.
void 人物详情页面::刷新按键显示(int 序号) {
  选中(序号);
  // Compares with the recorded selection, and so has to come after 选中.
  for (Object* button : 按键列表) button->get<Image>()->color = button == 记录当前选中按键 ? kWhite : kOtherButton;
  是否人物页面 = 序号 == kHeroButton;
  人物页面->set_active(是否人物页面);
  神兽页面->set_active(!是否人物页面);
}

void 人物详情页面::刷新人物详情文本() {
  刷新按键显示(kHeroButton);
  const 角色_基础属性* hero = find_hero();
  // The panel has already been switched by now; without a hero its texts are left as they were.
  if (!hero) return log_warning("missing reference: the character page has no hero to show");
  show_stats(*hero);
  立绘->picture = hero->角色立绘;
  人物名字->set_term("人物_" + hero->角色名字);
  人物描述->set_term("人物_" + hero->角色名字 + "_描述");
  刷新武器显示(*hero);
}

void 人物详情页面::show_stats(const 角色_基础属性& hero) {
  show_stat(生命值, hero.属性_基础生命值, hero.属性_最大生命值);
  show_stat(攻击力, hero.属性_基础攻击力, hero.属性_当前攻击力);
  show_stat(暴击率, hero.属性_基础暴击率, hero.属性_当前暴击率, "%");
  show_stat(护甲穿透, hero.属性_基础护甲穿透, hero.属性_当前护甲穿透);
  show_stat(生命偷取, hero.属性_基础生命偷取, hero.属性_当前生命偷取);
  show_stat(移动速度, hero.属性_基础移动速度, hero.属性_当前移动速度);
  show_stat(护甲, hero.属性_基础护甲, hero.属性_当前护甲);
  show_stat(冷却缩减, hero.属性_基础冷却缩减, hero.属性_当前冷却缩减, "%");
  show_stat(生命回复, hero.属性_基础生命回复, hero.属性_当前生命回复);
  show_stat(闪避, hero.属性_基础闪避, hero.属性_当前闪避);
  show_stat(血瓶, hero.属性_基础血瓶, hero.属性_当前血瓶);
  show_stat(免伤, hero.属性_基础免伤, hero.属性_当前免伤, "%");
}

void 人物详情页面::刷新武器显示(const 角色_基础属性& hero) {
  if (!hero.当前武器) log_warning("missing reference: the hero has no weapon to show");
  // An empty picture replaces that of a weapon shown earlier.
  武器->picture = hero.当前武器 ? hero.当前武器->枪图片 : Picture();
}

void 人物详情页面::刷新神兽详情文本() {
  刷新按键显示(kBeastButton);
  const 角色_基础属性* hero = find_hero();
  const 技能* charm = hero && hero->角色技能 ? hero->角色技能->当前召唤符 : nullptr;
  if (!charm) {
    show_beast({.名称 = "???"});
    // show_beast writes 神兽描述 too, so this term must be set after it or it would be overwritten.
    神兽描述->set_term("未携带神兽描述");
  } else if (const auto beast = 坐骑属性数据::获取坐骑属性(mount_of(*charm))) {
    show_beast(*beast);
  }
}

void 人物详情页面::show_beast(const 坐骑属性数据& beast) {
  神兽名字->set_text(beast.名称);
  神兽描述->set_text(beast.描述_加银子提示 + "\n" + beast.熟练度注解);
  神兽攻击力->set_text(to_text(beast.攻击力));
  神兽护甲穿透->set_text(to_text(beast.护甲穿透));
  神兽生命值->set_text(to_text(beast.生命值));
  神兽移动速度->set_text(to_text(beast.移动速度));
  神兽暴击率->set_text(to_text(beast.暴击率));
  神兽熟练度->set_text(to_text(beast.熟练度));
  神兽图片->picture = beast.图片;
  神兽品质->set_text(beast.品质);
  神兽品质->color = beast.品质颜色;
}

void 人物详情页面::人物相关操作页面显示() {
  const 角色_基础属性* hero = find_hero();
  // A key can ask for the moves while the beast's panel is up, where they have no place.
  if (!是否人物页面 || !hero) return;
  // Both arguments are terms: the heading is translated and put in yellow, and the body follows on
  // a line of its own.
  const auto section = [](std::string_view heading, const std::string& body) {
    return fmt::format("<color=yellow>{}：</color>\n{}", translate(heading), translate(body));
  };
  人物相关操作页面->set_active(true);
  人物相关操作描述->set_text(section("相关操作", "人物_" + hero->角色名字 + "_相关操作") + "\n" +
                             section("通用操作", "人物_通用操作"));
}

void 人物详情页面::人物相关操作页面隐藏() { 人物相关操作页面->set_active(false); }

void 人物详情页面::点击武器详情页面显示() {
  const 角色_基础属性* hero = find_hero();
  if (!是否人物页面 || !hero) return;
  UI界面::武器详情页面显示();
  // Set after the page is shown, yet in time: that page waits a frame before it fills in the
  // weapon in hand. Null, for a hero without a weapon, leaves those fields empty there.
  UI界面::页面物体(页面::武器详情页面)->get<武器详情页面>()->当前武器 = hero->当前武器;
}

}  // namespace ink
