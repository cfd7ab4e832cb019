// What turns a dry performance into a finished sound: reverb, filters, the loop's wrap, loudness and soft edges.
#pragma once

#include "tools/content/sound/Synth.h"

namespace content::sound {

// A sound whose peaks would clip comes out quieter than its score asks.
Channels master(Channels channels, const Score& score);

}  // namespace content::sound
