/*
 * Runs and draws one particle system from its description. init() must come first, as it loads the
 * description and picture that the rest relies on. Each update() moves the particles, removes the
 * expired ones and then emits new ones, which keeps the list oldest first. A particle stores the
 * emitter's place at birth in its resting space, and its offset from there in the system's own
 * axes. Drawing joins the two and builds quads, either for the system itself or for the batch that
 * holds it.
 */
#include "engine/particles/ParticleSystem.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/EmbeddedPicture.h"
#include "engine/particles/ParticleMotion.h"

namespace engine {
namespace {

constexpr size_t kQuadsAtOnce = 64;

float roll(float mean, float variance) {
    return mean + variance * effectRandom().between(-1, 1);
}

float roll(const Varied<float>& value) {
    return roll(value.mean, value.variance);
}

// For sizes and radii, which are never negative.
float rollLength(const Varied<float>& value, float start = 0) {
    // Comparing for equality works because the description clamps the marker to exactly that
    // value. A roll below zero becomes 0.
    return value.mean == ParticleDescription::kSameAsStart ? start : std::max(roll(value), 0.0f);
}

// Turns the colour about the grey axis, and keeps it as bright as it was.
ColorF shiftHue(ColorF c, float degrees) {
    const float brightness = std::max({c.r, c.g, c.b});
    // Black has no hue to turn, and its brightness of 0 would lead to a division by zero below.
    if (degrees == 0 || brightness == 0) return c;
    const auto [cosine, sine] = particle_motion::heading(toRadians(degrees));
    // The three lines for r, g and b rotate the colour about the line where all channels are
    // equal. Pure red turned by 120 degrees has a cosine of -0.5, `across` 0.5 and `grey` 0.5,
    // which gives (0, 1, 0), pure green.
    const float grey = (c.r + c.g + c.b) / 3 * (1 - cosine);
    const float across = sine * std::numbers::inv_sqrt3_v<float>;
    const float r = c.r * cosine + (c.b - c.g) * across + grey;
    const float g = c.g * cosine + (c.r - c.b) * across + grey;
    const float b = c.b * cosine + (c.g - c.r) * across + grey;
    // Red turned by 60 degrees comes out as (0.67, 0.67, -0.33), and a gain of 1.5 makes it (1, 1,
    // -0.5); rollColor() clamps the negative channel. The turn keeps the sum of the channels, so
    // the largest stays above zero.
    const float gain = brightness / std::max({r, g, b});
    return {r * gain, g * gain, b * gain, c.a};
}

ColorF rollColor(const Varied<ColorF>& color, float hueShift) {
    const auto channel = [](float mean, float variance) { return std::clamp(roll(mean, variance), 0.0f, 1.0f); };
    const ColorF mean = shiftHue(color.mean, hueShift);
    const ColorF& spread = color.variance;
    return {channel(mean.r, spread.r), channel(mean.g, spread.g), channel(mean.b, spread.b), channel(mean.a, spread.a)};
}

// Rises from 0 to 1 as `t` crosses `span`.
float ramp(float t, float span) {
    // A span of 0 gives 1 at once and never divides, because `t` is not negative for a living
    // particle.
    return t < span ? t / span : 1;
}

}  // namespace

bool ParticleSystem::init(std::string_view file) {
    // A file that cannot be read counts as an empty description, and init still succeeds.
    return init(readPlist(file).value_or(Value()), directoryOf(file));
}

bool ParticleSystem::init(const Value& description, std::string_view directory) {
    description_ = ParticleDescription::from(description);
    // emit() never goes beyond this count, so the list does not reallocate while running.
    particles_.reserve(description_.maxParticles);
    // A random start keeps systems with the same description from sending their particles in the
    // same directions.
    spread_ = roll(0, 1);
    picture_ = findPicture(description_.picture, directory, description_.embeddedPicture);
    return true;
}

Picture ParticleSystem::findPicture(const std::string& name, std::string_view directory, std::string_view embedded) {
    const std::string beside = std::string(directory) + name;
    const bool besideExists = !name.empty() && Picture::exists(beside);
    // The embedded picture is the last resort: a file beside the description comes first, then one
    // under the plain name.
    if (!embedded.empty() && !besideExists && (name.empty() || !Picture::exists(name))) {
        if (auto image = decodeEmbeddedPicture(embedded)) return Picture::whole(create<Texture>(std::move(*image)));
        log::contentError("the picture embedded in a particle description is damaged");
        return {};
    }
    if (name.empty()) return {};
    return Picture::find(besideExists ? beside : name);
}

std::string_view ParticleSystem::directoryOf(std::string_view file) {
    // "fx/fire.plist" gives "fx/". Without a slash, rfind() gives npos, adding 1 wraps it to 0,
    // and the result is empty.
    return file.substr(0, file.rfind('/') + 1);
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
    lastOrigin_.reset();
}

void ParticleSystem::onEnter() {
    // A pooled node comes back somewhere else, and must not draw a trail from where it was.
    lastOrigin_.reset();
    scheduleUpdate();
}

// Leads from the system's own space to the one where its particles stay put when it moves. Grouped
// particles move along, so theirs is the identity.
Transform ParticleSystem::toRestingSpace(const Node& system, ParticlePosition type) {
    switch (type) {
        case ParticlePosition::Free: return system.getTransformToWorld();
        case ParticlePosition::Relative: return system.getTransformToParent();
        case ParticlePosition::Grouped: break;
    }
    return {};
}

Vec2 ParticleSystem::getParticlePosition(int index) const {
    const Particle& particle = particles_.at(index);
    // Only the birthplace goes through the transform; the offset is already in the system's axes.
    return toRestingSpace().inverse().apply(particle.origin) + particle.position;
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_) move(particle, dt);
    // Must follow the move, so that each particle left has an age below its life and its share of
    // life stays under 1 when drawn.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(dt);
    // Stays last, since leaving the parent may release the last reference to this node.
    if (autoRemove_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const ParticleDescription& d = description_;
    const bool endless = d.duration == ParticleDescription::kEndless;
    // A duration of 0 owes all the particles at once. Otherwise the last step counts only the time
    // left: with 0.1 seconds to go and a `dt` of 0.25, it pays for 0.1.
    owed_ += d.duration == 0 ? d.maxParticles : d.emissionRate * (endless ? dt : std::min(dt, d.duration - elapsed_));
    elapsed_ += dt;
    emitting_ = d.maxParticles > 0 && (endless || elapsed_ < d.duration);

    // Fractions carry over: 50 a second at 60 frames owes 0.83, so none are born, then 1.67, so
    // one is born and 0.67 remains. The last step rounds, so that a small floating-point shortfall
    // does not cost the final particle.
    const float due = emitting_ ? std::floor(owed_) : std::round(owed_);
    owed_ -= due;
    // Births that find no room are lost, not postponed, as they have already been taken off
    // `owed_`.
    const int count = static_cast<int>(std::min<float>(due, d.maxParticles - getParticleCount()));

    // The births are spread along the way that the emitter came, so that a fast one leaves an unbroken trail.
    const Vec2 origin = toRestingSpace().origin;
    for (int i = 1; i <= count; ++i) {
        const Particle particle =
            makeParticle(mix(lastOrigin_.value_or(origin), origin, static_cast<float>(i) / count));
        // Variance can roll a life of 0 or less. Dropping such particles also keeps the later
        // divisions by life valid.
        if (particle.life > 0) particles_.push_back(particle);
    }
    lastOrigin_ = origin;
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 origin) {
    const ParticleDescription& d = description_;
    // Directions and hues step by the golden ratio. Rolled at random, a burst of a dozen would fly off in clumps.
    spread_ = std::remainder(spread_ + 2 * std::numbers::phi_v<float>, 2.0f);

    Particle p;
    p.life = roll(d.life);
    p.origin = origin;
    p.angle = toRadians(d.angle.mean + d.angle.variance * spread_);
    p.startSize = rollLength(d.startSize);
    p.endSize = rollLength(d.endSize, p.startSize);
    p.startSpin = roll(d.startSpin);
    p.endSpin = roll(d.endSpin);
    // Both colours share one shift, so a particle keeps its place on the colour wheel relative to
    // the description for its whole life.
    const float hueShift = d.hueVariance * spread_;
    p.startColor = rollColor(d.startColor, hueShift);
    p.endColor = rollColor(d.endColor, hueShift);

    if (d.mode == EmitterMode::Gravity) {
        p.position = {roll(d.source.mean.x, d.source.variance.x), roll(d.source.mean.y, d.source.variance.y)};
        p.velocity = particle_motion::heading(p.angle) * roll(d.speed);
        p.radialAcceleration = roll(d.radialAcceleration);
        p.tangentialAcceleration = roll(d.tangentialAcceleration);
    } else {
        p.startRadius = rollLength(d.startRadius);
        p.endRadius = rollLength(d.endRadius, p.startRadius);
        p.turnPerSecond = toRadians(roll(d.turnPerSecond));
        // The source position plays no part in radius mode; the orbit alone places the particle.
        p.position = particle_motion::orbitPosition(p.angle, p.startRadius);
    }
    return p;
}

void ParticleSystem::move(Particle& p, float dt) const {
    p.age += dt;
    if (description_.mode == EmitterMode::Gravity) {
        const Vec2 pull = particle_motion::acceleration(p.position, description_.gravity, p.radialAcceleration,
                                                        p.tangentialAcceleration);
        // Dividing slows the particle but cannot turn it round. With a drag of 10 and a `dt` of
        // 0.2, a third of the speed is left, where multiplying by 1 - 2 would reverse it.
        p.velocity = (p.velocity + pull * dt) / (1 + description_.drag * dt);
        p.position += p.velocity * dt;
    } else {
        p.angle += p.turnPerSecond * dt;
        // The share of life can pass 1 here, but update() removes such a particle before it is
        // drawn.
        p.position = particle_motion::orbitPosition(p.angle, mix(p.startRadius, p.endRadius, p.age / p.life));
    }
}

// A particle's size is its width; its height keeps the picture's shape.
Quad ParticleSystem::makeQuad(const Particle& p, Vec2 center, const DrawState& state, Blend blend) const {
    const float t = p.age / p.life;
    ColorF tint = mix(p.startColor, p.endColor, t) * state.tint;
    tint.a *= ramp(t, description_.fadeIn) * ramp(1 - t, description_.fadeOut);
    const VertexColor color = VertexColor::from(tint, blend);

    // Spins are clockwise, while the angles used here run anticlockwise, hence the minus.
    float angle = -toRadians(mix(p.startSpin, p.endSpin, t));
    if (description_.rotationIsDirection) angle += std::atan2(p.velocity.y, p.velocity.x);
    const Vec2 half = particle_motion::heading(angle) * (mix(p.startSize, p.endSize, t) / 2);
    const float aspect = picture_.size.height / picture_.size.width;
    const Vec2 right = state.transform.applyToVector(half);
    // A quarter turn of `half`, scaled to the picture's shape: at size 40, a 64 by 32 picture
    // reaches 20 to each side and 10 up and down. Both are transformed as vectors, so the system's
    // position is not added in.
    const Vec2 up = state.transform.applyToVector(Vec2{-half.y, half.x} * aspect);

    const Vec2 at = state.transform.apply(center);
    const Vec2 low = picture_.uvMin;
    const Vec2 high = picture_.uvMax;
    // The lower corners take the high v, since v grows downwards in the picture.
    return {{{at - right - up, {low.x, high.y}, color},
             {at + right - up, high, color},
             {at + right + up, {high.x, low.y}, color},
             {at - right + up, low, color}}};
}

size_t ParticleSystem::writeQuads(size_t first, std::span<Quad> out, const DrawState& state, Blend blend) const {
    // The range test must come before the subtraction below, which is unsigned and would wrap
    // round.
    if (!picture_ || first >= particles_.size()) return 0;
    const Transform fromRestingSpace = toRestingSpace().inverse();
    const size_t count = std::min(out.size(), particles_.size() - first);
    for (size_t i = 0; i < count; ++i) {
        const Particle& particle = particles_[first + i];
        out[i] = makeQuad(particle, fromRestingSpace.apply(particle.origin) + particle.position, state, blend);
    }
    return count;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    // A system in a batch is drawn by ParticleBatchNode::drawTree() through writeQuads(); drawing
    // here too would show it twice.
    if (!picture_ || particles_.empty() || getBatchNode()) return;
    const Blend blend = renderer.useBlendFunc(description_.blend);
    std::array<Quad, kQuadsAtOnce> quads;
    // Works in pieces of 64 quads, so the buffer fits on the stack however many particles live:
    // 150 of them go out as 64, 64 and 22.
    for (size_t first = 0; first < particles_.size(); first += quads.size()) {
        const size_t count = writeQuads(first, quads, state, blend);
        renderer.drawQuads(picture_.texture, std::span(quads).first(count));
    }
    // Puts back the blend function before other nodes draw, as the batch does.
    renderer.useBlendFunc(kBlendPremultiplied);
}

}  // namespace engine
