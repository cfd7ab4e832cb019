// Plays sound files. Until a device is open, and where there is none, it runs silent: ids are handed out and missing
// files are reported all the same, loops last until they are stopped, and everything else is over at once.
// Engine thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::audio {

// Names one play of one file. Ids start at 1 and are never reused; one that is unknown or over is ignored.
using Id = int;
inline constexpr Id kFailed = -1;

enum class State { Stopped, Playing, Paused };

// False, with a line in the log, when there is no device.
bool openDevice();
// Stops everything and forgets every file.
void closeDevice();

// Bounds the plays started with a profile of its name, together: at most `maxInstances` at once, and each at least
// `minDelay` seconds after the one before. 0 bounds nothing. A play that either refuses gives kFailed.
struct Profile {
    std::string name;
    int maxInstances = 0;
    double minDelay = 0;
};

// For short sounds, which are decoded once and kept. Volumes go from 0 to 1, and `pan` from -1 (left) to 1.
// A missing or damaged file is a content error.
Id play(std::string_view file, bool loop = false, float volume = 1, float pan = 0, const Profile* profile = nullptr);
// For music, which is decoded as it plays. It takes the place of the stream before it.
Id stream(std::string_view file, bool loop, float volume = 1, const Profile* profile = nullptr);

void setVolume(Id id, float volume);
void pause(Id id);
void resume(Id id);
void stop(Id id);
void stopStream();
void stopAll();

// For the time in the background. It is apart from pause(id): a sound is heard only when neither holds it.
void pauseAll();
void resumeAll();

// Decodes a short sound ahead of its first play.
void preload(std::string_view file);
// Stops the file's plays and frees it.
void uncache(std::string_view file);

State getState(Id id);
// 0 once it has stopped.
float getVolume(Id id);

// Tells `observer` of every play that starts, for tests and tools. An empty one undoes that.
void setObserver(std::function<void(Id id, std::string_view file)> observer);

}  // namespace engine::audio
