// Writes action files. Each creator id takes its parameter types from the first record that uses it.
#pragma once

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/BigEndian.h"
#include "tests/support/Support.h"
#include "zelCore/component/action/ActionCreater.h"
#include "zelCore/component/action/ActionDataManager.h"

namespace test {

using Param = std::variant<int, double, engine::Vec2, engine::Vec3, std::string>;

// The defaults let a test write just an id, or an id with parameters, and leave out the rest.
struct Record {
    int id;
    std::vector<Param> params = {};
    std::vector<Record> children = {};
};

class ActionFile {
public:
    // The types come first in the file but are known only after the records have been written, so
    // the entries are built first and appended last. Each entry starts with a zero byte for no
    // initial settings, then a count of one record.
    explicit ActionFile(const std::vector<Record>& controls) {
        std::string entries = countOf(controls);
        for (const Record& record : controls) entries += '\0' + shorts({1}) + write(record);
        bytes = countOf(types_);
        // Codes are kept as encoded shorts of two bytes, so half the size is their number.
        for (const std::string& codes : types_) bytes += counted("type") + shorts({int(codes.size() / 2)}) + codes;
        bytes += entries;
    }

    std::string bytes;

private:
    static std::string countOf(const auto& list) { return shorts({static_cast<int>(list.size())}); }
    static std::string encode(int value) { return longs({static_cast<double>(value)}); }
    // Stored in hundredths: 0.25 becomes 25. Finer fractions do not fit the format.
    static std::string encode(double value) { return longs({value * 100}); }
    static std::string encode(engine::Vec2 value) { return longs({value.x, value.y}); }
    static std::string encode(engine::Vec3 value) { return longs({value.x, value.y, value.z}); }
    static std::string encode(const std::string& value) { return counted(value); }

    std::string write(const Record& record) {
        // The C++ type picks the code, so 1 and 1.0 are written differently. The record {5, {0.25,
        // Vec2(100, 0)}} gets codes 3 and 4.
        constexpr int kCodes[] = {1, 3, 4, 6, 7};  // In the order of Param.
        std::string codes;
        std::string out = shorts({record.id}) + countOf(record.params);
        for (const Param& param : record.params) {
            codes += shorts({kCodes[param.index()]});
            out += std::visit([](const auto& value) { return encode(value); }, param);
        }
        // The id is the index of its type, so it must not be negative. Ids skipped over get types
        // without codes.
        types_.resize(std::max<size_t>(types_.size(), record.id + 1));
        // Later records with this id are still encoded by their own types but read back by these,
        // so they have to agree. A record without parameters leaves the choice to the next one.
        if (types_[record.id].empty()) types_[record.id] = codes;
        out += countOf(record.children);
        for (const Record& child : record.children) out += write(child);
        return out;
    }

    std::vector<std::string> types_;
};

// Loads the records as further control entries, and gives the index of the first.
inline int loadActions(const std::vector<Record>& controls) {
    cc::ActionCreater::getInstance().init();
    auto& manager = cc::ActionDataManager::getInstance();
    // Taken before loading, as the new entries go in from this index on.
    const auto first = static_cast<int>(manager.getTables().controls.size());
    writeResource("actions.bin", ActionFile(controls).bytes);
    manager.initWithFile("actions.bin");
    return first;
}

}  // namespace test
