/*
 * Plays one tune and up to 24 effects at a time through SDL_mixer. Loaded effects are kept by path
 * until the end, while a new tune takes the place of the last. The game's own wish to pause and
 * the app's suspension are held apart, and music sounds when neither is set.
 */
#include "desktop/mixer_audio.h"

#include "engine/log.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAnyChannel = -1;

int repeats(bool loop) { return loop ? -1 : 0; }

bool openDevice() {
    const MutedStderr muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
}

}  // namespace

MixerAudio::MixerAudio() : m_is_open(openDevice()) {
    if (m_is_open) {
        Mix_AllocateChannels(kEffectChannels);
    } else {
        engine::logDebug("no audio device, playing silently: ", SDL_GetError());
    }
}

MixerAudio::~MixerAudio() {
    // Tunes and effects are freed while the mixer is still open, since freeing them calls into it.
    m_music.reset();
    m_effects.clear();
    if (m_is_open) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    if (!m_is_open) return;
    // A tune that is asked for again goes on, rather than jumping back at every change of screen.
    if (path != m_music_path || !loop || !Mix_PlayingMusic()) {
        m_music_path = path;
        // The new tune is loaded before the old one is freed, which stops it. If loading fails
        // nothing plays, so the next request tries again.
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (!m_music) return engine::logWarning(path, ": ", Mix_GetError());
        Mix_PlayMusic(m_music.get(), repeats(loop));
    }
    setMusicPaused(false);
}

void MixerAudio::setMusicVolume(float volume) {
    if (m_is_open) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void MixerAudio::playEffect(const std::string& path, bool loop) {
    if (!m_is_open) return;
    // A file that fails to load leaves a null entry, so it is warned about once and not read
    // again.
    const auto [entry, is_new] = m_effects.try_emplace(path);
    if (is_new) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) engine::logWarning(path, ": ", Mix_GetError());
    }
    if (entry->second) Mix_PlayChannel(kAnyChannel, entry->second.get(), repeats(loop));
}

void MixerAudio::stopEffects() {
    if (m_is_open) Mix_HaltChannel(kAnyChannel);
}

void MixerAudio::setSuspended(bool suspended) {
    m_suspended = suspended;
    if (suspended) stopEffects();
    // Applies the game's own wish again: music that it had paused stays paused on return.
    setMusicPaused(m_music_paused);
}

void MixerAudio::setMusicPaused(bool paused) {
    m_music_paused = paused;
    if (!m_is_open) return;
    if (m_music_paused || m_suspended) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

}  // namespace desktop
