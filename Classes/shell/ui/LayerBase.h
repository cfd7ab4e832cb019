// The base of every screen and dialog: its node file, its buttons, its videos and interstitials, and its ways out.
// It swallows every touch that its buttons do not take.
//
//     bool LayerHarvest::init() {
//         if (!LayerBase::init()) return false;
//         LoadRootFile("Scene_ui_harvest.csb");
//         rootNode->shift(spare::halfHeight());
//         bindButtons(*rootNode, {[this] { close(); },
//                                 [this] { afterInterstitial(ExitAd::Harvest, [this] { collect(1); }); },
//                                 [this] { requestVideo(RewardVideoId::HarvestDouble); }});
//         onVideoWatched(RewardVideoId::HarvestDouble, [this] { collect(2); });
//         return true;
//     }
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "online/RewardVideoId.h"
#include "shell/ads/ExitInterstitialRule.h"
#include "shell/ads/RewardVideoPoll.h"
#include "shell/ui/Screen.h"

// How a button answers the finger coming down. The last also answers so while the button is deaf, and does no more.
enum class Press { ClickAndDip, Click, Quiet, ClickAndDipAlways };

// Where the notice that there is no video shows: over the dialog, in the middle of the screen, unless a node is named.
struct NoticePlace {
    engine::Node* parent = nullptr;
    engine::Vec2 position = kScreenCenter;
    int z = kDialogZ;
};

// Hands `handler` every touch of the widget while `listens`, if there is one, says yes; an end only when the widget
// listened as the finger came down. It clicks and dips as `press` says.
void onTouches(engine::Widget& widget, engine::Widget::TouchCallback handler, Press press = Press::ClickAndDip,
               std::function<bool()> listens = {});

// Runs `action` when the widget is clicked. It is deaf whenever `listens`, if there is one, says no.
void onClick(engine::Widget& widget, std::function<void()> action, Press press = Press::ClickAndDip,
             std::function<bool()> listens = {});

// Puts a whole number into the atlas label of that name below `group`.
void showNumber(engine::Node& group, std::string_view label, int number);

// Makes a dialog and shows it over `opener`. Null when its init() refuses.
template <class Dialog, class... Args>
Dialog* openDialog(engine::Node& opener, Args&&... args) {
    Dialog* dialog = engine::create<Dialog>(std::forward<Args>(args)...);
    opener.addChild(dialog, kDialogZ);
    return dialog;
}

class LayerBase : public engine::Layer {
public:
    using Callback = std::function<void()>;

    bool init() override;

    // For the opener: runs once, as the dialog closes.
    void setEndAniCallFunc(Callback callback) { onClosed_ = std::move(callback); }

    // --- The three ways out. Only the first call counts, and buttons and videos are ignored from then on. At the end
    // `lastly` runs, while the dialog still has its parent; then the opener's callback; then the dialog is removed.

    void close(Callback lastly = {});
    // Shrinks away first.
    void closeWithExitEffect(Callback lastly = {});
    // Plays the out clip first.
    void AniActionOut(Callback lastly = {});
    bool isClosing() const { return closing_; }

    // --- Buttons answered in one place. A dialog that binds its buttons with bindItemButtons() hears every touch of
    // them here, and tells them apart by their number, buttonIndex(sender). The base answers none.

    virtual void menuItemsCallback(engine::Widget& /*sender*/, engine::TouchEvent /*type*/) {}
    // For a close button bound apart from the others, with bindCloseButton().
    virtual void menuCloseCallback(engine::Widget& /*sender*/, engine::TouchEvent /*type*/) {}

protected:
    // Builds the root from the file and starts the in clip, which the idle clip follows. "Panel_bg" is taken out of
    // the root, so that it stays put behind it.
    void LoadRootFile(std::string_view file);
    // The same, but leaves the timeline waiting: for files whose clips have names of their own.
    void loadLayout(std::string_view file);
    void AniActionIn();
    void AniActionStand();

    // For a dialog that passes the opener's callback on, or closes without it.
    Callback takeEndCallback() { return std::exchange(onClosed_, nullptr); }

    // The root's three layout groups.
    engine::Node& topGroup() { return rootNode->require("Node_UI_Top"); }
    engine::Node& midGroup() { return rootNode->require("Node_UI_Mid"); }
    engine::Node& downGroup() { return rootNode->require("Node_UI_Down"); }

    // --- Buttons.

    // Binds "Button_N" below `group` to each action in turn, where N counts on from the buttons numbered so far.
    void bindButtons(engine::Node& group, std::initializer_list<Callback> actions, Press press = Press::ClickAndDip);
    engine::Button& button(int number) const { return *buttons_.at(static_cast<size_t>(number)); }
    // For a button outside that numbering.
    void bindButton(engine::Widget& widget, Callback action, Press press = Press::ClickAndDip);
    // A dialog that is sometimes busy says so here.
    virtual bool acceptsButtons() const { return true; }

    // Binds the next `count` buttons "Button_N" below `group`, as bindButtons() numbers them, to menuItemsCallback().
    // It hears each touch for as long as the dialog takes buttons; on the first the button clicks and dips.
    void bindItemButtons(engine::Node& group, int count);
    // Binds the widget, outside the numbering, to menuCloseCallback() in the same way.
    void bindCloseButton(engine::Widget& widget);
    // The sender's number among the buttons bound so far; -1 for one that is none of them.
    int buttonIndex(const engine::Widget& sender) const;

    // --- Advertisements.

    // Asks for a rewarded video, with an analytics event if one is named, or shows the notice that there is none.
    bool requestVideo(RewardVideoId id, std::string_view event = {}, const NoticePlace& notice = {});
    // From now on, `grant` runs for every video of this id that this dialog asked for and that is watched to its end
    // while it is open.
    void onVideoWatched(RewardVideoId id, Callback grant);
    // Runs `action` after an interstitial if one is due, and at once otherwise.
    void afterInterstitial(ExitAd kind, Callback action);

    // --- Hooks.

    virtual void AniActionInEndLogic() {}
    // At the end of every idle loop.
    virtual void AniActionHoldEndLogic() {}
    virtual void AniActionOutEndLogic() {}

    // False lets the touch through to what lies behind.
    virtual bool onTouchBegan(const engine::Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(const engine::Touch& /*touch*/) {}
    virtual void onTouchCancelled(const engine::Touch& /*touch*/) {}

    // Null until a file is loaded.
    engine::RefPtr<engine::Node> rootNode;
    engine::RefPtr<engine::Timeline> rootTimeline;

private:
    bool takesButtons() const { return !closing_ && acceptsButtons(); }
    bool beginClosing();
    void finishClosing(const Callback& lastly);

    std::vector<engine::RefPtr<engine::Button>> buttons_;
    RewardVideoPoll::Asker videos_;
    Callback onClosed_;
    bool closing_ = false;
};
