/*
 * Logs the message first, so that it is on record whichever way it is then shown: by the shower
 * that has been set, by SDL's box, or not at all.
 */
#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::function<void(const std::string&, const std::string&)> messageBoxShower;

}  // namespace

void showMessageBox(std::string_view text, std::string_view title) {
    // SDL needs text that ends in a null, which a string_view does not promise.
    const std::string ownText(text), ownTitle(title);
    log::error("{}: {}", ownTitle, ownText);
    if (messageBoxShower) return messageBoxShower(ownText, ownTitle);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, ownTitle.c_str(), ownText.c_str(), window) != 0) {
        log::error("cannot show the message: {}", SDL_GetError());
    }
}

void setMessageBoxShower(std::function<void(const std::string&, const std::string&)> shower) {
    messageBoxShower = std::move(shower);
}

}  // namespace engine
