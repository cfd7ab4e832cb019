/*
 * Applies one track to one node at a given frame. show() works out the value from the keys around
 * the frame, then writes it to the property that the track's channel names. Positions are keyed
 * from the parent's anchor, so a Part records that origin when it is made and adds it each time.
 */
#include "engine/timeline/Part.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"

namespace engine::nodefile {
namespace {

// Finds the first key after the frame, so a frame right on a key takes that key's value. Before
// the first key and after the last the value holds still. The keys must not be empty.
float valueAt(const std::vector<Key>& keys, float frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, [](const Key& key) { return float(key.frame); });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    const std::optional<Ease> ease = next->ease;
    if (!ease) return last.value;
    // Never divides by zero, as the next key lies after the frame and the last one does not.
    // Between value 0 at frame 10 and 100 at 20, frame 15 gives a progress of 0.5.
    const float progress = (frame - float(last.frame)) / float(next->frame - last.frame);
    return mix(last.value, next->value, eased(*ease, progress));
}

uint8_t toByte(float value) {
    // Clamped first, since an easing may overshoot and a plain cast would wrap: 260 becomes 255.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

void setColorChannel(Node& node, uint8_t Color::*channel, float value) {
    // Reads the colour back, so that tracks for red, green and blue do not undo one another.
    Color color = node.getColor();
    color.*channel = toByte(value);
    node.setColor(color);
}

void setPicture(Node& node, const std::string& name, const std::optional<Vec2>& size) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        sprite->setPicture(name.empty() ? Picture{} : Picture::find(name));
        // Puts the described size back after the change of picture.
        if (size) sprite->setContentSize({size->x, size->y});
    } else if (auto* button = dynamic_cast<Button*>(&node); button && !name.empty()) {
        button->setNormalPicture(name);
    }
}

}  // namespace

Vec2 originOf(const Node& node) {
    const Node* const parent = node.getParent();
    if (!parent) return {};
    const Size size = parent->getContentSize();
    // A parent of 200 by 100 with its anchor at 0.5, 0.5 gives 100, 50.
    return {parent->getAnchorPoint().x * size.width, parent->getAnchorPoint().y * size.height};
}

// The node must already have its parent here: the origin is not worked out again if the parent
// later changes or is resized. The root is left out of hold, as it may store this very part
// itself.
Part::Part(Node* node, const Node& root)
    : node(node), hold(node == &root ? nullptr : node), origin(node ? originOf(*node) : Vec2{}) {}

void Part::show(const File& file, const Track& track, float frame) {
    // A part whose node was not found is skipped.
    if (!node) return;
    const float value = valueAt(track.keys, frame);
    switch (track.channel) {
        case Channel::X: return node->setPositionX(origin.x + value);
        case Channel::Y: return node->setPositionY(origin.y + value);
        case Channel::ScaleX: return node->setScale({value, node->getScale().y});
        case Channel::ScaleY: return node->setScale({node->getScale().x, value});
        case Channel::Rotation: return node->setRotation(value);
        case Channel::Opacity: return node->setOpacity(toByte(value));
        case Channel::Red: return setColorChannel(*node, &Color::r, value);
        case Channel::Green: return setColorChannel(*node, &Color::g, value);
        case Channel::Blue: return setColorChannel(*node, &Color::b, value);
        case Channel::Visible: return node->setVisible(value != 0);
        case Channel::Picture:
            // Remembers the name last shown, so the picture is set when the name changes and not
            // on every frame. One that the game sets in between stays until then.
            if (const auto name = static_cast<Text>(static_cast<uint32_t>(value));
                std::exchange(picture, name) != name) {
                setPicture(*node, file.string(name), file.nodes[file.parts[track.part]].size);
            }
            return;
        case Channel::Percent:
            if (auto* bar = dynamic_cast<LoadingBar*>(node)) bar->setPercent(value);
            return;
        case Channel::Count: return;
    }
}

}  // namespace engine::nodefile
