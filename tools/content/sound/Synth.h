// Plays a score into samples.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/content/sound/Score.h"

namespace content::sound {

using Samples = std::vector<float>;
using Channels = std::vector<Samples>;  // One or two, of equal length.

// The dry sound, until its last note has died away.
Channels perform(const Score& score);

size_t toSamples(double seconds);
double fromDecibels(double decibels);
// What is left after `elapsed` of something that falls by 60 dB in `decay`.
double decayed(double elapsed, double decay);

}  // namespace content::sound
