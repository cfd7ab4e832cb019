/*
 * Turns the live particles into textured quads once per update and hands them to the renderer,
 * either directly or through a batch's atlas. updateParticleQuads() fills quads_ in three passes,
 * for corners, colours and texture areas, and the last pass also moves the frame animations on.
 * draw() and writeQuads() then only read quads_, and both send each quad through drawnQuad(),
 * which puts it into the world and adapts its colour to the blend. Index i means the same particle
 * in quads_ and in particleData.
 */
#include "zelCore/particles/ParticleSystemQuadExtend.h"

#include <fmt/format.h>

#include "engine/particles/ParticleMotion.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"

using namespace engine;
using Animation = cc::ParticleDynamicTextrueData;

namespace {

constexpr Rect kWholePicture{{}, {1, 1}};

// The node's own colour and opacity, and those that reach it from above: up to the first node that keeps its colour,
// or its opacity, from those below it.
ColorF displayedTint(const Node& node) {
    ColorF tint = ColorF::from(node.getColor(), node.getOpacity());
    bool colorReaches = true;
    bool opacityReaches = true;
    for (const Node* above = node.getParent(); above && (colorReaches || opacityReaches); above = above->getParent()) {
        colorReaches = colorReaches && above->isCascadeColorEnabled();
        opacityReaches = opacityReaches && above->isCascadeOpacityEnabled();
        const ColorF shown = ColorF::from(above->getColor(), above->getOpacity());
        tint = tint * ColorF{colorReaches ? shown.r : 1, colorReaches ? shown.g : 1, colorReaches ? shown.b : 1,
                             opacityReaches ? shown.a : 1};
    }
    return tint;
}

// Expects 0 to 1, as a float too large for the byte has no defined conversion. The fraction is cut
// off: 0.5 becomes 127.5 and then 127.
uint8_t toByte(float unit) {
    // The slack keeps a byte that has been through a float from coming back one less.
    return static_cast<uint8_t>(unit * 255 + 0.001f);
}

void showArea(Quad& quad, const Picture& picture, const Rect& area) {
    const auto u = [&](float share) { return mix(picture.uvMin.x, picture.uvMax.x, share); };
    const auto v = [&](float share) { return mix(picture.uvMin.y, picture.uvMax.y, share); };
    const Vec2 low{u(area.left()), v(area.bottom())};
    const Vec2 high{u(area.right()), v(area.top())};
    quad.corners[0].uv = {low.x, high.y};
    quad.corners[1].uv = high;
    quad.corners[2].uv = {high.x, low.y};
    quad.corners[3].uv = low;
}

// Needs at least one frame, because the frame count is the divisor. Loop wraps to frame 0, Once
// stays on its last frame, and in another mode the frame stands still. The count drops before it
// is tested, so a frame with ticks 3 gives way on the third call, and one with ticks 0 or 1 on the
// first.
void tick(const Animation& animation, int& frame, int& ticksLeft) {
    const int next = (frame + 1) % static_cast<int>(animation.frames.size());
    const bool goesOn = animation.playMode == Animation::PlayMode::Loop ||
                        (animation.playMode == Animation::PlayMode::Once && next != 0);
    if (!goesOn || --ticksLeft > 0) return;
    frame = next;
    ticksLeft = animation.frames[next].ticks;
}

}  // namespace

ParticleSystemQuadExtend* ParticleSystemQuadExtend::create(std::string_view file) {
    auto* system = create();
    return system->initWithFile(file) ? system : nullptr;
}

ParticleSystemQuadExtend* ParticleSystemQuadExtend::create(const Value& description) {
    auto* system = create();
    return system->initWithDictionary(description) ? system : nullptr;
}

ParticleSystemQuadExtend* ParticleSystemQuadExtend::createWithTotalParticles(int total) {
    auto* system = create();
    return system->initWithTotalParticles(total) ? system : nullptr;
}

std::string ParticleSystemQuadExtend::getDescription() const {
    return fmt::format("<ParticleSystemQuadExtend | Tag = {}, Total Particles = {}>", getTag(), totalParticles);
}

void ParticleSystemQuadExtend::updateParticleQuads() {
    quads_.resize(particleCount);
    if (quads_.empty()) return;
    shapeQuads();
    colorQuads();
    textureQuads();
}

