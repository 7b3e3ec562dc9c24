#include "game/pages/key_hints.h"

#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/ui/text.h"
#include "game/pages/hud/run_hud.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/settings.h"

namespace ink {
namespace {

constexpr float kDimmedHint = 0.45f;
constexpr double kBlinkPeriod = 1.2;
/// After a confirm with nothing selected, the arrows swell and settle again in this many real seconds.
constexpr double kPulseTime = 0.45;
constexpr float kPulseSwell = 0.35f;

struct KeyNames {
  std::string_view keyboard, xbox, playstation;
};

/// For a text that was noted before the PlayStation pad was plugged in.
std::string_view on_playstation(std::string_view text) {
  constexpr std::pair<std::string_view, std::string_view> kShoulders[] = {
      {"LB", "L1"}, {"RB", "R1"}, {"LT", "L2"}, {"RT", "R2"}};
  for (const auto& [xbox, playstation] : kShoulders) {
    if (text == xbox) return playstation;
  }
  return text;
}

KeyNames bound_names(常规功能::KeyTexts 常规功能::*key) {
  const 常规功能* hud = find_hud();
  if (!hud) return {};
  const auto& [keyboard, gamepad] = hud->*key;
  const bool noted_early = key == &常规功能::交互 || key == &常规功能::键位购买 || key == &常规功能::键位赊账;
  return {keyboard, gamepad, noted_early ? on_playstation(gamepad) : gamepad};
}

KeyNames names_of(提示按键 key) {
  switch (key) {
    case 提示按键::移动: return {"↑↓", "↑↓", "↑↓"};
    case 提示按键::左右移动: return {"←→", "←→", "←→"};
    case 提示按键::四向移动: return {"↑↓←→", "↑↓←→", "↑↓←→"};
    case 提示按键::确认: return {"Enter", "A", "X"};
    case 提示按键::空格: return {"[ ]", "A", "X"};
    case 提示按键::退出键: return {"Esc", "B", "O"};
    case 提示按键::Q键: return {"Q", "LB", "L1"};
    case 提示按键::E键: return {"E", "RB", "R1"};
    case 提示按键::G键: return {"G", "LT", "L2"};
    case 提示按键::H键: return {"H", "RT", "R2"};
    case 提示按键::J键: return {"J", "X", "口"};
    case 提示按键::Tab键: return {"Tab", "键位_Select", "键位_Select_PS"};
    case 提示按键::暂停键: return {"Esc", "键位_Start", "键位_Start_PS"};
    case 提示按键::R键: return bound_names(&常规功能::交互);
    case 提示按键::角色召唤神兽按键: return bound_names(&常规功能::键位召唤神兽);
    case 提示按键::角色技能按键: return bound_names(&常规功能::键位技能);
    case 提示按键::使用血瓶按键: return bound_names(&常规功能::键位使用血瓶);
    case 提示按键::购买按键: return bound_names(&常规功能::键位购买);
    case 提示按键::固定技能1按键: return bound_names(&常规功能::键位固定技能1);
    case 提示按键::固定技能2按键: return bound_names(&常规功能::键位固定技能2);
    case 提示按键::赊账按键: return bound_names(&常规功能::键位赊账);
  }
  return {};
}

/// On that page, or on a panel inside it.
bool has_selection(const Object& object) {
  if (const Page* page = object.get<Page>(); page && page->记录当前选中按键) return true;
  return std::ranges::any_of(object.child_span(),
                             [](const Object* child) { return child->active() && has_selection(*child); });
}

/// What the keys move on: the page's open inner panel, where that is a page of its own, or the page itself. A page
/// whose tabs are panels keeps its tab selected, which says nothing about the entries of the panel.
const Object& keyed_panel(const Object& page) {
  const std::string& inner = UI界面点击控制::记录打开子页面;
  if (inner.empty()) return page;
  const Handle<Object> panel = page.descendant(inner);
  return panel && panel->active() && panel->get<Page>() ? *panel : page;
}

/// When the page, or a panel inside it, last asked for a selection.
double latest_prompt(const Object& object) {
  double latest = -1;
  if (const Page* page = object.get<Page>()) latest = page->提示选择时间();
  for (const Object* child : object.child_span()) {
    if (child->active()) latest = std::max(latest, latest_prompt(*child));
  }
  return latest;
}

/// The arrows that move the selection of the page that the hints stand on, as its entries are laid out: a grid's
/// selection moves four ways and a row's across, where a column's moves up and down.
提示按键 arrows_of(const Object& hints, 提示按键 key, const KeyHintList& list) {
  const Page* page = key == 提示按键::移动 ? hints.get_in_parents<Page>() : nullptr;
  if (!page) return key;
  const 提示按键 arrows = page->排列 == 排列方式::网格   ? 提示按键::四向移动
                          : page->排列 == 排列方式::横向 ? 提示按键::左右移动
                                                         : key;
  const bool named =
      std::ranges::any_of(list.items, [arrows](const KeyHintList::Hint& item) { return item.key == arrows; });
  return named ? key : arrows;
}

}  // namespace

ENUM(提示按键, 移动, 左右移动, 四向移动, 确认, 空格, 退出键, Q键, E键, G键, H键, J键, Tab键, 暂停键, R键,
     角色召唤神兽按键, 角色技能按键, 使用血瓶按键, 购买按键, 固定技能1按键, 固定技能2按键, 赊账按键);

void read_field(const Node& node, KeyHintList& list, const ReadContext&) {
  list.items.clear();
  for (const Node& entry : node.entries()) {
    list.items.push_back({read_as<提示按键>(Node::made(Node::Kind::scalar, entry, entry.key())), entry.text()});
  }
}

COMPONENT(PC按键提示文字, 按键, 提示文本);
COMPONENT(KeyHints, hints);

std::string 按键名称(提示按键 按键) {
  const KeyNames names = names_of(按键);
  const std::string_view name = !UI界面::是否使用手柄操作 ? names.keyboard
                                : UI界面::是否是PS手柄    ? names.playstation
                                                          : names.xbox;
  // The buttons that bear no letter are called by a term, in the player's language.
  return has_term(name) ? translate(name) : std::string(name);
}

void PC按键提示文字::on_create() {
  if (settings().是否手游) object().set_active(false);
}

void PC按键提示文字::on_late_frame() { 提示文本->set_text(按键名称(按键)); }

void KeyHints::on_create() {
  object().set_sibling_index(object().parent()->child_count() - 1);
  show(hints);
}

void KeyHints::on_late_frame() {
  const Object* top = UI界面::查找显示中页面(UI界面::打开UI页面);
  const bool covered = top && top->parent() == UI界面::UI界面静态实例->页面层 && !object().is_inside(*top);
  const bool wanted = !covered && !settings().是否手游 && object().child_count() > 0;
  get<Tint>()->color.a = wanted ? 1 : 0;
  if (!wanted) return;
  for (Object* hint : object().child_span()) hint->get<Tint>()->color.a = 1;
  stress_the_next_key();
  for (const 提示按键 key : dimmed_) {
    if (Tint* tint = tint_of_hint(key)) tint->color.a = kDimmedHint;
  }
}

void KeyHints::dim(提示按键 key, bool dimmed) {
  std::erase(dimmed_, key);
  if (dimmed) dimmed_.push_back(key);
}

Tint* KeyHints::tint_of_hint(提示按键 key) {
  for (Object* hint : object().child_span()) {
    if (hint->get_in_children<PC按键提示文字>()->按键 == key) return hint->get<Tint>();
  }
  return nullptr;
}

void KeyHints::stress_the_next_key() {
  // A page laid out in a row or a grid names the other arrows that move its selection.
  Tint* select = nullptr;
  for (const 提示按键 key : {提示按键::移动, 提示按键::左右移动, 提示按键::四向移动}) {
    if (!select) select = tint_of_hint(key);
  }
  Tint* confirm = tint_of_hint(提示按键::确认);
  const Page* page = object().get_in_parents<Page>();
  if (!select || !page) return;

  const bool waiting = !has_selection(keyed_panel(page->object()));
  const auto turns = static_cast<float>(std::fmod(real_time(), kBlinkPeriod) / kBlinkPeriod);
  select->color.a = waiting ? 0.85f + 0.15f * direction_of(turns * 360).x : 1;
  if (confirm) confirm->color.a = waiting ? kDimmedHint : 1;

  const double since = real_time() - latest_prompt(page->object());
  const bool pulsing = waiting && since >= 0 && since < kPulseTime;
  const auto swell = pulsing ? kPulseSwell * direction_of(static_cast<float>(since / kPulseTime) * 180).y : 0;
  if (pulsing) select->color.a = 1;
  select->object().set_local_scale(Vec2(1 + swell));
}

void KeyHints::show(const KeyHintList& list) {
  object().destroy_children();
  for (const auto& [key, term] : list.items) {
    Object& hint = *spawn(Template::named("页脚提示"), {.parent = &object()});
    hint.set_name(term);
    hint.child("说明")->get<Text>()->set_term(term);
    hint.get_in_children<PC按键提示文字>()->按键 = arrows_of(object(), key, list);
  }
}

}  // namespace ink
