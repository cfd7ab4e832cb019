/*
 * Wraps SDL_mixer: clips are decoded into memory by path and play on numbered channels, and one
 * music stream plays beside them. open() makes a Mixer once the device is open, and the destructor
 * closes the device again. The channel number kStream sends a call to SDL_mixer's music functions,
 * which are separate from its channel functions.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Log.h"

namespace engine::audio {
namespace {

// The rate that the sounds are made at. A stream that had to be resampled would click where it loops.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms.
constexpr int kForever = -1;

using Clip = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* clip) { Mix_FreeChunk(clip); })>;
using Stream = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// Turns down the far side alone. A pan of 0 gives 255 on both sides; 0.5 gives 127 left and 255
// right.
Uint8 sideLevel(float pan) {
    return static_cast<Uint8>(255 * std::clamp(1 + pan, 0.0f, 1.0f));
}

}  // namespace

struct Mixer::Sounds {
    std::map<std::string, Clip> clips;
    Stream stream;
};

std::unique_ptr<Mixer> Mixer::open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        log::info("No sound device, so playing silent: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(kClipChannels);
    auto mixer = std::make_unique<Mixer>();
    mixer->sounds_ = std::make_unique<Sounds>();
    return mixer;
}

Mixer::~Mixer() {
    // Done by hand, since members are otherwise destroyed after the destructor's body, and the
    // sounds must be freed before the device closes.
    sounds_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::loadClip(const std::string& path) {
    // A file that fails to load stays as a null entry, so it is not read again until freeClip()
    // removes it.
    const auto [entry, isNew] = sounds_->clips.try_emplace(path);
    if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
    // An empty clip would loop for ever inside the device's callback.
    return entry->second && entry->second->alen > 0;
}

void Mixer::freeClip(const std::string& path) {
    sounds_->clips.erase(path);
}

bool Mixer::startStream(const std::string& path, bool loop, float volume) {
    sounds_->stream.reset(Mix_LoadMUS(path.c_str()));
    setVolume(kStream, volume);
    // SDL_mixer counts plays for music but repeats for clips, so once is 1 here and 0 in
    // startClip().
    return sounds_->stream && Mix_PlayMusic(sounds_->stream.get(), loop ? kForever : 1) == 0;
}

std::optional<Mixer::Channel> Mixer::startClip(const std::string& path, bool loop, float volume, float pan) {
    const Channel channel = Mix_GroupAvailable(-1);
    if (channel < 0) return std::nullopt;
    // Before it starts, or its first moment could be heard at the channel's old volume.
    setVolume(channel, volume);
    Mix_SetPanning(channel, sideLevel(-pan), sideLevel(pan));
    if (Mix_PlayChannel(channel, sounds_->clips.at(path).get(), loop ? kForever : 0) < 0) return std::nullopt;
    return channel;
}

bool Mixer::isBusy(Channel channel) const {
    return channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel);
}

void Mixer::setVolume(Channel channel, float volume) {
    // From 0 to 1 onto 0 to 128; 0.5 gives 64.
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    channel == kStream ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

void Mixer::setPaused(Channel channel, bool paused) {
    if (channel == kStream) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void Mixer::stop(Channel channel) {
    // The stream must not reach Mix_HaltChannel(): its number is -1, which SDL_mixer takes for all
    // channels. Freeing the music also stops it.
    if (channel == kStream) {
        sounds_->stream.reset();
    } else {
        Mix_HaltChannel(channel);
    }
}

}  // namespace engine::audio
