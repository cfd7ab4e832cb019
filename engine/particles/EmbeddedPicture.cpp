/*
 * Turns base64 text into an image: it decodes the text to bytes, unpacks them if they start like a
 * gzip stream, and gives them to decodeImage(). A failed step yields nothing, and the later steps
 * are then skipped. The unpacked size is capped, so a small text cannot grow without limit in
 * memory.
 */
#include "engine/particles/EmbeddedPicture.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>

namespace engine {
namespace {

constexpr int kNotBase64 = -1;

// Built at compile time: maps each byte to its 6-bit value, or to kNotBase64.
constexpr std::array<int8_t, 256> kSextets = [] {
    std::array<int8_t, 256> sextets{};
    sextets.fill(kNotBase64);
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < kAlphabet.size(); ++i) sextets[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return sextets;
}();

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    bool padded = false;
    for (const char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int sextet = kSextets[static_cast<uint8_t>(c)];
        if (sextet == kNotBase64 || padded) return std::nullopt;
        // Each character adds 6 bits, and a byte leaves as soon as 8 are there. For "TWFu", T
        // leaves 6 bits, W makes 12, so 'M' goes out and 4 remain; the end result is "Man". Older
        // bits fall off the top or are masked away.
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<char>((bits >> bitCount) & 0xff));
        }
    }
    // Fewer than 8 bits left over are dropped, so "TQ==" gives just "M". Empty text gives an empty
    // string, which the caller turns away.
    return bytes;
}

bool isPacked(std::string_view bytes) {
    constexpr unsigned char kGzipMagic[] = {0x1f, 0x8b};
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == kGzipMagic[0] &&
           static_cast<unsigned char>(bytes[1]) == kGzipMagic[1];
}

std::optional<std::string> unpack(std::string_view packed) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib expect a gzip header.
    constexpr int kGzipWindow = 15 + 16;
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string out;
    std::array<char, 1 << 15> chunk;
    int result = Z_OK;
    // The size is checked between chunks, so the output passes the limit by at most one chunk of
    // 32 KiB before the loop ends.
    while (result == Z_OK && out.size() <= kMostEmbeddedBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Input that ends before the stream does can go no further.
        if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) break;
    }
    inflateEnd(&stream);
    // Only a stream that reached its own end counts, so truncated data is refused.
    if (result != Z_STREAM_END || out.size() > kMostEmbeddedBytes) return std::nullopt;
    return out;
}

}  // namespace

std::optional<Image> decodeEmbeddedPicture(std::string_view base64) {
    std::optional<std::string> bytes = fromBase64(base64);
    if (bytes && isPacked(*bytes)) bytes = unpack(*bytes);
    if (!bytes || bytes->empty()) return std::nullopt;
    return decodeImage(*bytes);
}

}  // namespace engine
