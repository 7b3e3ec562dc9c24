// The scripts of the heroes other than the Heroine.
#pragma once

#include "game/hero/mechanic.h"
#include "game/hero/sword_thirteen.h"
#include "game/hero/war_clan_girl.h"
