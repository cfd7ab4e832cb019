/*
 * Serialises a node file by letting the engine's transfer function walk each struct and hand its
 * fields back to the Writer, which appends them to one string after the signature. No field names
 * are written, so the order of the fields carries the meaning.
 */
#include "tools/content/nodes/Writer.h"

#include <bit>

namespace content::nodes {
namespace {

class Writer {
public:
    void operator()(auto&... fields) { (write(fields), ...); }

    std::string bytes{engine::nodefile::kSignature};

private:
    // Seven bits to the byte, lowest first.
    void writeWhole(uint64_t number) {
        // The high bit marks that more follows: 300 becomes 0xAC, 0x02.
        for (; number >= 0x80; number >>= 7) bytes += static_cast<char>(number | 0x80);
        bytes += static_cast<char>(number);
    }

    template <class T>
    void write(T& field) {
        if constexpr (std::is_class_v<T>) {
            engine::nodefile::transfer(*this, field);
        } else {
            writeWhole(static_cast<uint64_t>(field));
        }
    }

    // Going through 32 bits keeps -1 at five bytes; widened straight to 64 it would take ten.
    void write(int& field) { writeWhole(static_cast<uint32_t>(field)); }

    void write(float& field) {
        const auto bits = std::bit_cast<uint32_t>(field);
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(bits >> shift);
    }

    void write(std::string& text) {
        writeWhole(text.size());
        bytes += text;
    }

    template <class T>
    void write(std::optional<T>& field) {
        writeWhole(field.has_value());
        if (field) write(*field);
    }

    template <class T>
    void write(std::vector<T>& list) {
        writeWhole(list.size());
        for (T& item : list) write(item);
    }
};

}  // namespace

// Takes a copy because the fields are visited by non-const reference.
std::string encode(engine::nodefile::File file) {
    Writer writer;
    writer(file);
    return std::move(writer.bytes);
}

}  // namespace content::nodes
