// The story that a new player sees before the first level. Its one button starts that level, free of charge.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerLevelRequstFirst : public LayerBase {
public:
    static constexpr std::string_view kFile = "Scene_ui_map_request_first.csb";

    // With only the base set up.
    static engine::Scene* createScene();
    using LayerBase::init;
    // Before a level: the first, for a new player.
    bool init(int level);

    // Its one button leaves, and the level starts as the dialog has left.
    void menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) override;
    void gotoSceneLevel();
    // The numbers change nothing: it starts the dialog's own level.
    void ShowGameRun(int, int) { gotoSceneLevel(); }
    // Removes the dialog at once.
    void uiExitActionEnd(engine::Node* /*dialog*/) { close(); }

    // A story told in five clips before the level, which nothing starts: the button gives way to it, and it leaves
    // after its last clip.
    void StartStoryAni();
    void EndOfNextStory();
    static constexpr int kStoryClips = 5;

private:
    void AniActionOutEndLogic() override;

    int level_ = 0;
    int storyStep_ = 0;  // The story clip playing, from 0.
    // Never shown. Opened as the map comes in, the dialog would see the pictures that nothing holds let go at the
    // end of the transition.
    engine::RefPtr<engine::Node> loadingPictures_;
};
