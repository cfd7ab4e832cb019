/*
 * Keeps the rules of the feather shop as functions over uiData, with no state of their own: the
 * canBuy tests decide what may be bought, and a purchase changes feathers and ownership before
 * uiRms::writeRMS() saves both together.
 */
#include "map/house/HouseRules.h"

#include <fmt/format.h>

#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"

namespace house {
namespace {

// A save may hold a prop that is paid for but not yet counted.
int nextPropPrice() {
    return uiData::houseInfo[uiData::houseOpenIndex] != 0 ? 0 : kPropPrice;
}

}  // namespace

bool isFurnished() {
    return uiData::houseOpenIndex >= uiData::kHousePropCount;
}

bool canBuyProp() {
    // isFurnished() comes first because nextPropPrice() reads houseInfo at houseOpenIndex, which
    // names no prop once the house is full.
    return !isFurnished() && uiData::birdFeather >= nextPropPrice();
}

bool buyProp() {
    if (!canBuyProp()) return false;
    // Paid before the index moves on, since the price is read at the current index.
    uiData::birdFeather -= nextPropPrice();
    uiData::houseInfo[uiData::houseOpenIndex++] = 1;
    uiRms::writeRMS();
    return true;
}

bool ownsBird(int bird) {
    return bird == 0 || uiData::birdInfo[bird] > 0;
}

bool canBuyBird() {
    if (uiData::birdFeather < kBirdPrice) return false;
    for (int bird = 0; bird < uiData::kBirdSuitCount; ++bird) {
        if (!ownsBird(bird)) return true;
    }
    return false;
}

bool buyBird(int bird) {
    if (uiData::birdFeather < kBirdPrice) return false;
    uiData::birdFeather -= kBirdPrice;
    uiData::birdInfo[bird] = 1;
    chooseBird(bird);
    return true;
}

void chooseBird(int bird) {
    uiData::birdID = bird;
    uiRms::writeRMS();
}

std::string birdFile(int bird) {
    return fmt::format("res/ui_decorate2/Node_ani_bigbird_{}.csb", bird);
}

}  // namespace house
