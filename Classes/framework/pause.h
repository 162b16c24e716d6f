#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "framework/singleton.h"

/// The marker through which a modal menu hands control back without knowing who opened it: the
/// opener leaves a callback here, and every exit of the menu ends with `unPause()`.
class cPause : public engine::Layer, public cSingleton<cPause> {
public:
    using UnPauseCallback = void (*)();

    static std::unique_ptr<cPause> create() { return std::make_unique<cPause>(); }

    /// The marker draws nothing, so nothing is built from its file.
    bool loadFromXML(const std::string& path);

    /// Replaces the callback; null clears it.
    void ShowMenu(UnPauseCallback callback);
    /// Runs the callback, which stays for the next time.
    void unPause();

private:
    UnPauseCallback m_un_pause = nullptr;
};
