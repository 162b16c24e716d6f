/*
 * Shows a marker and runs the opener's callback on leaving.
 */
#include "framework/pause.h"

#include "framework/xml.h"

bool cPause::loadFromXML(const std::string& path) {
    cXml::loadXML(path, {"main"})->requireNode("main");
    return true;
}

void cPause::ShowMenu(UnPauseCallback callback) {
    setVisible(true);
    m_un_pause = callback;
}

void cPause::unPause() {
    // Hidden first, so a callback may call ShowMenu again.
    setVisible(false);
    if (m_un_pause) m_un_pause();
}
