// What the two dialogs that edit the nickname share: the text field, and sending what was typed.
#pragma once

#include <string>

#include "shell/ui/LayerBase.h"

class TextInputAction;

class LayerNameEntry : public LayerBase {
public:
    void update(float dt) override;

    // Takes every one of `chars` out of `text`.
    static void removeCharsFromString(std::string& text, std::string_view chars);
    // Shrinks away without sending anything.
    using LayerBase::menuCloseCallback;
    void menuCloseCallback() { closeWithExitEffect(); }

protected:
    // Opens the file over a closed banner, with the player's name in its "TextField_name".
    void openWithName(std::string_view file);
    // Sends the name, unless it is blank, and keeps it in `sent` until the next one. If the service accepts it, it
    // becomes the player's and `accepted` runs: the dialog is gone by then.
    bool CommitYourName(std::string& sent, void (*accepted)()) const;
    // Whether the keyboard has been open and has closed again.
    bool isEdited() const { return edited_; }

private:
    void textfieldCallback(bool keyboardOpen, std::string text);

    TextInputAction* field_ = nullptr;
    bool edited_ = false;
};