void ParticleSystemQuadExtend::shapeQuads() {
    const ParticleDataExtend& p = particleData;
    // The start point is kept in the resting space and brought into the system's present space on
    // each update, so that a free particle need not follow the emitter. The offset travelled since
    // birth is added without that transform.
    const Transform fromRestingSpace = toRestingSpace().inverse();
    const bool facesItsOrbit = isRadiusMode() && getRotationIsDir();
    for (int i = 0; i < particleCount; ++i) {
        const Vec2 at = fromRestingSpace.apply(Vec2{p.startPosX[i], p.startPosY[i]}) + p.position(i);
        const Vec2 percentSize = scaleXYMode ? Vec2{p.sizeX[i] * overLife(Curve::WidthScaleOverLife, i),
                                                    p.sizeY[i] * overLife(Curve::HeightScaleOverLife, i)}
                                             : Vec2{p.size[i], p.size[i]} * overLife(Curve::SizeScaleOverLife, i);
        // The curves hold percentages, and corners lie half a size from the middle: size 64 at a
        // curve value of 50 gives 3200, then 16, so the quad is 32 wide.
        const Vec2 half = percentSize / 100 / 2;
        // The heading is the particle's own step, which an emitter that moves under free particles has no part in.
        const Vec2 step = p.position(i) - Vec2{p.lastPosX[i], p.lastPosY[i]};
        const float clockwise = facesItsOrbit ? cc::editorBearing(step) + 90 : p.rotation[i];
        // Rotation counts clockwise and heading() counter-clockwise, hence the minus sign. At 90
        // degrees the axis is (0, -1) and up is (1, 0), so the quad's top points right.
        const Vec2 axis = particle_motion::heading(-toRadians(clockwise));
        const Vec2 right = axis * half.x;
        const Vec2 up = Vec2{-axis.y, axis.x} * half.y;

        Vertex* corners = quads_[i].corners;
        corners[0].position = at - right - up;
        corners[1].position = at + right - up;
        corners[2].position = at + right + up;
        corners[3].position = at - right + up;
    }
}

