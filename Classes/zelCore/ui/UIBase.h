// The base of the data-driven controls: a node that knows which element of which form it is, lays itself out from that
// element's data, and has enter and out actions. Its local origin is the point that its anchor type names.
#pragma once

#include "engine/render/Shader.h"
#include "zelCore/component/action/ActionDataManager.h"
#include "zelCore/ui/Delegate.h"
#include "zelCore/ui/SelfWatcher.h"
#include "zelCore/ui/UISourceControlData.h"

namespace cc {

// The numbers that the UI data holds for every element.
enum class UIBlock {
    ZOrder = 1,
    AnimationFile = 2,
    AnimationOffset = 3,
    AlignFlags = 5,
    Hidden = 7,
    X = 9,  // The rectangle is on the design screen, from its top left, with y down.
    Y = 10,
    Width = 11,
    Height = 12,
    ScaleX = 15,  // Percent.
    ScaleY = 16,
    LayoutMode = 17,
};

class UIBase : public engine::Node {
public:
    using Callback = std::function<void(UIBase&)>;
    using Wrap = ActionDataManager::Wrap;

    enum class UIAnchorType { Center, TopLeft, BottomLeft, TopRight, BottomRight, Top, Bottom, Left, Right };
    enum class UIEaseType {
        // clang-format off
        BackIn, BackOut, BackInOut,
        BounceIn, BounceOut, BounceInOut,
        CircleIn, CircleOut, CircleInOut,
        CubicIn, CubicOut, CubicInOut,
        ElasticIn, ElasticOut, ElasticInOut,
        ExpoIn, ExpoOut, ExpoInOut,
        QuadIn, QuadOut, QuadInOut,
        QuartIn, QuartOut, QuartInOut,
        QuintIn, QuintOut, QuintInOut,
        SineIn, SineOut, SineInOut,
        // clang-format on
    };
    // Of `alignFlags`: the edge of the screen, or of the parent, from which the element keeps its distance.
    enum Align { Left = 1, CenterX = 2, Right = 4, Top = 8, CenterY = 16, Bottom = 32, Baseline = 64 };

    static constexpr int kEnterActionTag = 100;
    static constexpr int kOutActionTag = 101;

    UIBase() = default;
    // A plain element: named, placed and sized by its data.
    UIBase(std::string_view form, std::string_view element, const UISourceControlData& source);
    ~UIBase() override;

    // Has colour and opacity cascade to what lies inside.
    bool init() override;

    // An unknown type leaves the action as it is.
    static engine::TimedAction* createUIEaseAction(UIEaseType type, engine::TimedAction* action);

    // --- Identity, and the elements inside this one.

    void setUIElementName(std::string_view form, std::string_view element);
    const std::string& getFormName() const { return formName; }
    const std::string& getElementName() const { return elementName; }

    // The child's position is taken to be in the world. One that has a parent is ignored.
    virtual void addElement(UIBase* child);
    // A copy, so that it can be walked while elements come and go.
    std::vector<engine::RefPtr<UIBase>> getElements();
    // This element, or the first one below it.
    UIBase* findChildByName(std::string_view form, std::string_view element);
    UIBase* findChildByIndex(int form, int element);

    using Node::addChild;
    // Exactly a bool, so that a number is still a tag. `fit` scales the child to this element's size.
    void addChild(Node* child, int z, bool fit);
    void removeFromParent();

    // --- Layout.

    // Lays out this element and then those below it.
    void onFormReady();
    virtual void onFormReadyLogic();
    // Follows the screen's edges, by `alignFlags`.
    virtual void onChildCreateComplete();
    // Fills the gap below `a` and above `b`, or else spans both from a's left edge to b's right.
    virtual void alignWith(bool vertical, const UIBase& a, const UIBase& b);

    // The touch rectangle follows at the next setContentSize().
    virtual void setAnchorType(UIAnchorType type) { anchorType = type; }
    void setContentSize(engine::Size size) override;
    // The sum of the positions of this element and those that it lies in, whatever their scale and rotation.
    engine::Vec2 getWorldPosition() const;
    virtual bool isInScreen() const;

