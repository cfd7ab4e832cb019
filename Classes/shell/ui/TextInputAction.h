// The field in which the player types a name. Its limit is in characters, and while it is closed a blinking "|" shows
// that it can be edited. The state is static: one such field is shown at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

class TextInputAction : public engine::TextField {
public:
    // Puts a new name field in the place of a node file's plain one.
    static TextInputAction& replace(engine::TextField& plain);

    // Appends the text's UTF-8 characters for as long as they fit in `limit` bytes. Gives the size of `out`.
    static int utf8_to_charset(std::string_view text, std::vector<std::string>& out, int limit);
    static void modifyNameLength(engine::Label& label, std::string_view name) { label.setString(name); }

    // The name, without the cursor. It is cut to the field's maximum length in characters.
    void setString(std::string_view text) override;
    const std::string& getString() const override { return m_pInputText; }
    // What the field holds, typing included.
    const std::string& getInsertString();

    // For every frame.
    void blick(float dt);

    static inline std::string m_pInputText;
    static inline bool isInsertIME = false;  // The keyboard is open. The dialog keeps this up to date.
    static inline bool m_blick = false;      // The next blink shows the cursor.
    static inline float timeIntervalBlick = 0;
    static inline int maxCharLength = 12;

private:
    void showName(bool withCursor);
};
