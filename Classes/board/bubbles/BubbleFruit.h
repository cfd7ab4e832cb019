// What falls in a coloured bubble's place, and what the cannon fires in bonus time.
#pragma once

#include "board/bubbles/BubbleSprite.h"
#include "engine/render/Sprite.h"

class BubbleFruit final : public engine::Sprite, public Fallable {
public:
    void initWithColor(BubbleColor color, Board& board);

    void onDestroy() override;
    void onDestroyByPhysic() override { onDestroy(); }

    BubbleColor colour = BubbleColor::None;
};
