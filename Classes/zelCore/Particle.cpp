#include "zelCore/Particle.h"

using engine::ParticleSystem;

namespace cc {

const engine::Value& ParticleDataManager::getParticleValueMapBy(std::string_view file) {
    if (const auto known = descriptions_.find(file); known != descriptions_.end()) return known->second;
    return descriptions_.emplace(file, engine::readPlist(file).value_or(engine::Value())).first->second;
}

ParticleSystem* Particle::create(std::string_view file) {
    const engine::Value& description = ParticleDataManager::getInstance().getParticleValueMapBy(file);
    return engine::create<ParticleSystem>(description, ParticleSystem::directoryOf(file));
}

ParticleSystem* Particle::createOnce(std::string_view file) {
    ParticleSystem* system = create(file);
    system->setAutoRemoveOnFinish(true);
    return system;
}

}  // namespace cc
