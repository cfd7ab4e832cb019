// A node that emits, moves and draws the particles of one description. It starts when it enters a scene.
#pragma once

#include <optional>

#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleDescription.h"

namespace engine {

class ParticleSystem : public Node, public BatchableParticles {
public:
    // Neither fails. A description that is missing or damaged is a content error, and gives a system that shows
    // nothing and finishes at once. The picture is looked for in `directory` ("particles/"), then by its own name.
    bool init(std::string_view file);
    bool init(const Value& description, std::string_view directory);
    bool init() override { return true; }

    // The file's name up to and including its last "/".
    static std::string_view directoryOf(std::string_view file);
    // A description's picture, looked for as init() does. Empty for an empty name. Without a file of that name, the
    // picture embedded in the description (gzipped and in base64) is taken when there is one.
    static Picture findPicture(const std::string& name, std::string_view directory, std::string_view embedded = {});
    // From a system's own space to the one in which its particles stay put.
    static Transform toRestingSpace(const Node& system, ParticlePosition type);

    const ParticleDescription& getDescription() const { return description_; }
    void setPositionType(ParticlePosition type) { description_.positionType = type; }
    BlendFunc getBlendFunc() const { return description_.blend; }
    void setBlendFunc(BlendFunc blend) {
        description_.blend = blend;
        description_.additive = blend.destination == BlendFunc::kOne;
    }
    // Removes the node once the emission has ended and the last particle has gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    // Ends the emission; particles in flight live on.
    void stopSystem() { emitting_ = false; }
    // Drops every particle and starts again.
    void resetSystem();
    bool isEmitting() const { return emitting_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    // Where a live particle shows, in the system's own space. The oldest comes first.
    Vec2 getParticlePosition(int index) const;
    const Picture& getPicture() const { return picture_; }

    Texture* getBatchTexture() const override { return picture_.texture; }
    int getAtlasSlotCount() const override { return description_.maxParticles; }
    size_t writeQuads(size_t first, std::span<Quad> out, const DrawState& state, Blend blend) const override;

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    const Node& batchedNode() const override { return *this; }

private:
    struct Particle {
        float age = 0;
        float life = 0;
        Vec2 origin;    // Where the emitter stood at the birth, in the space that the particle stays in.
        Vec2 position;  // From there, along the system's own axes.
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float angle = 0;  // Radians, as is the turn.
        float turnPerSecond = 0;
        float startRadius = 0, endRadius = 0;
        float startSize = 0, endSize = 0;
        float startSpin = 0, endSpin = 0;
        ColorF startColor, endColor;
    };

    Transform toRestingSpace() const { return toRestingSpace(*this, description_.positionType); }
    void emit(float dt);
    Particle makeParticle(Vec2 origin);
    void move(Particle& particle, float dt) const;
    Quad makeQuad(const Particle& particle, Vec2 center, const DrawState& state, Blend blend) const;

    ParticleDescription description_;
    Picture picture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;    // Particles that are due and not yet born.
    float spread_ = 0;  // Where the last particle lay within the variance of the angle, from -1 to 1.
    std::optional<Vec2> lastOrigin_;
    bool emitting_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
