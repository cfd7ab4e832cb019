/*
 * Dresses a fruit for each new life and pools it when that life ends.
 */
#include "board/bubbles/BubbleFruit.h"

#include "board/SpawnManager.h"
#include "board/bubbles/BubblePictures.h"

BubbleFruit::BubbleFruit() : imageNode(engine::create<engine::Sprite>()) {
    addChild(imageNode);
}

void BubbleFruit::initWithColor(BubbleColor color, Board& newBoard) {
    colour = color;
    board = &newBoard;
    isDestroyed = false;
    // The festival's set may have changed since its last life.
    imageNode->setPicture(bubblePicture(color));
}

void BubbleFruit::onDestroy() {
    // leavePlay() is true once per life, so a repeated call cannot pool the fruit twice.
    if (leavePlay(*this)) SpawnManager::getInstance()->returnFruit(*this);
}
