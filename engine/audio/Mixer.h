// The sound device: decoded clips on numbered channels, and one stream. Private to engine/audio.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine::audio {

class Mixer {
public:
    using Channel = int;
    static constexpr Channel kStream = -1;
    static constexpr int kClipChannels = 48;

    // Null, with a line in the log, when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    // Paths are full ones. False when the file cannot be decoded.
    bool loadClip(const std::string& path);
    void freeClip(const std::string& path);
    bool startStream(const std::string& path, bool loop, float volume);
    // The clip must be loaded. Gives nothing when every channel is taken.
    std::optional<Channel> startClip(const std::string& path, bool loop, float volume, float pan);

    // A paused channel is still busy.
    bool isBusy(Channel channel) const;
    void setVolume(Channel channel, float volume);
    void setPaused(Channel channel, bool paused);
    void stop(Channel channel);

private:
    struct Sounds;

    std::unique_ptr<Sounds> sounds_;
};

}  // namespace engine::audio
