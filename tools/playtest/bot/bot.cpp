/*
 * Turns the state of the game into key presses, one step a frame. A Room is made when a hero
 * appears and dropped once she is gone; in it, `play` hands the frame to the first part that has a
 * claim on it, from riding down to errands. An open page comes before the room, and the keys are
 * sent once, after both. What the Room notes as progress restarts the clock that `check_progress`
 * holds against the bot's patience.
 */
#include "playtest/bot/bot.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_controller.h"
#include "game/hero/hero_stats.h"
#include "game/mounts/mount_controller.h"
#include "game/pages/page_common.h"
#include "game/run/run_state.h"
#include "game/world/claw_machine.h"
#include "playtest/bot/claw.h"
#include "playtest/bot/errands.h"
#include "playtest/bot/reflexes.h"
#include "playtest/bot/rider.h"
#include "playtest/observe.h"

namespace ink::bot {
namespace {

constexpr double kPatience = 120;

void keep_healthy() {
  const auto hero = find_hero();
  // A dead hero stays dead even when sturdy, and one at full health needs no refresh.
  if (!hero || hero->是否死亡 || health_share() >= 1) return;
  hero->属性_当前生命值 = static_cast<float>(hero->属性_最大生命值);
  hero->刷新当前生命值();
}

std::string place_of(const Object& object) {
  return fmt::format("({:.1f}, {:.1f})", object.position().x, object.position().y);
}

}  // namespace

/// What the bot knows of one room. Every scene makes its own hero, so this lasts as long as she does.
class Bot::Room {
 public:
  Room(角色_通用操作& hero, Keys& keys, Random& dice, Skill skill, Riding riding)
      : hero_(hero),
        walker_(hero, keys),
        fighter_(hero, keys, walker_, dice, skill),
        reflexes_(hero, keys, dice, skill),
        rider_(hero, keys, walker_, dice, skill, riding),
        claw_(keys, dice, skill),
        errands_(hero, keys, walker_, fighter_) {}

  bool is_over() const { return !hero_; }

  void play(Health health) {
    walker_.look();
    const std::vector<Collider*> enemies = find_enemies();
    // Comes before the early returns below, so that progress counts whichever part plays the
    // frame.
    note_progress(enemies);
    // On a beast's back, the beast has her keys.
    if (hero_->当前控制 == 控制对象::坐骑) {
      const Handle<坐骑_控制> mount = hero_->记录当前骑宠 ? hero_->记录当前骑宠->get<坐骑_控制>() : nullptr;
      // A sturdy hero skips the reflexes, and so does one whose mount cannot be found; the rider
      // plays on in either case.
      if (health == Health::mortal && mount && reflexes_.react_riding(*mount, enemies)) return;
      rider_.play(enemies);
      return;
    }
    // Seated at the claw machine, she only fishes until its minute is up.
    if (hero_->当前控制 == 控制对象::宝藏猎人机器) {
      if (const auto machine = find_object<宝藏猎人机器>(宝藏猎人机器::kName)) claw_.play(*machine);
      return;
    }
    if (health == Health::mortal && reflexes_.react(enemies)) return walker_.abandon_leap();
    if (rider_.play(enemies)) return;
    // One pressing enemy is enough, and the fighter then gets the whole list, distant ones
    // included.
    if (std::ranges::any_of(enemies, [this](const Collider* enemy) { return is_pressing(*enemy); }))
      return fighter_.fight(enemies, rider_.saves_energy());
    // Between two waves she gets her breath back.
    if (!局内状态::是否区域战斗 || !walker_.is_standing()) errands_.run();
  }

  /// Since the last call she has stood somewhere new, done an errand or worn an enemy down.
  bool take_progress() { return std::exchange(progressed_, false); }

  std::string describe() const {
    std::string text = fmt::format("at {}", place_of(hero_->object()));
    const std::vector<Collider*> enemies = find_enemies();
    for (const Collider* enemy : enemies)
      text += fmt::format(", against {} at {}", enemy->name(), place_of(enemy->object()));
    return enemies.empty() ? fmt::format("{}, making for {}", text, errands_.describe()) : text;
  }

 private:
  /// One that merely stands further on in the room can wait.
  bool is_pressing(const Collider& enemy) const {
    return 局内状态::是否区域战斗 || enemy.get<敌人_基础属性>()->是否boss ||
           distance(enemy.position(), hero_->position()) < kAlertRange;
  }

  void note_progress(const std::vector<Collider*>& enemies) {
    // Only a cell new to this room counts: pacing between the same two is no progress.
    if (const auto spot = walker_.spot()) progressed_ |= trodden_.insert(*spot).second;
    // Each line uses `|=`, not `||`, so that its counter is brought up to date even when progress
    // is already certain.
    progressed_ |= std::exchange(errands_done_, errands_.done_count()) != errands_.done_count();
    progressed_ |= std::exchange(beast_deeds_, rider_.deeds()) != rider_.deeds();
    progressed_ |= std::exchange(claws_dropped_, claw_.deeds()) != claw_.deeds();
    for (const Collider* enemy : enemies) {
      const int health = enemy->get<敌人_基础属性>()->属性_生命值;
      // Only a new low counts, so an enemy that heals cannot feed the clock: at 50, 30, 45, 40
      // only the 30 is progress. One seen for the first time is merely recorded.
      const auto [lowest, is_new] = lowest_health_.try_emplace(enemy->id(), health);
      progressed_ |= health < lowest->second;
      lowest->second = std::min(lowest->second, health);
    }
  }

  Handle<角色_通用操作> hero_;
  // Members are built in the order declared here, so `walker_` must stay above the parts that are
  // handed it, and `fighter_` above `errands_`.
  Walker walker_;
  Fighter fighter_;
  Reflexes reflexes_;
  Rider rider_;
  ClawPlayer claw_;
  Errands errands_;

  // Starts true, so that a new room restarts the clock in the step that makes it.
  bool progressed_ = true;
  std::set<Cell> trodden_;
  int errands_done_ = 0;
  int beast_deeds_ = 0;
  int claws_dropped_ = 0;
  std::map<std::uint64_t, int> lowest_health_;
};

Bot::Bot(Random& dice, Health health, Skill skill, Riding riding)
    : dice_(dice), health_(health), skill_(skill), riding_(riding), progress_time_(real_time()) {}
// Defined here because the unique_ptr can delete a Room only where that class is complete.
Bot::~Bot() = default;

std::optional<RunReport> Bot::step() {
  // The old room goes first, so that a new hero can be taken up in the same step. `newcomer` is
  // set in that step only, which is how the log below hears of her.
  if (room_ && room_->is_over()) room_.reset();
  const auto newcomer = room_ ? nullptr : find_hero_controller();
  if (newcomer) room_ = std::make_unique<Room>(*newcomer, keys_, dice_, skill_, riding_);

  if (health_ == Health::sturdy) keep_healthy();
  if (!pages_.read() && room_ && !UI界面通用::是否正在切换场景) room_->play(health_);
  keys_.send();
  check_progress();
  ledger_.watch();
  std::optional<RunReport> report = log_.follow(newcomer != nullptr);
  if (report) report->town = ledger_.settle();
  return report;
}

void Bot::check_progress() {
  // Frames spent on a page or a scene change note nothing, so hanging there ends in Stuck too.
  if (room_ && room_->take_progress()) progress_time_ = real_time();
  if (real_time() - progress_time_ < kPatience) return;
  throw Stuck(fmt::format("no progress for {} s in {} {}: {}", kPatience, scene_name(),
                          room_ ? room_->describe() : "without a hero", describe_state()));
}

}  // namespace ink::bot
