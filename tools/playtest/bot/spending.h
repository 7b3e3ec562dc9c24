// What she spends her silver on in the town between runs, as a player would, and what came of it.
#pragma once

#include <optional>
#include <string>

namespace ink {
struct 天赋;
struct 物品;
struct 坐骑;
struct 宗门任务;
}  // namespace ink

namespace ink::bot {

/// Silver that she keeps back from a talent or an egg bought, for the fees of the next eggs.
inline constexpr int kKeptBack = 100;

/// The cheapest talent that she may raise a level and still keep some silver besides what the egg that a quest asks
/// for will cost her; none while the hall is closed.
天赋* talent_to_raise();
/// The egg of hers that a quest asks for, or else the one with the lowest fee, that she can pay for a nest.
物品* egg_to_set();
/// Whether she could buy at the keeper's an egg that a quest asks for and she lacks, or holds no egg and could buy one.
bool wants_an_egg();
/// Whether she can buy that egg at the keeper's and still pay its fee and keep some silver.
bool is_affordable(const 物品& egg);
/// The egg that a quest she has taken and not yet done asks her to set in a nest.
const 物品* egg_for_a_quest();
/// Whether she can do that quest: one that asks for an egg, only while she holds it or could buy it.
bool can_do(const 宗门任务* quest);
/// Whether she has taken the visit to Old Huang in the Beast Pavilion and not yet stood by him long enough.
bool owes_a_visit();
/// With every slot taken and a quest posted that she can do, the first taken quest that she cannot.
宗门任务* quest_to_give_up();
/// Whether a quest on the board is done, one blocks a slot, or she has room for another and one that she can do is
/// posted.
bool has_quests_to_tend();
/// The beast that earns most of those she owns more than one of, if its area has a place free.
坐骑* beast_to_display();
/// Whether her title lets the turtle deal with her, and there is income to collect or a beast to place.
bool has_garden_business();
/// Whether she should go through the west gate: she has business in the garden and has not been in it since her last
/// run.
bool wants_the_garden();

/// The place in `角色列表` of the hero she means to play the next run, chosen once a visit to the town: the newest to
/// have joined, the visit after one joins, and otherwise the next who has joined after the one she played last.
int hero_to_play();
/// From now on she plays the hero chosen for her, and passes the figures by.
void keep_the_hero();

/// What the town holds of hers, and what she did there: counted from what changed in it while she was there.
struct Ledger {
  int silver = 0;
  /// The levels of all talents, added up.
  int talents = 0;
  /// The sect's renown and title, the heroes who have joined it, and the beasts that she owns, those on display too.
  int renown = 0;
  std::string title;
  int heroes = 0, beasts = 0;
  /// Silver picked up in the run, and paid out in the town before it.
  int earned = 0, spent = 0;
  /// Eggs set in a nest, beasts collected from one, eggs bought or given, quests taken and handed in.
  int eggs_set = 0, hatched = 0, eggs_gained = 0, quests_taken = 0, quests_done = 0;
  /// Beasts put on display in the garden, and the silver collected from it.
  int beasts_placed = 0, income = 0;
  /// Seconds of game time there and in the garden.
  float seconds = 0;

  /// Once a frame: notes what changed since the last, while she is in the town.
  void watch();
  /// What she did since the last call, with what she holds now; the next count starts from nothing.
  Ledger settle();
  /// One JSON member list, without braces.
  std::string json() const;

 private:
  struct Reading {
    int talents = 0, in_nests = 0, hatched = 0, eggs = 0, quests = 0, handed_in = 0, placed = 0, income = 0;
  };
  static Reading read();

  bool watching_ = false;
  Reading last_;
  std::optional<int> last_silver_;
};

}  // namespace ink::bot
