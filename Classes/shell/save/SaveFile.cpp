/*
 * Moves values between memory and the bytes of a save, in the direction that was set when the
 * object was made. Reads go through take(), which advances a cursor; writes append to the same
 * string. limit() has to come before the fields it guards, since field() checks each int as it
 * arrives.
 */
#include "shell/save/SaveFile.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

constexpr int kIntBytes = 4;
constexpr std::string_view kSwitches = "settings";

}  // namespace

std::string_view SaveFile::take(size_t count) {
    const std::string_view taken = std::string_view(bytes_).substr(position_, count);
    position_ += taken.size();
    // Grows by the full request even when fewer bytes are left, so a file that is cut short ends
    // with wanted() above its size.
    wanted_ += count;
    return taken;
}

void SaveFile::limit(std::span<const SavedRange> ranges) {
    ranges_.assign(ranges.begin(), ranges.end());
    std::ranges::sort(ranges_, std::less<>(), [](const SavedRange& range) { return range.fields.data(); });
}

void SaveFile::mend(std::string_view what) {
    if (std::ranges::find(mended_, what) == mended_.end()) mended_.push_back(what);
}

void SaveFile::field(int& value) {
    if (isReading()) {
        const std::string_view taken = take(kIntBytes);
        uint32_t bits = 0;
        for (size_t i = 0; i < taken.size(); ++i) bits |= uint32_t{static_cast<uint8_t>(taken[i])} << (8 * i);
        value = static_cast<int>(bits);

        // Finds the last range that starts at or before this int, the only one that can hold it.
        // With ranges starting at addresses 100 and 200, an int at 140 finds the second and steps
        // back to the first.
        const auto after = std::ranges::upper_bound(ranges_, &value, std::less<>(),
                                                    [](const SavedRange& range) { return range.fields.data(); });
        if (after == ranges_.begin()) return;
        const SavedRange& range = *std::prev(after);
        if (std::less<>()(&value, range.fields.data() + range.fields.size()) &&
            (value < range.lowest || value > range.highest)) {
            value = std::clamp(value, range.lowest, range.highest);
            mend(range.what);
        }
    } else {
        for (int i = 0; i < kIntBytes; ++i) bytes_ += static_cast<char>(value >> (8 * i));
    }
}

void SaveFile::field(bool& value) {
    if (isReading()) {
        const std::string_view taken = take(1);
        value = !taken.empty() && taken.front() != 0;
        // Writing stores only 0 or 1, so a byte of 2 still reads as true but is reported.
        if (value && taken.front() != 1) mend(kSwitches);
    } else {
        bytes_ += static_cast<char>(value);
    }
}

void SaveFile::reserved(int count) {
    for (int i = 0; i < count; ++i) {
        int zero = 0;
        field(zero);
    }
}

void SaveFile::text(std::string& value) {
    if (isReading()) {
        value = IOHelper::readUTF8String(*this);
    } else {
        int length = static_cast<int>(value.size());
        field(length);
        bytes_ += value;
    }
}

std::string IOHelper::readUTF8String(SaveFile& file) {
    int length = 0;
    file.fields(length);
    // A negative length counts as 0; cast to size_t it would ask for a huge block.
    const std::string_view bytes = file.take(static_cast<size_t>(std::max(length, 0)));
    return std::string(bytes.substr(0, bytes.find('\0')));
}
