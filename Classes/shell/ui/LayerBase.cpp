/*
 * Takes a dialog from its node file to its removal. Loading puts the background behind a centred
 * root; the in clip then leads to the looping idle clip, and hooks fire at these turns. The ways
 * out share beginClosing(), which lets the first call through and shuts off buttons and videos,
 * and finishClosing(), which runs the callbacks and removes the dialog. Buttons are numbered by
 * their place in one list and ask hearsButtons() at each touch. The clips and both animated exits
 * need a loaded file, since the root and its timeline are null until then.
 */
#include "shell/ui/LayerBase.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/Layout.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

constexpr std::string_view kInClip = "animation0";
constexpr std::string_view kIdleClip = "animation1";
constexpr std::string_view kOutClip = "animation2";

// A dimming reaches past the edges of the widest screen, however far the layout lies from them. A panel without a
// colour holds scenery, which stays as it was drawn.
void coverScreen(Node& panel) {
    auto* dimming = dynamic_cast<Layout*>(&panel);
    if (!dimming || !dimming->hasBackground()) return;
    const Vec2 from = panel.getPosition();
    const Size visible = Director::get().getVisibleSize();
    // The position is taken as the lower left corner. On a screen 800 wide, a panel 600 wide at x
    // = 100 moves to 0 and becomes 800 wide; one at -50 stays there and becomes 850 wide.
    const Vec2 start{std::min(from.x, 0.0f), std::min(from.y, 0.0f)};
    const Size size = panel.getContentSize();
    panel.setPosition(start);
    panel.setContentSize({std::max(from.x + size.width, visible.width) - start.x,
                          std::max(from.y + size.height, visible.height) - start.y});
}

}  // namespace

MapActions& MapActions::none() {
    // One shared object stands for having no map, so a dialog's map_ is never null and needs no
    // test.
    static MapActions nothing;
    return nothing;
}

void onClick(Widget& widget, std::function<void()> action, Press press, std::function<bool()> listens) {
    // A press counts only if the button listened as the finger came down, and still does as it lifts: a finger that
    // came down while a dialog was busy, and lifts once it is not, would pass under whatever had opened meanwhile. The
    // widget calls a copy of its callback, so that the callback may clear itself; what the copies remember is shared.
    widget.setTouchCallback([action = std::move(action), press, listens = std::move(listens),
                             heardDown = std::make_shared<bool>(false)](Widget& sender, TouchEvent event) {
        const bool listening = !listens || listens();
        if (event == TouchEvent::Began) {
            *heardDown = listening;
            if (!listening && press != Press::ClickAndDipAlways) return;
            if (press != Press::Quiet) playSound(SoundEffect::Click);
            if (press == Press::ClickAndDip || press == Press::ClickAndDipAlways)
                uiTools::uiButtonPressedEffect(sender);
        } else if (event == TouchEvent::Ended && listening && action && std::exchange(*heardDown, false)) {
            action();
        }
    });
}

void showNumber(Node& group, std::string_view label, int number) {
    group.require<AtlasLabel>(label).setString(std::to_string(number));
}

bool LayerBase::init() {
    // Touches go through the virtual hooks, so a dialog changes how it takes them by overriding a
    // hook, without a listener of its own.
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
                      .swallows = true});
    return true;
}

// --- The node file

void LayerBase::LoadRootFile(std::string_view file) {
    loadLayout(file);
    AniActionIn();
}

void LayerBase::loadLayout(std::string_view file) {
    rootNode = loadNode(file);
    rootTimeline = loadTimeline(file);
    rootNode->runAction(rootTimeline);

    Node& background = rootNode->require("Panel_bg");
    // The panel joins the dialog before the root does, which puts it beneath. As the dialog's own
    // child it no longer moves or shrinks with the root.
    addChild(&background);
    coverScreen(background);
    addChild(rootNode);
    rootNode->setAnchorPoint({0.5f, 0.5f});
    rootNode->setPosition(kScreenCenter);
}

void LayerBase::AniActionIn() {
    rootTimeline->play(kInClip, false);
    rootTimeline->setLastFrameCallback([this] { AniActionStand(); });
}

