// What gives life to the things that stand on a map page. All but ObjBoxPress drive a node of the page without owning
// it, and must go when the page does.
#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "shell/animation/ObjToolAni.h"

// The number that a page file has put into a label of the node. Hides the label as it reads it.
std::optional<int> takeNumber(engine::Node& node, std::string_view label);

// A page's things number their clips: "animation0", "animation1", ...
class NumberedClips {
protected:
    NumberedClips(engine::Node& node, std::string_view file, int clip);
    void play(int clip, bool loop);
    void atClipEnd(std::function<void()> then) { player_.setCompleteListener(std::move(then)); }

private:
    ObjToolAni player_;
};

// The lucky wheel beside a level.
class ObjMapLucky : NumberedClips {
public:
    ObjMapLucky(int level, engine::Node& node);
    // Spins it open, which uses the level's marker up.
    void UnlockLucky(std::function<void()> then);

    const int levelId;
    engine::Node& node;
};

// A gift box beside a festival level.
class ObjMapItem : NumberedClips {
public:
    static constexpr int kFestival = 4;  // The kind of its marker.

    ObjMapItem(int level, engine::Node& node, std::string_view file);
    // Opens it, which uses the level's marker up.
    void UnlockControl(std::function<void()> then);

private:
    int levelId;
};

// The star box of one crop. It collects the stars of the page positions from startPos up to, and without, lockPos.
struct ObjMapBox {
    bool covers(int position) const { return position >= startPos && position < lockPos; }

    engine::Node* node;  // Where its button stands.
    int boxLevelId;
    int startPos;
    int lockPos;
};

// One picture of a crop.
class ObjMapCrop : NumberedClips {
public:
    enum Mode { Growing, Ripe, Harvested };

    ObjMapCrop(engine::Node& node, std::string_view file, int firstLevel);
    // Harvested plays once, and then it grows again.
    void setAniAction(Mode mode);

    engine::Node& node;
    const int firstLevel;  // It shows once this level is open.
};

class ObjMapDragon : NumberedClips {
public:
    explicit ObjMapDragon(engine::Node& node);
    // Now and then it finds something else to do.
    void doLogic(float dt);
    void SpitGoldCoinAni() { setAnimation(Spitting); }

    engine::Node& node;

private:
    enum State { Idle, Dozing, Spitting, Playing };

    void setAnimation(State next);

    State state = Idle;
    float idleTimer = 0;
};

// The star box's progress, in a bubble beside the cursor.
class ObjBoxPress : public engine::Node {
public:
    bool init() override;

    // Keeps to the side of a level at `position` that is away from the screen's edge.
    void setShowLeft(engine::Vec2 position);
    void updateShowPercent();
    void StartAppearAni();
    void StartOutAni();

private:
    engine::Node* root = nullptr;
    engine::Node* side = nullptr;
    std::optional<ObjToolAni> clips_;
};
