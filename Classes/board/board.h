#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/board_cell.h"
#include "board/board_looks.h"
#include "board/board_types.h"
#include "board/floating_points.h"
#include "engine/node.h"
#include "framework/singleton.h"

class cXmlNode;
struct sNeeds;
enum eBonusShowStatus : int;

/// A move: the new piece goes on `target`, and the run between it and `source` is turned.
struct sMove {
    sGridPos source;
    sGridPos target;

    bool operator==(const sMove&) const = default;
};

/// A place of the tutorial hand: `offset` from `anchor`, measured in the player's frame, which
/// turns with the interface while the board stays put.
struct sHandPlace {
    Vec2 anchor;
    Vec2 offset;
};

/// One match: the grid, everything on it, and the rules. The controller decides when each phase of
/// a turn happens, and must exist for as long as the board does.
///
/// The methods are grouped by the file that holds them.
class cBoard : public engine::Layer, public cSingleton<cBoard> {
public:
    static constexpr int kMostStars = 3;

    static std::unique_ptr<cBoard> create() { return std::make_unique<cBoard>(); }

    cBoard();

    /// Columns outer and rows inner: the order of every scan.
    std::span<const sBoardCell> cells() const { return m_grid; }
    const sBoardCell& cell(sGridPos at) const { return m_grid[indexOf(at)]; }
    int pieceCount(ePlayerType side) const { return m_piece_count[side]; }
    std::span<const sWinTypeList> winTypes() const { return m_win_types; }
    std::span<const sGreenLine> greenLines() const { return m_green_lines; }
    std::span<const sBlackKing> kings() const { return m_kings; }
    std::span<const sFrozenStatue> statues() const { return m_statues; }
    std::span<const sMiddleTurnActivity> middleObjects() const { return m_middle_objects; }
    std::span<const sHelpHandTarget> helpTargets() const { return m_help_targets; }
    /// The computer has one egg at a time.
    const std::optional<sAddNewOnTunr>& egg() const { return m_egg; }
    /// The computer's latest choice.
    const std::optional<sMove>& aiMove() const { return m_ai_move; }
    int starsPlaced() const { return m_stars_placed; }
    int getCountStar() const { return m_stars_taken; }
    int getPlayerPoints() const { return m_points; }
    int getPlayerCountTurn() const { return m_turn_count; }

    // board.cpp

    /// Reads "xml/board.xml". False when it cannot be used.
    bool loadXML();
    void addstar();

    // level_file.cpp

    /// What a level's file needs for its board to be played, which a copy of it must hold to be
    /// read: a floor on every cell, a piece of each side, and targets that the board knows.
    static const sNeeds kLevelNeeds;
    /// Call it once, after `loadXML`. A bad record is skipped with a warning; the result is false
    /// when the file holds no level at all.
    bool loadStartFromXML(const std::string& path);
    /// The cell that a record of a level file stands on: its `Pos` must be two whole numbers on
    /// the grid, and a record without one stands on the first cell. Quiet.
    static std::optional<sGridPos> recordCell(const cXmlNode& record);

    // moves.cpp

    void preparePlayerTurn();
    /// Lets the player touch the pieces, and returns the number of cells to move to.
    int showPlayerOption();
    void clearPlayerOptions();

    // objectives.cpp

    /// The player's share of the pieces; once play has ended, the share as it stood then.
    int getPlayerPercent() const;
    bool getPlayerWin();

    // player_input.cpp

    void SetPauseGamePlay(bool paused);

    // opponent.cpp

    /// Hatches the egg and lays the next.
    void addOnePlayerAi();
    /// Shows the egg only while it can hatch.
    void HideaddOnePlayerAi();
    void prepareAiTurn();
    void showAIOption();
    bool getPlayerAiSelectMorvane() const { return m_ai_move.has_value(); }
    /// False when the computer has no move.
    bool TurnAi();

    // middle_turn.cpp

    /// Runs the fans and the sliding lines. The grid changes at once and the pictures follow.
    void MiddleTurn();
    bool isGliding() const { return !m_glides.empty(); }

    // bonus_effects.cpp: the steps that `cBonus` times.

    void showBobmWait();
    void showBobmExplose();
    void showBobmEnd();
    void showMolotWait();
    /// Flies the ball on, and returns whether it has hit its last target.
    bool showMolotExplose(float dt);
    void showMolotEnd();
    void showSleepStart();
    void showSleepProgress();
    void showSleepEnd();
    void showReversStart();
    void showShuffleProgress();
    void showStoneStart();
    void showStoneEnd();
    void showPlustriStart();
    void showPlustriEnd();
    void showMinustriStart();
    void showMinustriEnd();

