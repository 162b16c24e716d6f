/*
 * Plays levels to their end, with moves picked at random or by a greedy score, and reports the
 * result. playSeededGame enters a level, seeds both the game and the player, and hands over to
 * playOut, which waits for each turn, asks chooseMove and taps the move. For the greedy player, an
 * Outlook per legal move marks the move on its own copy of the cells and adds up what it gains and
 * what it leaves open. The player is White and the computer Black; the real board changes only
 * through taps.
 */
#include "support/players.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "flow/help_menu.h"
#include "flow/level.h"

namespace {

// What the greedy player thinks things are worth, in turned pieces.
constexpr float kStarWorth = 5;
constexpr float kObjectiveWorth = 12;
constexpr float kSafeAxisWorth = 0.45F;
constexpr float kEggWorth = 1;
constexpr float kReplyCost = 0.6F;
// Granted once, however many chances the move leaves.
constexpr float kNextChanceWorth = 2.5F;
constexpr float kWipeOutCost = 20;
// By `eBonusType`. The reverse and the mix depend on who leads.
constexpr std::array<float, kBonusTypeCount> kBonusWorth{3, 5, 5, 0, 0, 0, 3, -5};

// One direction per axis; multiplying by -1 gives the other, eight in all.
constexpr std::array<sGridPos, 4> kAxes{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

bool asksFor(const cBoard& board, eWinType type) {
    return std::ranges::count(board.winTypes(), type, &sWinTypeList::type) > 0;
}

/// The greedy player's picture of the board just after a move. It only serves to rate the move.
class Outlook {
public:
    // The move must run straight or diagonally, or the walk from target to source would never meet
    // its end. From (2,3) to (5,3) the step is (-1,0), and (5,3), (4,3) and (3,3) become White.
    // The landing cell is thus gained along with the turned pieces, while the source is not.
    Outlook(const cBoard& board, sMove move) : m_board(board), m_move(move) {
        for (const sBoardCell& cell : board.cells()) {
            at(cell.grid) = cell.is_blocked ? Wall
                            : cell.is_empty ? Empty
                                            : (cell.owner == ePlayerWhite ? White : Black);
        }
        const sGridPos step{std::clamp(move.source.x - move.target.x, -1, 1),
                            std::clamp(move.source.y - move.target.y, -1, 1)};
        for (sGridPos place = move.target; place != move.source; place += step) {
            at(place) = White;
            m_gained.push_back(place);
        }
    }

    float worth() { return gains() + prize() + statues() + prospects(); }

private:
    enum Content : char { Wall, Empty, White, Black };

    Content& at(sGridPos place) { return m_cells[place.x][place.y]; }
    // The edge of the board counts as a wall, just as a blocked cell does.
    Content seen(sGridPos place) { return place.isOnBoard() ? at(place) : Wall; }

    // A king counts only while a piece stands on its cell; a green line counts on an empty cell
    // too.
    float objectiveOn(sGridPos place) const {
        const sBoardCell& cell = m_board.cell(place);
        return (cell.has_king && !cell.is_empty) || cell.has_green_line ? kObjectiveWorth : 0;
    }

    float starWorth() const { return asksFor(m_board, eWinStars) ? kObjectiveWorth : kStarWorth; }

    // A piece cannot be turned along an axis on which its own colour reaches a wall.
    int safeAxes(sGridPos place) {
        // Walks over White's own pieces to whatever lies behind them. One backed side is enough,
        // because turning a piece takes an enemy at one end of the line and an empty cell at the
        // other. A corner piece is safe on all four axes.
        const auto is_backed = [&](sGridPos step) {
            sGridPos beyond = place + step;
            while (seen(beyond) == White) beyond += step;
            return seen(beyond) == Wall;
        };
        return static_cast<int>(std::ranges::count_if(
            kAxes, [&](sGridPos axis) { return is_backed(axis) || is_backed(axis * -1); }));
    }

    float gains() {
        // Safety matters most when a share of the board is asked for. Four safe axes then add 1.8
        // to a piece, and otherwise 0.45.
        const float safety = asksFor(m_board, eWinShare) ? kSafeAxisWorth : kSafeAxisWorth / 4;
        float sum = 0;
        for (const sGridPos place : m_gained) {
            sum += 1 + objectiveOn(place) + safety * static_cast<float>(safeAxes(place));
        }
        return sum;
    }

    float prize() const {
        const sBoardCell& target = m_board.cell(m_move.target);
        // Only the landing cell can hold a prize. A star hides a bonus, and the egg counts only
        // where there is neither.
        if (target.has_star) return starWorth();
        if (!target.has_bonus)
            return m_board.egg() && m_board.egg()->cell == target.grid ? kEggWorth : 0;
        // The computer's lead after the move, with two off for each gained cell. With 20 black
        // pieces, 12 white and 3 gained, it is 2: a mix is worth 1, and a reverse 2 plus 12 for
        // each king not yet done. A lead for White makes both negative, apart from the kings.
        const auto deficit =
            static_cast<float>(m_board.pieceCount(ePlayerBlack) - m_board.pieceCount(ePlayerWhite) -
                               2 * std::ssize(m_gained));
        if (target.bonus_type == eBonusMix) return deficit / 2;
        if (target.bonus_type != eBonusReverse) return kBonusWorth[target.bonus_type];
        const auto kings = std::ranges::count(m_board.kings(), false, &sObjective::done);
        return deficit + kObjectiveWorth * static_cast<float>(kings);
    }

    float statues() {
        float sum = 0;
        for (const sFrozenStatue& statue : m_board.statues()) {
            if (statue.done) continue;
            int friends = 0;
            for (const sGridPos axis : kAxes) {
                friends +=
                    (seen(statue.cell + axis) == White) + (seen(statue.cell + axis * -1) == White);
            }
            // One white neighbour gives 2.4 and two give 4.8, but three or more give the full 12,
            // which favours completing a group over starting several.
            sum += kObjectiveWorth * (friends >= 3 ? 1 : static_cast<float>(friends) / 5);
        }
        return sum;
    }

    /// Visits every run that a piece of `mover` could turn: its first cell, direction and length.
    template <class Visit>
    void forEachRun(Content mover, Visit visit) {
        const Content enemy = mover == White ? Black : White;
        for (const sBoardCell& cell : m_board.cells()) {
            if (at(cell.grid) != mover) continue;
            for (const sGridPos axis : kAxes) {
                for (const sGridPos step : {axis, axis * -1}) {
                    int length = 0;
                    while (seen(cell.grid + step * (length + 1)) == enemy) ++length;
                    // A run counts only with an empty cell right behind it. With the mover at 2,
                    // enemies at 3 and 4 and a gap at 5, visit gets first cell 3 and length 2, so
                    // first + step * length is the landing cell.
                    if (length > 0 && seen(cell.grid + step * (length + 1)) == Empty) {
                        visit(cell.grid + step, step, length);
                    }
                }
            }
        }
    }

    // What the move leaves open: to the computer, and to the player's next move.
    float prospects() {
        // The costliest single reply counts, not the sum, since one reply is one run.
        float threat = 0;
        forEachRun(Black, [&](sGridPos first, sGridPos step, int length) {
            // Star and bonus are read from the board as it was before the move. The cell just
            // taken is White in m_cells, so it cannot be a landing here.
            const sBoardCell& landing = m_board.cell(first + step * length);
            float loss = static_cast<float>(length);
            if (landing.has_star) loss += starWorth();
            if (landing.has_bonus) loss += kBonusWorth[landing.bonus_type];
            threat = std::max(threat, loss);
        });
        bool has_chance = false;
        forEachRun(White, [&](sGridPos first, sGridPos step, int length) {
            has_chance |= m_board.cell(first + step * length).has_star;
            // Runs through k == length to include the landing cell along with the turned ones.
            for (int k = 0; k <= length; ++k) has_chance |= objectiveOn(first + step * k) > 0;
        });
        // Without crows the level ends, whatever is still to be done.
        const bool wipes_out = m_board.pieceCount(ePlayerBlack) < std::ssize(m_gained);
        // m_gained holds one cell more than the pieces turned, so 2 black pieces against 3 gained
        // cells means that none is left.
        return (has_chance ? kNextChanceWorth : 0) - kReplyCost * threat -
               (wipes_out ? kWipeOutCost : 0);
    }

    // Held by reference, so the board must outlive the Outlook and stay unchanged while it rates.
    const cBoard& m_board;
    sMove m_move;
    std::array<std::array<Content, kBoardHeight>, kBoardWidth> m_cells{};
    std::vector<sGridPos> m_gained;
};

}  // namespace

// There must be at least one legal move. Starting the list at a random place serves both players:
// the random one takes the front, and the greedy one, which keeps the first of equal scores, does
// not always settle ties the same way. Either uses one draw per move.
sMove chooseMove(Player player, std::mt19937& random) {
    std::vector<sMove> moves = legalMoves();
    std::ranges::rotate(moves, moves.begin() + static_cast<long>(random() % moves.size()));
    if (player == Player::Random) return moves.front();
    return std::ranges::max(
        moves, {}, [](sMove move) { return Outlook(*cBoard::getInstance(), move).worth(); });
}

GameResult playOut(GameHost& game, Player player, std::mt19937& random) {
    // The level must have been entered already, as its board is bound here for the whole game.
    const cLevel& controller = *cLevel::getInstance();
    const cBoard& board = *controller.m_board;
    const auto is_over = [&] {
        const eLevelStatus status = controller.getLevelStatus();
        return status == eLevelStatusWinWait || status == eLevelStatusGameOver ||
               status == eLevelStatusResult;
    };
    const auto is_to_move = [&] {
        // While pieces glide, the status alone would let a move be tapped too early.
        return controller.getLevelStatus() == eLevelStatusPlayerTurn && !board.isGliding();
    };

    GameResult result;
    while (true) {
        // Allows 600 seconds of game time for each wait, not for the whole game.
        if (!game.runUntil([&] { return is_over() || is_to_move(); }, 600, kFastFrame)) {
            throw std::runtime_error("the game has stopped");
        }
        if (is_over()) break;
        // Help that pauses the turn is closed before the move is tapped, with as many taps as it
        // takes.
        while (controller.m_help_menu->isVisible() && controller.m_help_menu->chkPauseTurn()) {
            game.tap("Play");
        }
        makeMove(game, chooseMove(player, random));
        ++result.turns;
    }
    result.won = controller.m_won;
    result.stars = board.getCountStar();
    result.share = board.getPlayerPercent();
    result.points = board.getPlayerPoints();
    // Share and points targets pass here whatever the outcome; the caller can judge them by
    // `share` and `points`.
    result.objectives_met = std::ranges::all_of(board.winTypes(), [](const sWinTypeList& target) {
        return target.reached || target.type == eWinShare || target.type == eWinPoints;
    });
    return result;
}

GameResult playSeededGame(GameHost& game, int level, Player player, unsigned seed) {
    enterLevel(game, level, kFastFrame);
    // The birds' idle animations draw from the game's generator too, so the first birds have none.
    for (const sBoardCell& cell : cBoard::getInstance()->cells()) {
        cell.piece_picture->clearPictureAnimateBust();
    }
    // Seeded only after the level is entered, so draws made on the way in do not shift the game.
    std::srand(seed);
    // Drops what entering the level recorded, which leaves only the records of the play itself.
    game.http.urls.clear();
    game.audio.effects.clear();
    game.debug_lines.clear();
    std::mt19937 random(seed);
    return playOut(game, player, random);
}
