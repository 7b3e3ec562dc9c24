/*
 * Turns the values that the hero pushes into widths, fills, pips and icons. A new hero or maximum
 * goes through `刷新角色状态最大值`, which resizes the HP bar, spawns the potions anew and moves them to
 * the bar's end. The last HP and potion count are remembered, so that a new maximum can redraw
 * them without asking the hero.
 */
#include "game/pages/hud/status_hud.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/names.h"
#include "game/pages/hud/hud_seal.h"
#include "game/run/hero_state.h"
#include "game/settings.h"
#include "game/skills/hero_skills.h"

namespace ink {
namespace {

constexpr float kPixelsPerHp = 3;
constexpr float kPixelsPerShieldPoint = 2;
constexpr float kLongestBar = 1200, kLongestMobileBar = 900;
/// What the fill and its background are longer than the HP alone would make them.
constexpr float kFillExtra = 41, kBackgroundExtra = 58;
constexpr Color kSpentPotion{0.5f, 0.5f, 0.5f, 1};
constexpr Color kHidden{0, 0, 0, 0};
constexpr float kShortestSummonCooldown = 1;

// A whole that is 0 or less gives an empty fill rather than a division by zero.
float fraction(float part, float whole) { return whole > 0 ? part / whole : 0; }

/// The HUD's small sheet of the playing hero's own seals, if its definition has one.
std::string_view own_seals() {
  // The view points into the definition's own string. An empty one makes `hud_seal` go straight to
  // the shared sheet.
  const 角色定义* hero = 找角色定义(角色状态::当前角色);
  return hero ? std::string_view(hero->印章图集) : std::string_view();
}

/// The skill's seal from the HUD's small sheets, or nothing without one.
void show_icon(Image& icon, std::string_view sheet, const 技能* skill) {
  icon.color = skill ? kWhite : kHidden;
  if (skill) icon.picture = hud_seal(own_seals(), sheet, skill->技能图片);
}

// A count of 0 or less hides them all, and one past the end shows them all.
void show_first(const std::vector<Handle<Object>>& objects, int count) {
  for (int i = 0; i < std::ssize(objects); ++i) set_active(objects[i], i < count);
}

void show_all(const std::vector<Handle<Object>>& objects, bool shown) {
  for (Object* each : objects) set_active(each, shown);
}

}  // namespace

COMPONENT(角色状态显示, 角色头像, 角色当前生命值, 生命值文本, 角色当前生命值位置, 角色生命值底位置, 角色白盾位置,
          角色当前能量, 当前能量列表, 血瓶列表, 血瓶位置, 血瓶预制体, 技能1显示, 技能2显示, 技能1冷却显示,
          技能2冷却显示, 技能序号0显示, 技能序号1显示, 技能序号2显示, 当前技能附魔列表, 技能消耗列表, 技能冷却显示,
          骑宠图标显示, 骑宠图标冷却显示, 骑宠能量消耗显示, 骑宠能量消耗列表, 默认骑宠图标, 印章图集, 技能1栏, 技能2栏,
          技能栏, 骑宠栏, 骑宠图标冷却时间, 骑宠图标冷却当前时间);

void 角色状态显示::on_frame() {
  技能1冷却显示->fill = fraction(技能1冷却当前时间, 技能1冷却时间);
  技能2冷却显示->fill = fraction(技能2冷却当前时间, 技能2冷却时间);
  if (技能冷却显示) 技能冷却显示->fill = fraction(技能冷却当前时间, 技能冷却时间);
  骑宠图标冷却显示->fill = fraction(骑宠图标冷却当前时间, 骑宠图标冷却时间);
  // Lowered after its fill is set, so the first frame shows the value that it started from.
  骑宠图标冷却当前时间 = std::max(骑宠图标冷却当前时间 - frame_time(), 0.0f);
}

void 角色状态显示::切换人物(Picture 头像, int 生命值, float 能量条, float 最大能量条, int 血瓶数量, float 白盾) {
  角色头像->picture = 头像;
  刷新角色状态最大值(生命值, 能量条, 最大能量条, 血瓶数量);
  // Comes last, as the shield's limit is read from the HP background, which the line above
  // resizes.
  刷新角色白盾(白盾);
}

void 角色状态显示::刷新角色状态最大值(int 最大生命值, float 能量条, float 最大能量条, int 最大血瓶) {
  刷新生命值显示(最大生命值);
  改变血瓶数量(最大血瓶);
  // Must follow the HP bar's resize, whose new width it reads.
  刷新血瓶位置();
  刷新角色当前能量状态显示(能量条, 最大能量条);
}

void 角色状态显示::刷新生命值显示(int 生命值) {
  const float longest = settings().是否手游 ? kLongestMobileBar : kLongestBar;
  // 100 HP make 300 pixels, so a fill of 341 and a background of 358. From 400 HP up, or 300 on
  // mobile, the length stays the same and only the fill tells the share.
  const float width = std::min(static_cast<float>(生命值) * kPixelsPerHp, longest);
  角色当前生命值位置->set_width(width + kFillExtra);
  角色生命值底位置->set_width(width + kBackgroundExtra);
  刷新角色当前生命值状态显示(记录生命值, 生命值);
}

// She may hold more than the maximum for a room's first frames, until her blessings have added theirs to it: the HUD
// keeps what she holds for when the maximum grows, and shows no more than the maximum that it shows.
void 角色状态显示::刷新角色当前生命值状态显示(float 当前生命值, int 最大生命值) {
  记录生命值 = 当前生命值;
  // With 130 held of 100, the bar is full and reads "100 / 100"; once the maximum is 150, the kept
  // 130 gives "130 / 150".
  const float shown = std::min(当前生命值, static_cast<float>(最大生命值));
  角色当前生命值->fill = fraction(shown, static_cast<float>(最大生命值));
  // Rounded up, so that a living hero never reads 0.
  生命值文本->set_text(fmt::format("{} / {}", std::max(to_int(std::ceil(shown)), 0), 最大生命值));
}

void 角色状态显示::刷新角色白盾(float 白盾) {
  // The background less 17, which is the HP fill's width: at 358 the limit is 341, so a shield of
  // 200 points, 400 pixels by itself, stops there.
  const float longest = 角色生命值底位置->width() - (kBackgroundExtra - kFillExtra);
  角色白盾位置->set_width(std::min(白盾 * kPixelsPerShieldPoint, longest));
}

void 角色状态显示::改变血瓶数量(int 数量) {
  记录血瓶预制体.clear();
  血瓶列表->destroy_children();
  for (int i = 0; i < 数量; ++i) 记录血瓶预制体.push_back(spawn(血瓶预制体, {.parent = 血瓶列表})->get<Image>());
  // The new icons take the remembered count, so a changed maximum does not refill the potions.
  刷新血瓶剩余瓶数(记录剩余瓶数);
}

void 角色状态显示::刷新血瓶位置() {
  const Widget& bar = *角色生命值底位置;
  // The width leaves out the object's scale: 358 at a scale of 2 puts the potions 716 to the
  // right.
  血瓶位置->set_position(bar.position() + Vec2{bar.width() * bar.object().scale().x, 0});
}

void 角色状态显示::刷新血瓶剩余瓶数(int 剩余瓶数) {
  // Kept even when it exceeds the icons, so that it is right once more of them are spawned.
  记录剩余瓶数 = 剩余瓶数;
  for (int i = 0; i < std::ssize(记录血瓶预制体); ++i) 记录血瓶预制体[i]->color = i < 剩余瓶数 ? kWhite : kSpentPotion;
}

void 角色状态显示::刷新角色当前能量状态显示(float 能量条, float 最大能量条) {
  角色当前能量->fill = fraction(能量条, 最大能量条);
}

void 角色状态显示::刷新角色当前能量显示(int 能量) {
  if (能量 > std::ssize(当前能量列表)) log_warning("the HUD has too few pips for {} energy", 能量);
  show_first(当前能量列表, 能量);
}

void 角色状态显示::刷新角色技能显示(技能* 技能1, 技能* 技能2) {
  show_icon(*技能1显示, 印章图集, 技能1);
  show_icon(*技能2显示, 印章图集, 技能2);
  show_all(技能1栏, 技能1 != nullptr);
  show_all(技能2栏, 技能2 != nullptr);
  if (角色_技能* 角色技能 = find_tagged<角色_技能>(标签::角色)) 角色技能->刷新角色技能冷却时间(技能1, 技能2);
}

void 角色状态显示::刷新角色切换技能显示(int 技能序号, const 技能* 当前技能, const 技能* 下个技能,
                                        const 技能* 下下个技能) {
  刷新附魔点(技能序号);
  show_icon(*技能序号0显示, 印章图集, 当前技能);
  show_icon(*技能序号1显示, 印章图集, 下个技能);
  show_icon(*技能序号2显示, 印章图集, 下下个技能);
  show_all(技能栏, 当前技能 || 下个技能 || 下下个技能);
}

void 角色状态显示::刷新附魔点(int 技能序号) {
  // An index outside the slots, such as -1, keeps the last slot and only redraws its dots.
  if (技能序号 >= 0 && 技能序号 < kSkillSlots) 当前附魔序号 = 技能序号;
  const 附魔背包& sockets = 背包::技能槽附魔背包(当前附魔序号);
  if (sockets.size() > std::ssize(当前技能附魔列表)) log_warning("the HUD has too few dots for {}", sockets.name());
  for (int i = 0; i < std::ssize(当前技能附魔列表); ++i) {
    // Each dot stands for the socket of its own place: with 0 and 2 filled, dot 1 stays dark. The
    // size is tested first, so a short bag is not read past its end.
    set_active(当前技能附魔列表[i], i < sockets.size() && sockets.物品列表[i]);
  }
}

void 角色状态显示::刷新技能消耗显示(int 消耗) { show_first(技能消耗列表, 消耗); }

void 角色状态显示::刷新角色骑宠显示(const 技能* 召唤符) {
  // The charm's seal is sought on the shared sheet alone, not on the hero's own.
  骑宠图标显示->picture = 召唤符 ? hud_seal(印章图集, 召唤符->技能图片) : 默认骑宠图标;
  骑宠能量消耗显示->set_text(召唤符 ? to_text(召唤符->技能消耗能量) : "");
  show_first(骑宠能量消耗列表, 召唤符 ? 召唤符->技能消耗能量 : 0);
  show_all(骑宠栏, 召唤符 != nullptr);
  if (召唤符) 骑宠图标冷却时间 = static_cast<float>(召唤符->技能冷却时间);
}

void 角色状态显示::刷新骑宠图标冷却当前时间(float 缩减百分比) {
  // The cut is in percent: 30 cut by 20 starts at 24, with the icon's fill at 0.8. A cut of 100 or
  // more still leaves the shortest cooldown.
  骑宠图标冷却当前时间 = std::max(骑宠图标冷却时间 * (1 - 0.01f * 缩减百分比), kShortestSummonCooldown);
  log_debug("骑宠图标冷却当前时间{}", to_text(骑宠图标冷却当前时间));
}

}  // namespace ink
