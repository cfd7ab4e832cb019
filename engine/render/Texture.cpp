#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <SDL_thread.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/StringMap.h"
#include "engine/scene/CustomEvents.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr uint32_t kMaxSide = 16384;

bool decodingAhead = false;
Texture::Uploads uploads;
// Pictures decoded ahead are freed on another thread than the one that made them. Blocks from this size up have a
// mapping of their own, so that a freed picture goes back to the system and does not linger in that thread's heap.
constexpr int kOwnMappingBytes = 1 << 20;

std::optional<Image> decodeFileAt(const std::string& path) {
    return decodeImage(files::read(path).value_or(""));
}

// On a thread of its own. A damaged file leaves its message in memory that the image library keeps for each thread,
// which would outlive a thread that it did not start.
std::optional<Image> decodeFileOnItsOwnThread(const std::string& path) {
    std::optional<Image> image = decodeFileAt(path);
    SDL_TLSCleanup();
    return image;
}

size_t uploaded = 0;  // Bytes, of all textures.

size_t bytesOf(const Image& image) {
    return static_cast<size_t>(image.width) * image.height * Image::kBytesPerPixel;
}

struct Cache {
    Cache() {
        // A scene that leaves has let go of the sheets of its closed dialogs. They go as the change begins, and not
        // once it ends, so that they are not held beside the pictures of the scene that comes while those are decoded
        // and handed to GL. Those that were never drawn may have been loaded ahead for that scene, and wait for it.
        Director::get().whenSceneChangeBegins(
            [this] { letGo([](const Texture& texture) { return texture.wasDrawn(); }); });
        Director::get().afterSceneChange([this] { letGo([](const Texture&) { return true; }); });
    }

    // Of the textures that only the cache holds, those that `mayGo`.
    void letGo(auto mayGo) {
        std::erase_if(textures,
                      [&](const auto& entry) { return entry.second->referenceCount() == 1 && mayGo(*entry.second); });
    }

    StringMap<RefPtr<Texture>> textures;
};

uint32_t bigEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

// Reads no more of a PNG file than its size.
Texture* openPng(std::string_view file, const std::string& path) {
    using namespace std::string_view_literals;
    constexpr std::string_view kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;

    char bytes[kStart.size() + 8] = {};
    std::ifstream(path, std::ios::binary).read(bytes, sizeof bytes);
    const std::string_view header(bytes, sizeof bytes);
    const uint32_t width = bigEndian(header.substr(kStart.size(), 4));
    const uint32_t height = bigEndian(header.substr(kStart.size() + 4, 4));
    if (!header.starts_with(kStart) || std::min(width, height) == 0 || std::max(width, height) > kMaxSide)
        return nullptr;
    return create<Texture>(file, static_cast<int>(width), static_cast<int>(height));
}

bool isAllOpaque(const Image& image) {
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kBytesPerPixel) {
        if (image.pixels[alpha] != 255) return false;
    }
    return !image.pixels.empty();
}

}  // namespace

Texture* Texture::load(std::string_view file) {
    auto& textures = lasting<Cache>().textures;
    const std::string_view key = files::shortName(file);
    if (const auto found = textures.find(key); found != textures.end()) return found->second;

    const std::string path = files::fullPath(key);
    Texture* texture = openPng(key, path);
    if (texture) {
        textures.emplace(key, texture);
        if (decodingAhead) texture->startDecoding(path);
    } else {
        log::contentError("{} picture: {}", path.empty() ? "missing" : "damaged", file);
    }
    return texture;
}

Texture::Uploads Texture::uploadsSoFar() {
    return uploads;
}

void Texture::decodeAhead() {
    // The decoder is set up on its first use, which must not happen on two threads at once.
    if (std::exchange(decodingAhead, true)) return;
    IMG_Init(IMG_INIT_PNG);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // Such as the first screen's, which a program loads before it draws.
    for (const auto& [file, texture] : lasting<Cache>().textures) {
        if (texture->pending_ && texture->name_ == 0) texture->startDecoding(files::fullPath(file));
    }
}

bool Texture::isHandingOver() {
    return std::ranges::any_of(lasting<Cache>().textures, [](const auto& entry) {
        const Texture& texture = *entry.second;
        return texture.pending_ && (texture.decoding_.valid() || texture.name_ != 0);
    });
}

void Texture::startDecoding(const std::string& path) {
    decoding_ = std::async(std::launch::async, decodeFileOnItsOwnThread, path);
    [[maybe_unused]] static const int joinedAtExit = std::atexit(joinDecoders);
}

