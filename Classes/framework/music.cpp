/*
 * Reads a sound cue from XML and plays it as music or as an effect if the matching switch is on.
 */
#include "framework/music.h"

#include "engine/engine.h"
#include "framework/music_control.h"
#include "framework/xml.h"

namespace {

constexpr float kMusicVolume = 0.5F;

}  // namespace

bool cMusic::loadXML(const cXmlNode& element) {
    const cXmlNode sound = element.getElem("Sound");
    if (!sound) return false;
    m_path = engine::resources().soundPath(sound.get<std::string>("file"));
    sound.getAtribute(m_is_music, "music");
    sound.getAtribute(m_loops, "loop");
    return true;
}

void cMusic::Play() const {
    const cMusicControl* const switches = cMusicControl::getInstance();
    // Without the switches, or before a path has been loaded, the cue stays silent.
    if (!switches || m_path.empty()) return;
    if (!m_is_music) {
        // A cue refused by its switch is dropped, not kept for later.
        if (switches->isSoundPlayEnable()) engine::audio().playEffect(m_path, m_loops);
    } else if (switches->isMusicPlayEnable()) {
        engine::audio().setMusicVolume(kMusicVolume);
        engine::audio().playMusic(m_path, m_loops);
    }
}
