/*
 * Takes a link with "://" in it as an address and looks up any other among the resource files,
 * then hands the result to the opener that has been set or, without one, to SDL.
 */
#include "engine/platform/Links.h"

#include <SDL.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::function<void(const std::string&)> linkOpener;

}  // namespace

void openLink(std::string_view link) {
    const bool isAddress = link.find("://") != std::string_view::npos;
    const std::string address = isAddress ? std::string(link) : files::fullPath(link);
    if (address.empty()) return log::contentError("there is no page \"{}\"", link);
    if (linkOpener) return linkOpener(address);
    if (SDL_OpenURL(address.c_str()) != 0) log::error("cannot open {}: {}", address, SDL_GetError());
}

void setLinkOpener(std::function<void(const std::string&)> opener) {
    linkOpener = std::move(opener);
}

}  // namespace engine
