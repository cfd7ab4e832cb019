// The bytes of one save file, being read or being written. The same calls do either, so a layout is described once:
//
//     file.fields(coins, musicOn, starsOfEachLevel);
//
// An int is four bytes, little-endian, and a bool is one; nothing is aligned. Past the end, every byte reads as 0.
#pragma once

#include <ranges>
#include <string>
#include <string_view>

enum class RMS_Operator { Read, Write };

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

private:
    void field(int& value);
    void field(bool& value);
    void field(std::ranges::range auto& values) {
        for (auto& value : values) field(value);
    }

    std::string stem_;
    RMS_Operator mode_;
    std::string bytes_;
    size_t position_ = 0;
};

class IOHelper {
public:
    // A length and that many bytes, as far as the file has them and up to the first zero byte.
    static std::string readUTF8String(SaveFile& file);
};
