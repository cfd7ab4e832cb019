/*
 * Sets up the five pots of a level from a table: their values, their physics bodies and the lids
 * of the four outer ones. init() must run first, since it collects the lids that setFever() works
 * on. It also leaves each pot's value in the node's tag, where showPotLight() reads it back.
 */
#include "play/Pots.h"

#include <fmt/format.h>

#include "board/Bodies.h"
#include "engine/ui/AtlasLabel.h"
#include "zelCore/Particle.h"

using namespace engine;

namespace {

struct PotShape {
    int value;
    std::vector<Vec2> top;  // The lid's corners, as fractions of its size. The middle pot has none.
};

const PotShape kPots[] = {
    {200, {{0, 1}, {0.5, 0.8}, {1, 0.3}, {0.5, 0.1}}}, {500, {{0, 0.9}, {0.5, 0.8}, {1, 0.6}, {0.5, 0}}}, {1000, {}},
    {500, {{0, 0.5}, {0.5, 0.8}, {1, 0.9}, {0.5, 0}}}, {200, {{0, 0.3}, {0.5, 0.8}, {1, 1}, {0.5, 0.1}}},
};

}  // namespace

void Pots::init(Node& root) {
    for (int number = 1; const PotShape& shape : kPots) {
        Node& pot = root.require(fmt::format("Panel_Pot_{}", number));
        pot.setTag(shape.value);
        pot.setPhysicsBody(bodies::pot(pot.getContentSize()));

        if (Node* top = root.find(fmt::format("Sprite_Top_{}", number)); top && !shape.top.empty()) {
            const Size size = top->getContentSize();
            std::vector<Vec2> outline;
            for (const Vec2 corner : shape.top) {
                // Turns a fraction into a point measured from the lid's centre. On a lid of 100 by
                // 40 the corner {0.5, 0.8} is 50, 32, and less the centre 50, 20 it becomes 0, 12.
                outline.push_back(Vec2{corner.x * size.width, corner.y * size.height} - size.center());
            }
            // A lid is tagged with its number from 1, a pot with its score.
            top->setTag(number);
            top->setPhysicsBody(bodies::potTop(outline));
            tops_.push_back(top);
        }
        ++number;
    }
    setFever(FeverMode::Off);
}

void Pots::setFever(FeverMode mode) {
    fever_ = mode;
    // Going into a fever records the mode and leaves the lids as they are.
    if (isInFever()) return;
    for (Node* top : tops_) {
        top->setVisible(false);
        top->getPhysicsBody()->setEnabled(false);
    }
}

void Pots::showPotLight(Node& pot) {
    auto* light = create<ObjAni>(AniKind::PotLight, 0, true);
    light->require<AtlasLabel>("AtlasLabel_num").setString(fmt::to_string(pot.getTag()));

    const Size size = pot.getContentSize();
    for (Node* effect :
         {static_cast<Node*>(cc::Particle::createOnce("particles/PotEnter.plist")), static_cast<Node*>(light)}) {
        effect->setPosition({0.5f * size.width, 0.7f * size.height});
        pot.addChild(effect);
    }
}
