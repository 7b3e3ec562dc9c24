// Which colliders touch, and the callbacks that follow from it. Internal to physics.
#pragma once

#include <array>
#include <vector>

#include "engine/physics/space.h"

namespace ink {

class Contacts {
 public:
  /// A solid contact of this step.
  void add_collision(Presence& a, Presence& b) { add(a, b, false); }
  /// Adds this step's overlaps in which a trigger takes part.
  void find_overlaps(const Space& space);
  /// Compares this step with the last: all exits, then enters and stays, older colliders first.
  void deliver();
  /// The exits of a collider that will not live to see the next step. Does nothing from inside deliver().
  void end_all_of(Presence& presence);

 private:
  struct Key {
    std::uint64_t older = 0, newer = 0;
    bool trigger = false;

    auto operator<=>(const Key&) const = default;
  };
  struct Side {
    Presence* presence = nullptr;
    int life = 0;
    /// It was told of the enter, and is owed an exit.
    bool entered = false;
  };
  struct Contact {
    Key key;
    std::array<Side, 2> sides;
  };

  static Key key_of(const Presence& a, const Presence& b, bool trigger);
  static void continue_contact(Contact& contact);
  static void end_contact(const Contact& contact);

  void add(Presence& a, Presence& b, bool trigger);
  bool overlap(const Presence::Piece& piece, const Presence::Piece& other) const;

  /// Sorted by key.
  std::vector<Contact> current_;
  std::vector<Contact> found_;
  bool delivering_ = false;
};

}  // namespace ink
