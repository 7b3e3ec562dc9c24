/*
 * Pastes the enchantment of a touched pickup onto a socket of a carried skill, or raises the one
 * already there. The page lists the skills; clicking one builds its three sockets beside it, and a
 * second click on a socket, or the confirm key, asks before anything changes. Keys and pointer go
 * through the same selection steps, so the column, the row and the recorded button stay in
 * agreement. Bags hold the enchantments, while their levels lie in parallel lists on the hero, so
 * a socket needs both its bag and its index.
 */
#include "game/pages/skills/enchantment_page.h"

#include <array>

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/assets/assets.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pages/page_router.h"
#include "game/pages/skills/skill_slots.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/sound/sound_controller.h"
#include "game/world/pickups.h"

namespace ink {
namespace {

constexpr int kSockets = 3;
constexpr int kHighestLevel = 5;

std::string enchantment_text(const 附魔& enchantment) {
  const std::string key = "技能附魔_" + enchantment.附魔名称;
  return fmt::format("<color=#FFD700>{}</color>: {}", translate(key), translate(key + "_描述"));
}

/// A skill brought by a hero of its own may have no terms yet: it then shows its own name and description.
std::string skill_text(const 技能& skill) {
  return fmt::format("<color=#FFD700>{}</color>: {}", 技能名称文字(skill), 技能描述文字(skill));
}

std::string level_text(int level) { return fmt::format("LV.{}", level); }

// A slot past the end of the bag reads as empty, the same as one holding null.
技能* carried(int slot) {
  const std::vector<技能*>& skills = 背包::技包_当前携带().物品列表;
  return slot >= 0 && slot < std::ssize(skills) ? skills[slot] : nullptr;
}

bool carries_any_skill() {
  return std::ranges::any_of(std::array{0, 1, 2}, [](int slot) { return carried(slot) != nullptr; });
}

/// The levels of a carried slot's sockets, parallel to its bag.
std::vector<int>* levels_of(角色_技能& skills, int slot) {
  // The hero's own lists are handed out, not copies, so that an upgrade can write through them. A
  // slot outside the range, such as the -1 of an unknown bag, gives null.
  const std::array lists{&skills.附魔背包0等级, &skills.附魔背包1等级, &skills.附魔背包2等级};
  return slot >= 0 && slot < kSkillSlots ? lists[slot] : nullptr;
}

附魔* socket(const 附魔背包& bag, int index) {
  return index >= 0 && index < bag.size() ? bag.物品列表[index] : nullptr;
}

int row_of(const std::vector<Handle<Object>>& column, const Object* entry) {
  const auto place = std::ranges::find(column, entry, &Handle<Object>::get);
  return place == column.end() ? Page::kNothingSelected : static_cast<int>(place - column.begin());
}

// Looked up at each use: once the page is no longer shown this gives null, which callers must
// allow for.
Handle<附魔页面> page() {
  const Handle<Object> shown = UI界面::查找显示中页面(name_of(页面::附魔页面));
  return shown ? shown->get<附魔页面>() : nullptr;
}

/// Every enchantment that a pickup can hold, and the carried skills that it can go on.
const PickedPictures kEnchanted(页面::附魔页面, [] {
  std::vector<const Texture*> textures;
  for (const 附魔* enchantment : 背包::附魔全部背包()) {
    if (enchantment && enchantment->附魔图片) textures.push_back(enchantment->附魔图片.texture());
  }
  for (const 技能* skill : 背包::技包_当前携带()) {
    if (skill && skill->技能图片) textures.push_back(skill->技能图片.texture());
  }
  return textures;
});

}  // namespace

COMPONENT_OF(附魔页面, Page, 当前附魔显示, 当前附魔描述, 附魔技能列表, 附魔页面_技能槽位, 附魔列表, 附魔页面_附魔槽位,
             选中附魔框, 附魔页面_选择, 选择按键文字, 技能描述, 点击关闭附魔页面, 重置附魔列表);
COMPONENT(附魔页面_技能槽位, 技能显示, 附魔显示0, 附魔显示1, 附魔显示2, 附魔0等级, 附魔1等级, 附魔2等级, 槽位有技能时,
          槽位为空时, 槽位序号, 点击技能槽位);
COMPONENT(附魔页面_附魔槽位, 附魔显示, 附魔描述, 附魔等级, 槽位有附魔时, 槽位为空时, 点击选择, 点击附魔);

// The page.

void 附魔页面::on_show() {
  // Taken once on opening; the sockets built later are given this same enchantment.
  当前附魔 = 角色状态::当前触碰附魔;
  按键技能列表.clear();
  附魔技能列表->destroy_children();
  重置附魔列表();

  当前附魔显示->picture = 当前附魔 ? 当前附魔->附魔图片 : Picture();
  当前附魔描述->set_text(当前附魔 ? enchantment_text(*当前附魔) : translate("无"));

  for (int slot = 0; slot < kSkillSlots; ++slot) {
    Object& entry = *spawn(附魔页面_技能槽位, {.parent = 附魔技能列表});
    auto& skill_slot = *entry.get<ink::附魔页面_技能槽位>();
    skill_slot.当前技能 = carried(slot);
    skill_slot.技能序号 = slot;
    skill_slot.刷新显示();
    按键技能列表.emplace_back(&entry);
  }

  按键列表 = 按键技能列表;
  隐藏当前选中();
  移动x轴序号 = 0;
  // No skill row to come back to yet.
  记录移动y轴序号 = kNothingSelected;
  记录点击按键 = nullptr;
  点击按键次数 = 0;
  是否选中技能槽 = false;
  附魔页面_选择->set_active(false);
  // Without a skill there is nowhere to paste the talisman: say so, and the pickup stays where it lies.
  技能描述->set_text(translate(carries_any_skill() ? "选择技能描述" : "附魔页面_未携带技能"));
}

void 附魔页面::on_late_frame() {
  Page::on_late_frame();
  // The frame and the choice below follow from the selection on each frame, so the selecting code
  // need not switch them itself.
  const bool socket_selected = !是否选中技能槽 && 记录点击按键 && 记录点击按键->active();
  if (选中附魔框) {
    选中附魔框->object().set_active(socket_selected);
    if (socket_selected) 选中附魔框->cover(Widget::of(*记录点击按键));
  }
  附魔页面_选择->set_active(socket_selected);
}

void 附魔页面::UI移动选择房间按键() {
  const int x = UI界面点击控制::UI输入移动x, y = UI界面点击控制::UI输入移动y;
  // Across only from a selected row, and the columns do not wrap.
  if (x != 0 && 移动y轴序号 != kNothingSelected) {
    const int column = std::clamp(移动x轴序号 + x, 0, 1);
    if (column == 0 && 移动x轴序号 == 1) 回到技能列(记录移动y轴序号);
    // There is nothing to enter until a skill has been clicked and its sockets built.
    if (column == 1 && 移动x轴序号 == 0 && !按键附魔列表.empty()) 进入附魔列();
  }
  if (y != 0 && !按键列表.empty()) {
    const int rows = static_cast<int>(按键列表.size());
    // Rows count from the top, so up lowers the row. Among three rows, down from row 2 gives 3 and
    // wraps to 0.
    int row = 移动y轴序号 - y;
    if (row < 0) row = rows - 1;
    if (row >= rows) row = 0;
    移动x轴序号 == 0 ? 选中技能行(row) : 选中附魔行(row);
  }
  音效控制器::播放UI移动();
}

void 附魔页面::选中技能行(int 行) {
  // Its click, as the pointer's would, builds its sockets and frames it.
  if (Object* entry = 按键技能列表[行]) entry->get<ink::附魔页面_技能槽位>()->点击技能槽位();
}

void 附魔页面::选中附魔行(int 行) {
  // Through the same step as a click, so that a click on this socket afterwards confirms it.
  if (Object* entry = 按键附魔列表[行]) 刷新附魔槽位(*entry);
}

void 附魔页面::回到技能列(int 行) {
  移动x轴序号 = 0;
  按键列表 = 按键技能列表;
  移动y轴序号 = 行;
  记录按键 = 行 >= 0 && 行 < std::ssize(按键技能列表) ? 按键技能列表[行]->get<Button>() : nullptr;
  // A click on a socket starts again from a first click.
  记录点击按键 = nullptr;
  // Confirming now clicks the skill again and no longer reaches a socket.
  是否选中技能槽 = true;
}

void 附魔页面::进入附魔列() {
  // The first socket is only selected here; with the count at 0, one click on it confirms.
  点击按键次数 = 0;
  刷新附魔槽位(*按键附魔列表.front());
}

void 附魔页面::点击确认按键() {
  if (!记录按键) return 提示选择();
  // Which column was selected last decides what confirming does: a skill is clicked again, a
  // socket is pasted on.
  if (是否选中技能槽) return 记录按键->click();
  if (记录点击按键) 记录点击按键->get<ink::附魔页面_附魔槽位>()->点击附魔();
}

void 附魔页面::点击关闭附魔页面() { UI界面::附魔页面隐藏(); }

void 附魔页面::点击技能槽位(Object& 传入位置, 技能* 传入当前技能) {
  移动x轴序号 = 0;
  按键列表 = 按键技能列表;
  // The row is looked up from the clicked entry, so that the keys carry on from where the pointer
  // was.
  移动y轴序号 = row_of(按键技能列表, &传入位置);
  记录当前选中按键 = 传入位置;
  记录按键 = 传入位置.get<Button>();
  是否选中技能槽 = true;
  记录点击按键 = nullptr;
  技能描述->set_text(传入当前技能 ? skill_text(*传入当前技能) : translate("选择技能描述"));
}

void 附魔页面::刷新附魔列表(附魔背包& 传入附魔背包, 技能* 传入当前技能, int 附魔0等级, int 附魔1等级, int 附魔2等级) {
  const std::array levels{附魔0等级, 附魔1等级, 附魔2等级};
  // Three sockets are built even if the bag holds fewer; those beyond its end show as empty.
  // Entries are appended, so the list must have been reset before.
  for (int index = 0; index < kSockets; ++index) {
    Object& entry = *spawn(附魔页面_附魔槽位, {.parent = 附魔列表});
    auto& slot = *entry.get<ink::附魔页面_附魔槽位>();
    slot.当前附魔 = socket(传入附魔背包, index);
    // The bag's address later tells the socket which skill slot it belongs to.
    slot.当前附魔背包 = &传入附魔背包;
    slot.序号 = index;
    slot.传入选中附魔 = 当前附魔;
    slot.传入技能 = 传入当前技能;
    slot.传入附魔等级 = levels[index];
    slot.刷新显示();
    按键附魔列表.emplace_back(&entry);
  }
}

void 附魔页面::重置附魔列表() {
  按键附魔列表.clear();
  附魔列表->destroy_children();
  // The selected socket is being destroyed; forgetting it also hides the frame.
  记录点击按键 = nullptr;
}

void 附魔页面::点击附魔槽位(Object& 传入点击物体) {
  if (&传入点击物体 == 记录点击按键.get()) {
    // The selecting click left the count at 0, so the next click on the same socket makes it 1 and
    // confirms. A click on another socket starts over.
    if (++点击按键次数 > 0) 点击确认按键();
    return;
  }
  点击按键次数 = 0;
  刷新附魔槽位(传入点击物体);
}

void 附魔页面::刷新附魔槽位(Object& 传入附魔槽位) {
  // The skill row is that of the framed skill, whether the keys or the pointer came here.
  if (移动x轴序号 == 0) 记录移动y轴序号 = row_of(按键技能列表, 记录当前选中按键.get());
  移动x轴序号 = 1;
  按键列表 = 按键附魔列表;
  移动y轴序号 = row_of(按键附魔列表, &传入附魔槽位);
  记录按键 = 传入附魔槽位.get<Button>();
  记录点击按键 = 传入附魔槽位;
  是否选中技能槽 = false;
  刷新选择按键文本(传入附魔槽位);
}

void 附魔页面::刷新选择按键文本(Object& 传入附魔槽位) {
  const bool same = 传入附魔槽位.get<ink::附魔页面_附魔槽位>()->是否同一附魔();
  选择按键文字->set_text(translate(same ? "升级附魔" : "放置附魔"));
}

// A carried skill.

附魔背包& 附魔页面_技能槽位::当前附魔背包() const { return 背包::技能槽附魔背包(技能序号); }

void 附魔页面_技能槽位::刷新显示() {
  槽位序号->set_text(to_text(技能序号 + 1));
  set_active(槽位有技能时, 当前技能 != nullptr);
  set_active(槽位为空时, 当前技能 == nullptr);
  const std::array icons{附魔显示0, 附魔显示1, 附魔显示2};
  const std::array texts{附魔0等级, 附魔1等级, 附魔2等级};
  const std::array levels{&附魔槽位0等级, &附魔槽位1等级, &附魔槽位2等级};
  技能显示->picture = 当前技能 ? 当前技能->技能图片 : Picture();
  const auto hero = find_hero();
  const std::vector<int>* hero_levels = hero ? levels_of(*hero->角色技能, 技能序号) : nullptr;
  for (int index = 0; index < kSockets; ++index) {
    const 附魔* enchantment = 当前技能 ? socket(当前附魔背包(), index) : nullptr;
    // The level list may be shorter than the bag, or there may be no hero. The level then counts
    // as 0 and no text is shown.
    const bool known = enchantment && hero_levels && index < std::ssize(*hero_levels);
    *levels[index] = known ? (*hero_levels)[index] : 0;
    icons[index]->picture = enchantment ? enchantment->附魔图片 : Picture();
    texts[index]->set_text(known ? level_text(*levels[index]) : "");
  }
}

void 附魔页面_技能槽位::点击技能槽位() {
  const auto shown = page();
  if (!shown) return;
  // Emptied first, or the new sockets would join those of the skill clicked before.
  shown->重置附魔列表();
  shown->刷新附魔列表(当前附魔背包(), 当前技能, 附魔槽位0等级, 附魔槽位1等级, 附魔槽位2等级);
  shown->点击技能槽位(object(), 当前技能);
}

// A socket.

void 附魔页面_附魔槽位::刷新显示() {
  set_active(槽位有附魔时, 当前附魔 != nullptr);
  set_active(槽位为空时, 当前附魔 == nullptr);
  附魔显示->picture = 当前附魔 ? 当前附魔->附魔图片 : Picture();
  附魔描述->set_text(当前附魔 ? enchantment_text(*当前附魔) : translate("附魔页面_空符位"));
  附魔等级->set_text(当前附魔 ? level_text(传入附魔等级) : "");
}

// Compared by name, not by pointer; an empty socket or a missing pickup never matches.
bool 附魔页面_附魔槽位::是否同一附魔() const {
  return 当前附魔 && 传入选中附魔 && 当前附魔->附魔名称 == 传入选中附魔->附魔名称;
}

// Found by address: the bag must be the very object that 背包 returns for a slot, as a copy would
// match none and give -1.
int 附魔页面_附魔槽位::技能槽序号() const {
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    if (当前附魔背包 == &背包::技能槽附魔背包(slot)) return slot;
  }
  return -1;
}

