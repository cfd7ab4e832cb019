// Pixels in memory, and their way from and to picture files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Premultiplied RGBA, top row first.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// From the bytes of a file with straight alpha. Nothing when they are no picture.
std::optional<Image> decodeImage(std::string_view bytes);

// Lets the system take back the whole pages inside `bytes`, which nothing reads again: they read as zeros from then on.
// Whatever owns them may still write and free them.
void giveBackPages(std::span<uint8_t> bytes);

// Logs the reason when it fails.
bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
