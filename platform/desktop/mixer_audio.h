#pragma once

#include <SDL_mixer.h>

#include <map>

#include "desktop/sdl.h"
#include "engine/services.h"

namespace desktop {

/// Sound through SDL_mixer. Without an audio device it stays silent.
class MixerAudio : public engine::Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    void playMusic(const std::string& path, bool loop) override;
    void setMusicVolume(float volume) override;
    void pauseMusic() override { setMusicPaused(true); }
    void resumeMusic() override { setMusicPaused(false); }
    void playEffect(const std::string& path, bool loop) override;
    void stopEffects() override;

    /// Holds all sound while the app is in the background, whatever the game has asked for.
    void setSuspended(bool suspended);

private:
    void setMusicPaused(bool paused);

    bool m_is_open = false;
    bool m_music_paused = false;
    bool m_suspended = false;
    std::string m_music_path;
    Handle<Mix_Music, Mix_FreeMusic> m_music;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> m_effects;
};

}  // namespace desktop
