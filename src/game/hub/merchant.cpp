/*
 * Plays the merchant's vanishing and appearing clips, both of which hand over to the same idle
 * stance.
 */
#include "game/hub/merchant.h"

#include "engine/animation/skeleton.h"
#include "engine/content/describe.h"
#include "game/hub/townsfolk.h"

namespace ink {

void 商店商人::on_create() { vanish_on_cue(*this); }

void 商店商人::消失动画() { get<Skeleton>()->play(kVanish, this, &商店商人::stand); }
void 商店商人::出现动画() { get<Skeleton>()->play("出现", this, &商店商人::stand); }

// Also restores his colour, whatever a clip left it at.
void 商店商人::stand() {
  get<Skeleton>()->loop("idle");
  get<Skeleton>()->color = kWhite;
}

COMPONENT(商店商人, 消失动画, 出现动画);

}  // namespace ink
