// The story that a new player sees before the first level. Its one button starts that level, free of charge.
#pragma once

#include "shell/ui/LayerBase.h"

class LayerLevelRequstFirst : public LayerBase {
public:
    static constexpr std::string_view kFile = "Scene_ui_map_request_first.csb";

    explicit LayerLevelRequstFirst(int level) : level_(level) {}

    // Before the first level.
    static engine::Scene* createScene();
    bool init() override;

private:
    void AniActionOutEndLogic() override;

    int level_;
    // Never shown. Opened as the map comes in, the dialog would see the pictures that nothing holds let go at the
    // end of the transition.
    engine::RefPtr<engine::Node> loadingPictures_;
};
