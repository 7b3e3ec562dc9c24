/*
 * Fills a blessing's card and carries out the taking of it. 刷新显示 draws the level gain that the
 * texts and the later taking both use, so it has to run before either. Confirming checks the guard
 * and the price, then raises the blessing's level and value, puts a new one in the bag and
 * refreshes the hero's bonuses. Bonds formed on the way are left in UI界面::记录新获得祝福列表, from which
 * the bond page presents them.
 */
#include "game/pages/blessings/blessing_button.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/blessings/hero_blessings.h"
#include "game/blessings/offers.h"
#include "game/hero/hero_anchors.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/hub/quest_manager.h"
#include "game/pages/blessings/blessing_page.h"
#include "game/pages/blessings/blessing_tag.h"
#include "game/pages/blessings/blessing_texts.h"
#include "game/pages/hud/blessing_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/pages/page_pictures.h"
#include "game/pages/shop/payment.h"
#include "game/pool/object_pool.h"
#include "game/run/run_state.h"
#include "game/sound/sound_controller.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

/// In a room that is harder than this, offers gain two levels and sometimes three.
constexpr int kOrdinaryDifficulty = 3;
constexpr float kThirdLevelChance = 0.2f;
constexpr float kTagInterval = 0.1f;
constexpr float kPauseAfterTaking = 1;

// An ordinary offer, or a difficulty of up to 3, gives one level. At difficulty 4 it is two
// levels, or three with a chance of 0.2.
int draw_levels(bool ordinary) {
  if (ordinary || 局内状态::难度系数 <= kOrdinaryDifficulty) return 1;
  return dice().chance(kThirdLevelChance) ? 3 : 2;
}

bool steers_claw_machine(const 角色_基础属性& hero) { return hero.角色通用操作->当前控制 == 控制对象::宝藏猎人机器; }

/// The orb that opened the page, whatever she touches by now: a weapon that the boss dropped may have fallen under her
/// while she chose. Its page's reason to open is spent with it.
void use_up_the_orb(角色_选择& interaction) {
  // The source is emptied before it is tested, so a second call finds nothing to destroy.
  const Handle<Object> orb = std::exchange(UI界面::传入().祝福来源, nullptr);
  if (!orb || orb->doomed() || !orb->get<物品_祝福>()) return;
  // The hero lets go of the orb before it is destroyed; something else that she touches by now is
  // left alone.
  if (interaction.角色触碰物体 == orb) interaction.角色触碰物体 = nullptr;
  orb->destroy();
  page_closed(页面::祝福页面);
}

}  // namespace

COMPONENT(祝福按键, 物品名称, 物品等级, 物品描述, 物品羁绊描述, 物品图片, 购买按键, 物品价格, 标签列表, 标签描述列表,
          祝福标签, 祝福标签描述, 点击选择);

void 祝福按键::刷新显示() {
  // Drawn first, because the level and the description below are worked out from it. Each refresh
  // draws again, also for a card that is kept.
  升级等级 = draw_levels(是否普通祝福);
  购买按键->set_active(是否灵性直接购买祝福);
  物品价格->set_text(灵性与价格文本(祝福物品->物品价格));
  物品名称->set_text(祝福名称文本(*祝福物品));
  物品图片->picture = 祝福物品->物品图片;
  物品等级->set_text(等级文本());
  物品描述->set_text(描述文本());
  物品羁绊描述->set_text(连携文本());

  // A shop's card shows the descriptions of its tags at once; a card on the offer page waits until
  // it is selected.
  是否商店祝福 ? 刷新祝福标签描述() : 清除祝福标签描述();
  标签列表->destroy_children();
  for (const std::string& tag : 祝福物品->物品标签列表) 生成祝福标签(祝福标签, *标签列表, tag);
  after(seconds(kTakeGuard), [this] { 是否可以点击 = true; });
}

int 祝福按键::获得后等级() const { return 祝福物品->物品等级 + 升级等级; }

std::string 祝福按键::等级文本() const {
  // A blessing at level 0 with a gain of 2 reads "LV.2"; one at level 2 with a gain of 1 reads
  // "LV.2 > 3".
  if (祝福物品->物品等级 == 0) return fmt::format("LV.{}", 升级等级);
  return fmt::format("LV.{} > {}", 祝福物品->物品等级, 获得后等级());
}

