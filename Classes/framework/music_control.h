#pragma once

#include <memory>

#include "engine/node.h"
#include "framework/singleton.h"

/// The switches of the music and of the sound effects. Every change is saved in the profile.
class cMusicControl : public engine::Layer, public cSingleton<cMusicControl> {
public:
    static std::unique_ptr<cMusicControl> create() { return std::make_unique<cMusicControl>(); }

    /// Starts from the profile, which must exist.
    cMusicControl();

    /// Each flips its switch and returns whether it is now muted.
    bool setMusicMute();
    bool setSoundMute();

    bool isMusicPlayEnable() const { return !m_music_muted; }
    bool isSoundPlayEnable() const { return !m_sound_muted; }

private:
    bool m_music_muted;
    bool m_sound_muted;
};