void 附魔页面_附魔槽位::点击选择() {
  if (const auto shown = page()) shown->点击附魔槽位(object());
}

// Points into the hero's list, so use it at once and do not keep it. Null means no hero, no
// matching slot, or no level kept at this index.
int* 附魔页面_附魔槽位::槽位等级() const {
  const auto hero = find_hero();
  std::vector<int>* levels = hero ? levels_of(*hero->角色技能, 技能槽序号()) : nullptr;
  return levels && 序号 >= 0 && 序号 < std::ssize(*levels) ? &(*levels)[序号] : nullptr;
}

void 附魔页面_附魔槽位::点击附魔() {
  const auto shown = page();
  // Nothing to paste when the pickup was gone by the time the page opened.
  if (!shown || !传入选中附魔) return;
  if (!传入技能) return UI界面::UI提示(translate("UI提示_技能槽为空"));
  const std::string pasted = translate("技能附魔_" + 传入选中附魔->附魔名称);
  // A different enchantment replaces or fills the socket; the same one raises its level instead.
  if (!是否同一附魔()) {
    const std::string asked =
        当前附魔
            ? fmt::format(fmt::runtime(translate("附魔_询问替换")), pasted, translate("技能附魔_" + 当前附魔->附魔名称))
            : fmt::format(fmt::runtime(translate("附魔_询问放置")), pasted, 技能名称文字(*传入技能), 序号 + 1);
    return UI界面::确认操作页面显示(asked, translate(当前附魔 ? "附魔页面_替换" : "放置附魔"),
                                    若仍在则调用(*this, &附魔页面_附魔槽位::放置附魔));
  }
  const int* level = 槽位等级();
  if (!level) return;
  if (*level >= kHighestLevel) return UI界面::UI提示(translate("UI提示_当前附魔已满级"));
  // Asks with the level it would reach: at level 2 the question names 3, and level 5 is refused
  // above.
  UI界面::确认操作页面显示(fmt::format(fmt::runtime(translate("附魔_询问升级")), pasted, *level + 1),
                           translate("升级附魔"), 若仍在则调用(*this, &附魔页面_附魔槽位::升级附魔));
}

