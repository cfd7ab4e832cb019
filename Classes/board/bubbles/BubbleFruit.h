// What falls in a coloured bubble's place, and what the cannon fires in bonus time.
#pragma once

#include "board/bubbles/BubbleSprite.h"
#include "engine/render/Sprite.h"

class BubbleFruit final : public engine::Sprite, public Fallable {
public:
    BubbleFruit();

    void initWithColor(BubbleColor color, Board& board);

    void onDestroy() override;
    void onDestroyByPhysic() override { onDestroy(); }

    engine::Sprite* imageNode;  // Shows the colour, at the fruit's middle.
    BubbleColor colour = BubbleColor::None;
};
