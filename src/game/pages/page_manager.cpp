#include "game/pages/page_manager.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/platform.h"
#include "engine/input/devices.h"
#include "engine/render/preload.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/blessings/hero_blessings.h"
#include "game/manager.h"
#include "game/names.h"
#include "game/pages/hud/floating_text.h"
#include "game/pages/page.h"
#include "game/pages/page_pictures.h"
#include "game/pages/page_router.h"
#include "game/pool/object_pool.h"
#include "game/pool/timed_return.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/scene_pictures.h"
#include "game/save/save_controller.h"
#include "game/settings.h"
#include "game/store/sdk_manager.h"

namespace ink {
namespace {

/// Low enough that a toast, as it rises and fades, stays below the HUD's top panels.
constexpr Vec2 kToastPosition{0, 240};
/// Between two toasts that show at once.
constexpr float kToastGap = 10;
/// Toasts that show at once stack down from where they rise, but no further than this below it.
constexpr float kDeepestToast = 170;
/// How far a toast's text comes up from below its place as it shows, and rises above it before it has faded (its clip).
constexpr float kToastComesUp = 30, kToastRises = 90;
constexpr float kSceneSwitchDelay = 0.3f;
/// Counts the scene switches begun, so that the end of one does not end the next.
int switches_begun = 0;
/// The last of them whose scene has been loaded.
int switches_loaded = 0;
/// What may be read ahead of a scene in one frame while the cover comes down, and its walk: under 2 ms of a frame.
constexpr std::size_t kReadAheadBytes = 16 << 10;

/// Takes the steps in order, as far as the budget goes each frame, until they are done or the scene is loaded.
Routine read_ahead_of(std::vector<std::function<bool(ReadingBudget&)>> steps, int this_switch) {
  for (size_t step = 0; step < steps.size();) {
    co_await next_frame();
    if (this_switch != switches_begun || switches_loaded == this_switch) co_return;
    ReadingBudget budget{.bytes = kReadAheadBytes};
    while (step < steps.size() && steps[step](budget)) ++step;
  }
}

void rearm_fate_elegy() {
  角色_祝福* blessings = find_tagged<角色_祝福>(标签::角色);
  if (blessings && blessings->是否装备羁绊_命运挽歌) blessings->是否触发命运挽歌复活效果 = true;
}

void raise_cover(Object& cover) {
  // It starts afresh even if it was still lifting.
  cover.set_active(false);
  cover.set_active(true);
  // Nothing stands behind the home page, so there the cover must not fade in.
  if (scene_name() == 场景::首页) cover.get<Animator>()->enter("遮住");
}

}  // namespace

/// The toast's label.
class UI提示 : public Component {
 public:
  Handle<Text> 提示文本;
  /// Where the toasts that show with it rise from.
  Vec2 提示起点{};

  float height() const { return Widget::of(提示文本->object()).height(); }

 private:
  void on_enable() override { 提示文本->set_text(UI界面::记录提示文本); }
};
COMPONENT(UI提示, 提示文本);

namespace {

/// Just below the lowest of the toasts that still show from the same place, so that none hides another: they all
/// rise alike, and an older one has risen further.
Vec2 stacked_place(const UI提示& toast, Object& manager) {
  const Vec2 origin = toast.提示起点;
  std::optional<float> lowest_edge;
  for (Object* other : manager.child_span()) {
    const UI提示* shown = other->active() ? other->get<UI提示>() : nullptr;
    if (!shown || shown == &toast || shown->提示起点 != origin) continue;
    const float edge = Widget::of(*other).anchored_position().y - shown->height() / 2;
    lowest_edge = std::min(edge, lowest_edge.value_or(edge));
  }
  if (!lowest_edge) return origin;
  return {origin.x, std::max(*lowest_edge - kToastGap - toast.height() / 2, origin.y - kDeepestToast)};
}

const Page* toast_page() {
  // A page hidden this frame stays on the stack until the next: the toast goes by the top one that still shows, as
  // when a question's answer does what draws it.
  const Object* top = nullptr;
  for (auto name = UI界面::打开UI页面列表.rbegin(); name != UI界面::打开UI页面列表.rend() && !top; ++name)
    top = UI界面::查找显示中页面(*name);
  return top ? top->get<Page>() : nullptr;
}

const Widget* toast_place() {
  const Page* page = toast_page();
  return page ? page->提示位置.get() : nullptr;
}

Vec2 toast_origin() {
  const Widget* place = toast_place();
  return place ? place->world_rect().center() : kToastPosition;
}

/// Where the page's place has room for one toast only, this one sends away the others that rise from there.
void make_room_for(const UI提示& newest, Object& manager) {
  const Page* page = toast_page();
  if (!page || !page->是否只容一条提示) return;
  std::vector<对象返回对象池*> older;
  for (Object* other : manager.child_span()) {
    const UI提示* shown = other->active() ? other->get<UI提示>() : nullptr;
    if (shown && shown != &newest && shown->提示起点 == newest.提示起点) older.push_back(other->get<对象返回对象池>());
  }
  for (对象返回对象池* toast : older) toast->返回对象池();
}

}  // namespace

/// The cover between scenes, whose animation switches it off. It lifts once the scene's pictures are in, so that no
/// frame of the scene waits for them; but it never stays for longer than a few seconds.
class LoadingCover : public Component {
 public:
  void switch_off() { object().set_active(false); }