void ParticleSystemQuadExtend::colorQuads() {
    const ParticleDataExtend& p = particleData;
    const ColorF tint = displayedTint(*this);
    // Colours that carry their alpha take no tint, but what fades the node fades them too.
    const float opacity = tint.a;
    for (int i = 0; i < particleCount; ++i) {
        const float alpha = p.colorA[i];
        // With opacityModifyRGB the alpha is multiplied into the colour here: red 1 at alpha 0.5
        // under an opacity of 0.8 gives red 0.4 and alpha 0.4. Otherwise the colour stays straight
        // and takes the node's whole tint.
        const ColorF c = ColorF{p.colorR[i], p.colorG[i], p.colorB[i], alpha} *
                         (opacityModifyRGB ? ColorF{alpha * opacity, alpha * opacity, alpha * opacity, opacity} : tint);
        const VertexColor color{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
        // The four corners must share one colour, since drawnQuad() reads corner 0 alone.
        for (Vertex& corner : quads_[i].corners) corner.color = color;
    }
}

void ParticleSystemQuadExtend::textureQuads() {
    const Animation* animation = findAnimation();
    const auto& clips = cc::ExtendParticleDataManager::getInstance().clipTextures;
    const auto* clip = animation ? cc::findByName(clips, animation->clipName) : nullptr;
    if (!clip) {
        for (Quad& quad : quads_) showArea(quad, picture_, kWholePicture);
        return;
    }
    for (int i = 0; i < particleCount; ++i) {
        int& frame = particleData.frameIndex[i];
        // An editor may have shortened the animation since the particle was born.
        frame = std::min(frame, static_cast<int>(animation->frames.size()) - 1);
        showArea(quads_[i], picture_, areaOfCell(*clip, animation->frames[frame].cell));
        tick(*animation, frame, particleData.frameTicks[i]);
    }
}

// Without a packed name the cells form a grid, numbered row by row from 0: cell 5 of 4 columns and
// 2 rows is column 1, row 1, so its origin is (0.25, 0.5) and its size 0.25 by 0.5. Counts below 1
// are raised to 1 to keep the divisions valid.
Rect ParticleSystemQuadExtend::areaOfCell(const cc::ParticleClipTextureData& clip, int cell) const {
    if (data->packedName.empty()) {
        const int columns = std::max(clip.columns, 1);
        const Size size{1.0f / columns, 1.0f / std::max(clip.rows, 1)};
        const int row = cell / columns;
        return {{static_cast<float>(cell % columns) * size.width, static_cast<float>(row) * size.height}, size};
    }
    // Packed frames are divided by the picture's size, so x 64 in a picture 256 wide becomes 0.25.
    // The whole picture stands in for an index out of range.
    if (!picture_ || cell < 0 || cell >= std::ssize(packedFrames)) return kWholePicture;
    const Transform toShares{{1 / picture_.size.width, 0}, {0, 1 / picture_.size.height}, {}};
    return toShares.apply(packedFrames[cell]);
}

// The quads carry straight colours, which a source factor of the source's alpha premultiplies here; the renderer
// draws the pair itself, and adding light as the others' batch does, over colours of alpha 0.
Quad ParticleSystemQuadExtend::drawnQuad(const Quad& quad, const DrawState& state, Blend blend) const {
    VertexColor color = quad.corners[0].color;
    // Has to come before alpha is cleared for additive blending, since it multiplies by that
    // alpha. Integer division drops the fraction: 200 at alpha 128 is 25600 / 255, so 100.
    if (blendFunc.source == cc::kBlendSourceAlpha) {
        for (uint8_t* channel : {&color.r, &color.g, &color.b})
            *channel = static_cast<uint8_t>(*channel * color.a / 255);
    }
    if (blend == Blend::Additive) color.a = 0;
    Quad drawn;
    for (int i = 0; i < 4; ++i) {
        const Vertex& corner = quad.corners[i];
        drawn.corners[i] = {state.transform.apply(corner.position), corner.uv, color};
    }
    return drawn;
}

void ParticleSystemQuadExtend::draw(Renderer& renderer, const DrawState& state) {
    if (getQuads().empty() || getBatchNode()) return;
    renderer.setShader(getGLProgramState());
    const Blend blend = renderer.useBlendFunc(engine::BlendFunc::fromStraightAlpha(
        static_cast<uint32_t>(blendFunc.source), static_cast<uint32_t>(blendFunc.destination)));
    // Quads are converted through a fixed buffer on the stack: 150 of them go out as 64, 64 and
    // 22.
    constexpr size_t kQuadsAtOnce = 64;
    std::array<Quad, kQuadsAtOnce> drawn;
    const std::span<const Quad> quads = getQuads();
    for (size_t first = 0; first < quads.size(); first += drawn.size()) {
        const std::span<const Quad> some = quads.subspan(first, std::min(drawn.size(), quads.size() - first));
        std::ranges::transform(some, drawn.begin(), [&](const Quad& quad) { return drawnQuad(quad, state, blend); });
        renderer.drawQuads(picture_.texture, std::span(drawn).first(some.size()));
    }
    renderer.useBlendFunc(kBlendPremultiplied);
    renderer.setShader(nullptr);
}

// A quad lands at its atlasIndex minus first: with first 100 and room for 50, index 120 goes to
// out[20], while 99 and 150 are left out. Returns one more than the highest slot filled, or 0 when
// no particle falls inside.
size_t ParticleSystemQuadExtend::writeQuads(size_t first, std::span<Quad> out, const DrawState& state,
                                            Blend blend) const {
    const std::span<const Quad> quads = getQuads();
    const auto toOut = [&](size_t i) { return static_cast<size_t>(particleData.atlasIndex[i]) - first; };
    // The lower bound is tested first, because toOut() is unsigned and would wrap to a huge number
    // for an index below first.
    const auto isOut = [&](size_t i) { return particleData.atlasIndex[i] >= first && toOut(i) < out.size(); };
    // Slots between those of live particles show nothing, whatever the atlas held there.
    size_t used = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        if (isOut(i)) used = std::max(used, toOut(i) + 1);
    }
    // Clearing needs its own pass ahead of the writing: particles need not be in atlas order, so
    // clearing on the way could wipe quads already written.
    std::fill_n(out.begin(), used, Quad{});
    for (size_t i = 0; i < quads.size(); ++i) {
        if (isOut(i)) out[toOut(i)] = drawnQuad(quads[i], state, blend);
    }
    return used;
}
