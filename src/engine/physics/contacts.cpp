/*
 * Gathers the pairs of colliders that touch in a step and tells the components on both sides when
 * a contact begins, lasts and ends. Solid pairs come in through add_collision, pairs with a
 * trigger through find_overlaps, and both wait in found_. deliver() then sorts them, makes them
 * the new current_ and settles it against the old one. Each presence's contact_count follows the
 * number of entries in current_ that name it, which lets end_all_of skip a collider that touches
 * nothing.
 */
#include "engine/physics/contacts.h"

#include <glm/common.hpp>

#include "engine/core/guard.h"

namespace ink {
namespace {

/// Solid shapes come to rest a hair apart; a trigger of the same shape still touches.
constexpr float kTouchingGap = 0.02f;
/// A pair that closes by less than this in a step cannot skip a contact worth having.
constexpr float kSweptTravel = 0.1f;

using Callback = void (Component::*)(Object&);

void tell_object(Object& object, Callback callback, Object& other, bool only_while_active) {
  // By index: a callback may add components.
  for (size_t i = 0; i < object.components().size() && (object.active() || !only_while_active); ++i) {
    Component& component = *object.components()[i];
    if (component.created()) guarded(typeid(component), [&] { (component.*callback)(other); });
  }
}

// The object of the collider's body hears of the contact too, when it is a different one; the
// comparison keeps a shared object from being told twice.
void tell(const Presence& hearer, Callback callback, const Presence& other, bool only_while_active) {
  Object& object = hearer.collider.object();
  const Body* body = hearer.body;
  tell_object(object, callback, other.collider.object(), only_while_active);
  if (body && &body->object() != &object) {
    tell_object(body->object(), callback, other.collider.object(), only_while_active);
  }
}

// The null check matters: without it, two colliders that both have no body would count as
// belonging together.
bool belong_together(const Presence& a, const Presence& b) {
  return &a.collider.object() == &b.collider.object() || (a.body && a.body.get() == b.body.get());
}

}  // namespace

// Gives the same key in either order: serials 7 and 3 make {3, 7} both ways.
Contacts::Key Contacts::key_of(const Presence& a, const Presence& b, bool trigger) {
  return {std::min(a.serial, b.serial), std::max(a.serial, b.serial), trigger};
}

void Contacts::add(Presence& a, Presence& b, bool trigger) {
  Contact contact{key_of(a, b, trigger), {Side{&a, a.life}, Side{&b, b.life}}};
  if (b.serial < a.serial) std::swap(contact.sides[0], contact.sides[1]);
  found_.push_back(contact);
}

void Contacts::find_overlaps(const Space& space) {
  for (Presence* presence : space.members()) {
    // A fast solid collider looks too, for the thin triggers that it has passed.
    const bool fast = length(presence->travel) > kSweptTravel;
    if (!presence->collider.trigger && !fast) continue;
    const LayerMask layers = layers_met_by(presence->layer);
    for (const Presence::Piece& piece : presence->pieces) {
      const Rect now = piece.in_world().bounds();
      // Reaches back to where the step began: a piece now at x 4 to 5 that travelled 3 searches
      // from 0.98 to 5.02.
      const Rect swept{glm::min(now.min, now.min - presence->travel) - kTouchingGap,
                       glm::max(now.max, now.max - presence->travel) + kTouchingGap};
      space.each_near(swept, layers, [&](const Presence::Piece& near) {
        Presence& other = *near.owner;
        if (!presence->collider.trigger && !other.collider.trigger) return;
        if (!belong_together(*presence, other) && overlap(piece, near)) add(*presence, other, true);
      });
    }
  }
}

bool Contacts::overlap(const Presence::Piece& piece, const Presence::Piece& other) const {
  Vec2 travel = piece.owner->travel - other.owner->travel;
  // Sweeping a pair that touched in the last step would only put its exit off.
  if (length(travel) <= kSweptTravel ||
      std::ranges::binary_search(current_, key_of(*piece.owner, *other.owner, true), {}, &Contact::key)) {
    travel = {};
  }
  // Shapes are stored relative to their owner's origin, so the other one is first shifted into
  // this one's frame.
  return piece.shape.gap_to(other.shape.moved(other.owner->origin - piece.owner->origin), travel) <= kTouchingGap;
}

void Contacts::deliver() {
  std::ranges::sort(found_, {}, &Contact::key);
  const auto same = [](const Contact& a, const Contact& b) { return a.key == b.key; };
  found_.erase(std::unique(found_.begin(), found_.end(), same), found_.end());
  std::vector<Contact> previous = std::exchange(current_, std::move(found_));

  std::vector<Contact> ended;
  for (const Contact& contact : current_) {
    for (const Side& side : contact.sides) ++side.presence->contact_count;
  }
  for (const Contact& contact : previous) {
    for (const Side& side : contact.sides) --side.presence->contact_count;
    // The old record replaces the new one because it knows which sides have been told; a new one
    // would bring a second enter.
    const auto same = std::ranges::lower_bound(current_, contact.key, {}, &Contact::key);
    if (same != current_.end() && same->key == contact.key) {
      *same = contact;
    } else {
      ended.push_back(contact);
    }
  }
  found_ = std::move(previous);
  found_.clear();

  // A callback may lead to end_all_of, which must not erase from current_ while it is being
  // walked.
  delivering_ = true;
  for (const Contact& contact : ended) end_contact(contact);
  for (Contact& contact : current_) continue_contact(contact);
  delivering_ = false;
}

void Contacts::continue_contact(Contact& contact) {
  const Callback enter = contact.key.trigger ? &Component::on_trigger_enter : &Component::on_collision_enter;
  const Callback stay = contact.key.trigger ? &Component::on_trigger_stay : &Component::on_collision_stay;
  for (int i = 0; i < 2; ++i) {
    Side& side = contact.sides[i];
    // A pooled object may have been given back, and even taken again, earlier in this step.
    if (side.presence->life != side.life || !side.presence->collider.object().active()) continue;
    // Marks the side before the call, so the first call is an enter and later ones are stays. A
    // side skipped above stays unmarked, and can still get its enter in a later step.
    tell(*side.presence, std::exchange(side.entered, true) ? stay : enter, *contact.sides[1 - i].presence, true);
  }
}

void Contacts::end_contact(const Contact& contact) {
  const Callback exit = contact.key.trigger ? &Component::on_trigger_exit : &Component::on_collision_exit;
  for (int i = 0; i < 2; ++i) {
    if (contact.sides[i].entered) tell(*contact.sides[i].presence, exit, *contact.sides[1 - i].presence, false);
  }
}

void Contacts::end_all_of(Presence& presence) {
  if (presence.contact_count == 0 || delivering_) return;
  std::vector<Contact> ended;
  // Takes the records out before the callbacks run, since one of them may lead back here.
  std::erase_if(current_, [&](const Contact& contact) {
    if (contact.sides[0].presence != &presence && contact.sides[1].presence != &presence) return false;
    for (const Side& side : contact.sides) --side.presence->contact_count;
    ended.push_back(contact);
    return true;
  });
  for (const Contact& contact : ended) end_contact(contact);
}

}  // namespace ink
