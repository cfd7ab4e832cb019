#include "play/dialogs/LayerTeach.h"

#include <fmt/format.h>

#include "engine/render/ClippingNode.h"
#include "shell/player/uiData.h"

using namespace engine;

namespace {

constexpr int kBehindRootZ = -1;

// On a tall screen a step follows what it points at: the cannon and the bottom bar, a dialog, or the top bar.
Vec2 shiftOf(int step) {
    switch (step) {
        case TeachStep::FirstShot:
        case TeachStep::BankShot:
        case TeachStep::Undo:
        case TeachStep::Rainbow:
        case TeachStep::OpenHarvest:
        case TeachStep::Switch: return {};
        case TeachStep::BirdHouse: return spare::height();
        default: return spare::halfHeight();
    }
}

bool showsWholeBoard(int step) {
    return step == TeachStep::FirstShot || step == TeachStep::BankShot;
}

// On a tall screen the board hangs above their hole, and a new player is left to see all of it.
bool isLeftBright(int step) {
    return showsWholeBoard(step) && spare::height().y > 0;
}

// The board hangs higher on a tall screen, and a new player taps the bubbles themselves.
void reachUpToBoard(Node& box) {
    const Size size = box.getContentSize();
    box.setContentSize({size.width, size.height + spare::height().y});
    box.shift(spare::halfHeight());
}

}  // namespace

LayerTeach* LayerTeach::create(int step) {
    return engine::create<LayerTeach>(step);
}

LayerTeach* LayerTeach::open(Node& parent, int step) {
    if (on(parent)) return nullptr;
    LayerTeach* overlay = create(step);
    if (overlay) parent.addChild(overlay, kTutorialZ, kTutorialZ);
    return overlay;
}

LayerTeach* LayerTeach::on(Node& parent) {
    return parent.getChildByTag<LayerTeach>(kTutorialZ);
}

bool LayerTeach::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile(fmt::format("Layer_Teach_{}.csb", step_));
    const Vec2 shift = shiftOf(step_);
    rootNode->shift(shift);

    if (auto* next = rootNode->find<Button>("Button_Continue"))
        bindButton(*next, [this, next] { menuContinueCallback(next, TouchEvent::Ended); });
    finger_ = rootNode->find("Sprite_finger");
    if (Node* touchBox = rootNode->find("Panel_touch_box")) {
        touchBox->setVisible(false);
        if (showsWholeBoard(step_)) reachUpToBoard(*touchBox);
        // Its parent stands at the origin, so the overlay's space is the world's before it is added.
        vecTouchRects.push_back(Rect::around(touchBox->getWorldPosition(), touchBox->getContentSize()));
    }

    if (const RefPtr<Node> stencil = rootNode->find("Node_sencil")) {
        stencil->detach();
        Node& shade = clipTo(*stencil, require("Panel_bg"), /*inverted=*/true);
        shade.shift(shift);
        shade.setVisible(!isLeftBright(step_));
        if (Node* highlight = rootNode->find("Node_sencil_on")) {
            clipTo(*stencil, *highlight, /*inverted=*/false).shift(shift);
        }
    }
    return true;
}

Node& LayerTeach::clipTo(Node& stencil, Node& content, bool inverted) {
    auto* clipper = engine::create<ClippingNode>(&stencil);
    clipper->setInverted(inverted);
    clipper->setAlphaThreshold(0.5f);
    clipper->addChild(&content);
    addChild(clipper, kBehindRootZ);
    return *clipper;
}

void LayerTeach::SkipToNextTeach() {
    close([this] {
        if (step_ == uiData::teachIndex) ++uiData::teachIndex;
    });
}

bool LayerTeach::onTouchBegan(const Touch& touch) {
    return std::ranges::none_of(vecTouchRects, [&touch](const Rect& rect) { return rect.contains(touch.location); });
}

void LayerTeach::onExit() {
    LayerBase::onExit();
    vecTouchRects.clear();
}
