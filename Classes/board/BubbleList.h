// A group of bubbles that are about to pop, each when its own delay has run out. It owns none of them.
#pragma once

#include <memory>

#include "board/List.h"
#include "board/bubbles/BubbleSprite.h"

// A group's kind is the reason that each of its bubbles pops for.
using BubbleListKind = ExplosionReason;

struct BubbleList {
    struct Entry {
        BubbleSprite* bubble;
        float delay;  // Seconds.
    };

    explicit BubbleList(BubbleListKind kind) : kind(kind) {}
    // A match group with room for `capacity` bubbles: 8 for less than 1.
    explicit BubbleList(int capacity) : kind(BubbleListKind::Match) { entries.setSize(capacity < 1 ? 8 : capacity); }

    int count() const { return entries.count(); }

    void add(BubbleSprite* bubble, float delay) { entries.push_back({bubble, delay}); }
    void add(const List<BubbleSprite*>& bubbles, float delay) {
        for (BubbleSprite* bubble : bubbles) add(bubble, delay);
    }
    void remove(const BubbleSprite& bubble) {
        remove([&](const BubbleSprite* other) { return other == &bubble; });
    }
    // Every bubble that `matches`, with its delay.
    template <class Predicate>
    void remove(Predicate matches) {
        std::erase_if(entries, [&](const Entry& entry) { return matches(entry.bubble); });
    }
    // Nothing for an index out of range.
    void removeAt(int index) {
        if (index >= 0 && index < count()) entries.takeAt(index);
    }

    void update(float dt) {
        for (Entry& entry : entries) entry.delay -= dt;
    }
    void setDelays(float delay) {
        for (Entry& entry : entries) entry.delay = delay;
    }
    void setOrders(int order) {
        for (Entry& entry : entries) entry.bubble->popOrder = order;
    }

    void calcScore() { score = scoreFor(kind, count()); }

    // A group of its own, as this one stands now.
    std::unique_ptr<BubbleList> clone() const { return std::make_unique<BubbleList>(*this); }

    BubbleListKind kind;
    BubbleColor color = BubbleColor::None;  // What a match or a colour sweep is of; none for any other group.
    int score = 0;                          // For each bubble.
    List<Entry> entries;

private:
    static constexpr int scoreFor(BubbleListKind kind, int size) {
        switch (kind) {
            case BubbleListKind::Match: return size == 1 ? 40 : size <= 3 ? 10 : size <= 5 ? 20 : size <= 11 ? 40 : 60;
            case BubbleListKind::Blast:
            case BubbleListKind::Rocket: return 10;
            case BubbleListKind::Drop: return 150;
            case BubbleListKind::Rainbow: return 60;
            case BubbleListKind::PassThrough: return 0;
        }
        return 0;
    }
};
