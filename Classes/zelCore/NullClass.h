// The liveness token. An object that hands work to a later frame owns a std::shared_ptr<NullClass>; the work holds a
// weak pointer to it, and does nothing once the owner has gone.
#pragma once

namespace cc {

class NullClass {};

}  // namespace cc
