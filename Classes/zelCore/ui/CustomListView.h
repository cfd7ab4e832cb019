// Items of one width side by side, which come to rest with one of them in the middle of the view. It does not clip,
// and lets touches through.
#pragma once

#include "engine/ui/ScrollView.h"

namespace cc {

class CustomListView : public engine::ScrollView {
public:
    CustomListView(engine::Size size, float itemWidth);

    const std::vector<engine::RefPtr<Node>>& getItems() const { return items_; }
    // Items are anchored at their bottom left.
    void insertItem(Node* item, int index);
    void removeItem(int index);

    // The item in the middle, or the one that the view is on its way to.
    int getCurrentItem() const { return current_; }
    // An index out of range means the nearest item.
    void jumpToItem(int index);
    void scrollToItem(int index, float seconds);

    // Hears of the item that the player has swiped or wheeled to.
    void setTurnCallback(std::function<void(int item)> callback) { onTurn_ = std::move(callback); }

    void onWheel(float notches) override;

protected:
    void followTouch(engine::TouchEvent event, const engine::Touch& touch) override;
    void fling(engine::Vec2 velocity) override;
    void settle() override;

private:
    void arrangeItems();
    // Makes the item the current one, and gives the container's position for it.
    engine::Vec2 makeCurrent(int index);
    void turnTo(int index, float seconds);

    float itemWidth_;
    std::vector<engine::RefPtr<Node>> items_;
    int current_ = 0;
    std::function<void(int)> onTurn_;
};

}  // namespace cc
