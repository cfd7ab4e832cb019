// The two announcers of the play screen. Each shows one thing at a time, and a new one cuts the last short.
#pragma once

#include "engine/scene/Scene.h"
#include "shell/animation/ObjAni.h"

class AnnouncerLayer : public engine::Layer {
protected:
    explicit AnnouncerLayer(AniKind kind);
    void announce(std::string_view clip, engine::Vec2 position);

private:
    ObjAni* node_;
};

// The big words: "good", "fever", ...
class LabelEffectLayer : public AnnouncerLayer {
public:
    LabelEffectLayer() : AnnouncerLayer(AniKind::RewardWords) {}
    void playSpineWithString(std::string_view word);
};

class ComboEffectLayer : public AnnouncerLayer {
public:
    ComboEffectLayer() : AnnouncerLayer(AniKind::Combo) {}
    void showComboSpine(int count, engine::Vec2 position);
};
