// The bytes of one save file, being read or being written. The same calls do either, so a layout is described once:
//
//     file.fields(coins, musicOn, starsOfEachLevel);
//
// An int is four bytes, little-endian, and a bool is one; nothing is aligned. Past the end, every byte reads as 0.
#pragma once

#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class RMS_Operator { Read, Write };

// The values that saved ints may hold. One read from outside them is damage, and is brought to the nearer end.
struct SavedRange {
    std::span<const int> fields;
    int lowest;
    int highest;
    std::string_view what;  // in the player's words, such as "coins"
};

class SaveFile {
public:
    SaveFile(std::string_view stem, RMS_Operator mode, std::string bytes = {})
        : stem_(stem), mode_(mode), bytes_(std::move(bytes)) {}

    // Each is an int, a bool or a range of them.
    template <class... Fields>
    void fields(Fields&&... each) {
        (field(each), ...);
    }
    // Ints that are written as 0 and skipped when read.
    void reserved(int count);
    // Its length, then its bytes.
    void text(std::string& value);
    // A block that another class owns.
    void block(void (*read)(SaveFile&), void (*write)(SaveFile&)) { (isReading() ? read : write)(*this); }

    bool isReading() const { return mode_ == RMS_Operator::Read; }
    const std::string& stem() const { return stem_; }
    const std::string& bytes() const { return bytes_; }

    // The next bytes, or as many as are left.
    std::string_view take(size_t count);

    // While reading, each int that lies in one of these ranges' fields is brought into it. The ranges must not overlap.
    void limit(std::span<const SavedRange> ranges);

    // After reading: the bytes that the fields asked for, which a whole file has exactly, and what had to be brought
    // into range, each named once.
    size_t wanted() const { return wanted_; }
    const std::vector<std::string_view>& mended() const { return mended_; }

private:
    void field(int& value);
    void field(bool& value);
    void field(std::ranges::range auto& values) {
        for (auto& value : values) field(value);
    }
    void mend(std::string_view what);

    std::string stem_;
    RMS_Operator mode_;
    std::string bytes_;
    size_t position_ = 0;
    size_t wanted_ = 0;
    std::vector<SavedRange> ranges_;  // by the address of their first field
    std::vector<std::string_view> mended_;
};

class IOHelper {
public:
    // A length and that many bytes, as far as the file has them and up to the first zero byte.
    static std::string readUTF8String(SaveFile& file);
};
