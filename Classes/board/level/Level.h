// One level: its data as its file gives them, and the counters and colour draws that run while it is played.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "board/List.h"
#include "rules/BubbleKind.h"
#include "rules/KindFacts.h"
#include "shell/Json.h"

class Level {
public:
    using ColorCounts = std::array<int, kColorCount>;

    // A board is never deeper than this.
    static constexpr int kMaxRows = 128;

    // The file of a level number, in the family that the present play mode uses.
    static std::string fileOf(int number);

    // --- Loading. Each ends with reset(); a failure is logged with the file's name.

    // From fileOf(), else from the text fallback.
    bool init(int number);
    bool LoadLevel(int number);
    // From the contents of a positional file.
    bool parse(std::string_view json, std::string_view name);

    // Starts the level afresh, in new colours.
    void reset();

    // --- Counters.

    // `refill` asks the play layer to fill the cannon's empty places. Gives the moves really taken.
    int decRemainMove(int moves, bool refill);
    void incRemainMove(int moves, bool refill);
    void addScore(int points);
    void addTarget();
    void addTargetReality();
    void decTarget(int targets);

    bool isSuccess() const { return target >= targetCount || targetReality >= targetCount; }
    bool isNearlySuccess() const { return target >= targetCount - 1; }
    bool isFarSuccess() const { return targetReality < targetCount - 1; }
    int getStar() const;
    int getReward(int stars) const;

    // --- Colours.

    // A plain bubble in a colour that is on the board, and fair: no three alike in a row, and in the file's
    // proportions.
    BubbleKind getCannonBubble();
    // One weighted draw, without those rules.
    BubblePro getCannonBubbleColor();
    // For special bubbles. Gives `except` only when there is no other colour.
    BubblePro getRandomColor() const;
    BubblePro getRandomColor(BubbleColor except) const;

    // The board's report of how many bubbles it holds of each colour.
    void updateColors(const ColorCounts& counts, bool withRandom);
    bool isCurrentColor(BubbleColor color) const { return colorCounts[indexOf(color)] > 0; }
    // Entries of the cannon's list, not colours: one listed twice counts twice.
    int getCurrentCannonColorCount() const;
    // Colours on the board, the uncoloured one included.
    int getCurrentColorCount() const;
    // What the quotas still allow the cannon, in all.
    int getCannonRandomColorCount() const;

    int id = 0;            // The level's number, from 1.
    std::string file;      // What fileOf() gave when it was loaded.
    int firstSetting = 0;  // The settings' first value. Its meaning is lost; it is kept as the file gives it.
    LevelMode mode = LevelMode::Rescue;
    int moveCount = 0;
    int targetCount = 0;
    int hardMode = 0;
    List<BubbleDesc> mapBubbles;
    List<BubbleDesc> overlapBubbles;
    List<BubblePro> cannonBubbles;
    List<BubblePro> randomBubbles;
    List<BubbleKind> headDecks;    // The first bubbles of the decks.
    List<BubbleKind> nextDecks;    // The last.
    List<BubbleKind> insertDecks;  // A run somewhere between.
    List<int> comboGoods;
    std::array<int, 3> starScores{};
    std::array<int, 3> starRewards{};
    int maxRow = 0;  // The lowest row that the file places a bubble or an overlay in, counting from the top.

    ColorCounts colorQuota{};
    ColorCounts colorCounts{};
    int turnScratch = 0;  // Cleared by every reset; nothing reads it yet.
    int remainMove = 0;
    int movesTotal = 0;     // The moves at the start, and all granted since.
    int target = 0;         // As shown: counted when a target's flight arrives.
    int targetReality = 0;  // Counted the moment that it is freed.
    int score = 0;

    // Cleared by every reset.
    std::function<void(int movesLeft, bool refill)> onMoveChanged;
    std::function<void(int target)> onTargetChanged;
    std::function<void(int score)> onScoreChanged;
    std::function<void()> onColorsChanged;
    // Also cleared by every reset. The first is whether a play layer starts with the long aiming line.
    std::array<bool, 3> flags{};

private:
    // The readers give false for data that cannot be played.
    bool readPositional(const Json& root);
    bool readText(const Json& root);
    bool readRow(const Json& row, int y);
    bool place(const BubbleDesc& written);
    void placeOverlay(const BubbleDesc& written);
    bool parseMap(std::string_view items);
    void parseMapOne(std::string_view overlayItems);
    static bool parseBubblesPro(std::string_view items, List<BubblePro>& out);
    static bool parseDecks(std::string_view items, List<BubbleKind>& out);
    static void parseCombGoods(std::string_view items, List<int>& out);
    bool finishLoading(bool readable, std::string_view name);

    void initBaseColors();
    void RandChangeBaseColor();
    BubbleColor getChangeColor(BubbleColor color) const;
    bool takeFromQuota(BubbleColor color);
    int isSameColorCount() const;

    std::map<BubbleColor, int> baseColorIndex;  // Each cannon colour's rank among the distinct ones.
    List<BubbleColor> baseColors;               // What each rank becomes.

    // The draw carries on from one level to the next.
    static inline int cannonDrawStart = 0;
    static inline BubbleColor lastCannonColor = BubbleColor::None;
    static inline BubbleColor prevCannonColor = BubbleColor::None;
};
