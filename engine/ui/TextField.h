// One line of text that the player can edit. A tap opens it; enter, the back key or a touch elsewhere closes it.
#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class TextFieldEvent { Opened = 0, Closed = 1, Inserted = 2, DeletedBackward = 3 };

// Touchable, and anchored at its centre. The content size is the area that can be tapped; longer text shrinks to fit.
class TextField : public Widget, public TextTarget {
public:
    using EventCallback = std::function<void(TextField&, TextFieldEvent)>;

    TextField();
    ~TextField() override;

    // Runs after the text has changed, and may set another.
    void setEventCallback(EventCallback callback) { eventCallback_ = std::move(callback); }

    // Typing works on the field's own text, and goes through neither of these.
    virtual const std::string& getString() const { return text_; }
    virtual void setString(std::string_view text);

    // Shown faintly while there is no text.
    void setPlaceholder(std::string_view text);
    // How many characters can be typed; 0 for any number. setString() is not held to it.
    int getMaxLength() const { return maxLength_; }
    void setMaxLength(int characters) { maxLength_ = characters; }
    bool isPassword() const { return password_; }
    void setPassword(bool password);

    void setStyle(const TextStyle& style);
    // Left at first.
    void setAlignment(TextAlign alignment);
    void setContentSize(Size size) override;

    bool isEditing() const;
    void beginEditing();
    void endEditing() override;
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;

    void onExit() override;

protected:
    // For a subclass: takes over the other field's name, look, limits and place in the tree, and removes it.
    void takePlaceOf(TextField& other);

    void onTouch(TouchEvent event) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void show();
    void announce(TextFieldEvent event);

    RefPtr<TextLabel> label_;
    EventCallback eventCallback_;
    std::string text_;
    std::string placeholder_;
    TextAlign alignment_ = TextAlign::Left;
    int maxLength_ = 0;
    bool password_ = false;
    uint64_t caretFrame_ = 0;  // When the caret last began to blink.
};

}  // namespace engine
