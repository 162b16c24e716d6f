#pragma once

#include <functional>
#include <map>
#include <optional>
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
    /// The dictionary id of the words that the landmark must read, where stops share a landmark.
    std::optional<int> words;

    /// Plays up to the stop on a host that has not been started, and lets the screen settle. Throws
    /// when the landmark does not come with its words, or goes with the turn. `language` is a
    /// two-letter code.
    void reach(GameHost& game, std::string_view language, Held held) const;
};

std::vector<TourStop> screenTour();

/// The middle of the cell that the tutorial hand points at: below the hand, as the player sees it.
Vec2 cellUnderHand(const cPicture& hand);

/// What the game shows, leaving out the pictures that animate by themselves: each still sprite
/// with its part of the texture, and each text with its words, where they stand. Two stops that
/// show the same have the same sight.
std::string sightOf(engine::Node& scene);

/// Tells a stop that shows what the stop before it showed, in the same language held the same way:
/// a walk that got no further than the one before.
class RepeatCheck {
public:
    /// Throws when the sight is that of the last stop seen under the same `view`, such as "en
    /// portrait".
    void see(const std::string& stop, const std::string& view, std::string sight);

private:
    struct sSeen {
        std::string stop;
        std::string sight;
    };
    std::map<std::string, sSeen> m_last;  // by view
};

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
