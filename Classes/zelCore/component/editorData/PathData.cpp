/*
 * Parses the text form of a path by splitting it at three levels: points, fields and event values.
 * The number of pieces is checked before a TextReader starts on them, because the reader itself
 * never looks for the end of its list.
 */
#include "zelCore/component/editorData/PathData.h"

#include "zelCore/Tools.h"

namespace cc {
namespace {

constexpr size_t kPointFields = 48;
constexpr size_t kEventFields = 5;

// Takes values off the front of a list that is known to hold enough.
class TextReader {
public:
    // Keeps an iterator into `fields`, so the list must outlive the reader.
    explicit TextReader(const std::vector<std::string>& fields) : next_(fields.begin()) {}

    void operator()(auto&... values) { (read(values), ...); }

private:
    void read(std::string& value) { value = *next_++; }
    void read(bool& value) { value = Tools::toInt(*next_++) == 1; }
    void read(float& value) { value = Tools::toFloat(*next_++); }
    void read(engine::Vec3& value) { (*this)(value.x, value.y, value.z); }
    template <class Integer>
    void read(Integer& value) {
        // Serves enums as well as integers.
        value = static_cast<Integer>(Tools::toInt(*next_++));
    }

    std::vector<std::string>::const_iterator next_;
};

std::vector<EventData> parseEvents(std::string_view text) {
    const std::vector<std::string> fields = Tools::split(text, "#");
    // Ten pieces make two events; seven make none, rather than one event and a torn rest.
    if (fields.size() % kEventFields != 0) return {};
    TextReader read(fields);
    std::vector<EventData> events(fields.size() / kEventFields);
    for (EventData& event : events) {
        int kind = 0;
        read(kind, event.name, event.intValue, event.floatValue, event.extra);
        event.kind = static_cast<float>(kind);
    }
    return events;
}

}  // namespace

void PathData::parseStringToPathPointData(std::string_view text) {
    points.clear();
    for (const std::string& pointText : Tools::split(text, "|")) {
        const std::vector<std::string> fields = Tools::split(pointText, "&");
        // readFields takes 47 fields, and the 48th holds the events.
        if (fields.size() != kPointFields) continue;
        TextReader read(fields);
        PathPointData& point = points.emplace_back();
        point.readFields(read);
        point.events = parseEvents(fields.back());
    }
}

}  // namespace cc
