// Makes bubbles, overlays, fruits and score labels, and keeps the pools through which they are used again.
// It owns everything that it has made, for good.
#pragma once

#include <array>

#include "board/Queue.h"
#include "board/bubbles/BubbleFruit.h"
#include "board/bubbles/BubbleOverlap.h"
#include "engine/ui/BitmapLabel.h"

class SpawnManager {
public:
    static SpawnManager* getInstance();
    static inline SpawnManager* _instance = nullptr;  // Until the first getInstance().

    // Loads the bubbles' sheet and makes the first score labels.
    void preloadResources();

    // A type that is no bubble gives a plain one.
    BubbleSprite& spawnBubbleSprite(BubbleKind kind, Board& board);
    BubbleSprite& spawnBubbleSprite(BubbleType type, BubbleColor color, Board& board) {
        return spawnBubbleSprite(BubbleKind{type, color}, board);
    }
    // Null for a type that is no overlay. The caller attaches it.
    BubbleOverlap* spawnBubbleOverlap(BubbleKind kind, BubbleSprite& host);
    BubbleFruit& spawnFruit(BubbleColor color, Board& board);
    engine::BitmapLabel& spawnScoreLabel(int score, BubbleColor color);

    // The objects call these as they leave play.
    void returnBubbleSprite(BubbleSprite& bubble);
    void returnBubbleOverlap(BubbleOverlap& overlay);
    void returnFruit(BubbleFruit& fruit) { pools[kFruitPool].push(&fruit); }
    void returnScoreLabel(engine::BitmapLabel& label) { pools[kLabelPool].push(&label); }

    // Pools whatever is still in play for this board, wherever it is, and counts nothing.
    void reclaim(const Board& board);

    // Of bubbles and fruits: those made, and those that wait in a pool.
    const std::vector<Fallable*>& getMade() const { return fallables_; }
    int getPooledCount() const;

private:
    // After the bubbles' and overlays' own, which are indexed by their types.
    static constexpr int kFruitPool = kBubbleTypeCount;
    static constexpr int kLabelPool = kFruitPool + 1;

    static BubbleSprite* createBubbleSprite(BubbleType type);
    static BubbleOverlap* createBubbleOverlap(BubbleType type);
    engine::BitmapLabel* createScoreLabel(int score);

    template <class T>
    T* keep(T* made);
    // Null when the pool is empty.
    template <class T>
    T* take(int pool) {
        return static_cast<T*>(pools[pool].pop());
    }

    // Each holds only what its index says. None for type 0.
    std::array<Queue<engine::Node>, kLabelPool + 1> pools;
    std::vector<engine::RefPtr<engine::Node>> made_;
    std::vector<Fallable*> fallables_;
};
