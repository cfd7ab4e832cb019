/*
 * Provides the one shared helper and starts an effect only while cc::SoundManager allows sound,
 * returning kFailed otherwise.
 */
#include "shell/sound/MusicHelper.h"

#include "engine/base/Lasting.h"
#include "zelCore/SoundManager.h"

MusicHelper& MusicHelper::shared() {
    return engine::lasting<MusicHelper>();
}

engine::audio::Id MusicHelper::playEffect(std::string_view path, bool loop) {
    if (!cc::SoundManager::getInstance().isSoundCanPlay()) return engine::audio::kFailed;
    return engine::audio::play(path, loop);
}
