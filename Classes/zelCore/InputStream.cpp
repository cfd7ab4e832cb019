/*
 * Decodes integers, decimals and strings from a file's bytes. Every read goes through take(),
 * which alone moves the position and notes a failure.
 */
#include "zelCore/InputStream.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Files.h"

namespace cc {

InputStream::InputStream(std::string_view path) : bytes_(engine::files::read(path).value_or("")) {}

std::string_view InputStream::take(size_t count) {
    // Compared with what is left, because position_ + count could overflow. Moving to the end
    // makes later reads of one byte or more fail too.
    if (count > bytesLeft()) {
        failed_ = true;
        position_ = size();
        return {};
    }
    position_ += count;
    return std::string_view(bytes_).substr(position_ - count, count);
}

uint32_t InputStream::readBigEndian(size_t count) {
    uint32_t value = 0;
    for (const uint8_t byte : take(count)) value = value << 8 | byte;
    return value;
}

int32_t InputStream::ReadInt32() {
    uint32_t value = 0;
    // Each byte enters at the top and is shifted down by those after it, so 01 00 00 00 gives 1.
    for (const uint8_t byte : take(sizeof value)) value = value >> 8 | uint32_t{byte} << 24;
    return static_cast<int32_t>(value);
}

float InputStream::ReadJFloat() {
    const int places = ReadUInt8();
    // With 2 places and the integer 1234 this gives 12.34.
    return static_cast<float>(ReadJInt32()) / static_cast<float>(std::pow(10.0, places));
}

std::string InputStream::ReadEncryptStringUTF8() {
    const size_t length = ReadJUInt16();
    Skip(1);
    const uint8_t key = ReadUInt8();
    std::string text(take(length));
    for (char& letter : text) letter = static_cast<char>(letter ^ key);
    return text;
}

void InputStream::read(void* destination, size_t count) {
    char* const out = static_cast<char*>(destination);
    // When take() comes back empty, the whole destination is zeroed.
    std::fill(std::ranges::copy(take(count), out).out, out + count, '\0');
}

}  // namespace cc
