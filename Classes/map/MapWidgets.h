// What gives life to the things that stand on a map page. All but ObjBoxPress drive a node of the page without owning
// it, and must go when the page does.
#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/LoadingBar.h"
#include "shell/animation/ObjToolAni.h"

// The number that a page file has put into a label of the node. Hides the label as it reads it.
std::optional<int> takeNumber(engine::Node& node, std::string_view label);

class ObjEffectExp;

// The effect of the n-th star printed on a level button, added to `parent`; `then` runs as it ends.
ObjEffectExp* printStarEffect(engine::Node& parent, engine::Vec2 position, int star, std::function<void()> then);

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
    // The spin has ended: the marker is used.
    void EndOfDisAni();

    const int levelId;
    engine::Node& node;

private:
    std::function<void()> endCallback;
};

// A marker beside a level that opens once: a gift box on the festival map, or any marker of the world map.
class ObjMapItem : NumberedClips {
public:
    static constexpr int kFestival = 4;  // The kind of a festival marker, which the festival keeps.

    // `kind` is kFestival or a MapControlKind.
    ObjMapItem(int level, engine::Node& node, int kind, std::string_view file);
    // Opens it, which uses the level's marker up.
    void UnlockControl(std::function<void()> then);
    void EndOfDisAni();

private:
    static bool isUsed(int level, int kind);
    void mark(int state) const;

    int levelId;
    int kind;
    std::function<void()> endCallback;
};

// The star box of one crop. It collects the stars of the page positions from startPos up to, and without, lockPos.
struct ObjMapBox {
    bool covers(int position) const { return position >= startPos && position < lockPos; }
    // What a wheel's marker does, on the box level's wheel marker. The box has no clips, so nothing ends the opening
    // but a call of EndOfDisAni().
    void UnlockLucky(std::function<void()> then);
    void EndOfDisAni();

    engine::Node* node;  // Where its button stands.
    int cropId;
    int boxLevelId;
    int startPos;
    int lockPos;
    std::function<void()> endCallback = {};
};

// One picture of a crop.
class ObjMapCrop : NumberedClips {
public:
    enum Mode { Growing, Ripe, Harvested };

    ObjMapCrop(int crop, engine::Node& node, std::string_view file, int firstLevel);
    // Harvested plays once, and then it grows again. `then` runs at the end of each pass of the clip.
    void setAniAction(Mode mode, std::function<void()> then = {});
    void EndOfDisAni();
    Mode getState() const { return state; }

    const int cropId;
    engine::Node& node;
    const int firstLevel;  // It shows once this level is open.

private:
    Mode state = Growing;
    std::function<void()> endCallback;
};

class ObjMapDragon : NumberedClips {
public:
    // Its clips.
    enum State { Idle, Dozing, Spitting, Playing };

    // The world map's is dragon 0.
    ObjMapDragon(int id, engine::Node& node);
    // Now and then it finds something else to do.
    void doLogic(float dt);
    // It plays on at its end, but for Playing, which goes back to Idle.
    void setAnimation(int clip, bool loop);
    void EndOfPlayAni();
    // Plays `clip` once through, and then idles; `then` runs as it ends.
    void SpitGoldCoinAni(int clip, std::function<void()> then);
    void EndOfSpitAni();
    // Not while it spits already.
    bool checkCanSpit() const { return state != Spitting; }
    int getState() const { return state; }

    const int dragonId;
    engine::Node& node;

private:
    int state = Idle;
    float idleTimer = 0;
    std::function<void()> endCallback;
};

// The star box's progress, in a bubble beside the cursor.
class ObjBoxPress : public engine::Node {
public:
    enum Side { NoSide = -1, Left, Right };

    // `kind` is only kept.
    static ObjBoxPress* create(int kind) { return engine::create<ObjBoxPress>(kind); }
    using Node::init;
    bool init(int kind);

    // Shows the bubble of one side, with the box's progress, unless it shows already.
    void loadDirRes(Side next);
    // Keeps to the side of a level at `position` that is away from the screen's edge.
    void setShowLeft(engine::Vec2 position);
    // The box of a tier with `stars` of the `need` that open it. The dialog's shown percent plays no part.
    void updateShowPercent(int tier, int shownPercent, int stars, int need);
    // Of the player's box.
    void updateShowPercent();
    void StartAppearAni();
    void EndOfAppearAni();
    void StartOutAni();
    void EndOfOutAni();

    int getBoxKind() const { return boxKind; }
    Side getSide() const { return side; }

private:
    int boxKind = 0;
    Side side = NoSide;
    engine::Node* root = nullptr;
    engine::Sprite* boxPic = nullptr;
    engine::LoadingBar* bar = nullptr;
    engine::AtlasLabel* label = nullptr;
    std::optional<ObjToolAni> timeline;
};

// A gem: a picture chooser whose kind shows at frame 5 × kind, and frame 0 once it has gone. Nothing in the game places
// one yet; the owner adds `node` where it wants it.
class ObjJewel {
public:
    static constexpr std::string_view kFile = "Node_Pic_BaoShi.csb";

    ObjJewel() { loadRes(); }
    void loadRes();
    void setID(int kind);
    // The kind whose effect shows as it goes.
    void setShadowID(int kind);
    void setXY(int x, int y);
    int getCenterX() const { return centerX; }
    int getCenterY() const { return centerY; }
    // It goes, with the effect of its second kind, or of its own when the second is 0.
    void setDisExp();
    // The effect of a kind, over the gem.
    void setExpAniStart(int kind);

    int id = 1;
    int shadowId = -1;
    engine::RefPtr<engine::Node> node;
    engine::RefPtr<engine::Timeline> timeline;
    int centerX = 0;
    int centerY = 0;
};
