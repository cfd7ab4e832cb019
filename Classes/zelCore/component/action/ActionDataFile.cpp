#include "zelCore/component/action/ActionDataFile.h"

#include <map>
#include <tuple>

#include "zelCore/component/editorData/LookUp.h"

namespace cc {
namespace {

using engine::Vec2;
using engine::Vec3;
using ElementType = SourceActionType::BaseElementType;

constexpr int kDeepestNesting = 64;
// A parameter may take no bytes, so the size of the file does not bound their number.
constexpr size_t kMostParams = 256;
constexpr float kHundred = 100;

template <class T>
T keyOf(const T& value) {
    return value;
}
std::tuple<float, float> keyOf(Vec2 value) {
    return {value.x, value.y};
}
std::tuple<float, float, float> keyOf(Vec3 value) {
    return {value.x, value.y, value.z};
}

// Appends each distinct value to a pool once.
template <class T>
class Interner {
public:
    explicit Interner(std::vector<T>& pool) : pool_(pool) {}

    int indexOf(const T& value) {
        const auto [entry, isNew] = indices_.emplace(keyOf(value), static_cast<int>(pool_.size()));
        if (isNew) pool_.push_back(value);
        return entry->second;
    }

private:
    std::vector<T>& pool_;
    std::map<decltype(keyOf(T{})), int> indices_;
};

class Reader {
public:
    Reader(InputStream& in, ActionTables& tables) : in_(in), tables_(tables) {}

    bool read() {
        readList(types_, [this] { return readType(); });
        readList(tables_.controls, [this] { return readControl(); });
        tables_.sourceTypes.insert(tables_.sourceTypes.end(), types_.begin(), types_.end());
        return isSound();
    }

private:
    bool isSound() const { return !damaged_ && !in_.failed(); }

    template <class T>
    void readList(std::vector<T>& items, auto readItem) {
        const int count = in_.ReadJInt16();
        damaged_ |= count < 0;
        for (int i = 0; i < count && isSound(); ++i) items.push_back(readItem());
    }

    float readWhole() { return static_cast<float>(in_.ReadJInt32()); }
    float readAngle() { return in_.ReadJInt16(); }
    Vec2 readVec2() { return {readWhole(), readWhole()}; }

    SourceActionType readType() {
        SourceActionType type;
        type.name = in_.ReadStringUTF8();
        readList(type.elementTypes, [this] { return static_cast<ElementType>(in_.ReadJInt16()); });
        return type;
    }

    ControlActionData readControl() {
        ControlActionData control;
        control.hasInitData = in_.ReadBool();
        if (control.hasInitData) {
            control.positionOffset = readVec2();
            control.scale = readVec2() / kHundred;
            control.rotation3D = {readAngle(), readAngle(), readAngle()};
            control.opacity = in_.ReadUInt8();
            control.color = {in_.ReadUInt8(), in_.ReadUInt8(), in_.ReadUInt8()};
        }
        if (in_.ReadJInt16() == 1) {
            control.action = readAction(0);
            control.action.hasAction = true;
        }
        return control;
    }

    ActionData readAction(int depth) {
        ActionData action;
        action.id = in_.ReadJInt16();
        if (action.id < 0) return action;

        const size_t paramCount = in_.ReadJUInt16();
        damaged_ |= !hasIndex(types_, action.id) || paramCount > kMostParams || depth > kDeepestNesting;
        if (!isSound()) return action;
        for (size_t i = 0; i < paramCount; ++i) {
            action.params.push_back(readParam(itemOr(types_[action.id].elementTypes, static_cast<int64_t>(i))));
        }
        readList(action.children, [&] { return readAction(depth + 1); });
        return action;
    }

    int readParam(ElementType type) {
        switch (type) {
            case ElementType::Int32: return ints_.indexOf(in_.ReadJInt32());
            case ElementType::Int16: return ints_.indexOf(in_.ReadJInt16());
            case ElementType::Hundredths: return floats_.indexOf(readWhole() / kHundred);
            case ElementType::Vec2: return vec2s_.indexOf(readVec2());
            case ElementType::Vec2Hundredths: return vec2s_.indexOf(readVec2() / kHundred);
            case ElementType::Vec3: return vec3s_.indexOf({readWhole(), readWhole(), readWhole()});
            case ElementType::Text: return texts_.indexOf(in_.ReadStringUTF8());
        }
        return 0;
    }

    InputStream& in_;
    ActionTables& tables_;
    std::vector<SourceActionType> types_;  // This file's own, by creator id.
    Interner<int> ints_{tables_.intPool};
    Interner<float> floats_{tables_.floatPool};
    Interner<Vec2> vec2s_{tables_.vec2Pool};
    Interner<Vec3> vec3s_{tables_.vec3Pool};
    Interner<std::string> texts_{tables_.stringPool};
    bool damaged_ = false;
};

}  // namespace

std::optional<ActionTables> readActionDataFile(InputStream& in, ActionTables tables) {
    if (!Reader(in, tables).read()) return std::nullopt;
    return tables;
}

}  // namespace cc
