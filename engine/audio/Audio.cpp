/*
 * Keeps a list of the voices that are playing and ties their ids to the mixer's channels. A play
 * finds its file, passes its profile's limits, starts on a channel and ends in begin(), which
 * gives out the id and tells the observer. The state is one Player, reached through player().
 * Nothing reports the end of a sound, so liveVoices() drops ended voices when the list is
 * consulted, and lookups by id go through it. Without a mixer the same path runs with the channel
 * calls left out.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"

namespace engine::audio {
namespace {

struct Voice {
    Id id = kFailed;
    std::string path;
    // Stays 0 for clips while running silent, so then it tells a clip from the stream but not one
    // clip from another.
    Mixer::Channel channel = 0;
    bool loop = false;
    float volume = 1;
    bool paused = false;  // By its id.
    std::string profile;  // Its name, if it has one.
};

struct Player {
    std::unique_ptr<Mixer> mixer;                           // Null while running silent.
    std::vector<Voice> voices;                              // Oldest first.
    std::map<std::string, std::string, std::less<>> paths;  // Of the files found so far.
    std::map<std::string, std::chrono::steady_clock::time_point, std::less<>> profileStarts;  // The latest of each.
    std::function<void(Id, std::string_view)> observer;
    Id lastId = 0;
    bool allPaused = false;
};

Player& player() {
    return lasting<Player>();
}

float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

// Remembers hits only, so a missing file is searched for and reported again at the next try. The
// pointer is into a map entry, which stays in place as others are added, until closeDevice()
// clears the map.
const std::string* locate(std::string_view file) {
    auto& paths = player().paths;
    if (const auto known = paths.find(file); known != paths.end()) return &known->second;
    std::string path = files::fullPath(file);
    if (!path.empty()) return &paths.emplace(file, std::move(path)).first->second;
    log::contentError("Missing sound \"{}\"", file);
    return nullptr;
}

void reportDamaged(std::string_view file) {
    log::contentError("Damaged sound \"{}\"", file);
}

// The clip's full path, once it is ready to play.
const std::string* prepareClip(std::string_view file) {
    const std::string* path = locate(file);
    if (!path || !player().mixer || player().mixer->loadClip(*path)) return path;
    reportDamaged(file);
    return nullptr;
}

// Drops the voices that have played to their end first, so that none is left to claim a channel that is used again.
std::vector<Voice>& liveVoices() {
    const Mixer* mixer = player().mixer.get();
    std::erase_if(player().voices, [&](const Voice& v) { return mixer ? !mixer->isBusy(v.channel) : !v.loop; });
    return player().voices;
}

// The pointer is good only until the list changes next; even another find() may erase ended voices
// and shift the rest.
Voice* find(Id id) {
    std::vector<Voice>& voices = liveVoices();
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    return voice == voices.end() ? nullptr : &*voice;
}

void stopWhere(const auto& matches) {
    std::erase_if(liveVoices(), [&](const Voice& voice) {
        if (!matches(voice)) return false;
        if (player().mixer) player().mixer->stop(voice.channel);
        return true;
    });
}

bool isHeld(const Voice& voice) {
    return voice.paused || player().allPaused;
}

void applyPause(const Voice& voice) {
    if (player().mixer) player().mixer->setPaused(voice.channel, isHeld(voice));
}

void setPaused(Id id, bool paused) {
    if (Voice* voice = find(id)) {
        voice->paused = paused;
        applyPause(*voice);
    }
}

void setAllPaused(bool paused) {
    player().allPaused = paused;
    std::ranges::for_each(liveVoices(), applyPause);
}

// When every channel is taken, the oldest one-shot gives way: it is the one that is least missed.
void makeRoomForClip() {
    const std::vector<Voice>& voices = liveVoices();
    const auto isClip = [](const Voice& voice) { return voice.channel != Mixer::kStream; };
    if (std::ranges::count_if(voices, isClip) < Mixer::kClipChannels) return;
    // If loops hold all the channels, nothing is stopped here; startClip() then finds no channel
    // and play() gives kFailed.
    const auto oldest = std::ranges::find_if(voices, [&](const Voice& voice) { return isClip(voice) && !voice.loop; });
    if (oldest != voices.end()) stop(oldest->id);
}

// Paused voices count as playing. With maxInstances 2 and two voices there, a third is refused;
// with minDelay 0.5, so is a play 0.3 s after the last. A refused play leaves the start time
// alone, as begin() sets it.
bool admits(const Profile* profile) {
    if (!profile) return true;
    const auto playing = std::ranges::count(liveVoices(), profile->name, &Voice::profile);
    if (profile->maxInstances > 0 && playing >= profile->maxInstances) return false;
    const auto last = player().profileStarts.find(profile->name);
    return profile->minDelay <= 0 || last == player().profileStarts.end() ||
           std::chrono::steady_clock::now() - last->second >= std::chrono::duration<double>(profile->minDelay);
}

Id begin(Voice voice, std::string_view file, const Profile* profile) {
    if (profile) {
        voice.profile = profile->name;
        player().profileStarts[profile->name] = std::chrono::steady_clock::now();
    }
    const Id id = voice.id = ++player().lastId;
    // The channel is already playing, so while everything is paused a new sound must be held here
    // at once.
    applyPause(voice);
    player().voices.push_back(std::move(voice));
    // Comes last, so that the observer can already use the id. It is called through a copy, since
    // it may replace itself with setObserver().
    if (const auto observer = player().observer) observer(id, file);
    return id;
}

}  // namespace

bool openDevice() {
    // The old mixer must be gone before another opens, since its destructor closes the device.
    // Loops begun in silence go too: their channel 0 would otherwise pass for a real one.
    closeDevice();
    player().mixer = Mixer::open();
    return player().mixer != nullptr;
}

void closeDevice() {
    stopAll();
    player().paths.clear();
    player().mixer.reset();
}

Id play(std::string_view file, bool loop, float volume, float pan, const Profile* profile) {
    const std::string* path = prepareClip(file);
    if (!path || !admits(profile)) return kFailed;
    // Comes after the checks above, so that a missing file or a refusal by the profile costs no
    // other sound its channel.
    makeRoomForClip();

    Voice voice{.path = *path, .loop = loop, .volume = clampVolume(volume)};
    if (Mixer* mixer = player().mixer.get()) {
        const auto channel = mixer->startClip(*path, loop, voice.volume, pan);
        if (!channel) return kFailed;
        voice.channel = *channel;
        // The channel's last voice may have ended only just now.
        std::erase_if(player().voices, [&](const Voice& old) { return old.channel == voice.channel; });
    }
    return begin(std::move(voice), file, profile);
}

Id stream(std::string_view file, bool loop, float volume, const Profile* profile) {
    // Comes before admits(), so that the old stream does not count against a profile it shares
    // with the new one. If the new one cannot start, there is no stream afterwards.
    stopStream();
    const std::string* path = locate(file);
    if (!path || !admits(profile)) return kFailed;

    Voice voice{.path = *path, .channel = Mixer::kStream, .loop = loop, .volume = clampVolume(volume)};
    if (player().mixer && !player().mixer->startStream(*path, loop, voice.volume)) {
        reportDamaged(file);
        return kFailed;
    }
    return begin(std::move(voice), file, profile);
}

void setVolume(Id id, float volume) {
    if (Voice* voice = find(id)) {
        voice->volume = clampVolume(volume);
        if (player().mixer) player().mixer->setVolume(voice->channel, voice->volume);
    }
}

void pause(Id id) {
    setPaused(id, true);
}

void resume(Id id) {
    setPaused(id, false);
}

void stop(Id id) {
    stopWhere([id](const Voice& voice) { return voice.id == id; });
}

void stopStream() {
    stopWhere([](const Voice& voice) { return voice.channel == Mixer::kStream; });
}

void stopAll() {
    stopWhere([](const Voice&) { return true; });
}

void pauseAll() {
    setAllPaused(true);
}

void resumeAll() {
    setAllPaused(false);
}

void preload(std::string_view file) {
    prepareClip(file);
}

void uncache(std::string_view file) {
    // Uses fullPath() and not locate(), so that freeing a missing file is no content error. The
    // path is then empty and matches no voice.
    const std::string path = files::fullPath(file);
    stopWhere([&](const Voice& voice) { return voice.path == path; });
    if (player().mixer) player().mixer->freeClip(path);
}

State getState(Id id) {
    const Voice* voice = find(id);
    if (!voice) return State::Stopped;
    return isHeld(*voice) ? State::Paused : State::Playing;
}

float getVolume(Id id) {
    const Voice* voice = find(id);
    return voice ? voice->volume : 0;
}

void setObserver(std::function<void(Id, std::string_view)> observer) {
    player().observer = std::move(observer);
}

}  // namespace engine::audio
