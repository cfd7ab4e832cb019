/*
 * Reads an editor file into records in a single pass from front to back. Reader picks the encoding
 * of a value by the type of the field that it fills, and the read() of a struct calls those of its
 * members, so the order of the calls is the layout of the file. since() passes over what the
 * file's version lacks, and repeat() runs every counted list. Damage is only noted where it is
 * met: the loops then stop, and readFile gives up the records at the end.
 */
#include "zelCore/component/editorData/ParticleEditorFile.h"

#include <utility>

#include "zelCore/InputStream.h"

namespace cc {
namespace {

// The version that brought each feature.
constexpr int kZonesSince = 101;
constexpr int kAnimationsAndEventsSince = 102;
constexpr int kPathsSince = 103;
constexpr int kRegenerateSince = 104;
constexpr int kLabelAndFlagsSince = 105;
constexpr int kAtlasesSince = 106;

// Emitters nest, and the reader recurses with them, so the limit bounds the stack that a file can
// use.
constexpr int kDeepestEmitter = 32;

class Reader {
public:
    explicit Reader(std::string_view path) : in_(path) {}

    std::optional<ParticleEditorRecords> readFile() {
        ParticleEditorRecords file;
        // Must be read first, as each later since() and version test depends on it.
        file.version = version_ = in_.ReadJInt16();
        since(kLabelAndFlagsSince, file.fileLabel);
        if (version_ >= kAtlasesSince) readMap(in_.ReadJInt32(), file.packedInfos);
        readMap(in_.ReadJInt32(), file.groups);
        // Keyed by namePath, so readMap, which goes by name, does not fit.
        repeat(in_.ReadJInt32(), [&] {
            const auto data = std::make_shared<ExtendParticleData>();
            read(*data);
            file.particleData.try_emplace(data->namePath, data);
        });
        // From here on the counts of the top-level lists take 16 bits, not 32.
        if (version_ >= kZonesSince) readMap(in_.ReadJInt16(), file.createZones);
        if (version_ >= kAnimationsAndEventsSince) {
            readMap(in_.ReadJInt16(), file.clipTextures);
            readMap(in_.ReadJInt16(), file.dynamicTextures);
        }
        if (version_ >= kPathsSince) readMap(in_.ReadJInt16(), file.paths);

        // Bytes left over mean that a count was wrong.
        if (isDamaged() || in_.bytesLeft() > 0) return std::nullopt;
        return file;
    }

    // Each value in the encoding that its type has in the file.
    void operator()(auto&... values) { (read(values), ...); }

private:
    bool isDamaged() const { return damaged_ || in_.failed(); }

    // The fold reads from left to right, so the arguments must stand in file order.
    void fields(auto&... values) { (read(values), ...); }
    // In an older file these values have no bytes at all: the stream stays where it is and they
    // keep their defaults. A file of version 104 thus has an empty fileLabel.
    void since(int version, auto&... values) {
        if (version_ >= version) fields(values...);
    }

    // Every entry takes at least a byte, and nothing is allocated ahead of the entry that has been read.
    void repeat(int count, auto readEntry) {
        // With 10 bytes left, a count of 1000 is damage and no entry is read. A negative count
        // passes this test but runs no loop, so it reads as an empty list.
        if (std::cmp_greater(count, in_.bytesLeft())) damaged_ = true;
        // Damage is tested before each entry, so that a failure deep in nested lists ends the
        // outer loops too.
        for (int i = 0; i < count && !isDamaged(); ++i) readEntry();
    }

    template <class T>
    void readList(int count, std::vector<T>& list) {
        repeat(count, [&] { read(list.emplace_back()); });
    }

    template <class T>
    void readMap(int count, ByName<T>& map, const auto&... context) {
        // The context goes on to read(): the parent's path and, for emitters, the depth.
        repeat(count, [&] {
            T record;
            read(record, context...);
            // The key is a copy of the name, because the record that holds the name is moved from
            // in the same call.
            map.try_emplace(std::string(record.name), std::move(record));
        });
    }

    void read(bool& value) { value = in_.ReadBool(); }
    void read(int& value) { value = in_.ReadJInt32(); }
    void read(float& value) { value = in_.ReadJFloat(); }
    void read(std::string& value) { value = in_.ReadStringUTF8(); }
    void read(engine::Vec2& value) { fields(value.x, value.y); }
    void read(engine::Vec3& value) { fields(value.x, value.y, value.z); }
    // An enum takes one byte in the file, whatever its underlying type. A value that the enum does
    // not list is kept as it is.
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    void read(Enum& value) {
        value = static_cast<Enum>(in_.ReadInt8());
    }

    // --- Pictures and zones

    void read(engine::Rect& rect) {
        rect.origin.x = in_.ReadJInt16();
        rect.origin.y = in_.ReadJUInt16();
        rect.size.width = in_.ReadJInt16();
        rect.size.height = in_.ReadJUInt16();
    }

    void read(PackedInfo& atlas) {
        fields(atlas.name, atlas.textureFile);
        repeat(in_.ReadJInt32(), [&] {
            std::string name = in_.ReadStringUTF8();
            std::vector<engine::Rect> rects;
            readList(in_.ReadJInt32(), rects);
            atlas.frames.try_emplace(std::move(name), std::move(rects));
        });
    }

