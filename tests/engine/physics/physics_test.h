// Helpers shared by the physics tests.
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/scene/tilemap.h"
#include "support/engine_test.h"

namespace ink {

/// Writes down the contacts it hears of, and lets a test act in a step or a callback.
class ContactProbe : public Component {
 public:
  // In the order heard: "enter" and "exit" for triggers, "hit" and "leave" for collisions, each
  // followed by the other object's name.
  std::vector<std::string> heard;
  // Counts trigger and collision stays together, one per contact, so four things touched add four
  // a step. take() does not reset it.
  int stays = 0;
  std::function<void()> each_step;
  // Called for triggers and not for collisions, after the contact is written down, so a callback
  // that moves or switches off its object does not lose the entry.
  std::function<void()> at_enter;
  std::function<void()> at_exit;

  // Empties the list, so the next check sees just what came after this one.
  std::vector<std::string> take() { return std::exchange(heard, {}); }

  void on_trigger_enter(Object& other) override {
    heard.push_back("enter " + other.name());
    if (at_enter) at_enter();
  }
  void on_trigger_stay(Object&) override { ++stays; }
  void on_trigger_exit(Object& other) override {
    heard.push_back("exit " + other.name());
    if (at_exit) at_exit();
  }
  void on_collision_enter(Object& other) override { heard.push_back("hit " + other.name()); }
  void on_collision_stay(Object&) override { ++stays; }
  void on_collision_exit(Object& other) override { heard.push_back("leave " + other.name()); }

 private:
  void on_step() override {
    if (each_step) each_step();
  }
};

class PhysicsTest : public EngineTest {
 protected:
  Object& make_named(std::string_view name, std::string_view fields, Object* parent = nullptr) {
    // Adds the outer braces: "Body: {}" becomes "{Body: {}}".
    Object& object = make(fmt::format("{{{}}}", fields), parent);
    object.set_name(name);
    return object;
  }

  /// The rows read as on screen, and the last one is y = 0.
  Object& make_tiles(const std::vector<std::string>& rows, bool one_way = false) {
    std::string cells;
    for (size_t row = 0; row < rows.size(); ++row) {
      for (size_t x = 0; x < rows[row].size(); ++x) {
        // Rows count down and y counts up: "#." over "##" gives [0, 1], [0, 0], [1, 0].
        if (rows[row][x] == '#') cells += fmt::format("[{}, {}], ", x, rows.size() - 1 - row);
      }
    }
    // The flag picks the layer too, so a one-way map is on "platform" and a cast for "ground"
    // misses it.
    return make_named("tiles", fmt::format("layer: {}, Tilemap: {{cells: [{}]}}, TilemapCollider: {{one_way: {}}}",
                                           one_way ? "platform" : "ground", cells, one_way));
  }

  /// 0.6 by 1.6, with its feet at its position.
  Body& make_walker(Vec2 feet, std::string_view collider = "CapsuleCollider") {
    return *make_named("walker", fmt::format("layer: actor, at: [{}, {}], Body: {{gravity_scale: 3}}, "
                                             "{}: {{size: [0.6, 1.6], offset: [0, 0.8]}}",
                                             feet.x, feet.y, collider))
                .get<Body>();
  }

  static ContactProbe& probe(Object& object) { return object.add<ContactProbe>(); }

  static void keep_walking(Body& body, float speed) {
    // Leaves the vertical speed alone, so gravity and jumps go on. The body is held by reference,
    // by a probe on the body's own object.
    probe(body.object()).each_step = [&body, speed] { body.velocity.x = speed; };
  }
};

}  // namespace ink