void LayerBase::AniActionStand() {
    rootTimeline->play(kIdleClip, true);
    rootTimeline->setLastFrameCallback([this] { AniActionHoldEndLogic(); });
    // Called last, so that a hook which plays another clip or closes the dialog is not overridden
    // by the idle clip.
    AniActionInEndLogic();
}

// --- Closing

void LayerBase::close(Callback lastly) {
    if (beginClosing()) finishClosing(lastly);
}

void LayerBase::closeWithExitEffect(Callback lastly) {
    if (!beginClosing()) return;
    uiTools::uiExitEffect(*rootNode, [this, lastly = std::move(lastly)] { finishClosing(lastly); });
}

void LayerBase::AniActionOut(Callback lastly) {
    if (!beginClosing()) return;
    // A dialog must leave even when its file lacks the clip.
    const bool hasClip = rootTimeline->hasClip(kOutClip);
    const auto end = [this, lastly = std::move(lastly)] {
        rootTimeline->setLastFrameCallback(nullptr);
        AniActionOutEndLogic();
        finishClosing(lastly);
    };
    rootTimeline->play(kOutClip, false);
    if (hasClip) {
        rootTimeline->setLastFrameCallback(end);
    } else {
        // Without the clip there is no last frame to wait for, so the end is scheduled instead of
        // hung on the timeline.
        runAfter(0, end);
    }
}

bool LayerBase::beginClosing() {
    if (closing_) return false;
    closing_ = true;
    videos_.stopWaiting();
    return true;
}

void LayerBase::finishClosing(const Callback& lastly) {
    // A callback may drop the last reference to the dialog, and the lines after it still use its
    // members.
    keepUntilFrameEnd(this);
    if (lastly) lastly();
    // Taken out of its member before it runs, so it cannot run a second time if it leads back into
    // the dialog.
    if (const Callback onClosed = takeEndCallback()) onClosed();
    removeFromParent();
}

// --- Buttons

void LayerBase::bindButtons(Node& group, std::initializer_list<Callback> actions, Press press) {
    for (const Callback& action : actions) {
        // The list's size is the next number, whatever the group: if the first call binds two
        // actions, the next starts at Button_2.
        auto& next = group.require<Button>(fmt::format("Button_{}", buttons_.size()));
        buttons_.emplace_back(&next);
        bindButton(next, action, press);
    }
}

void LayerBase::bindButtonsToHandler(Node& group, int count, Press press) {
    for (int i = 0; i < count; ++i) {
        // Read before bindButtons() lengthens the list, and captured by value, so that the action
        // later finds this very button.
        const int number = static_cast<int>(buttons_.size());
        bindButtons(group, {[this, number] { menuItemsCallback(&button(number), TouchEvent::Ended); }}, press);
    }
}

int LayerBase::liftedButton(const Ref* sender, TouchEvent type) const {
    if (type != TouchEvent::Ended || !hearsButtons()) return -1;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].get() == sender) return static_cast<int>(i);
    }
    return -1;
}

void LayerBase::bindButton(Widget& widget, Callback action, Press press) {
    onClick(widget, std::move(action), press, [this] { return hearsButtons(); });
}

// --- Advertisements

bool LayerBase::requestVideo(RewardVideoId id, std::string_view event, const NoticePlace& notice) {
    if (videos_.request(id, event)) return true;
    RewardVideoPoll::showNoVideoNotice(notice.parent ? *notice.parent : *this, notice.position, notice.z);
    return false;
}

void LayerBase::onVideoWatched(RewardVideoId id, Callback grant) {
    // The task's name holds the id, so that polls for different videos can run side by side.
    schedule(fmt::format("video {}", static_cast<int>(id)), 0, [this, id, grant = std::move(grant)] {
        if (takeVideo(id)) grant();
    });
}

bool LayerBase::takeVideo(RewardVideoId id) {
    // The closing test comes first, so a closing dialog does not take the video at all.
    return !closing_ && videos_.take(id);
}

// The action may hold the dialog as a bare pointer, so the callback carries a reference that keeps
// the dialog alive until the action has run.
void LayerBase::afterInterstitial(ExitAd kind, Callback action) {
    // The overlay stands beside the dialog and may outlive it.
    ExitInterstitialRule::apply(kind, getParent() ? *getParent() : *this,
                                [self = RefPtr(this), action = std::move(action)] { action(); });
}
