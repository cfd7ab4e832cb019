#include "zelCore/SoundManager.h"

#include <utility>

#include "engine/scene/Scheduler.h"

namespace audio = engine::audio;

namespace cc {
namespace {

void setAudible(audio::Id id, bool audible, float volume) {
    audio::setVolume(id, audible ? volume : 0);
    audible ? audio::resume(id) : audio::pause(id);
}

}  // namespace

SoundManager::SoundManager() {
    engine::Scheduler::get().everyFrame([this](float dt) { update(dt); });
}

audio::Id SoundManager::playSound(std::string_view path, bool loop, float factor, const audio::Profile* profile) {
    if (path.empty() || (!soundOn && !loop)) return audio::kFailed;
    if (loop) setLoopSoundStop(path);

    const Id id =
        admitPlay(path) ? audio::play(path, loop, soundOn ? soundVolume * factor : 0, 0, profile) : audio::kFailed;
    if (loop) {
        if (!soundOn) audio::pause(id);
        loops_[std::string(path)] = id;
    }
    return id;
}

audio::Id SoundManager::playSound(int index, bool loop) {
    if (!soundOn || index < 0 || index >= std::ssize(editorSounds_)) return audio::kFailed;
    return audio::play(editorSounds_[index], loop, soundVolume);
}

bool SoundManager::admitPlay(std::string_view path) {
    return !frameLimitEnabled_ || ++playsThisFrame_[std::string(path)] <= kPlaysPerFrame;
}

void SoundManager::setLoopSoundStop(std::string_view path) {
    if (const auto loop = loops_.find(path); loop != loops_.end()) audio::stop(loop->second);
}

void SoundManager::playMusic(std::string_view path, bool loop, float factor, const audio::Profile* profile,
                             bool restart) {
    if (path.empty() || (!restart && path == musicPath_)) return;
    musicPath_ = path;
    musicLoop_ = loop;
    musicFactor_ = static_cast<int>(factor);
    musicProfile_ = profile ? std::optional(*profile) : std::nullopt;
    audio::stop(musicId_);
    musicId_ = audio::stream(path, loop, musicOn ? musicVolume * factor : 0, profile);
}

void SoundManager::setMusicPause() {
    if (musicOn) setAudible(musicId_, false, musicVolume);
}

void SoundManager::setMusicResume() {
    if (musicOn) setAudible(musicId_, true, musicVolume);
}

void SoundManager::setMusicCanPlay(bool on) {
    if (std::exchange(musicOn, on) != on) setAudible(musicId_, on, musicVolume);
}

void SoundManager::setSoundCanPlay(bool on) {
    if (std::exchange(soundOn, on) == on) return;
    for (const auto& [path, id] : loops_) setAudible(id, on, soundVolume);
}

void SoundManager::setSoundVolume(float volume) {
    if (soundOn) soundVolume = volume;
}

void SoundManager::setMusicVolume(float volume) {
    if (!musicOn) return;
    musicVolume = volume;
    audio::setVolume(musicId_, volume);
}

void SoundManager::preloadSound(std::string_view path) {
    if (!path.empty()) audio::preload(path);
}

void SoundManager::addEditorSound(std::string_view name) {
    editorSounds_.push_back("sounds/" + std::string(name));
}

void SoundManager::update(float /*dt*/) {
    playsThisFrame_.clear();
}

}  // namespace cc