    void read(ParticleCustomCreateZoneData& zone) {
        read(zone.name);
        zone.originX = in_.ReadJInt16();
        zone.originY = in_.ReadJInt16();
        // ReadInt32 is little-endian, whereas read() of an int would go through ReadJInt32.
        repeat(in_.ReadJInt32(), [&] { zone.cells.push_back(in_.ReadInt32()); });
    }

    void read(ParticleClipTextureData& clip) { fields(clip.name, clip.source, clip.columns, clip.rows); }

    void read(ParticleDynamicTextrueData& animation) {
        fields(animation.name, animation.clipName, animation.playMode, animation.randomStartFrame);
        // The braces guarantee that the cell is read before the ticks; function arguments would
        // have no fixed order.
        repeat(in_.ReadJInt32(), [&] { animation.frames.push_back({in_.ReadJInt16(), in_.ReadJInt16()}); });
    }

    // --- The tree

    void readPlacement(ParticleNodeEditorData& node) {
        fields(node.position, node.zOrder);
        since(kPathsSince, node.pathName);
    }

    void read(ParticleGroupEditorData& group) {
        // The second string is read only to keep the stream in step.
        std::string unused;
        fields(group.name, unused);
        readPlacement(group);
        readMap(in_.ReadJInt32(), group.layers, group.name);
    }

    void read(ParticleLayerEditorData& layer, const std::string& groupName) {
        std::string unused;
        fields(layer.name, unused);
        readPlacement(layer);
        // Paths are built from the names on the way down: group "fire" and layer "smoke" give
        // "fire\smoke", and an emitter "puff" below them gets "fire\smoke\puff".
        layer.fullPath = joinPath(groupName, layer.name);
        readMap(in_.ReadJInt32(), layer.emitters, layer.fullPath, 1);
    }

    void read(ParticleEmitterEditorData& emitter, const std::string& parentPath, int depth) {
        // The emitters of a layer have depth 1, so depth 32 is still read. At depth 33 the mark
        // stops readMap below from going any deeper.
        if (depth > kDeepestEmitter) damaged_ = true;
        read(emitter.name);
        readPlacement(emitter);
        emitter.fullPath = joinPath(parentPath, emitter.name);
        readMap(in_.ReadJInt32(), emitter.children, emitter.fullPath, depth + 1);
    }

    // --- Emitter descriptions

    void read(ExtendParticleData& d) {
        fields(d.name, d.namePath, d.pathName, d.textureFile);
        since(kAtlasesSince, d.packedName);
        read(d.deathGroupName);
        since(kZonesSince, d.createZoneName);
        fields(d.rotationIsDir, d.loop);
        // Read by hand, as are the blend functions below, because read() would choose the width by
        // the member's type.
        d.emitterType = in_.ReadInt8();
        fields(d.positionType, d.totalParticles, d.duration, d.cycleCount, d.createZoneType);
        fields(d.emitFromZoneEdge, d.autoRemoveOnFinish, d.scaleXYMode);
        d.blendFuncSource = in_.ReadJInt16();
        d.blendFuncDestination = in_.ReadJInt16();
        read(d.derivedEmissionRate);
        since(kZonesSince, d.colorMode);
        // These calls follow the file, not the versions: the flags of 105 stand ahead of the
        // events of 102.
        since(kLabelAndFlagsSince, d.batchSharedColor, d.batchSharedScale, d.constantScale, d.evenAngleSpread,
              d.inheritParentDirection, d.inheritParentSpeed, d.inheritParentColor);
        since(kAnimationsAndEventsSince, d.dynamicTextureName, d.emitterEvents, d.particleEvents);
        repeat(in_.ReadJInt16(), [&] {
            // This enum takes 16 bits, so it cannot go through read(), which takes one byte.
            const auto type = static_cast<ExtendParticleData::TimeLineType>(in_.ReadJInt16());
            ExtendParticleData::TimeLine curve;
            fields(curve.auxValue1, curve.auxValue2);
            readList(in_.ReadJInt32(), curve.points);
            // A second curve of the same type is read in full, to keep the stream in step, and
            // then dropped.
            d.timelines.try_emplace(type, std::move(curve));
        });
    }

    void read(std::vector<EventData>& events) {
        repeat(in_.ReadJInt32(), [&] {
            EventData& event = events.emplace_back(static_cast<float>(in_.ReadJInt32()));
            fields(event.triggerPercent, event.name, event.intValue, event.floatValue, event.extra);
        });
        // Events come out by rising percent, and those with equal percents keep their file order.
        std::ranges::stable_sort(events, {}, &EventData::triggerPercent);
    }

    // --- Paths

    void read(PathData& path) {
        fields(path.name, path.startOffset, path.startOffsetVariance, path.loop, path.repeatCount, path.easeType);
        since(kRegenerateSince, path.regenerate);
        readList(in_.ReadJInt32(), path.points);
    }

    void read(PathPointData& point) {
        // Calls back into operator() with the fields in their shared order.
        point.readFields(*this);
        // Unlike emitter events, these have no percent in the file and are not sorted.
        repeat(in_.ReadJInt16(), [&] {
            EventData& event = point.events.emplace_back(static_cast<float>(in_.ReadJInt32()));
            read(event.name);
            event.intValue = in_.ReadInt32();  // Little-endian, unlike that of other events.
            fields(event.floatValue, event.extra);
        });
    }

    InputStream in_;
    int version_ = 0;
    bool damaged_ = false;
};

}  // namespace

std::optional<ParticleEditorRecords> readParticleEditorFile(std::string_view path) {
    return Reader(path).readFile();
}

}  // namespace cc
