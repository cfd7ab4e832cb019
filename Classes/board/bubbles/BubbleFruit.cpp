#include "board/bubbles/BubbleFruit.h"

#include "board/SpawnManager.h"
#include "board/bubbles/BubblePictures.h"

void BubbleFruit::initWithColor(BubbleColor color, Board& newBoard) {
    colour = color;
    board = &newBoard;
    isDestroyed = false;
    setPicture(bubblePicture(color));
}

void BubbleFruit::onDestroy() {
    if (leavePlay(*this)) SpawnManager::getInstance()->returnFruit(*this);
}
