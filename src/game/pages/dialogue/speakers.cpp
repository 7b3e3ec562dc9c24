/*
 * Matches a speaker and a stage to a script and to what follows it. The page calls 查找对话文档 when a
 * talk begins and 执行对话结局 when its lines run out. Each asks the hero definitions first, for the
 * guide, and then takes the first fitting row of kStages. The row is looked up afresh both times,
 * so a state that a `when` reads must not change while the talk is open. An outcome that adds
 * choices keeps the page open, and one that adds none lets it close.
 */
#include "game/pages/dialogue/speakers.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/assets/hero_definition.h"
#include "game/hero/hero_stats.h"
#include "game/hub/guides.h"
#include "game/mounts/hatching.h"
#include "game/names.h"
#include "game/pages/dialogue/dialogue_page.h"
#include "game/pages/page_manager.h"
#include "game/run/hero_roster.h"
#include "game/run/merchant_state.h"
#include "game/run/resources.h"
#include "game/run/rewards.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/world/camera_follow.h"
#include "game/world/merchant_zone.h"

namespace ink {

ASSET(对话文档, 文本);

namespace {

// Must stay equal to the page's own kFarewellChoice: the page finds the entry to frame first by
// this name.
constexpr char kFarewell[] = "结束对话";
constexpr float kShorterHatchChance = 0.2f;
constexpr int kHatchSlotPrice = 300;
constexpr int kMostIncomeRaises = 10;
constexpr int kMostShopExchanges = 3;
constexpr int kMostBlackMarketExchanges = 10;
constexpr Vec2 kEggOffset{2, 2};

// Adds choices without a price. Each new one stands above the last, so the farewell, given first,
// ends up at the bottom.
void offer(对话页面& page, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) page.添加对话选择按键(key);
}

// In the hub.

void offer_lessons(对话页面& page) {
  offer(page, {kFarewell, "了解基础信息", "了解技能附魔", "了解技能", "了解祝福", "了解神兽", "了解声望"});
}

void offer_display_areas(对话页面& page) {
  // The price grows by the first price with each purchase: at a first price of 200 and two bought,
  // the next costs 200 * 3 = 600.
  const auto offer_next = [&](bool offered, std::string_view key, int first_price, int times_bought) {
    if (offered) page.添加对话选择按键(key, {.银子 = first_price * (times_bought + 1)});
  };
  offer(page, {kFarewell});
  // This area and the next need an unlocked title as well as room to grow; the ordinary one needs
  // only room.
  offer_next(孵蛋系统::当前传说展区位置 < 孵蛋系统::最大传说展区位置 && 存储控制器::是否解锁一方豪强称号,
             "增加传说展区位置X3", 1000, 孵蛋系统::增加传说展区位置次数);
  offer_next(孵蛋系统::当前稀有展区位置 < 孵蛋系统::最大稀有展区位置 && 存储控制器::是否解锁新兴强门称号,
             "增加稀有展区位置X3", 500, 孵蛋系统::增加稀有展区位置次数);
  offer_next(孵蛋系统::当前普通展区位置 < 孵蛋系统::最大普通展区位置, "增加普通展区位置X3", 200,
             孵蛋系统::增加普通展区位置次数);
  offer_next(孵蛋系统::增加观赏收入次数 < kMostIncomeRaises, "增加展区收入上限", 200, 孵蛋系统::增加观赏收入次数);
  offer(page, {"放置神兽到展区", "收取展区收入"});
}

void offer_egg_care(对话页面& page) {
  offer(page, {kFarewell});
  // Rolled each time this outcome runs, so the choice turns up in about one talk of five.
  if (dice().chance(kShorterHatchChance)) offer(page, {"减少孵化时间"});
  if (存储控制器::是否解锁购买神兽蛋) offer(page, {"购买神兽蛋"});
}

void offer_egg_care_and_slots(对话页面& page) {
  offer_egg_care(page);
  // With the slots at their most, only the egg care choices remain. Otherwise three, two or one
  // slot cost 900, 600 or 300, with the single slot on top because it is added last.
  if (孵蛋系统::当前孵蛋位置数量 >= 孵蛋系统::最大孵蛋位置数量) return;
  page.添加对话选择按键("增加3个孵化位", {.银子 = 3 * kHatchSlotPrice});
  page.添加对话选择按键("增加2个孵化位", {.银子 = 2 * kHatchSlotPrice});
  page.添加对话选择按键("增加1个孵化位", {.银子 = kHatchSlotPrice});
}

void offer_drink(对话页面& page) { offer(page, {kFarewell, "来一杯"}); }

// On the road.

void offer_black_market(对话页面& page) {
  offer(page, {kFarewell, "偷偷售卖神兽"});
  // The price climbs by 20 a purchase: 40, 60, 80, and so on to 220 for the tenth, after which the
  // choice is gone.
  if (const int bought = 商人往来::黑市兑换银子次数; bought < kMostBlackMarketExchanges) {
    page.添加对话选择按键("黑市兑换灵性", {.银子 = std::min(40 + 20 * bought, 300)});
  }
  page.添加对话选择按键("刷新祝福", {.灵性 = 120});
}

void offer_healing(对话页面& page) {
  offer(page, {kFarewell});
  page.添加对话选择按键("恢复生命值", {.灵性 = 100});
}

// He stands only for the Mechanic, so he rebuilds the gun in hand at his own workshop rather than sending him to the
// smith, whose page is worded for swords.
void offer_engineering(对话页面& page) { offer(page, {kFarewell, "购买零件", "枪械升级"}); }

// Finds the trigger by its object name and calls the operation by name, so renaming either in the
// scene breaks the link at run time, with only this warning to tell of it.
void begin_fight(std::string_view trigger, std::string_view operation) {
  Object* object = find_object(trigger);
  if (!object || !object->call(operation))
    log_warning("missing reference: no \"{}\" to call {} on", trigger, operation);
}

void fight_dragon(对话页面&) { begin_fight("boss_炎龙_战斗触发", "开启炎龙战斗"); }
void fight_xingtian(对话页面&) { begin_fight("boss_痛风刑天_战斗触发", "开始对话后战斗"); }
void fight_xingtian_again(对话页面&) { begin_fight("boss_痛风刑天_战斗触发", "开始对话后下一阶段"); }

// The merchant.

void offer_credit_terms(对话页面& page) { offer(page, {kFarewell, "细说赊账"}); }
void offer_repayment(对话页面& page) { offer(page, {kFarewell, "把账都还了"}); }
void demand_repayment(对话页面& page) { offer(page, {"我就不还", "把账都还了"}); }

void offer_restock(对话页面& page) {
  offer(page, {kFarewell});
  // The three exchanges cost 100, 200 and 300; after the third the choice is left out.
  if (const int bought = 商人往来::商店兑换银子次数; bought < kMostShopExchanges) {
    page.添加对话选择按键("兑换灵性", {.银子 = std::min(100 + 100 * bought, 500)});
  }
  page.添加对话选择按键("刷新祝福", {.灵性 = 50});
}

// A constant pointer to the function, so that kStages can hold it as a `when`. It is called at
// each lookup, not when the table is built.
constexpr auto 是否刚达到第2次赊账 = 商人往来::是否在本房间赊账;

Handle<商人战斗区域> merchant_zone() { return find_object<商人战斗区域>("商人战斗区域"); }

// Keeps the flag and the camera's second position in step. The flag changes even when there is no
// camera.
void set_merchant_fight(bool on) {
  商人往来::是否商人战斗 = on;
  if (const auto camera = find_camera_follow()) camera->是否切换到第二镜头位置 = on;
}

void 开始商人战斗(对话页面&) {
  const auto zone = merchant_zone();
  const auto hero = find_hero();
  // Both are checked before anything changes, so a missing one leaves no fight half begun.
  if (!zone || !hero) return log_warning("missing reference: the merchant's fight needs a hero and a 商人战斗区域");
  set_merchant_fight(true);
  zone->显示区域敌人空气墙();
  zone->生成商店商人();
  // Half of the HP that the hero has now, not of the maximum: at 80 HP it records 40.
  hero->记录当前血量的一半 = to_int(hero->属性_当前生命值 * 0.5f);
  log_debug("进入跟商人战斗");
}

// Shared by both results of the fight. The flags and the camera are reset even if the zone is
// gone.
void 结束商人战斗() {
  set_merchant_fight(false);
  商人往来::是否开启收账 = false;
  if (const auto zone = merchant_zone()) {
    zone->隐藏区域敌人空气墙();
    zone->结束商人战斗();
  }
}

// Beating the merchant wipes the debt and the count of failed challenges; merchant_wins keeps the
// debt and adds one to the count.
void merchant_loses(对话页面&) {
  商人往来::清除赊账();
  商人往来::挑战商人失败次数 = 0;
  资源状态::刷新灵性文本(0);
  结束商人战斗();
}

void merchant_wins(对话页面&) {
  ++商人往来::挑战商人失败次数;
  结束商人战斗();
}

// The tutorial's guide.

void offer_first_lesson(对话页面& page) {
  // Before the tutorial has been finished once there is a single answer, which the page's confirm
  // takes without a selection.
  if (存储控制器::是否已经完成过新手引导) offer(page, {"我已经是个高手了"});
  offer(page, {"弟子遵命"});
}

void guide_vanishes(对话页面&) { dismiss_touched_guide(); }

void tour_the_hud(对话页面& page) {
  guide_vanishes(page);
  场景控制器::结束新手引导_1();
}

void give_first_egg(对话页面& page) {
  guide_vanishes(page);
  // Without a hero there is no place to put the egg, but the skill lesson is still switched on
  // below.
  if (const auto hero = find_hero()) 房间奖励::生成专属神兽蛋("鸡蛋", hero->position() + kEggOffset);
  门派状态::是否引导技能 = true;
}

// Unlike most of the guide's outcomes, this does not dismiss him: he goes on to the beast's
// blessing.
void lend_a_beast(对话页面&) {
  if (const auto skills = find_tagged<角色_技能>(标签::角色)) skills->引导召唤虎蛟();
  if (const auto guide = find_touched_guide()) guide->引导神兽祝福();
}

// One row of the table. The outcome and the condition are plain function pointers, so the table
// can be constexpr and a lambda in it must capture nothing.
struct Stage {
  std::string_view speaker;
  int stage;
  std::string_view script;
  /// The page closes unless this adds choices.
  void (*at_end)(对话页面&) = nullptr;
  /// The row counts only while this holds.
  bool (*when)() = nullptr;
};
// A row with this fits whatever stage is asked for, so it must stand below the speaker's exact
// rows. 机械工程师 at stage 0 gets choices from the first row; at stage 5 the second gives the same
// script and none.
constexpr int kAnyStage = -1;

/// The first row that fits is taken.
constexpr Stage kStages[] = {
    {"驯兽师", 0, "驯兽师"},
    {"宝藏猎人", 0, "宝藏猎人"},
    {"归途_黄老六", 0, "归途_黄老六", [](对话页面&) { UI界面::通关页面显示(); }},
    {"炎龙", 0, "炎龙_对话", fight_dragon},
    {"炎龙", 1, "炎龙_首次对话", fight_dragon},
    {"痛风刑天", 0, "痛风刑天", fight_xingtian},
    {"痛风刑天", 1, "痛风刑天1", fight_xingtian_again},
    {"黑市商人", 0, "黑市商人", offer_black_market},
    {"医师", 0, "医师", offer_healing},
    {"机械工程师", 0, "机械工程师选择", offer_engineering},
    {"机械工程师", kAnyStage, "机械工程师选择"},
    {"药剂师", 0, "药剂师选择", offer_drink},
    {"药剂师", kAnyStage, "药剂师选择"},
    {"龟丞相", 0, "龟丞相", offer_display_areas},
    {"龟丞相", 1, "龟丞相1"},
    {"孵化管理员", 0, "孵化管理员", offer_egg_care_and_slots},
    {"孵化管理员", 1, "孵化管理员1"},
    {"孵化管理员", 2, "孵化管理员2", offer_egg_care},

    {"御兽阁_黄老六", 0, "御兽阁_黄老六0", offer_lessons},
    {"御兽阁_黄老六", 1, "御兽阁_黄老六1"},
    {"御兽阁_黄老六", 2, "御兽阁_黄老六2"},
    {"御兽阁_黄老六", 3, "御兽阁_黄老六3"},
    {"御兽阁_黄老六", 4, "御兽阁_黄老六4"},
    {"御兽阁_黄老六", 5, "御兽阁_黄老六5"},

    {kGuideSpeaker, 0, "新手引导_黄老六0", offer_first_lesson},
    {kGuideSpeaker, 1, "新手引导_黄老六1", guide_vanishes},
    {kGuideSpeaker, 2, "新手引导_黄老六2", tour_the_hud},
    {kGuideSpeaker, 3, "新手引导_黄老六3"},
    {kGuideSpeaker, 4, "新手引导_黄老六4", guide_vanishes},
    {kGuideSpeaker, 5, "新手引导_黄老六5", give_first_egg},
    {kGuideSpeaker, kLendingStage, "新手引导_黄老六6", lend_a_beast},
    {kGuideSpeaker, 7, "新手引导_黄老六7", guide_vanishes},
    {kGuideSpeaker, 10, "新手引导_黄老六10", guide_vanishes},

    {"商人", 商人_0次赊账, "商人_0次赊账", offer_credit_terms},
    {"商人", 商人_1次赊账, "商人_1次赊账", offer_repayment},
    {"商人", 商人_2次赊账, "商人_2次赊账刚达到", nullptr, 是否刚达到第2次赊账},
    {"商人", 商人_2次赊账, "商人_2次赊账", demand_repayment},
    {"商人", 商人_细说赊账, "商人_细说赊账"},
    {"商人", 商人_还账时灵性不足, "商人_还账时灵性不足"},
    {"商人", 商人_还账时灵性不足直接战斗, "商人_还账时灵性不足直接战斗", 开始商人战斗},
    {"商人", 商人_我就不还, "商人_我就不还", 开始商人战斗},
    {"商人", 商人_把账都还了, "商人_把账都还了"},
    {"商人", 商人_挑战成功, "商人_挑战成功", merchant_loses},
    {"商人", 商人_挑战失败, "商人_挑战失败", merchant_wins},
    {"商人", 商人_刷新祝福, "商人_刷新祝福", offer_restock},
    {"商人", 商人_收到来信, "商人_收到来信"},

    {"测试对话", kAnyStage, "测试对话文档", [](对话页面&) { log_debug("对话结束"); }},
    {"测试对话按键", 0, "测试对话按键文档",
     [](对话页面& page) {
       offer(page, {kFarewell, "测试对话选择", "测试再次对话"});
     }},
    {"测试对话按键", 1, "测试再次对话文档"},
};

// `when` is asked only after the speaker and stage fit. For 商人 at 商人_2次赊账, the first row wins
// while its condition holds; otherwise the search goes on to the row that demands repayment.
const Stage* find_stage(std::string_view speaker, int stage) {
  const Stage* found = std::ranges::find_if(kStages, [&](const Stage& row) {
    return row.speaker == speaker && (row.stage == stage || row.stage == kAnyStage) && (!row.when || row.when());
  });
  return found == std::end(kStages) ? nullptr : found;
}

/// The guide's words that point out a hero who has joined, as that hero's definition names them.
const 角色定义* introduced_hero(std::string_view speaker, int stage) {
  // Other speakers use the same stage numbers, so only the guide's may stand for a hero.
  return speaker == kGuideSpeaker ? 引导对话的角色(stage) : nullptr;
}

}  // namespace

