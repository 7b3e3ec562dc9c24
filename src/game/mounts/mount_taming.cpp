/*
 * Plays the taming game: a row of random arrows appears, and the player enters it before the time
 * runs out. A full row is a win; a wrong key or a timeout is a failure. Each outcome closes input
 * and starts a coroutine that brings the next row, the reward or the throw. The walker component
 * and the game share the beast's controller: the game sets flags there, and the walker moves the
 * beast by them. Starting the game shows the first row but does not open input, which 可以输入按键 does.
 * The quality limits must be read before play, as wins and failures are measured against them.
 */
#include "game/mounts/mount_taming.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/assets/assets.h"
#include "game/hub/quest_manager.h"
#include "game/mounts/mount_common.h"
#include "game/mounts/mount_controller.h"
#include "game/mounts/taming_ground.h"
#include "game/names.h"
#include "game/pages/page_manager.h"
#include "game/run/mount_state.h"
#include "game/run/scene_controller.h"
#include "game/sound/sound_controller.h"

namespace ink {

COMPONENT(坐骑_驯兽师, 坐骑控制, 移动速度倍数);

namespace {

/// The time to enter one sequence and the sequences to win, by the beast's quality.
struct TamingLimits {
  std::string_view quality;
  float seconds;
  int wins;
};
constexpr TamingLimits kLimits[] = {{品质::普通, 7, 10}, {品质::稀有, 5, 15}, {品质::传说, 4, 20}};
// Used for a quality that the table does not list: less time than any row there, but only 10 wins.
constexpr TamingLimits kOtherLimits{"", 3, 10};

constexpr std::array<std::string_view, 4> kDirections{"上", "下", "左", "右"};
/// The arrows stand this far apart, centred over the beast.
constexpr float kArrowGap = 0.8f;
constexpr Color kArrowWaiting{0.5f, 0.5f, 0.5f, 1};
constexpr float kFailShake = 0.5f;

/// The sequences grow with the wins: 2 to 4 arrows at first, then 4 to 6, then 5 to 8.
int sequence_length(int wins) {
  // The upper bound is left out, so (2, 5) gives 2, 3 or 4.
  if (wins <= 3) return dice().whole(2, 5);
  if (wins <= 6) return dice().whole(4, 7);
  return dice().whole(5, 9);
}

// Sideways input goes before vertical, so a diagonal reads as left or right.
std::string_view direction(float x, float y) {
  if (x > 0) return "右";
  if (x < 0) return "左";
  return y > 0 ? "上" : "下";
}

void tint(Object* arrow, Color colour) {
  // A row keeps an empty handle where no arrow picture could be made, and the game goes on without
  // it.
  if (!arrow) return;
  for (Renderer* picture : arrow->all_in_children<Renderer>()) picture->color = colour;
}

}  // namespace

void 坐骑_驯兽师::on_start() {
  if (!坐骑控制) 坐骑控制 = get<坐骑_控制>();
}

void 坐骑_驯兽师::on_step() {
  if (!坐骑控制) return;
  坐骑_控制& mount = *坐骑控制;
  移动速度x = mount.属性_移动速度x * 移动速度倍数;
  移动速度y = mount.属性_移动速度y * 移动速度倍数;
  const bool roams = mount.是否神兽未驯化 && !mount.是否无法骑行 && !mount.是否切换到坐骑控制;
  // In the game the beast runs from a completed row until the next one is shown, and stands while
  // a row is up; the second flag carries that.
  if (!roams && !mount.是否驯化游戏中移动) return;
  mount.开始移动(移动速度x, 移动速度y);
  if (mount.是否前方有墙壁) {
    // The move is given again after the turn, so that the new heading counts in this same step.
    mount.是否向左移动 = !mount.是否向左移动;
    mount.开始移动(移动速度x, 移动速度y);
  }
  // Asked for only when something else is playing, so that the walk is not begun anew at each
  // step.
  if (mount.skeletonAnimation && mount.skeletonAnimation->current() != "移动") mount.播放移动动画();
}

void 坐骑通用::read_quality_limits() {
  if (!坐骑控制 || !坐骑控制->坐骑物品) return;
  const std::string& quality = 坐骑控制->坐骑物品->坐骑品质;
  const auto row = std::find_if(std::begin(kLimits), std::end(kLimits),
                                [&](const TamingLimits& limits) { return limits.quality == quality; });
  const TamingLimits& limits = row == std::end(kLimits) ? kOtherLimits : *row;
  驯化输入时间 = limits.seconds;
  完成驯化最大次数 = limits.wins;
  驯化失败最大次数 = 3;
}

void 坐骑通用::tick_taming() {
  if (驯兽师按键显示 && 坐骑控制) {
    // This comes before the countdown check, so the row follows the beast's facing even while no
    // input is open.
    驯兽师按键显示->set_local_scale({坐骑控制->是否面向右() ? 1.0f : -1.0f, 1});
  }
  // Zero means that no countdown is running; close_input sets it so.
  if (驯化输入计时器 == 0) return;
  驯化输入计时器 -= frame_time();
  if (驯化输入计时器 < 0) {
    驯化输入计时器 = 0;
    驯化输入失败(true);
  }
  refresh_countdown_fill();
}

void 坐骑通用::开始驯化游戏() {
  // She may be off again before the page began it.
  if (!坐骑控制 || !坐骑控制->是否开始驯化游戏) return;
  刷新当前驯化次数();
  刷新驯兽师按键();
  if (Handle<坐骑_驯兽师> walker = get<坐骑_驯兽师>()) walker->移动速度倍数 = 坐骑_驯兽师::kTamingPace;
  音效控制器::播放背景音乐_驯兽师();
  if (Handle<特殊房间_驯兽师控制器> room = find_object<特殊房间_驯兽师控制器>(特殊房间_驯兽师控制器::kName))
    room->琵琶女弹奏();
}

// The countdown starts full at the moment input opens, so the pauses between rows cost the player
// no time.
void 坐骑通用::可以输入按键() {
  是否可以输入驯兽师按键 = true;
  驯化输入计时器 = 驯化输入时间;
}

// The three lists are emptied together because they share an index: key k is checked against
// direction k and lights arrow k.
void 坐骑通用::移除驯兽师按键() {
  if (按键位置) 按键位置->destroy_children();
  驯兽师按键列表.clear();
  输入驯兽师按键列表.clear();
  记录驯兽师按键.clear();
}

void 坐骑通用::刷新驯兽师按键() {
  移除驯兽师按键();
  const int length = sequence_length(完成驯化当前次数);
  for (int i = 0; i < length; ++i) {
    const std::string_view way = dice().pick(kDirections);
    驯兽师按键列表.emplace_back(way);
    const Template& picture = way == "上"   ? 驯兽师按键_上
                              : way == "下" ? 驯兽师按键_下
                              : way == "左" ? 驯兽师按键_左
                                            : 驯兽师按键_右;
    Handle<Object> arrow;
    if (picture && 按键位置) {
      arrow = spawn(picture, {.parent = 按键位置.get()});
      // Centres the row on its parent: four arrows stand at -1.2, -0.4, 0.4 and 1.2.
      arrow->set_local_position({kArrowGap * (static_cast<float>(i) - static_cast<float>(length - 1) / 2), 0});
      tint(arrow.get(), kArrowWaiting);
    }
    // An empty handle is kept too, or the later arrows would no longer match their directions.
    记录驯兽师按键.push_back(arrow);
  }
  if (坐骑控制) {
    坐骑控制->是否驯化游戏中移动 = false;
    坐骑控制->停止坐骑移动();
  }
}

void 坐骑通用::输入驯兽师按键(float 输入X, float 输入y) {
  if (!是否可以输入驯兽师按键) return;
  输入驯兽师按键列表.emplace_back(direction(输入X, 输入y));
  const std::size_t k = 输入驯兽师按键列表.size();
  // Each key is checked as it comes, so the first wrong one fails the row. The size test goes
  // first to keep k - 1 inside the list.
  if (k > 驯兽师按键列表.size() || 输入驯兽师按键列表.back() != 驯兽师按键列表[k - 1]) return 驯化输入失败();
  tint(记录驯兽师按键[k - 1].get(), kWhite);
  if (k < 驯兽师按键列表.size()) return 音效控制器::播放点击_正确();

  if (坐骑控制) 坐骑控制->是否驯化游戏中移动 = true;
  // Closed before the pause, so that further keys are not taken for the next row.
  close_input();
  ++完成驯化当前次数;
  刷新当前驯化次数();
  // With 10 wins needed, the ninth brings another row and the tenth starts the success routine.
  if (完成驯化当前次数 < 完成驯化最大次数) {
    驯化协程 = start(下一个驯化按键());
  } else {
    驯化协程 = start(驯化成功());
    宗门任务管理器::更新任务进度("驯服神兽", 1);
  }
  音效控制器::播放获得物品音效();
  if (坐骑控制) 坐骑控制->start(坐骑控制->受伤闪红());
}

void 坐骑通用::close_input() {
  驯化输入计时器 = 0;
  refresh_countdown_fill();
  是否可以输入驯兽师按键 = false;
}

void 坐骑通用::驯化输入失败(bool 是否超时) {
  场景控制器::相机抖动(kFailShake, kFailShake);
  音效控制器::播放点击_错误();
  close_input();
  ++驯化失败当前次数;
  刷新当前驯化次数();
  if (驯化失败当前次数 < 驯化失败最大次数) {
    // With a limit of 3, the first failure tells the player that 2 are left.
    const int left = 驯化失败最大次数 - 驯化失败当前次数;
    const std::string line = 是否超时 ? translate("驯兽_超时") : translate("驯兽_按错");
    // The arrows of the next sequence stand where these did.
    UI界面::UI提示(fmt::format(fmt::runtime(line), left), arrows_on_screen());
    驯化协程 = start(下一个驯化按键());
    return;
  }
  set_active(指示标, false);
  if (坐骑控制) 坐骑控制->是否无法骑行 = true;
  驯化协程 = start(驯化失败());
}

Rect 坐骑通用::arrows_on_screen() const {
  const Vec2 row = 按键位置 ? 按键位置->position() : position();
  // The box starts as the row's own point, so it is usable even when no arrow has a sprite, and
  // each sprite then widens it.
  Rect shown{row, row};
  for (const Handle<Object>& arrow : 记录驯兽师按键) {
    const Handle<Sprite> sprite = arrow ? arrow->get_in_children<Sprite>() : Handle<Sprite>();
    if (!sprite) continue;
    const Rect each = sprite->bounds(sprite->object().transform());
    shown = {glm::min(shown.min, each.min), glm::max(shown.max, each.max)};
  }
  return world_to_screen().bounds(shown);
}

void 坐骑通用::refresh_countdown_fill() {
  if (驯化输入倒计时显示) {
    // The test keeps the division from running before the limits are read, while the time may
    // still be 0.
    驯化输入倒计时显示->fill = 驯化输入时间 > 0 ? std::clamp(驯化输入计时器 / 驯化输入时间, 0.0f, 1.0f) : 0;
  }
}

void 坐骑通用::刷新当前驯化次数() {
  set_active(开始驯化游戏显示, true);
  if (完成驯化当前次数显示 && 完成驯化最大次数 > 0) {
    完成驯化当前次数显示->fill = std::min(1.0f, static_cast<float>(完成驯化当前次数) / 完成驯化最大次数);
  }
  if (驯化失败次数显示 && 驯化失败最大次数 > 0) {
    驯化失败次数显示->fill = std::min(1.0f, static_cast<float>(驯化失败当前次数) / 驯化失败最大次数);
  }
}

// The old row stays for 0.1 seconds, then the place is empty for 0.5 to 1 second. Input opens only
// after the new row is built, because keys are compared with it.
Routine 坐骑通用::下一个驯化按键() {
  co_await seconds(0.1f);
  移除驯兽师按键();
  co_await seconds(dice().fraction(0.5f, 1));
  刷新驯兽师按键();
  可以输入按键();
}

Routine 坐骑通用::驯化成功() {
  UI界面::驯兽师页面隐藏();
  // The flags fall before the first pause, so the beast no longer counts as wild while the reward
  // is still to come.
  if (坐骑控制) 坐骑控制->是否开始驯化游戏 = 坐骑控制->是否驯化游戏中移动 = 坐骑控制->是否神兽未驯化 = false;
  set_active(开始驯化游戏显示, false);
  co_await seconds(0.1f);
  if (坐骑控制 && 坐骑控制->坐骑物品) {
    坐骑状态::获得新坐骑_指定(*坐骑控制->坐骑物品, 1, false);
  } else {
    log_warning("驯服的神兽没有坐骑物品，谁也得不到它");
  }
  移除驯兽师按键();
  co_await seconds(0.3f);
  音效控制器::播放背景音乐_驯兽师1();
}

Routine 坐骑通用::驯化失败() {
  co_await seconds(0.1f);
  移除驯兽师按键();
  set_active(开始驯化游戏显示, false);
  // Getting off ends the game, brings the room's music back and lets the beast roam again.
  if (坐骑控制) 坐骑控制->切换到角色控制();
  UI界面::UI提示(translate("凭你也想驯服我"));
  UI界面::UI提示(translate("驯兽_被甩下"));
  co_await seconds(0.5f);
}

void 坐骑通用::结束驯化游戏() {
  // Stopped first, since a waiting routine could otherwise put up a new row after this cleanup.
  驯化协程.stop();
  close_input();
  移除驯兽师按键();
  set_active(开始驯化游戏显示, false);
  if (坐骑控制) 坐骑控制->是否驯化游戏中移动 = false;
  音效控制器::播放背景音乐_驯兽师1();
  // Lost for this room: it goes on roaming at its own pace, where she can see it, but no one rides it again.
  if (Handle<坐骑_驯兽师> walker = get<坐骑_驯兽师>()) walker->移动速度倍数 = 1;
}

}  // namespace ink