    // --- Actions. They run on the elements below too, except below one that the manager has been told to skip.

    virtual void beforeRunEnterAction();
    virtual void runEnterActionBy(const Wrap& wrap);
    virtual void runEnterAction() { runEnterActionBy({}); }
    virtual void runOutActionBy(const Wrap& wrap);
    virtual void runOutAction() { runOutActionBy({}); }

    // The shader that uniform actions reach. May be null.
    virtual engine::Shader* getBaseGLProgramState() const { return nullptr; }

    // --- Touch. Subclasses decide when the callbacks run.

    virtual void setTouchEnterCallback(Callback callback) { touchEnterCallback = std::move(callback); }
    virtual void setTouchingCallback(Callback callback) { touchingCallback = std::move(callback); }
    virtual void setTouchEndCallback(Callback callback) { touchEndCallback = std::move(callback); }
    virtual void setTouchDoubleCallback(Callback callback) { touchDoubleCallback = std::move(callback); }
    virtual void setTouchCancelCallback(Callback callback) { touchCancelCallback = std::move(callback); }
    virtual void setTouchAndHoldCallback(Callback callback, float seconds);

    virtual void setSwallowTouches(bool swallows);
    virtual bool isSwallowTouches() const;
    // Whether the element itself answers the player.
    virtual void setEnableUserTouch(bool enable) { enableUserTouch = enable; }
    virtual bool getEnableUserTouch() const { return enableUserTouch; }
    // Disabling lays a clear cover over the element, which takes every touch from it and from all behind it.
    virtual void setTouchEnable(bool enable);
    virtual bool isTouchEnable() const { return !touchHideLayer; }
    void releaseTouchHideLayer();
    engine::Rect getTouchRectInWorldTransform() const;

    // Both at once. An element cascades until told otherwise.
    void setCascadeColorAndOpacityEnabled(bool enabled) {
        setCascadeColorEnabled(enabled);
        setCascadeOpacityEnabled(enabled);
    }

    void onEnter() override;
    void onExit() override;

    Delegate<UIBase&> enterDelegate;
    Delegate<UIBase&> exitDelegate;
    Delegate<UIBase&> enterActionDelegate;  // Once the action has been started.
    Delegate<UIBase&> outActionDelegate;
    int enterActionId = -1;  // Control indices of ActionDataManager.
    int outActionId = -1;
    engine::Vec2 homePosition;  // Where the enter action starts.

protected:
    // Takes the names, the unscaled rectangle, the z-order and the two actions.
    void initElement(std::string_view form, std::string_view element, const UISourceControlData& source);
    int block(UIBlock type) const;
    // The element's rectangle at the manager's scale, in whole points.
    engine::Rect scaledBlockRect() const;
    // Takes the place and the size of a rectangle of the design screen.
    void occupy(const engine::Rect& rect);

    UIAnchorType anchorType = UIAnchorType::Center;
    Callback touchEnterCallback;
    Callback touchingCallback;
    Callback touchEndCallback;
    Callback touchDoubleCallback;
    Callback touchCancelCallback;
    float touchAndHoldTime = 0.5f;
    Callback touchAndHoldCallback;
    engine::Rect touchRect;  // Local.
    engine::Rect formRect;   // On the design screen.
    int alignFlags = -1;
    int zOrder = -1;  // In the element that this one is added to.
    std::string formName;
    std::string elementName;
    bool enableUserTouch = true;
    SelfWatcher selfWatcher;

private:
    UIBase* parentElement() const { return dynamic_cast<UIBase*>(getParent()); }
    engine::Rect rectAt(engine::Vec2 point, engine::Size size) const;
    void makeHomeAt(engine::Vec2 world);
    void replaceAction(int controlIndex, const Wrap& wrap, int tag);

    engine::RefPtr<Node> touchHideLayer;
    std::vector<engine::RefPtr<UIBase>> elements;
    std::pair<int, int> elementIndex{-1, -1};
};

// The middle of a rectangle of the design screen, as a point of the world.
engine::Vec2 worldCenterOf(const engine::Rect& designRect);

}  // namespace cc