  void lift_when_ready() {
    lifting_ = true;
    held_ = 0;
    lift_if_ready();
  }

 private:
  static constexpr int kLongestHold = 3 * 60;

  void on_enable() override { lifting_ = false; }
  void on_frame() override {
    ++held_;
    lift_if_ready();
  }
  void lift_if_ready() {
    if (!lifting_ || (场景图片仍在解码() && held_ < kLongestHold)) return;
    lifting_ = false;
    get<Animator>()->trigger("淡入");
  }

  bool lifting_ = false;
  /// Frames since it was asked to lift.
  int held_ = 0;
};
COMPONENT(LoadingCover, switch_off);

/// For a prompt or a speech bubble, which would compete with an open page. It needs a Tint.
class HiddenUnderPages : public Component {
 public:
  /// Only under these pages, where what they cover is wanted under others; empty for under every page.
  std::vector<std::string> under;
  /// Under a stand's card too, which is no page on the stack but lies over the upper half of the room.
  bool under_stand_cards = false;
  /// Under the taming game's words too, which lie along the foot of the screen while she breaks a beast in.
  bool under_taming = false;

 private:
  void on_late_frame() override {
    const bool covered =
        under.empty() ? !UI界面::打开UI页面.empty() : std::ranges::any_of(under, [](const std::string& page) {
          return std::ranges::find(UI界面::打开UI页面列表, page) != UI界面::打开UI页面列表.end();
        });
    const bool overlaid =
        (under_stand_cards && UI界面::是否激活商店祝福页面) || (under_taming && UI界面::页面是否显示(页面::驯兽师页面));
    get<Tint>()->color.a = covered || overlaid ? 0 : 1;
  }
};
COMPONENT(HiddenUnderPages, under, under_stand_cards, under_taming);

COMPONENT(UI界面, 打开UI页面列表, 打开UI页面, 是否打开UI界面, 是否在首页, 对话人物, 对话序号, 是否激活商店祝福页面,
          是否在商店页面中祝福, 是否重新刷新商店页面中祝福, 是否重新刷新房间, 记录提示文本, 当前场景名称,
          是否正在切换场景, 是否使用手柄操作, 是否是PS手柄, 命运挽歌冷却时间, 命运挽歌冷却计时器, 常驻层, 页面层,
          功能提示, 功能提示_手游, 功能提示文本, 功能提示文本_手游, 切场页面, 手游确认按键, 无法保存提示);

void UI界面::on_create() {
  if (!become_the_instance(UI界面静态实例, *this)) return;
  记录新获得祝福列表.clear();
  手游确认按键->set_active(false);
  scene_loaded().subscribe(this, &UI界面::on_scene_loaded);
  // Not in the template: the home scene's second manager would bring a second HUD.
  spawn(Template::named("常规功能"), {.parent = 常驻层});
  if (settings().是否taptap版本) GameSDKManager::Instance();
}

void UI界面::on_start() {
  功能提示隐藏();
  首页显示();
  if (settings().是否taptap版本) taptap登录页面显示();
}

void UI界面::on_frame() {
  if (命运挽歌冷却计时器.tick()) rearm_fate_elegy();
  follow_pages_to_come();
  if (!settings().是否手游) 是否是PS手柄 = std::ranges::count(connected_pads(), PadFamily::playstation) > 0;
}

void UI界面::on_scene_loaded(const std::string& scene) {
  if (scene != 场景::首页) return;
  // Elsewhere the new hero lifts the cover, and the home scene has none.
  切场页面淡入();
  // The room ran on behind the cover, and a defeat or a talk that it began has no hero here.
  for (const std::string& name : 打开UI页面列表) {
    if (name == name_of(页面::首页)) continue;
    set_active(查找显示中页面(name), false);
    pop(name);
  }
}

// A toast raised just before a page opens, as what a chest held when she reaches the blessing beside it, would
// otherwise lie over the page's text for the rest of its rise. A page that names no place for them leaves them be:
// a question asked over a page keeps that page's toasts where they are.
void UI界面::gather_toasts() {
  if (!UI界面静态实例 || !toast_place()) return;
  const Vec2 origin = toast_origin();
  std::vector<std::pair<float, ink::UI提示*>> strays;
  for (Object* child : UI界面静态实例->object().child_span()) {
    ink::UI提示* toast = child->active() ? child->get<ink::UI提示>() : nullptr;
    if (!toast || toast->提示起点 == origin) continue;
    // Each stacks below the one before it, so the older lie higher above their own origin.
    strays.emplace_back(toast->提示起点.y - Widget::of(*child).anchored_position().y, toast);
  }
  std::ranges::sort(strays, {}, &std::pair<float, ink::UI提示*>::first);
  for (const auto& [depth, toast] : strays) {
    toast->提示起点 = origin;
    make_room_for(*toast, UI界面静态实例->object());
    Widget::of(toast->object()).set_anchored_position(stacked_place(*toast, UI界面静态实例->object()));
  }
}

void UI界面通用::UI提示(std::string_view 传入翻译好的提示文本) { UI提示(传入翻译好的提示文本, toast_origin()); }

namespace {

/// A toast of that text from the pool, on the manager, not yet placed.
UI提示* take_toast(std::string_view text) {
  UI界面::记录提示文本 = text;
  Object* toast = UI界面::UI界面静态实例 ? 对象池::获得(池::UI提示).get() : nullptr;
  if (!toast) return nullptr;
  toast->set_parent(&UI界面::UI界面静态实例->object(), Keep::local);
  toast->set_local_scale({1, 1});
  return toast->get<UI提示>().get();
}

/// A toast that says again what one still showing from the same place says takes that one's place rather than
/// stacking a copy beneath it, so that a key pressed again and again shows its answer once.
void replace_repeats(const UI提示& newest, Object& manager) {
  std::vector<对象返回对象池*> repeats;
  for (Object* other : manager.child_span()) {
    const UI提示* shown = other->active() ? other->get<UI提示>() : nullptr;
    if (shown && shown != &newest && shown->提示起点 == newest.提示起点 &&
        shown->提示文本->literal == newest.提示文本->literal)
      repeats.push_back(other->get<对象返回对象池>());
  }
  for (对象返回对象池* toast : repeats) toast->返回对象池();
}

void place_toast(UI提示& shown, Vec2 origin) {
  shown.提示起点 = origin;
  replace_repeats(shown, UI界面::UI界面静态实例->object());
  make_room_for(shown, UI界面::UI界面静态实例->object());
  Widget::of(shown.object()).set_anchored_position(stacked_place(shown, UI界面::UI界面静态实例->object()));
}

/// The usual place, unless a toast that rises from there, or stacks below one that does, would pass over `kept`: then
/// far enough below it that the toast rises to just beneath it.
Vec2 origin_clear_of(const Rect& kept, float height) {
  const Vec2 origin = toast_origin();
  const float highest = origin.y + kToastRises + height / 2;
  const float lowest = origin.y - kDeepestToast - kToastComesUp - height / 2;
  if (kept.min.y >= highest || kept.max.y <= lowest) return origin;
  return {origin.x, kept.min.y - kToastGap - kToastRises - height / 2};
}

}  // namespace

void UI界面通用::UI提示(std::string_view 传入翻译好的提示文本, Vec2 位置) {
  if (ink::UI提示* shown = take_toast(传入翻译好的提示文本)) place_toast(*shown, 位置);
}

void UI界面通用::UI提示(std::string_view 传入翻译好的提示文本, const Rect& 避开) {
  if (ink::UI提示* shown = take_toast(传入翻译好的提示文本))
    place_toast(*shown, origin_clear_of(避开, shown->height()));
}

void UI界面通用::UI提示_银子不足() { UI提示(translate("UI提示_银子不足")); }
void UI界面通用::UI提示_灵性不足() { UI提示(translate("UI提示_灵性不足")); }

void UI界面通用::获得物体提示(Vec2 生成位置, int 传入数量) {
  if (Object* hint = 对象池::获得(池::物体提示, 生成位置)) hint->get<物体提示>()->刷新文本(传入数量);
}

void UI界面通用::功能提示显示(std::string_view 传入功能提示文本, std::string_view 名字) {
  UI界面* self = UI界面::UI界面静态实例;
  if (!self) return;
  功能提示隐藏();
  const bool mobile = settings().是否手游;
  (mobile ? self->功能提示_手游 : self->功能提示)->set_active(true);
  Text& text = *(mobile ? self->功能提示文本_手游 : self->功能提示文本);
  const std::string term = fmt::format("功能提示显示_{}", 传入功能提示文本);
  if (名字.empty()) {
    text.set_term(term);
  } else {
    text.set_text(fmt::format(fmt::runtime(translate(term)), translate(名字)));
  }
  手游确认按键显示();
}

void UI界面通用::功能提示隐藏() {
  if (!UI界面::UI界面静态实例) return;
  set_active(UI界面::UI界面静态实例->功能提示, false);
  set_active(UI界面::UI界面静态实例->功能提示_手游, false);
  手游确认按键隐藏();
}

void UI界面通用::手游确认按键显示() {
  if (UI界面::UI界面静态实例 && settings().是否手游) UI界面::UI界面静态实例->手游确认按键->set_active(true);
}

void UI界面通用::手游确认按键隐藏() {
  if (UI界面::UI界面静态实例) UI界面::UI界面静态实例->手游确认按键->set_active(false);
}

void UI界面通用::无法保存提示显示(bool 是否显示) {
  if (UI界面::UI界面静态实例) set_active(UI界面::UI界面静态实例->无法保存提示, 是否显示);
}

void UI界面通用::切换场景(std::string 传入切换场景) {
  场景控制器::隐藏所有对象池里面物品();
  raise_cover(*UI界面::UI界面静态实例->切场页面);
  是否正在切换场景 = true;
  const int this_switch = ++switches_begun;
  // While the cover comes down, so that the load's frame reads less.
  UI界面::UI界面静态实例->start(read_ahead_of(预读场景图片(传入切换场景), this_switch));
  UI界面::UI界面静态实例->after(seconds(kSceneSwitchDelay), [传入切换场景, this_switch] {
    switches_loaded = this_switch;
    存储控制器::切场保存数据();
    // The old room has gone on shooting behind the cover.
    对象池::全部返回();
    load_scene(传入切换场景);
    // The switch lasts through the new scene's first frame: the old scene lives on until that frame begins, and a
    // confirm pressed at its door would act in the new one, on whatever the hero appears at there, such as the way
    // straight back.
    UI界面::UI界面静态实例->after(next_frame(), [this_switch] {
      if (this_switch == switches_begun) 是否正在切换场景 = false;
    });
  });

  局内状态::是否进入主城 = 传入切换场景 == 场景::主城;
  const bool leaving_home = !打开UI页面列表.empty() && 打开UI页面列表.front() == name_of(页面::首页);
  if (局内状态::是否进入主城 && leaving_home) 打开UI页面.clear();
  if (传入切换场景.find("特殊房间") != std::string::npos) 场景控制器::解锁steam成就("ACH_FIND_SECRET_ROOM");
  当前场景名称 = std::move(传入切换场景);
}

void UI界面通用::切场页面淡入() {
  if (UI界面::UI界面静态实例 && UI界面::UI界面静态实例->切场页面->active())
    UI界面::UI界面静态实例->切场页面->get<LoadingCover>()->lift_when_ready();
}

bool UI界面通用::是否切场遮住() {
  return application().has_window && UI界面::UI界面静态实例 && UI界面::UI界面静态实例->切场页面->active();
}

void UI界面通用::键盘点击任意按键() {
  是否使用手柄操作 = false;
  UI界面点击控制::键盘和手柄点击任意按键();
}

void UI界面通用::手柄点击任意按键() {
  是否使用手柄操作 = true;
  UI界面点击控制::键盘和手柄点击任意按键();
}

void UI界面通用::手柄震动反馈(float 震动幅度, float 震动时间) {
  if (!是否使用手柄操作 || !UI界面::UI界面静态实例) return;
  set_rumble({震动幅度, 震动幅度});
  UI界面::UI界面静态实例->after(seconds(震动时间), [] { set_rumble({}); });
}

}  // namespace ink
