/*
 * Encodes samples to MP3 or Ogg Vorbis in memory, and decodes sound files, both through
 * libsndfile. Encoding interleaves the channels, writes them through callbacks into a growing
 * string, closes the encoder and, for Ogg, rewrites the page headers so that equal samples give
 * equal bytes. Decoding reads interleaved samples from disk and deals them out to channels. Both
 * open their files through one lock.
 */
#include "tools/content/sound/Codec.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>

namespace content::sound {
namespace {

using File = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// The library keeps its last error and its random numbers in globals.
File openWith(const auto& open) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    File file(open(), sf_close);
    // The open left no handle to ask, so the reason comes from the library's global error, which
    // must be read while the lock is still held.
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    return file;
}

// An output file in memory. The library gets its address as a bare pointer, so it must neither
// move nor go away before the SNDFILE is closed.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }
    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        return of(self).position = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self));
    }
    static sf_count_t write(const void* data, sf_count_t count, void* self) {
        // Overwrites from the position and appends what goes beyond the end: two bytes written at
        // position 3 of "abcd" replace the d and add one. This lets the library seek back to amend
        // what it wrote earlier.
        of(self).bytes.replace(tell(self), count, static_cast<const char*>(data), count);
        of(self).position += count;
        return count;
    }
};

// The CRC that Ogg prescribes: highest bit first, starting from 0, with no final inversion. The
// more common CRC-32 of zip files gives other values.
uint32_t oggChecksum(std::span<const char> page) {
    constexpr uint32_t kPolynomial = 0x04c11db7;
    uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= uint32_t{static_cast<uint8_t>(byte)} << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? kPolynomial : 0);
    }
    return sum;
}

// The library draws a stream's serial number from the clock. Every page holds it, under a checksum.
void fixOggSerial(std::string& bytes) {
    // Byte offsets within a page header.
    constexpr size_t kSerial = 14, kChecksum = 22, kSegmentCount = 26, kSegmentSizes = 27;
    for (size_t page = 0, size = 0; page < bytes.size(); page += size) {
        const auto byteAt = [&](size_t offset) { return static_cast<uint8_t>(bytes.at(page + offset)); };
        const auto put = [&](size_t offset, uint32_t value) {
            // Lowest byte first, as Ogg stores it, whatever the machine's own order.
            for (size_t i = 0; i < 4; ++i) bytes[page + offset + i] = static_cast<char>(value >> 8 * i);
        };
        // A page is its 27 fixed bytes, a table with one byte per segment, and the segments. With
        // two segments of 255 and 10 bytes that makes 27 + 2 + 265 = 294, where the next page
        // begins.
        size = kSegmentSizes + byteAt(kSegmentCount);
        for (size_t i = 0; i < byteAt(kSegmentCount); ++i) size += byteAt(kSegmentSizes + i);
        put(kSerial, 1);
        // The checksum is defined over the page with this field at zero, and covers the new serial
        // number, so the order of these three calls matters.
        put(kChecksum, 0);
        put(kChecksum, oggChecksum(std::span(bytes).subspan(page, size)));
    }
}

}  // namespace

bool isSoundFile(std::string_view name) {
    return name.ends_with(".mp3") || name.ends_with(".ogg");
}

// A name without ".ogg" gives MP3. There must be at least one channel, and none may be shorter
// than the first, whose length sets the number of frames.
std::string encode(const Channels& channels, std::string_view name) {
    const bool isOgg = name.ends_with(".ogg");
    SF_INFO info{.samplerate = kSampleRate,
                 .channels = static_cast<int>(channels.size()),
                 .format = isOgg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, nullptr, MemoryFile::write, MemoryFile::tell};
    // Declared before the file, so that it's still there if an exception closes the file on the
    // way out.
    MemoryFile memory;
    File file = openWith([&] { return sf_open_virtual(&io, SFM_WRITE, &info, &memory); });

    const sf_count_t frames = std::ssize(channels.front());
    Samples interleaved;
    interleaved.reserve(frames * channels.size());
    for (sf_count_t i = 0; i < frames; ++i) {
        for (const Samples& samples : channels) interleaved.push_back(samples[i]);
    }
    // In pieces, because the Vorbis encoder puts each one on the stack.
    constexpr sf_count_t kPiece = 4096;
    for (sf_count_t done = 0; done < frames; done += kPiece) {
        const sf_count_t count = std::min(kPiece, frames - done);
        // The count is in frames, but the index is in samples, hence the multiplication by the
        // number of channels.
        if (sf_writef_float(file.get(), &interleaved[done * channels.size()], count) != count) {
            throw std::runtime_error(sf_strerror(file.get()));
        }
    }
    // Closing makes the encoder write out what it still holds, so it has to happen before the
    // bytes are touched or returned.
    file.reset();
    if (isOgg) fixOggSerial(memory.bytes);
    return std::move(memory.bytes);
}

Channels decode(const std::filesystem::path& path) {
    SF_INFO info{};
    const File file = openWith([&] { return sf_open(path.c_str(), SFM_READ, &info); });
    Samples interleaved(info.frames * info.channels);
    // Cut to the number of samples really read, which can be fewer than the header promised.
    interleaved.resize(sf_read_float(file.get(), interleaved.data(), std::ssize(interleaved)));
    Channels channels(info.channels);
    for (size_t i = 0; i < interleaved.size(); ++i) channels[i % channels.size()].push_back(interleaved[i]);
    return channels;
}

}  // namespace content::sound