    // presentation.cpp

    /// The board's per-frame step, which the controller calls.
    void updateMath(float dt);
    /// Follows the interface's angle. Does nothing unless the controller is rotating.
    void changeOrient();
    void showBonusTXT(eBonusType type);

    // tutorial_hand.cpp

    void showHandHelp();
    /// Moves the tutorial on if it points at `at`, or if forced. Returns whether the help page
    /// that is then open holds the game.
    bool changeTargetHelpHand(sGridPos at, bool force);

    // finale.cpp

    void setEndGameAnimation(bool won);
    /// The player's points as they will stand once every chick has flown off.
    int pointsAfterFinale() const;
    void show_endgame_select_morvane();
    void show_endgame_explosion_morvane();
    /// Pays the board's part of the reward for a tapped parachute.
    void rewardParachute(Vec2 place);
    /// The second chance: takes up to this share of the black pieces, and play goes on.
    void removeBlackBrakkel(float share);

    /// Plays a bonus of the bar's for the player. Its ball starts from the first cell.
    void playBarBonus(eBonusShowStatus effect);
    /// The side that did not take the last bonus, which a sleep puts to sleep.
    ePlayerType sleepingSide() const { return victimSide(); }
    int sleepTurns() const { return m_sleep_turns; }
    /// Returns the turns that are left.
    int spendSleepTurn() { return --m_sleep_turns; }

private:
    using Cells = std::vector<sBoardCell*>;

    struct sBanner {
        cPicture* picture = nullptr;
        std::optional<float> time_left;
    };
    struct sGlide {
        cPicture* picture;
        Vec2 from;
        Vec2 to;
    };

    static std::size_t indexOf(sGridPos at) {
        return static_cast<std::size_t>(at.x * kBoardHeight + at.y);
    }
    sBoardCell& cellAt(sGridPos at) { return m_grid[indexOf(at)]; }
    template <class Predicate>
    Cells cellsWhere(Predicate matches) {
        Cells found;
        for (sBoardCell& candidate : m_grid) {
            if (matches(candidate)) found.push_back(&candidate);
        }
        return found;
    }

    // board.cpp
    bool loadBackground(const cScreenBuilder& file);
    void loadBanners(const cScreenBuilder& file);
    Cells piecesOf(ePlayerType side);
    Cells allPieces();
    Cells freeCells();
    static sBoardCell& drawCell(const Cells& candidates);
    static Cells drawCells(const Cells& candidates, std::size_t draws);
    void setTroopsOnBoard(sBoardCell& cell, ePlayerType side, bool animated);
    void setDefAnimate(sBoardCell& cell);
    void setCountFishek(ePlayerType side, int delta) { m_piece_count[side] += delta; }
    void addPiece(sBoardCell& cell, ePlayerType side);
    void turnPiece(sBoardCell& cell);
    void removePiece(sBoardCell& cell);
    void addPoints(Vec2 place);

    // level_file.cpp
    static std::string lackOfLevel(const cXmlNode& level);
    using RecordReader = void (cBoard::*)(const cXmlNode& record, sBoardCell& cell);
    void readList(const cXmlNode& list, RecordReader read);
    void readTargets(const cXmlNode& list);
    void readFloor(const cXmlNode& record, sBoardCell& cell);
    void readPiece(const cXmlNode& record, sBoardCell& cell);
    void readHole(const cXmlNode& record, sBoardCell& cell);
    void readStatue(const cXmlNode& record, sBoardCell& cell);
    void readMiddleObject(const cXmlNode& record, sBoardCell& cell);
    void readStar(const cXmlNode& record, sBoardCell& cell);
    void readGreenLine(const cXmlNode& record, sBoardCell& cell);
    void readKing(const cXmlNode& record, sBoardCell& cell);
    void readBonus(const cXmlNode& record, sBoardCell& cell);
    void readHelpTarget(const cXmlNode& record, sBoardCell& cell);
    void layFloors();
    void placeObject(const sBoardCell& cell, cPicture*& picture, const cPicture& look);

    // moves.cpp
    void findMoves(ePlayerType side);
    void chkPlayerOption(sBoardCell& source, sGridPos step);
    void setNewUnitsOnBoard(sMove move, ePlayerType side);
    int chkPlayerAttack(sMove move, ePlayerType side);
    void gloat(int turned);

    // objectives.cpp
    void killBrakkel(ePlayerType loser, sBoardCell& cell);
    void bookLoss(ePlayerType loser, sBoardCell& cell);
    void chkUnFrozenStatue();
    int whitesAround(sGridPos at) const;
    void freeStatue(sBoardCell& cell);
    int whitePercent() const;
    bool isMet(const sWinTypeList& target) const;

