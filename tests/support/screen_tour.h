#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/game_host.h"

// The way to every screen, every face of a dialog and every help page of the shipped game.

struct TourStop {
    std::string name;
    std::string landmark;                    ///< a widget that shows that the stop is reached
    std::function<void(GameHost&)> prepare;  ///< edits the files of a returning player
    std::function<void(GameHost&)> walk;     ///< from the title
    float settle_time = 1.2F;
    /// Whether the screen is opened held another way, and the device turned while it is open: it
    /// is opened in landscape, or in portrait when the landscape is asked for.
    bool turned_while_open = false;

    /// Plays up to the stop on a host that has not been started, and lets the screen settle. Throws
    /// when the landmark does not come, or goes with the turn. `language` is a two-letter code.
    void reach(GameHost& game, std::string_view language, Held held) const;
};

std::vector<TourStop> screenTour();

/// Keeps what it has loaded, so that the many launches of a tour decode each file once.
class KeptGraphics : public engine::Graphics {
public:
    explicit KeptGraphics(engine::Graphics& source) : m_source(source) {}

    std::shared_ptr<engine::Texture> loadTexture(const std::string& path) override;
    std::shared_ptr<engine::Font> loadFont(const std::string& path, float size) override;

private:
    engine::Graphics& m_source;
    std::map<std::string, std::shared_ptr<engine::Texture>> m_textures;
    std::map<std::pair<std::string, float>, std::shared_ptr<engine::Font>> m_fonts;
};
