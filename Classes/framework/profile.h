#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/node.h"
#include "framework/singleton.h"
#include "framework/xml.h"

class cPicture;

/// All that the game remembers about the player, and the analytics client (analytics.cpp).
///
/// The public fields carry the names of their attributes in the progress file. Whoever changes one
/// calls `saveProgress()`; totals grow through `addCapped`.
class cProfile : public engine::Layer, public cSingleton<cProfile> {
public:
    static constexpr int kFullLives = 5;
    static constexpr int kWorldSlots = 4;  // the file has room for one more world than exists

    static std::unique_ptr<cProfile> create() { return std::make_unique<cProfile>(); }
    /// The saved progress in the shape of the shipped file, with every value in its range, or the
    /// shipped file when there is none or it cannot be used (progress_file.cpp). A level path of
    /// the player's own must name a file that holds what a level needs.
    static std::unique_ptr<cXml> loadProgressDocument(const sNeeds& level_needs);

    cProfile();

    /// Keeps `document`, which must outlive its use here.
    void loadProgress(cXml* document);
    void saveProgress();
    /// Greets a returning player or sets up a new one. True on the first run.
    bool fistrun();

    void minusLife();
    void pluslife(int count) { addCapped(Life, count); }
    void updateTimeMinusLife() { TimeWait = wallClockSeconds(); }
    void updateTimeDayBonus() { TimeWaitDayBonus = wallClockSeconds(); }

    void pluslevel();
    int toLocalLevel() const { return Level % kLevelsPerWorld; }
    void openWorld(int world);

    void setMusicPlay(bool on);
    void setSoundPlay(bool on);
    bool isMusicPlayEnable() const { return PlayMusic; }
    bool isSoundPlayEnable() const { return PlaySound; }

    static std::string newUUID();

    /// A world's and a level's element in the progress document, or none. Both count from 0.
    cXmlNode worldRecord(int world) const;
    cXmlNode levelRecord(int world, int level) const;
    /// Mark the chest or the wheel of a level as used. The caller saves, with the prize.
    void updateSunduk(int world, int level) {
        markUsed(world, level, "Sunduk_enable", "Sunduk_open");
    }
    void updateFortune(int world, int level) {
        markUsed(world, level, "Fortune_enable", "Fortune_open");
    }

    void SendStatistic(const std::string& type, const std::string& extra) const;
    void SendStatistic(const std::string& type, const std::string& extra, int number) const;
    void SendStatisticAction(const std::string& category, const std::string& action,
                             const std::string& label, int value) const;

    int Life = 0;
    int World = 0;      ///< the world on the map
    int Level = 0;      ///< the newest open level; `kLevelCount` once all are won
    int OpenWorld = 0;  ///< the highest world entered
    int Gold = 0;
    int TotalPoints = 0;
    bool PlaySound = false;
    bool PlayMusic = false;
    int Facebook = 0;  ///< 1 while the page still gives free lives
    int Twitter = 0;
    std::array<int, kWorldSlots> count_star_world{};
    std::array<int, kWorldSlots> need_open_world{};
    std::int64_t TimeWait = 0;          ///< when the wait for the next life began
    std::int64_t TimeWaitDayBonus = 0;  ///< when the daily chest was last taken
    int count_sleep = 0;
    int count_molnia = 0;
    int count_plusodin = 0;
    int open_bonus_sleep = 0;  ///< the level from which the bonus can be used
    int open_bonus_molnia = 0;
    int open_bonus_plusodin = 0;
    int LikeMenuClk = 0;
    int LikeMenuLastLevel = 0;
    int OffMenuLastLevel = 0;
    int HelpFortune = 0;  ///< above 0 once the wheel's tutorial is done
    int Lang = 0;
    int ver = 0;
    int FistRun = 0;
    std::string UniqueId;

    /// The looks of the map's marker, which the map lends to its side menu.
    cPicture* m_player_def = nullptr;
    cPicture* m_player_ico = nullptr;

private:
    static void onSendStatistic(int status);

    void sendHit(const std::string& parameters) const;
    void markUsed(int world, int level, const char* enabled_flag, const char* used_flag);

    std::string m_ver_text;
    int m_lost_lives = 0;  // since `Level` last advanced
    cXml* m_progress = nullptr;
};