    // player_input.cpp
    static void clickOnPlayerGreen(const sClick& click);
    static void clickOnPlayerOptions(const sClick& click);
    void setPlayerAttackMorvaneOnBoard(sBoardCell& cell);
    void selectPiece(sBoardCell& cell);
    void showSelectMorvaneOptions();
    void hideSelectMorvaneOptions();
    void makePlayerMove(sBoardCell& target);

    // opponent.cpp
    int countStopPoints(sGridPos at) const;
    void GenerateAiPoints();
    void hatchEgg(sBoardCell& cell);
    void showEgg(sBoardCell& cell);
    bool showsEgg(const sBoardCell& cell) const;
    std::optional<sMove> findBestAiTurn() const;

    // middle_turn.cpp
    void Ventilator(const sMiddleTurnActivity& fan);
    std::optional<sMove> findPush(const sMiddleTurnActivity& fan) const;
    bool BrakkelMoveVentilator(sGridPos at) const;
    void pushPiece(sBoardCell& from, sBoardCell& to);
    void LineMovePropeller(sMiddleTurnActivity& line);
    void LineMovePropellerMath(const sMiddleTurnActivity& line);
    void swapCells(sBoardCell& one, sBoardCell& other);
    void startGlides();
    void AnimateMoveCell(float dt);

    // bonus_effects.cpp
    void takeBonus(sBoardCell& cell, ePlayerType taker);
    ePlayerType victimSide() const { return opponentOf(m_bonus_taker); }
    void hitWithBall(sBoardCell& cell);
    void bookNewChicks(const Cells& turned);
    Cells removablePiecesOf(ePlayerType side);
    void sendPiecesAway(const Cells& pieces);
    void hideEffectOverlays();

    // presentation.cpp
    static void playPieceLook(const sBoardCell& cell, const cPicture& look, float delay = 0);
    void showMark(sBoardCell& cell);
    void showOptionLine(sMove move, ePlayerType side);
    void hideOptionLines();
    void liveBackGround(float dt);
    void updateZorderOnBoard();
    static void showBanner(sBanner& banner, float seconds);
    void updateBonusTXT(float dt);
    void updateShowCountBrakkel(float dt);

    // tutorial_hand.cpp
    void pointHandAtTarget();
    void updateHelpHand(float dt);
    /// Puts the hand where its flight has brought it, upright to the player.
    void placeHelpHand();

    // finale.cpp
    void addParashut();
    void mathParashut(float dt);

    // The match.
    std::array<sBoardCell, kBoardWidth * kBoardHeight> m_grid;
    std::array<int, 2> m_piece_count{};
    std::vector<sWinTypeList> m_win_types;
    std::vector<sGreenLine> m_green_lines;
    std::vector<sBlackKing> m_kings;
    std::vector<sFrozenStatue> m_statues;
    std::vector<sMiddleTurnActivity> m_middle_objects;
    std::optional<sAddNewOnTunr> m_egg;
    int m_points = 0;
    int m_turn_count = 0;
    int m_stars_placed = 0;
    int m_stars_taken = 0;
    std::optional<int> m_final_percent;

    // The turn.
    bool m_paused = false;
    std::optional<sGridPos> m_selected_cell;
    std::optional<sMove> m_ai_move;
    std::vector<sGridPos> m_pushed_cells;  // where fans have put pieces in this middle turn
    Cells m_effect_cells;                  // what the running bonus acts on
    ePlayerType m_bonus_taker = ePlayerWhite;
    sGridPos m_bonus_cell;
    std::size_t m_ball_index = 0;
    float m_ball_time = 0;
    int m_sleep_turns = 0;

    // The tutorial.
    std::vector<sHelpHandTarget> m_help_targets;
    std::size_t m_help_index = 0;  // past the end once the tutorial is over
    sHandPlace m_hand_from;
    sHandPlace m_hand_to;
    std::optional<float> m_hand_time;  // while the hand flies

    // What is seen and heard.
    sBoardLooks m_looks;
    sBoardSounds m_sounds;
    cFloatingPoints m_floating_points;
    SpriteUV* m_background = nullptr;
    cPicture* m_selection = nullptr;
    cPicture* m_ball = nullptr;
    std::vector<SpriteUV*> m_option_lines;             // those on show
    std::array<sBanner, kBonusTypeCount> m_banners{};  // the stone has none
    sBanner m_level_completed;
    std::vector<sGlide> m_glides;
    float m_glide_time = 0;
    float m_shown_percent = 0;
    float m_hud_time = 0;
    int m_parachute_count = 0;
};
