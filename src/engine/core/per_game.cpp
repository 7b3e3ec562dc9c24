#include "engine/core/per_game.h"

#include <vector>

namespace ink::detail {
namespace {

struct Endings {
  std::vector<void (*)()> releases;
  std::vector<std::function<void()>> restores;
};

Endings& endings() {
  static Endings instance;
  return instance;
}

}  // namespace

void at_game_end(void (*release)()) { endings().releases.push_back(release); }

void at_every_game_end(std::function<void()> restore) { endings().restores.push_back(std::move(restore)); }

void end_game() {
  for (const auto& restore : endings().restores) restore();
  // A destructor may ask for another instance, which then joins the list.
  for (auto& releases = endings().releases; !releases.empty();) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}

}  // namespace ink::detail
