/*
 * Runs the name field of a dialog. openWithName() puts in the text input, whose events go through
 * textfieldCallback() to be filtered and shown again, and CommitYourName() cuts the result and
 * sends it. field_ is null until openWithName() has run, so that call has to come before the first
 * update().
 */
#include "online/LayerNameEntry.h"

#include "bridge/HostBridge.h"
#include "online/Boards.h"
#include "shell/player/uiData.h"
#include "shell/ui/TextInputAction.h"
#include "shell/ui/uiTools.h"

using namespace engine;

void LayerNameEntry::openWithName(std::string_view file) {
    LoadRootFile(file);
    rootNode->shift(spare::halfHeight());

    field_ = &TextInputAction::replace(rootNode->require<TextField>("TextField_name"));
    field_->setString(uiData::PlayerName);
    field_->setEventCallback([this](TextField&, TextFieldEvent event) {
        // Until it opens, the field may be showing its cursor after the name.
        textfieldCallback(event != TextFieldEvent::Closed,
                          event == TextFieldEvent::Opened ? field_->getString() : field_->getInsertString());
    });

    scheduleUpdate();
    uiTools::uiOpenEffect(*rootNode);
    HostBridge::closeBanner();
}

void LayerNameEntry::update(float dt) {
    field_->blick(dt);
}

void LayerNameEntry::textfieldCallback(bool keyboardOpen, std::string text) {
    TextInputAction::isInsertIME = keyboardOpen;
    // Set at the first close and never lowered, even if the text did not change.
    if (!keyboardOpen) edited_ = true;
    removeCharsFromString(text, "#");
    field_->setString(text);
}

void LayerNameEntry::removeCharsFromString(std::string& text, std::string_view chars) {
    std::erase_if(text, [chars](char c) { return chars.find(c) != std::string_view::npos; });
}

bool LayerNameEntry::CommitYourName(std::string& sent, void (*accepted)()) const {
    const std::string name = Boards::cutName(field_->getString());
    // Checked after the cut, so a name of control characters alone is blank too. `sent` then keeps
    // its old value.
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    sent = name;
    // The reply captures the name by value and not `this`, so it does not depend on the dialog. A
    // failed reply leaves the player's name alone.
    zel::LeaderBoard::updateUserName(name, [name, accepted](const HttpResponse& response) {
        if (!zel::LeaderBoard::checkRegistOrCommitSuccess(response)) return;
        uiData::PlayerName = name;
        uiData::ishasCommitPlayerName = true;
        accepted();
    });
    return true;
}
