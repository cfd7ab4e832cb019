// What feathers buy in the bird house: its furniture, one prop after another, and the birds that can live there.
#pragma once

#include <string>
#include <string_view>

namespace house {

inline constexpr int kPropPrice = 30;
inline constexpr int kBirdPrice = 45;

bool isFurnished();
bool canBuyProp();
// Pays for the next prop, counts it and saves, all in one go. False, changing nothing, when it cannot be bought.
bool buyProp();

bool ownsBird(int bird);
bool canBuyBird();
// Pays for a locked bird and chooses it. False, changing nothing, without the feathers.
bool buyBird(int bird);
// Saves the choice.
void chooseBird(int bird);

// The bird's node file, and its clips.
std::string birdFile(int bird);
inline constexpr std::string_view kBirdAsleepClip = "animation0";
inline constexpr std::string_view kBirdWakingClip = "animation1";
inline constexpr std::string_view kBirdAwakeClip = "animation2";

}  // namespace house
