// Pages side by side, of which one shows at a time. A swipe or the mouse wheel turns to the next.
#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

// Every child is a page, as wide as the view. The view places them, from left to right in their drawing order.
class PageView : public ScrollView {
public:
    PageView();

    using ScrollView::addChild;
    void addChild(Node* page, int zOrder) override;
    void setContentSize(Size size) override;

    int getPageCount() const { return static_cast<int>(getChildren().size()); }
    // Null when there is no such page.
    Node* getPage(int index) const;
    // The page that shows, or that the view is on its way to.
    int getCurrentPage() const { return current_; }

    // An index out of range means the nearest page.
    void scrollToPage(int index);
    void jumpToPage(int index);

    void onWheel(float notches) override;

protected:
    void fling(Vec2 velocity) override;
    void settle() override;

private:
    void arrangePages();
    // Makes the page the current one, and gives the container's position for it.
    Vec2 turnTo(int index);

    int current_ = 0;
};

}  // namespace engine