void Texture::joinDecoders() {
    for (const auto& [file, texture] : lasting<Cache>().textures) texture->decoding_ = {};
}

Texture::Texture(Image image) : image_(std::move(image)) {
    recreatedListener_ = CustomEvents::get().addListener(
        kEventRendererRecreated, [this] { forgetUpload(); }, CustomEvents::kEngineFirst);
}

Texture::Texture(std::string_view file, int width, int height) : Texture(Image{width, height}) {
    file_ = file;
}

void Texture::forgetUpload() {
    if (name_ != 0) uploaded -= bytesOf(image_);
    name_ = 0;
    rowsGiven_ = 0;
    patches_.clear();
    pending_ = true;
    // Rows that GL had were given back, and read as zeros now.
    if (!file_.empty() && !decoding_.valid()) image_.pixels = std::vector<uint8_t>();
}

Texture::~Texture() {
    CustomEvents::get().removeListener(recreatedListener_);
    if (name_ == 0) return;
    glDeleteTextures(1, &name_);
    uploaded -= bytesOf(image_);
}

size_t Texture::uploadedBytes() {
    return uploaded;
}

void Texture::write(int x, int y, Image patch) {
    if (!upload()) return;
    opaque_ = opaque_ && isAllOpaque(patch);
    patches_.push_back({x, y, std::move(patch)});
}

void Texture::writePatches() {
    glBindTexture(GL_TEXTURE_2D, name_);
    for (const auto& [x, y, image] : patches_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
    patches_.clear();
}

bool Texture::decodeFile() {
    if (takeDecoded()) return true;
    log::contentError("damaged picture: {}", file_);
    return false;
}

bool Texture::takeDecoded() {
    std::optional<Image> decoded = decoding_.valid() ? decoding_.get() : decodeFileAt(files::fullPath(file_));
    if (decoded) image_ = std::move(*decoded);
    return decoded.has_value();
}

size_t Texture::handOverAhead(size_t bytes) {
    size_t left = bytes;
    for (const auto& [file, texture] : lasting<Cache>().textures) {
        if (left == 0) break;
        // Those that are not decoded yet, or are damaged, wait to be drawn.
        if (texture->pending_ && texture->name_ == 0 && texture->decoding_.valid() &&
            texture->decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (!texture->takeDecoded() || !texture->allocate()) continue;
        }
        if (texture->pending_ && texture->name_ != 0) left -= texture->giveRows(left);
    }
    return bytes - left;
}

void Texture::uploadNow() {
    const auto start = std::chrono::steady_clock::now();
    if (name_ != 0 || ((file_.empty() || decodeFile()) && allocate())) giveRows(SIZE_MAX);
    pending_ = false;
    if (!file_.empty()) {
        ++uploads.count;
        uploads.ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
}

bool Texture::allocate() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::max(image_.width, image_.height) > limit) {
        log::error("a picture of {}x{} pixels is too large for this display: {}", image_.width, image_.height, file_);
        return false;
    }
    if (image_.width <= 0 || image_.height <= 0) return false;

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    opaque_ = isAllOpaque(image_);
    uploaded += bytesOf(image_);
    return true;
}

size_t Texture::giveRows(size_t bytes) {
    const size_t rowBytes = static_cast<size_t>(image_.width) * Image::kBytesPerPixel;
    const int rowsLeft = image_.pixels.empty() ? 0 : image_.height - rowsGiven_;
    const int rows = static_cast<int>(std::min<size_t>(rowsLeft, std::max<size_t>(bytes / rowBytes, 1)));
    // Pixels that were given, and not read from a file, are kept for a new GL context.
    const bool kept = file_.empty();
    if (rows > 0) {
        glBindTexture(GL_TEXTURE_2D, name_);
        const std::span given(image_.pixels.data() + rowsGiven_ * rowBytes, rows * rowBytes);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rowsGiven_, image_.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, given.data());
        // GL has its own copy of these rows now. Their pages go back at once, so that a picture handed over a strip a
        // frame is not held twice meanwhile.
        if (!kept) giveBackPages(given);
        rowsGiven_ += rows;
    }
    if (rows == rowsLeft) {
        if (!kept) image_.pixels = std::vector<uint8_t>();
        pending_ = false;
    }
    return std::min(bytes, rows * rowBytes);
}

}  // namespace engine
