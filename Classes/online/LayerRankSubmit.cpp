/*
 * Lets the player choose an avatar and a name, which take effect at different times. Choosing an
 * unlocked avatar changes uiData::headID and sends the profile at once, while the name stays in
 * the field until leave() sends it through LayerNameEntry. The tick marks the avatar in use, and
 * the cursor can also rest on a locked one.
 */
#include "online/LayerRankSubmit.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "online/Boards.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"

using namespace engine;

namespace {

// The level that each avatar needs.
constexpr int HeadUnlockLv[uiData::kAvatarCount] = {0, 0, 0, 30, 60, 90, 200, 600, 999};
constexpr Vec2 kTickOffset{35, -35};

bool isUnlocked(int head) {
    // With getLastOpenMapID() at 29 the sum is 30, which opens the avatar that needs 30; at 28 it
    // stays locked. `head` must be below kAvatarCount.
    return HeadUnlockLv[head] <= uiData::getLastOpenMapID() + 1;
}

}  // namespace

std::string avatarPicture(int head) {
    // Avatars count from 0 and their pictures from 1, so avatar 0 is tou_1.png.
    return fmt::format("ui_ranksubmit/tou_{}.png", head + 1);
}

bool LayerRankSubmit::init() {
    if (!LayerBase::init()) return false;
    // Loads the nodes that the steps below look up, so it has to come first.
    openWithName("Scene_ui_rank_submit.csb");
    // The last two lie behind the name field and its pencil, and only click.
    bindButtons(*rootNode, {[this] { leave(isEdited()); }, [this] { leave(true); }, nullptr, nullptr}, Press::Click);
    for (int head = 0; head < uiData::kAvatarCount; ++head) setUpAvatar(head);
    modifyShowPic();
    moveCursorTo(uiData::headID);
    return true;
}

Button& LayerRankSubmit::avatarButton(int head) const {
    return rootNode->require<Button>(fmt::format("Button_R_{}", head + 1));
}

void LayerRankSubmit::setUpAvatar(int head) {
    Button& avatar = avatarButton(head);
    bindButton(
        avatar, [this, head] { menuItemsPicCallback(head); }, Press::Click);
    // A locked avatar keeps its click handler, so menuItemsPicCallback() checks the lock again.
    avatar.setBright(isUnlocked(head));
    Node& lock = avatar.require("Sprite_unlock");
    lock.setVisible(!isUnlocked(head));
    showNumber(lock, "AtlasLabel_lv", HeadUnlockLv[head]);
}

void LayerRankSubmit::menuItemsPicCallback(int head) {
    if (head == uiData::headID) return;
    moveCursorTo(head);
    // For a locked avatar only the cursor moves; headID, the large picture and the tick stay as
    // they were.
    if (!isUnlocked(head)) return;
    uiData::headID = head;
    updateHeadId();
    modifyShowPic();
}

void LayerRankSubmit::updateHeadId() {
    // The name that goes along is the one in uiData, not the text being typed in the field.
    Boards::registerPlayer();
}

bool LayerRankSubmit::CommitYourName() {
    return LayerNameEntry::CommitYourName(PrePlayerName, uiRms::writeRMS);
}

void LayerRankSubmit::modifyShowPic() {
    rootNode->require<Sprite>("Sprite_pic_head").setPicture(avatarPicture(uiData::headID));
    rootNode->require("Sprite_ok").setPosition(avatarButton(uiData::headID).getPosition() + kTickOffset);
}

void LayerRankSubmit::moveCursorTo(int head) {
    rootNode->require("Sprite_cursor").setPosition(avatarButton(head).getPosition());
}

void LayerRankSubmit::leave(bool sendName) {
    // The flag has the rank list show the profile and the banner again. A name that is sent raises it when accepted.
    if (!sendName || !CommitYourName()) uiData::ishasCommitPlayerName = true;
    close();
}

engine::Scene* LayerRankSubmit::createScene() {
    return engine::sceneWith(engine::create<LayerRankSubmit>());
}
