#include "tools/drive/Reports.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/render/Texture.h"

using namespace engine;

namespace drive {
namespace {

class JsonLine {
public:
    explicit JsonLine(std::initializer_list<Member> members) {
        writer_.SetMaxDecimalPlaces(4);
        writer_.StartObject();
        for (const Member& member : members) {
            write(std::string(member.name));
            write(member.value);
        }
        writer_.EndObject();
    }

    const char* text() const { return buffer_.GetString(); }

private:
    void write(bool value) { writer_.Bool(value); }
    void write(int value) { writer_.Int(value); }
    void write(double value) { std::isfinite(value) ? writer_.Double(value) : writer_.Null(); }
    void write(const std::string& text) { writer_.String(text.data(), static_cast<unsigned>(text.size())); }

    void write(const std::vector<Scalar>& values) {
        writer_.StartArray();
        for (const Scalar& value : values) write(value);
        writer_.EndArray();
    }

    template <class... Types>
    void write(const std::variant<Types...>& value) {
        std::visit([this](const auto& held) { this->write(held); }, value);
    }

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

// The frame time that a smooth game stays under: one refresh of a 60 Hz display, in milliseconds.
constexpr double kSmoothFrameMs = 16;

// `fraction` from 0 to 1.
double percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const auto place = values.begin() + static_cast<ptrdiff_t>(static_cast<double>(values.size() - 1) * fraction);
    std::ranges::nth_element(values, place);
    return *place;
}

double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The most that was resident since the last call, or since the start. Zero where the system keeps no such mark.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) kilobytes = std::stod(line.substr(line.find_first_of("0123456789")));
    }
    // "5" sets the mark back to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes / (1 << 10);
}

}  // namespace

void printObject(std::ostream& out, std::initializer_list<Member> members) {
    out << JsonLine(members).text() << '\n';
}

void printTree(Driver& driver) {
    for (const Node* node : visibleNodes()) {
        const Rect rect = worldRectOf(*node);
        printObject(driver.out(),
                    {{"path", pathOf(*node)},
                     {"class", classOf(*node)},
                     {"name", node->getName()},
                     {"text", textOf(*node).value_or("")},
                     {"rect", std::vector<Scalar>{rect.left(), rect.bottom(), rect.size.width, rect.size.height}}});
    }
}

void printCalls(Driver& driver) {
    if (const int dropped = driver.host().droppedCalls()) printObject(driver.out(), {{"droppedCalls", dropped}});
    for (const RecordingHost::Call& call : driver.host().takeCalls()) {
        std::vector<Scalar> args;
        for (const auto& arg : call.args) std::visit([&](const auto& value) { args.emplace_back(value); }, arg);
        printObject(driver.out(), {{"call", call.name}, {"args", args}});
    }
}

void printStats(Driver& driver) {
    FrameTimes times = driver.takeFrameTimes();
    const auto smooth = std::ranges::count_if(times.frameMs, [](double ms) { return ms < kSmoothFrameMs; });
    printObject(driver.out(), {{"frames", static_cast<int>(times.frameMs.size())},
                               {"updateMsP50", percentile(times.updateMs, 0.5)},
                               {"updateMsP99", percentile(times.updateMs, 0.99)},
                               {"frameMsP50", percentile(times.frameMs, 0.5)},
                               {"frameMsP99", percentile(times.frameMs, 0.99)},
                               {"frameMsP999", percentile(times.frameMs, 0.999)},
                               {"frameMsMax", percentile(times.frameMs, 1)},
                               {"framesUnder16Ms", static_cast<int>(smooth)},
                               {"drawCallsMax", times.drawCallsMax},
                               {"liveNodes", Node::liveCount()},
                               {"textureMb", static_cast<double>(Texture::uploadedBytes()) / (1 << 20)},
                               {"rssMb", residentMegabytes()},
                               {"rssPeakMb", peakResidentMegabytes()}});
}

}  // namespace drive