std::string 祝福按键::描述文本() const {
  std::string value = to_text(祝福物品->等级数值(获得后等级()));
  // Only a carried blessing has a value to compare with: going from 10 to 15 reads "10  >  15",
  // while a new one shows 15 alone.
  if (背包::祝福背包_当前携带().contains(祝福物品)) value = to_text(祝福物品->物品数值) + "  >  " + value;

  std::string text = translate("效果") + colon() + 祝福描述文本(*祝福物品) + "\n\n" + 祝福数值文本(*祝福物品, value);
  if (const float cooldown = 祝福物品->物品效果冷却时间; cooldown != 0) {
    text += translate("标点_左括号") + translate("冷却") + colon() + in_yellow(to_text(cooldown)) +
            translate("标点_右括号");
  }
  return text;
}

std::string 祝福按键::连携文本() const {
  std::string partners;
  for (const 连携& pair : 连携列表(*祝福物品)) {
    if (!partners.empty()) partners += translate("标点_顿号");
    partners += 祝福名称文本(*pair.搭档);
  }
  return translate("连携") + colon() + (partners.empty() ? translate("无") : partners);
}

void 祝福按键::刷新祝福标签描述() {
  清除祝福标签描述();
  标签描述协程 = start(协程生成标签描述());
}

void 祝福按键::清除祝福标签描述() {
  // The routine is stopped before the list is emptied; otherwise one still waiting between two
  // tags would add the rest to the cleared list.
  标签描述协程.stop();
  标签描述列表->destroy_children();
}

// The first tag appears at once and the others 0.1 seconds apart, so three tags take 0.2 seconds.
Routine 祝福按键::协程生成标签描述() {
  for (const std::string& tag : 祝福物品->物品标签列表) {
    生成祝福标签(祝福标签描述, *标签描述列表, tag);
    co_await seconds(kTagInterval);
  }
}

void 祝福按键::点击选择() {
  // The click goes through the page, which decides between selecting and taking. A card outside an
  // offer page ignores it.
  if (const auto page = object().get_in_parents<祝福页面>()) page->点击祝福按键(*this);
}

void 祝福按键::点击祝福按键() {
  if (!是否可以点击 || 是否商店祝福) return;
  // Payment is the last check, so that nothing is paid for a click that the guard refuses. If it
  // fails, the blessing is not taken and the page stays open.
  if (是否灵性直接购买祝福 && !支付灵性(祝福物品->物品价格)) return;
  点击祝福();
  // The bond's page was made ready with the offer's, and follows only if the blessing formed one.
  if (UI界面::记录新获得祝福列表.empty()) page_closed(页面::羁绊出现页面);
  UI界面::祝福页面隐藏();
  // The offers in a shop are now out of date, so its page draws new ones when it next opens.
  UI界面::是否重新刷新商店页面中祝福 = true;
  if (角色_基础属性& hero = *find_hero(); !steers_claw_machine(hero)) hero.角色短暂停止操作(kPauseAfterTaking);
}

void 祝福按键::点击祝福() {
  // The level is raised before the value, which is computed from it.
  祝福物品->物品等级 = 获得后等级();
  祝福物品->物品数值 = 祝福物品->等级数值(祝福物品->物品等级);
  // Taking a carried blessing again only raises its level and value; it gets no second place in
  // the bag and forms no bonds.
  if (!背包::祝福背包_当前携带().contains(祝福物品)) 开始携带();

  角色_基础属性& hero = *find_hero();
  hero.角色祝福->祝福加成刷新();
  hero.角色通用脚本->获得祝福图标出现(祝福物品->物品图片);
  对象池::获得(池::获得重要物品特效, hero.position());
  音效控制器::播放获得物品音效();
  宗门任务管理器::更新任务进度("祝福", 1);
  if (!steers_claw_machine(hero)) use_up_the_orb(*hero.角色选择);
}

void 祝福按键::开始携带() {
  背包::祝福背包_当前携带().add(祝福物品);
  // Emptied before the pairs are tried, so that it holds only the bonds of this blessing.
  UI界面::记录新获得祝福列表.clear();
  for (const 连携& pair : 连携列表(*祝福物品)) 增加羁绊祝福(pair);
  if (const auto hud = find_blessing_hud()) hud->新增祝福(*祝福物品);
}

void 祝福按键::增加羁绊祝福(const 连携& 组合) {
  if (!组合.是否可以形成()) return;
  祝福& bond = *组合.羁绊;
  背包::羁绊背包_当前携带().add(&bond);
  if (const auto hud = find_blessing_hud()) hud->刷新羁绊列表(bond);
  bond.物品数值 = bond.物品基础数值;
  UI界面::记录新获得祝福列表.push_back(&bond);
  // The page goes on to a second bond by itself.
  if (UI界面::记录新获得祝福列表.size() == 1) UI界面::羁绊出现页面显示(&bond);
}

}  // namespace ink
