// Writes a particle editor file that uses every section, in any version of the format.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/BigEndian.h"
#include "zelCore/component/editorData/ExtendParticleData.h"

namespace test {

// The group "rocket" stands at (10, 20) and glides right. Its emitter "shell" fires one particle upwards, which trails
// "sparks" and after half a second bursts into the group "boom". Every emitter removes itself. The totals of the two
// emitters can be changed.
class EditorFile {
public:
    // The calls append to bytes in the order they run, so their order is the layout of the file.
    // The version checks only add to it: a file of version 100 ends after the four emitter
    // records.
    explicit EditorFile(int version, int shells = 1, int sparks = 30) : version_(version) {
        using enum Curve;
        i16(version);
        if (version >= 105) text("label");
        if (version >= 106) {
            i32(1).text("atlas").text("atlas.png").i32(1).text("dot").i32(1);
            // One rectangle in two words of two halves each: 0xFFFF0020 gives x = -1 and y = 32,
            // 0x00080004 gives 8 by 4. The negative x shows whether the halves are read with their
            // sign.
            i32(static_cast<int32_t>(0xFFFF0020)).i32(0x00080004);
        }

        i32(2).text("rocket").text("").place(10, 20, 3, "glide").i32(1).text("sky").text("").place(0, 0, 0).i32(1);
        text("shell").place(0, 0, 0, "glide").i32(1).text("sparks").place(0, 0, 0).i32(0);
        text("boom").text("").place(0, 0, 0).i32(1).text("sky").text("").place(0, 0, 0).i32(1);
        text("stars").place(0, 0, 0).i32(0);

        i32(4);
        emitter("rocket\\sky\\shell", shells, "boom", {{Life, 0.5f}, {Speed, 600}, {Angle, 90}});
        // A second record for the same path. The version test expects the total of the first
        // record, 1, and not this 99, so the first one has to win.
        emitter("rocket\\sky\\shell", 99, "", {});
        emitter("rocket\\sky\\shell\\sparks", sparks, "", {{Life, 0.3f}, {Speed, 60}, {AngleVar, 180}}, true);
        emitter("boom\\sky\\stars", 24, "", {{Life, 0.6f}, {Speed, 300}, {SpreadHalfRange, 180}});

        // The cell goes out as four single bytes, lowest first: 2, 0, 1, 0 is read back as
        // 0x10002. Through i32 the high half would come first.
        if (version >= 101) i16(1).text("zone").i16(4).i16(5).i32(1).i8(2).i8(0).i8(1).i8(0);
        if (version >= 102) {
            i16(1).text("clip").text("clip.png").i32(4).i32(2);
            i16(1).text("flicker").text("clip").i8(1).i8(1).i32(1).i16(5).i16(2);
        }
        if (version >= 103) path();
    }

    std::string bytes;

    EditorFile& i8(int value) {
        bytes += static_cast<char>(value);
        return *this;
    }
    EditorFile& i16(int value) {
        bytes += shorts({value});
        return *this;
    }
    EditorFile& i32(int value) { return i16(value >> 16).i16(value); }
    // The byte 3, then the value in thousandths: 0.5 becomes 3 and 500. Rounding keeps a float
    // that lies just under its decimal from losing a thousandth.
    EditorFile& real(float value) { return i8(3).i32(static_cast<int>(std::lround(value * 1000))); }
    EditorFile& text(std::string_view value) {
        bytes += counted(value);
        return *this;
    }
    // Below version 103 the path name is dropped without notice, so callers can pass one for any
    // version.
    EditorFile& place(float x, float y, int z, std::string_view path = "") {
        real(x).real(y).i32(z);
        return version_ >= 103 ? text(path) : *this;
    }

private:
    using Curve = cc::ExtendParticleData::TimeLineType;

    EditorFile& zeros(int reals) { return reals == 0 ? *this : real(0).zeros(reals - 1); }
    void event(int kind, float percent, std::string_view name) {
        i32(kind).real(percent).text(name).i32(0).real(0).text("");
    }

    void emitter(std::string_view path, int total, std::string_view deathGroup,
                 std::vector<std::pair<Curve, float>> curves, bool stream = false) {
        // A death group also marks the shell, which alone gets the events.
        const bool isShell = !deathGroup.empty();
        text(path.substr(path.rfind('\\') + 1)).text(path).text("").text("");
        if (version_ >= 106) text("");
        text(deathGroup);
        if (version_ >= 101) text("");
        i8(0)
            .i8(stream)
            .i8(0)
            .i8(0)
            .i32(total)
            .real(isShell ? 0.4f : 0.1f)
            .i32(1)
            .i8(0)
            .i8(0)
            .i8(1)
            .i8(0)
            .i16(770)
            .i16(1)
            .i8(stream);
        if (version_ >= 101) i8(2);
        if (version_ >= 105) i8(0).i8(0).i8(1).i8(!stream).i8(0).i8(0).i8(0);
        if (version_ >= 102) {
            text("").i32(isShell ? 2 : 0);
            // The event at 100 percent is written before the one at 0. The test still hears
            // "first" before "last", so the order in the file must not decide when they fire.
            if (isShell) event(7, 100, "last"), event(7, 0, "first");
            i32(isShell ? 1 : 0);
            if (isShell) event(1, 50, "boom");
        }

        using enum Curve;
        // Seven common curves join those of the caller, which makes 3 + 7 = 10 for the shell. The
        // count written next must be taken after this.
        curves.insert(curves.end(), {{ParticleCount, total},
                                     {SpeedScaleOverLife, 100},
                                     {StartSize, stream ? 6 : 14},
                                     {SizeScaleOverLife, 100},
                                     {StartRed, 255},
                                     {StartGreen, stream ? 120 : 230},
                                     {StartAlpha, 255}});
        i16(static_cast<int>(curves.size()));
        for (const auto& [type, value] : curves) {
            i16(static_cast<int>(type)).zeros(2).i32(2).real(0).real(value).real(100).real(value);
        }
    }

    // From 5 to the right, 60 further in half a second.
    void path() {
        i16(1).text("glide").real(5).zeros(5).i8(0).i32(1).i8(0);
        if (version_ >= 104) i8(1);
        i32(1).i8(0).real(0.5f).real(0).i8(0).real(60).zeros(17);
        for (const int reals : {6, 6, 4}) i8(0).i8(0).i8(0).zeros(reals);
        // The bytes 9, 0, 0, 0 are the event's whole number, lowest byte first, read back as 9.
        i16(1).i32(7).text("step").i8(9).i8(0).i8(0).i8(0).real(1.5f).text("x");
    }

    int version_;
};

}  // namespace test
