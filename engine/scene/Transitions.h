// The ready-made ways from one scene to the next, for Director::replaceScene().
#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// Games store these by number, so the order is fixed.
enum class TransitionKind {
    JumpZoom,
    RadialCounterClockwise,
    RadialClockwise,
    WipeHorizontal,
    WipeVertical,
    WipeOutwards,
    WipeInwards,
    CrossFade,
    PageForwards,
    PageBackwards,
    TilesToTopRight,
    TilesToBottomLeft,
    TilesUp,
    TilesDown,
    TilesAtRandom,
    SplitRows,
    SplitColumns,
    FadeBlack,
    FadeWhite,
    FlipLeftOver,
    FlipRightOver,
    FlipUpOver,
    FlipDownOver,
    FlipAngularLeftOver,
    FlipAngularRightOver,
    ZoomFlipLeftOver,
    ZoomFlipRightOver,
    ZoomFlipUpOver,
    ZoomFlipDownOver,
    ZoomFlipAngularLeftOver,
    ZoomFlipAngularRightOver,
    ShrinkGrow,
    RotateZoom,
    MoveInFromLeft,  // Over the old scene.
    MoveInFromRight,
    MoveInFromTop,
    MoveInFromBottom,
    SlideInFromLeft,  // Pushing the old scene out.
    SlideInFromRight,
    SlideInFromTop,
    SlideInFromBottom,
};

inline constexpr int kTransitionKindCount = static_cast<int>(TransitionKind::SlideInFromBottom) + 1;

// Null for a number that is no kind.
Transition* createTransition(TransitionKind kind, float seconds);

}  // namespace engine
