// Runs the frame: holds the running scene, changes scenes, and fits the design size to the screen.
#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// How the design size meets a screen of another shape.
enum class Fit {
    FixedWidth,   // The visible height follows the screen.
    FixedHeight,  // The visible width follows the screen.
    Stretch,
};

class Director {
public:
    static Director& get();

    // The screen that the game believes it runs on, in pixels. A window may show it larger or smaller.
    Size getScreenSize() const { return screenSize_; }
    void setScreenSize(Size pixels);
    void setDesignResolution(Size design, Fit fit);
    // In design points, from (0, 0). The screen size until a design resolution is set.
    Size getVisibleSize() const { return visibleSize_; }

    // While a transition runs, this is the scene that is coming in.
    Scene* getRunningScene() const { return running_; }
    // Takes effect at the end of the frame; of several requests the last wins. The old scene is cleaned up.
    void replaceScene(Scene* scene, Transition* transition = nullptr);
    // From the request until the transition has ended. There is no input meanwhile.
    bool isChangingScene() const { return next_ || transition_; }

    // One fixed step: actions, updates, posted work, physics, the change of scene, the frame pool.
    void update();
    // Draws the present state, and changes nothing.
    void draw(Renderer& renderer);
    uint64_t getFrameCount() const { return frameCount_; }

    // Runs `work` after every change of scene, once the old scene has been freed. Caches trim themselves here.
    void afterSceneChange(std::function<void()> work);
    // Runs `work` as a change of scene with a transition begins, once the new scene has entered and the frame's
    // leftovers are freed. The old scene is drawn until the transition ends, but takes up nothing that it let go of.
    void whenSceneChangeBegins(std::function<void()> work);

    // Leaves and frees every scene, for a clean exit.
    void shutDown();

private:
    void beginSceneChange();
    void finishSceneChange();
    void retire(RefPtr<Scene>& scene);
    float transitionProgress() const;

    Size screenSize_{720, 1280};
    Size visibleSize_{720, 1280};
    RefPtr<Scene> running_;
    RefPtr<Scene> leaving_;
    RefPtr<Transition> transition_;
    RefPtr<Scene> next_;
    RefPtr<Transition> nextTransition_;
    int transitionFrames_ = 0;  // Played so far.
    bool sceneChangeBegan_ = false;
    bool sceneChanged_ = false;
    uint64_t frameCount_ = 0;
    std::vector<std::function<void()>> afterSceneChange_;
    std::vector<std::function<void()>> whenSceneChangeBegins_;
};

}  // namespace engine
