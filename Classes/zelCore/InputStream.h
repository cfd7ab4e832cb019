// Reads the framework's binary files, each held whole in memory. "J" reads are big-endian, the others little-endian.
//
// A read that would pass the end gives zeros or an empty string, and so does every read after it. A parser can
// therefore read a whole record and ask failed() once; it should check counts against bytesLeft() before it allocates.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cc {

class InputStream {
public:
    // A resource, by name. A missing one is no error here: the stream is just invalid().
    explicit InputStream(std::string_view path);
    virtual ~InputStream() = default;

    // Every path counts as there: a missing file shows only when its stream comes back invalid().
    virtual bool isFileExist(std::string_view /*path*/) const { return true; }

    bool invalid() const { return bytes_.empty(); }
    bool valid() const { return !invalid(); }
    bool failed() const { return failed_; }

    size_t size() const { return bytes_.size(); }
    size_t position() const { return position_; }
    size_t bytesLeft() const { return size() - position_; }
    void Skip(size_t count) { take(count); }

    int8_t ReadInt8() { return static_cast<int8_t>(ReadUInt8()); }
    uint8_t ReadUInt8() { return static_cast<uint8_t>(readBigEndian(1)); }
    int32_t ReadInt32();
    int16_t ReadJInt16() { return static_cast<int16_t>(ReadJUInt16()); }
    uint16_t ReadJUInt16() { return static_cast<uint16_t>(readBigEndian(2)); }
    int32_t ReadJInt32() { return static_cast<int32_t>(ReadJUInt32()); }
    uint32_t ReadJUInt32() { return readBigEndian(4); }
    // Only 1 is true.
    bool ReadBool() { return ReadUInt8() == 1; }
    // A count of decimal places, then the digits as a 32-bit integer.
    float ReadJFloat();

    // A 16-bit length, then the bytes as they are.
    std::string ReadStringUTF8() { return std::string(take(ReadJUInt16())); }
    // A 16-bit length, an unused byte, a key, then the bytes, each XORed with the key.
    std::string ReadEncryptStringUTF8();

    // These fill all of `values`.
    void ReadInt8Array(std::span<int8_t> values) { read(values.data(), values.size()); }
    void ReadUInt8Array(std::span<uint8_t> values) { read(values.data(), values.size()); }
    void read(void* destination, size_t count);

private:
    // The next `count` bytes, or none.
    std::string_view take(size_t count);
    uint32_t readBigEndian(size_t count);

    std::string bytes_;
    size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace cc
