// The shapes with which an editor sees an emitter's zone: grey at the previewed moment, red at the present one.
#include "engine/particles/ParticleMotion.h"
#include "engine/render/Renderer.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleSystemExtend.h"

using namespace engine;
using ZoneType = cc::ExtendParticleData::ZoneType;

namespace {

constexpr float kSide = 100;
constexpr int kCircleSegments = 50;
constexpr float kSmallestScale = 0.03f;
constexpr int kPreviewedZ = 100;
constexpr int kPresentZ = 101;
constexpr ColorF kPreviewedColor{0.7f, 0.7f, 0.7f, 0.4f};
constexpr ColorF kPresentColor{0.7f, 0, 0, 0.4f};

class ZoneShape : public Node {
public:
    explicit ZoneShape(ColorF color) : color_(color) {}

    ZoneType type = ZoneType::Rectangle;

private:
    void draw(Renderer& renderer, const DrawState& state) override {
        const DrawState tinted{state.transform, state.tint * color_};
        if (type == ZoneType::Rectangle) renderer.drawColor(Rect::around({}, {kSide, kSide}), tinted);
        if (type == ZoneType::Ellipse) drawDisc(renderer, tinted);
    }

    static void drawDisc(Renderer& renderer, const DrawState& state) {
        std::vector<Vertex> rim;
        std::vector<uint16_t> fan;
        for (uint16_t i = 0; i < kCircleSegments; ++i) {
            const Vec2 point = particle_motion::heading(toRadians(360.0f * i / kCircleSegments)) * (kSide / 2);
            rim.push_back({state.transform.apply(point), {}, VertexColor::from(state.tint)});
            if (i >= 2) fan.insert(fan.end(), {0, static_cast<uint16_t>(i - 1), i});
        }
        renderer.drawTriangles(nullptr, rim, fan);
    }

    ColorF color_;
};

}  // namespace

void ParticleSystemExtend::createAndUpdateCreateZoneShow(int state) {
    if (!data) return;
    const float previewed = cc::ExtendParticleDataManager::getInstance().previewTimePercent * duration / 100;
    for (size_t i = 0; i < zonePreviewNodes.size(); ++i) {
        // The second pair is for the end radius.
        const bool isPresent = i % 2 == 1;
        const bool isSecondPair = i >= 2;
        const bool isUsed = isRadiusMode() || !isSecondPair;
        RefPtr<Node>& node = zonePreviewNodes[i];
        if (state == kRebuildZonePreview && isUsed) {
            if (!node) {
                node = engine::create<ZoneShape>(isPresent ? kPresentColor : kPreviewedColor);
                addChild(node, isPresent ? kPresentZ : kPreviewedZ, kZonePreviewTag);
            }
            static_cast<ZoneShape&>(*node).type = isRadiusMode() ? ZoneType::Ellipse : data->createZoneType;
        }
        if (!node) continue;

        // A zone's curves give its whole width and height, an orbit's its radius.
        const float unit = isRadiusMode() ? kSide / 2 : kSide;
        const auto scale = [&](Curve curve) {
            const float length = checker(curve).getTimeLineValue(isPresent ? elapsed : previewed, duration);
            return length > 0 ? length / unit : kSmallestScale;
        };
        node->setVisible(state != 0 && isUsed);
        if (isRadiusMode()) {
            node->setScale(scale(isSecondPair ? Curve::EndRadius : Curve::StartRadius));
        } else {
            node->setScale({scale(Curve::ZoneWidth), scale(Curve::ZoneHeight)});
        }
    }
}
