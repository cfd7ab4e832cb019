// Particle effects by file name. Each description is read once, however often its effect is shown.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/particles/ParticleSystem.h"
#include "zelCore/SingletonT.h"

namespace cc {

class ParticleDataManager : public SingletonT<ParticleDataManager> {
public:
    // Empty for a file that cannot be read, which is a content error the first time.
    const engine::Value& getParticleValueMapBy(std::string_view file);

private:
    std::map<std::string, engine::Value, std::less<>> descriptions_;
};

class Particle {
public:
    // Never null: without a description, the system shows nothing and finishes at once.
    static engine::ParticleSystem* create(std::string_view file);
    // The same, set to remove itself when it has finished.
    static engine::ParticleSystem* createOnce(std::string_view file);
};

}  // namespace cc
