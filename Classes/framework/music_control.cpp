/*
 * Keeps two mute switches in step with the audio engine and the profile.
 */
#include "framework/music_control.h"

#include "engine/engine.h"
#include "framework/profile.h"

// The profile stores what is enabled and this class what is muted, hence the negations here and on
// saving.
cMusicControl::cMusicControl()
    : m_music_muted(!cProfile::getInstance()->isMusicPlayEnable()),
      m_sound_muted(!cProfile::getInstance()->isSoundPlayEnable()) {}

bool cMusicControl::setMusicMute() {
    m_music_muted = !m_music_muted;
    if (m_music_muted) {
        engine::audio().pauseMusic();
    } else {
        engine::audio().resumeMusic();
    }
    cProfile::getInstance()->setMusicPlay(!m_music_muted);
    return m_music_muted;
}

bool cMusicControl::setSoundMute() {
    m_sound_muted = !m_sound_muted;
    // Effects are stopped, not paused, so unmuting brings none back.
    if (m_sound_muted) engine::audio().stopEffects();
    cProfile::getInstance()->setSoundPlay(!m_sound_muted);
    return m_sound_muted;
}
