// Where the player picks an avatar and a name for the rank list.
#pragma once

#include <string>

#include "online/LayerNameEntry.h"

std::string avatarPicture(int head);

class LayerRankSubmit : public LayerNameEntry {
public:
    static engine::Scene* createScene();
    bool init() override;

    // Sends the profile, with the avatar as it is now.
    static void updateHeadId();
    // Sends what the field holds as the player's new name. An accepted name is saved at once.
    bool CommitYourName();

    // The name that was sent last.
    static inline std::string PrePlayerName;

private:
    engine::Button& avatarButton(int head) const;
    void setUpAvatar(int head);
    void menuItemsPicCallback(int head);
    void modifyShowPic();
    void moveCursorTo(int head);
    void leave(bool sendName);
};
