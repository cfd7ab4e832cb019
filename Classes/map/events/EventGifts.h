// What the boxes of the challenge map and the festival map hold. Each call draws afresh.
#pragma once

#include "dialogs/Rewards.h"

// Two different items, and coins that grow with the page.
GoodsPairs drawChallengeGift(int page);

// The boxes stand on every fifth level, and come small, middling and large in turn.
GoodsPairs drawFestivalGift(int level);
bool isLastFestivalGift(int level);
