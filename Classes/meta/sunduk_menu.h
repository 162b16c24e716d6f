/*
 * Declares a dialog that shows three chests, remembers the prize drawn for each, and pays out the
 * one chosen. loadFromXML fills the picture pointers, so it must come before either way of showing
 * the menu.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/level_cell.h"
#include "framework/dialog.h"
#include "meta/prizes.h"

class cButton;

/// Three chests, of which the player opens one: on the way to a level, or once a day.
class cSundukMenu : public cDialog {
public:
    static std::unique_ptr<cSundukMenu> create() { return std::make_unique<cSundukMenu>(); }

    bool loadFromXML(const std::string& path);
    void ShowMenu(const sLevelCell& cell);
    /// The daily chest, or the time until it is due.
    void ShowMenuBonusInDay();
    void HideMenu();

private:
    // Each chest has its own click handler, and the delay tables have three columns, so another
    // count needs changes there too.
    static constexpr int kChestCount = 3;
    using Delays = std::array<float, kChestCount>;

    static void ClickSunduk1(const sClick& click);
    static void ClickSunduk2(const sClick& click);
    static void ClickSunduk3(const sClick& click);
    static void ClickExit(const sClick& click);

    void updateVisible(float dt) override;
    // An empty cell stands for the daily chest.
    void showPanel(const std::optional<sLevelCell>& cell, float riddle_delay);
    void offerChests(cText& title, int kind_count, const Delays& delays);
    void openChest(int chosen);
    void addBonus(ePrizeKind kind);
    void stepPulse(float dt);

    cButton* m_play = nullptr;
    cButton* m_exit = nullptr;
    cPicture* m_riddle = nullptr;
    cText* m_choose_text = nullptr;
    cText* m_daily_text = nullptr;
    cText* m_available_text = nullptr;
    cText* m_time_text = nullptr;
    std::array<cPicture*, kChestCount> m_chests{};
    // What each chest held, shown in its place after the choice. Shares its index with m_chests
    // and m_draw.
    std::array<cPicture*, kChestCount> m_contents{};
    cPicture* m_prize = nullptr;
    cPicture* m_prize_light = nullptr;
    std::vector<cPicture*> m_prizes;

    std::optional<sLevelCell> m_cell;  // none for the daily chest
    std::array<ePrizeKind, kChestCount> m_draw{};
    bool m_pulse = false;
    // Seconds since the pulse last moved to another chest.
    float m_pulse_time = 0;
    int m_pulse_index = 0;
};