// A hero's own words win over a table row of the same stage. On null the page has no lines, so it
// goes straight to its ending and closes.
const 对话文档* 查找对话文档(std::string_view 对话人物, int 对话序号) {
  if (const 角色定义* hero = introduced_hero(对话人物, 对话序号)) return &asset<对话文档>(hero->引导对话);
  if (const Stage* row = find_stage(对话人物, 对话序号)) return &asset<对话文档>(row->script);
  log_warning("missing reference: \"{}\" has nothing to say at stage {}", 对话人物, 对话序号);
  return nullptr;
}

void 执行对话结局(对话页面& 页, std::string_view 对话人物, int 对话序号) {
  if (const 角色定义* hero = introduced_hero(对话人物, 对话序号)) return 角色引导完成(*hero);
  // A missing row is passed over silently here, as 查找对话文档 has warned of it already.
  if (const Stage* row = find_stage(对话人物, 对话序号); row && row->at_end) row->at_end(页);
}

// Lists table rows as they stand: 商人_2次赊账 comes twice, and a row for any stage gives -1, which
// find_stage matches to that same row. Heroes without guide words are left out.
std::vector<std::pair<std::string_view, int>> 全部对话() {
  std::vector<std::pair<std::string_view, int>> pairs;
  for (const Stage& row : kStages) pairs.emplace_back(row.speaker, row.stage);
  for (const 角色定义* hero : all_assets<角色定义>()) {
    if (!hero->引导对话.empty()) pairs.emplace_back(kGuideSpeaker, hero->引导对话序号);
  }
  return pairs;
}

}  // namespace ink