void 附魔页面_附魔槽位::升级附魔() {
  // Looked up and checked again, since the hero or the level may have changed while the question
  // was open.
  int* level = 槽位等级();
  if (!level || *level >= kHighestLevel) return;
  ++*level;
  // With true the bag is left alone, as the level is already raised; the call closes the page and
  // uses up the pickup.
  确认放置附魔(true);
  存储控制器::保存角色技能附魔();
}

void 附魔页面_附魔槽位::确认放置附魔(bool 是否升级附魔) {
  const auto hero = find_hero();
  // The bag is written only for a new enchantment, and only at an index it already has. The hero
  // and the status display are then refreshed from it.
  if (!是否升级附魔 && 当前附魔背包 && 序号 < 当前附魔背包->size()) {
    当前附魔背包->物品列表[序号] = 传入选中附魔;
    if (hero) hero->刷新附魔();
    if (const auto hud = find_status_hud(); hud && hero) hud->刷新附魔点(hero->技能序号);
  }
  // It may close this very socket's page: what follows uses nothing of the page.
  if (const auto shown = page()) shown->点击关闭附魔页面();
  if (!hero) return;
  if (角色_选择* touch = hero->角色选择) {
    // What the hero touches by now may be something else, so only an enchantment pickup is
    // destroyed.
    Object* pickup = touch->角色触碰物体;
    if (pickup && pickup->get<物品_附魔>()) {
      pickup->destroy();
      // Cleared so that nothing follows the pointer to the destroyed pickup.
      touch->角色触碰物体 = nullptr;
    }
  }
  对象池::获得(池::获得重要物品特效, hero->position());
  音效控制器::播放获得物品音效();
}

}  // namespace ink
