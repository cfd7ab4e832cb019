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

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "bridge/RewardVideoId.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "shell/ads/ExitInterstitialRule.h"
#include "shell/ads/RewardVideoPoll.h"
#include "shell/ui/MapActions.h"
#include "shell/ui/Screen.h"

// How a button answers the finger coming down. The last also answers so while the button is deaf, and does no more.
enum class Press { ClickAndDip, Click, Quiet, ClickAndDipAlways };

// Where the notice that there is no video shows: over the dialog, in the middle of the screen, unless a node is named.
struct NoticePlace {
    engine::Node* parent = nullptr;
    engine::Vec2 position = kScreenCenter;
    int z = kDialogZ;
};

// Runs `action` when the widget is clicked. It is deaf whenever `listens`, if there is one, says no.
void onClick(engine::Widget& widget, std::function<void()> action, Press press = Press::ClickAndDip,
             std::function<bool()> listens = {});

// Puts a whole number into the atlas label of that name below `group`.
void showNumber(engine::Node& group, std::string_view label, int number);

// Makes a dialog and shows it over `opener`. Null when its init() refuses. What it asks of the map is answered by
// `map` from the moment it shows, though not yet in its init().
template <class Dialog, class... Args>
Dialog* openDialog(engine::Node& opener, MapActions& map, Args&&... args) {
    Dialog* dialog = engine::create<Dialog>(std::forward<Args>(args)...);
    if (dialog) dialog->answerWith(map);
    opener.addChild(dialog, kDialogZ);
    return dialog;
}

// Anything but a map's answers, which come second to openDialog() when they come.
template <class T>
concept NotMapActions = !std::derived_from<std::remove_cvref_t<T>, MapActions>;

// The same, for a dialog that asks nothing of a map, or that is shown where there is none.
template <class Dialog, NotMapActions... Args>
Dialog* openDialog(engine::Node& opener, Args&&... args) {
    return openDialog<Dialog>(opener, MapActions::none(), std::forward<Args>(args)...);
}

class LayerBase : public engine::Layer {
public:
    using Callback = std::function<void()>;

    bool init() override;

    // For the opener: runs once, as the dialog closes.
    void setEndAniCallFunc(Callback callback) { onClosed_ = std::move(callback); }
    // For openDialog().
    void answerWith(MapActions& map) { map_ = &map; }

    // --- The three ways out. Only the first call counts, and buttons and videos are ignored from then on. At the end
    // `lastly` runs, while the dialog still has its parent; then the opener's callback; then the dialog is removed.

    void close(Callback lastly = {});
    // Shrinks away first.
    void closeWithExitEffect(Callback lastly = {});
    // Plays the out clip first.
    void AniActionOut(Callback lastly = {});
    bool isClosing() const { return closing_; }

    // The buttons' handlers: `sender` is the button and `type` the touch event. Nothing here.
    virtual void menuItemsCallback(engine::Ref* /*sender*/, engine::TouchEvent /*type*/) {}
    virtual void menuCloseCallback(engine::Ref* /*sender*/, engine::TouchEvent /*type*/) {}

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
    // What the dialog asks of the map under it, and hands on to the dialogs that it opens over that map.
    MapActions& mapActions() const { return *map_; }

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
    bool hearsButtons() const { return !closing_ && acceptsButtons(); }

    // Binds the next `count` buttons below `group` as bindButtons() does, each handing menuItemsCallback() its lift.
    // The button answers the press itself.
    void bindButtonsToHandler(engine::Node& group, int count, Press press = Press::ClickAndDip);
    // For a handler: the number of the bound button that was lifted, or -1 for anything else, and while the dialog
    // does not hear its buttons.
    int liftedButton(const engine::Ref* sender, engine::TouchEvent type) const;

    // --- Advertisements.

    // Asks for a rewarded video, with an analytics event if one is named, or shows the notice that there is none.
    bool requestVideo(RewardVideoId id, std::string_view event = {}, const NoticePlace& notice = {});
    // From now on, `grant` runs for every video of this id that this dialog asked for and that is watched to its end
    // while it is open.
    void onVideoWatched(RewardVideoId id, Callback grant);
    // Runs `action` after an interstitial if one is due, and at once otherwise.
    void afterInterstitial(ExitAd kind, Callback action);
    // For a dialog that polls its videos itself, every frame: true once for each video of this id that it asked for
    // and that was watched to its end while it is open.
    bool takeVideo(RewardVideoId id);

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
    bool beginClosing();
    void finishClosing(const Callback& lastly);

    std::vector<engine::RefPtr<engine::Button>> buttons_;
    RewardVideoPoll::Asker videos_;
    Callback onClosed_;
    MapActions* map_ = &MapActions::none();
    bool closing_ = false;
};
