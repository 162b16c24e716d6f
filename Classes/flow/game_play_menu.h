#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "framework/music.h"
#include "framework/picture.h"

class cText;
struct sWinTypeList;

/// The panel that tells a level's targets. It closes by itself or at a touch, and at a level's
/// start its closing begins the player's first turn.
class cGamePlayMenu : public cPicture {
public:
    static std::unique_ptr<cGamePlayMenu> create() { return std::make_unique<cGamePlayMenu>(); }

    cGamePlayMenu();

    bool loadFromXML(const std::string& path);
    /// Fills the panel. `world` and `level` count from 0.
    void preShowMenu(std::span<const sWinTypeList> targets, int world, int level);
    /// For a level's start: the panel comes up after a moment.
    void ShowMenu();
    /// During play: the panel comes up at once, and its closing changes nothing.
    void ReShowMenu();
    void HideMenu();

    void update(float dt) override;
    void onTouchesBegan(engine::TouchEvent& touch) override;

private:
    static constexpr std::size_t kMostTargets = 4;

    enum class eState { Idle, Armed, ShownAtStart, ShownAgain };

    void comeUp(eState state);
    void close();
    bool isUp() const { return m_state == eState::ShownAtStart || m_state == eState::ShownAgain; }

    cPicture* m_shadow = nullptr;
    cPicture* m_frame = nullptr;
    std::array<cPicture*, kMostTargets - 1> m_frame_looks{};  // for two to four targets
    cPicture* m_piece = nullptr;
    cPicture* m_next = nullptr;
    cText* m_level_caption = nullptr;
    cText* m_level_numbers = nullptr;
    std::array<cText*, kMostTargets> m_target_lines{};
    cMusic m_show_sound;
    cMusic m_hide_sound;

    eState m_state = eState::Idle;
    float m_time = 0;  // in this state
    bool m_touched = false;
};
