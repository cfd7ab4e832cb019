/*
 * Turns one node description into a live node in two steps. makeNode() picks the class and sets
 * what belongs to that kind, then applyCommon() sets what all nodes share. An empty optional
 * leaves the class's own default alone, while plain fields such as the wrap width are passed on
 * even when the file left them out. Children and position are up to the caller.
 */
#include "engine/timeline/NodeKinds.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextField.h"

namespace engine::nodefile {
namespace {

// In the order of the file's own enums.
constexpr TextAlign kAlignments[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
// Indexed by Axes, so Horizontal, which is 1, gives the second entry. A new enumerator needs an
// entry at the same place, or the lookup runs past the end.
constexpr ScrollView::Direction kScrollDirections[] = {ScrollView::Direction::Vertical,
                                                       ScrollView::Direction::Horizontal, ScrollView::Direction::Both};
// Indexed by Fill, which names the side that the bar grows towards: Up is 2 and gives BottomToTop.
constexpr LoadingBar::Direction kBarDirections[] = {
    LoadingBar::Direction::LeftToRight, LoadingBar::Direction::RightToLeft, LoadingBar::Direction::BottomToTop,
    LoadingBar::Direction::TopToBottom};

Size toSize(Vec2 size) {
    return {size.x, size.y};
}

// Borrows the description and its file, so it must not outlive either.
class Maker {
public:
    Maker(const NodeData& data, const File& file) : data_(data), file_(file) {}

    // Kinds without a case of their own end as a plain node. So does Instance, though the loader
    // handles that kind before it gets here.
    Node* make() const {
        switch (data_.kind) {
            case Kind::Sprite: return sprite();
            // Its size and colour are common properties, so applyCommon() brings them.
            case Kind::Rect: return create<ColorLayer>();
            case Kind::Button: return button();
            case Kind::Panel: return panel<Layout>();
            case Kind::Text: return label(create<TextLabel>("", style()));
            case Kind::Digits: return digits();
            case Kind::Letters: return label(create<BitmapLabel>(resource()));
            case Kind::Field: return field();
            case Kind::Bar: return bar();
            case Kind::Scroll: return scroll();
            case Kind::Pages: return panel<PageView>();
            case Kind::Particles: return create<ParticleSystem>(resource());
            case Kind::Node:
            case Kind::Instance:
            case Kind::Count: break;
        }
        return create<Node>();
    }

private:
    // An unset resource reads as the empty string, as index 0 of the strings is empty. Callers for
    // which unset should mean "leave alone" compare with Text::None first.
    std::string_view resource() const { return file_.string(data_.resource); }

    TextStyle style() const {
        TextStyle style;
        style.size = data_.fontSize;
        // The fill alone falls back on the style's default; size and outline come from the
        // description, whose own defaults are 32 and no outline.
        style.fill = data_.fill.value_or(style.fill);
        style.outline = data_.outlineColor;
        style.outlineWidth = data_.outlineWidth;
        return style;
    }

    Node* sprite() const {
        auto* const sprite = create<Sprite>();
        if (data_.resource != Text::None) sprite->setPicture(resource());
        sprite->setFlipped(data_.flipX, data_.flipY);
        if (data_.additive) sprite->setBlend(Blend::Additive);
        return sprite;
    }

    template <class T>
    T* widget() const {
        T* const widget = create<T>();
        // Three states: unset keeps what the widget class starts with, and true or false overrides
        // it.
        if (data_.touchable) widget->setTouchEnabled(*data_.touchable);
        return widget;
    }

    Node* button() const {
        auto* const button = widget<Button>();
        // Pictures that the file does not name are not set at all, so the button keeps its initial
        // state for them.
        if (data_.resource != Text::None) button->setNormalPicture(resource());
        if (data_.pressedPicture != Text::None) button->setPressedPicture(file_.string(data_.pressedPicture));
        if (data_.disabledPicture != Text::None) button->setDisabledPicture(file_.string(data_.disabledPicture));
        return button;
    }

    // Shared by plain panels, scroll views and page views, so a change here reaches all three.
    template <class T>
    T* panel() const {
        T* const panel = widget<T>();
        // The fill's opacity counts only together with a fill; without one the file's value is
        // ignored.
        if (data_.fill) panel->setBackground(*data_.fill, data_.fillOpacity);
        if (data_.clips) panel->setClipping(*data_.clips);
        return panel;
    }

    Node* scroll() const {
        auto* const view = panel<ScrollView>();
        // Set even when the file is silent, which then means vertical.
        view->setDirection(kScrollDirections[static_cast<size_t>(data_.axes)]);
        if (data_.innerSize) view->setInnerSize(toSize(*data_.innerSize));
        return view;
    }

    // The text comes last, so that it is laid out once.
    Node* label(Label* label) const {
        // Unset leaves the label class's alignment, whereas both widths below are written in any
        // case, as 0 by default.
        if (data_.align) label->setAlignment(kAlignments[static_cast<size_t>(*data_.align)]);
        label->setWrapWidth(data_.wrapWidth);
        label->setMaxWidth(data_.maxWidth);
        label->setString(file_.string(data_.text));
        return label;
    }

    Node* digits() const {
        // Filled in completely before the label exists, since the label takes it over when it is
        // made.
        DigitAtlas atlas;
        atlas.picture = Picture::find(resource());
        atlas.advance = data_.advance;
        atlas.dotAdvance = data_.dotAdvance;
        atlas.slashAdvance = data_.slashAdvance;
        return label(create<AtlasLabel>(std::move(atlas)));
    }

    Node* field() const {
        auto* const field = widget<TextField>();
        field->setStyle(style());
        if (data_.align) field->setAlignment(kAlignments[static_cast<size_t>(*data_.align)]);
        field->setMaxLength(data_.maxLength);
        // For a field the text is the placeholder, not its content.
        field->setPlaceholder(file_.string(data_.text));
        return field;
    }

    Node* bar() const {
        auto* const bar = create<LoadingBar>(resource());
        bar->setDirection(kBarDirections[static_cast<size_t>(data_.barFill)]);
        // A full bar unless the file says otherwise; a Percent track may change it later.
        bar->setPercent(data_.percent);
        return bar;
    }

    const NodeData& data_;
    const File& file_;
};

}  // namespace

Node* makeNode(const NodeData& data, const File& file) {
    return Maker(data, file).make();
}

// Each value is written only when given, which lets it run twice on a nested root. If that root
// has opacity 128, an outer file without one keeps 128, and one with 200 replaces it.
void applyCommon(Node& node, const NodeData& data, const File& file) {
    if (data.name != Text::None) node.setName(file.string(data.name));
    if (data.tag) node.setTag(*data.tag);
    if (data.size) node.setContentSize(toSize(*data.size));
    if (data.anchor) node.setAnchorPoint(*data.anchor);
    if (data.scale) node.setScale(*data.scale);
    if (data.rotation) node.setRotation(*data.rotation);
    if (data.color) node.setColor(*data.color);
    if (data.opacity) node.setOpacity(*data.opacity);
    // Hiding works one way: a nested root that its own file hides is not shown again by the outer
    // description.
    if (data.hidden) node.setVisible(false);
}

}  // namespace engine::nodefile
