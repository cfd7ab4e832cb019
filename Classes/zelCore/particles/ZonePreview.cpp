// The shapes with which an editor sees an emitter's zone: grey at the previewed moment, red at the present one.
#include "engine/render/DrawNode.h"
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

// The shape of a zone or an orbit, 100 points across before it is scaled.
void drawZone(DrawNode& node, ZoneType type, ColorF color) {
    node.clear();
    if (type == ZoneType::Rectangle) node.drawSolidRect({-kSide / 2, -kSide / 2}, {kSide / 2, kSide / 2}, color);
    if (type == ZoneType::Ellipse) node.drawSolidCircle({}, kSide / 2, 360, kCircleSegments, color);
}

}  // namespace

void ParticleSystemExtend::createAndUpdateCreateZoneShow(int state) {
    if (!data) return;
    const float previewed = cc::ExtendParticleDataManager::getInstance().previewTimePercent * duration / 100;
    for (size_t i = 0; i < zonePreviewNodes.size(); ++i) {
        // The second pair is for the end radius.
        const bool isPresent = i % 2 == 1;
        const bool isSecondPair = i >= 2;
        const bool isUsed = isRadiusMode() || !isSecondPair;
        RefPtr<DrawNode>& node = zonePreviewNodes[i];
        if (state == kRebuildZonePreview && isUsed) {
            if (!node) {
                node = engine::create<DrawNode>();
                addChild(node, isPresent ? kPresentZ : kPreviewedZ, kZonePreviewTag);
            }
            drawZone(*node, isRadiusMode() ? ZoneType::Ellipse : data->createZoneType,
                     isPresent ? kPresentColor : kPreviewedColor);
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
