/*
 * Plays a game with random input and throws at the first rule that breaks. A run first lays out
 * the device, the saved progress and the levels, then starts the game and performs its events,
 * checking the profile after each one. At the end it compares the saved progress with the live
 * profile, finds its way to a level and makes one move there. Every choice comes from one seeded
 * generator, so adding, removing or reordering a draw changes all that follows for a given seed.
 */
#include "support/monkey.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ostream>
#include <random>
#include <stdexcept>

#include "engine/events.h"
#include "engine/log.h"
#include "flow/level.h"
#include "framework/profile.h"
#include "meta/fortune_menu.h"
#include "meta/gold_packs.h"
#include "store/store.h"
#include "support/navigator.h"
#include "support/players.h"

namespace {

using engine::concat;
using engine::TouchPhase;

// Ties the key of a saved value to its field in the profile, so that one loop can check the live
// value and another can compare it with the saved one.
struct Possession {
    const char* name;
    int cProfile::*member;
};

constexpr std::array kPossessions{
    Possession{"Gold", &cProfile::Gold},
    Possession{"Life", &cProfile::Life},
    Possession{"Level", &cProfile::Level},
    Possession{"TotalPoints", &cProfile::TotalPoints},
    Possession{"count_sleep", &cProfile::count_sleep},
    Possession{"count_molnia", &cProfile::count_molnia},
    Possession{"count_plusodin", &cProfile::count_plusodin},
};

// The message is put together only on failure.
void require(bool holds, const char* fault, const char* detail = "") {
    if (!holds) throw std::runtime_error(concat(fault, detail));
}

const cProfile& profile() { return *cProfile::getInstance(); }

class Monkey {
public:
    // The game draws from std::rand, which needs the same seed for a run to repeat.
    Monkey(unsigned seed, std::ostream* trace) : m_random(seed), m_trace(trace) {
        std::srand(seed);
    }

    // Progress and levels are laid before start(). One run in twelve keeps a fresh profile, with
    // m_level at 0.
    void run() {
        drawDevice();
        if (!oneIn(12)) drawPlayer();
        if (oneIn(2)) shortenLevels();
        m_game.start();
        for (int event = 0; event < kMonkeyEvents; ++event) {
            doSomething();
            checkProfile();
        }
        checkSaved();
        findWayToLevel(m_game);
        makeMove(m_game, legalMoves().at(0));
        checkProfile();
    }

private:
    // Gives 0 to count - 1; count must not be 0. The plain remainder gives the same numbers with
    // any standard library, which std::uniform_int_distribution does not promise.
    int below(std::size_t count) { return static_cast<int>(m_random() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    // Listing a value more than once raises its odds.
    template <class T>
    T anyOf(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }
    template <class... Pieces>
    void tell(const Pieces&... pieces) {
        // std::endl flushes, so the trace still ends with the last event if the process dies in
        // it.
        if (m_trace) (*m_trace << ... << pieces) << std::endl;
    }

    // Where it starts.

    void drawDevice() {
        m_game.frame_size = anyOf<Size>({{1280, 720}, {1024, 768}, {2400, 1080}});
        m_game.device.variables["MORVANE_MARKET"] = anyOf({"success", "cancel", "error", "silent"});
    }

    void drawPlayer() {
        // Portals lie at multiples of kLevelsPerWorld. One start in three is on such a multiple or
        // one or two levels short of it; the others are spread over the whole campaign.
        const int portal = (1 + below(kWorldCount)) * kLevelsPerWorld;
        m_level = oneIn(3) ? portal - below(3) : below(kLevelCount);
        // A start past the first world always gets two stars a level, since its portals have been
        // passed. Within the first world, half the starts get only one.
        const bool has_stars_for_portals = m_level >= kLevelsPerWorld || oneIn(2);
        m_game.setCampaignAt(m_level, has_stars_for_portals ? 2 : 1);
        // Half the starts on a portal leave it unpassed. With portal at 2 * kLevelsPerWorld, both
        // values become 1, one world behind the level.
        if (m_level == portal && oneIn(2)) {
            for (const char* name : {"World", "OpenWorld"}) {
                m_game.setProgress(name, portal / kLevelsPerWorld - 1);
            }
        }
        m_game.setProgress("Life", anyOf({0, 1, 2, 5, 9}));
        m_game.setProgress("Gold", anyOf({0, 9, 20, 300}));
        // Whole multiples of the price, to afford no spin, exactly one, or four.
        m_game.setProgress("TotalPoints", anyOf({0, 1, 4}) * cFortuneMenu::kSpinPrice);
        for (const char* name : {"HelpFortune", "count_sleep", "count_molnia", "count_plusodin"}) {
            m_game.setProgress(name, below(3));
        }
        for (const char* due : {"LikeMenuLastLevel", "OffMenuLastLevel", "TimeWaitDayBonus"}) {
            if (oneIn(3)) m_game.setProgress(due, 0);
        }
        // Levels count from 0, so a start at kLevelCount has no level to hold the record.
        if (m_level < kLevelCount && oneIn(2)) {
            m_game.setRecord(m_level, anyOf({"Sunduk_enable", "Fortune_enable"}), "1");
        }
    }

    // Levels of one move bring the monkey to the results, and to what follows them, far more often.
    void shortenLevels() {
        // Covers eight levels behind and seven ahead, cut off at 0: from level 3, that is 0 to 10.
        // Half the draws go to wonLevel.
        for (int level = std::max(m_level - 8, 0); level < m_level + 8; ++level) {
            layLevel(m_game, anyOf({wonLevel, wonLevel, lostLevel, narrowlyLostLevel})(), level);
        }
    }

    // What it does.

    void doSomething() {
        struct Habit {
            int percent;
            void (Monkey::*action)();
        };
        // The percentages must add up to 100. With less, a high draw would find no habit and the
        // call below would go through the end iterator.
        static constexpr std::array kHabits{
            Habit{30, &Monkey::tapControl},    Habit{12, &Monkey::tapAnywhere},
            Habit{6, &Monkey::doubleTap},      Habit{5, &Monkey::drag},
            Habit{14, &Monkey::playOn},        Habit{3, &Monkey::turnDevice},
            Habit{3, &Monkey::leaveApp},       Habit{20, &Monkey::longFrame},
            Habit{4, &Monkey::wait},           Habit{2, &Monkey::moveClock},
            Habit{1, &Monkey::answerForStore},
        };
        // Each habit takes its share off the draw until it falls below zero. A draw of 43 goes to
        // 13, 1, then -5, which picks doubleTap.
        int draw = below(100);
        const auto habit =
            std::ranges::find_if(kHabits, [&](Habit each) { return (draw -= each.percent) < 0; });
        (this->*habit->action)();
        // Lets at least one frame pass after the action, before the profile is checked.
        m_game.step(anyOf({GameHost::kFrameTime, cPicture::kLongestStep}));
    }

    Vec2 anyPoint() {
        const Size screen = engine::view().visibleSize();
        return {static_cast<float>(below(static_cast<std::size_t>(screen.width))),
                static_cast<float>(below(static_cast<std::size_t>(screen.height)))};
    }

    // Only the point is handed on, since a later frame may remove the picture.
    Vec2 anyControl() {
        const std::vector<const cPicture*> controls = controlsOnScreen(m_game);
        if (controls.empty()) return anyPoint();
        const cPicture& control = *controls[below(controls.size())];
        tell("aims at ", control.name());
        return GameHost::centreOf(control);
    }

    /// Returns whether a frame came between the press and the release.
    bool tap(Vec2 point) {
        tell("taps ", point.x, ' ', point.y);
        m_game.touch(TouchPhase::Began, point);
        const bool is_slow = oneIn(3);
        if (is_slow) m_game.step();
        m_game.touch(TouchPhase::Ended, point);
        return is_slow;
    }

    void tapControl() { tap(anyControl()); }
    void tapAnywhere() { tap(anyPoint()); }

    // The point is fixed before the first tap, so the second may hit whatever that tap has brought
    // up.
    void doubleTap() {
        const Vec2 point = anyControl();
        tap(point);
        for (int frames = below(5); frames > 0; --frames) m_game.step();
        tap(point);
    }

    void drag() {
        const Vec2 from = oneIn(2) ? anyControl() : anyPoint();
        const Vec2 to = oneIn(2) ? anyControl() : anyPoint();
        tell("drags from ", from.x, ' ', from.y, " to ", to.x, ' ', to.y);
        m_game.drag(from, to, 1 + below(3));
    }

    // Chance alone would seldom finish a level.
    void playOn() {
        // Outside the player's turn, or without a legal move, time passes instead, so that pieces
        // and menus can get on.
        const bool is_to_move = cLevel::getInstance()->getLevelStatus() == eLevelStatusPlayerTurn;
        const std::vector<sMove> moves = is_to_move ? legalMoves() : std::vector<sMove>{};
        if (moves.empty()) return m_game.step(kFastFrame);
        const sMove move = moves[below(moves.size())];
        // Both before the first tap, which may be followed by a frame.
        const std::array points{placeOnScreen(move.source), placeOnScreen(move.target)};
        // With no frame between the taps, a move is taken where its pieces are drawn, even on a
        // board that swings through a turn of the device.
        bool must_take = isOpenToMove(m_game) && std::ranges::all_of(points, isOnScreen);
        // tap() stands first so that both taps happen even when must_take is already false.
        for (const Vec2 point : points) must_take = !tap(point) && must_take;
        if (must_take) {
            // Holds without a further frame: taking a move ends the player's turn within the
            // second tap.
            require(cLevel::getInstance()->getLevelStatus() != eLevelStatusPlayerTurn,
                    "a move was not taken where its pieces are seen");
        }
    }

    void turnDevice() {
        m_game.device.gravity = anyOf<engine::Acceleration>({{1, 0}, {-1, 0}, {0, 1}, {0, -1}});
        tell("turns the device to ", m_game.device.gravity.x, ' ', m_game.device.gravity.y);
    }

    // With a finger down, which the system then takes away.
    void leaveApp() {
        // The cancel arrives after the app is in the background, and a frame passes before it
        // returns. The frame moves the wall clock too, so 4000 seconds is an absence of over an
        // hour.
        const Vec2 point = anyControl();
        tell("leaves the app");
        m_game.touch(TouchPhase::Began, point);
        engine::Engine::get().enterBackground();
        m_game.touch(TouchPhase::Cancelled, point);
        m_game.step(anyOf({1.0F, 4000.0F}));
        engine::Engine::get().enterForeground();
    }

    void longFrame() {
        // Half the draws are kFastFrame, which keeps the game moving.
        const float seconds = anyOf({0.2F, kFastFrame, kFastFrame, kFastFrame, 0.8F, 30.0F});
        tell("stalls for ", seconds);
        m_game.step(seconds);
    }

    void wait() {
        tell("waits");
        m_game.run(0.5F, cPicture::kLongestStep);
    }

    void moveClock() {
        // The clock can also go back. 29 and 31 lie on either side of half an hour, 1500 is just
        // over a day, and 100'000 is about 69 days.
        const std::chrono::minutes jump(anyOf({-100'000, -45, 29, 31, 1500, 100'000}));
        tell("moves the clock by ", jump.count(), " minutes");
        m_game.skipTime(jump);
    }

    // For a purchase of long ago, so it may come over any screen.
    void answerForStore() {
        using namespace store::event;
        const char* const answer =
            anyOf({kCurrencyBalanceChanged, kMarketPurchaseCancelled, kUnexpectedErrorInStore});
        // The same pack goes with whichever event is drawn.
        const store::VirtualItem* const pack =
            store::Store::get().purchasableItem(kGoldPacks.front().product_id);
        tell("answers ", answer);
        engine::events().dispatch(answer, {{store::key::kPurchasable, pack}});
    }

    // What must hold.

    void checkProfile() {
        // A single warning ends the run, and the first one becomes the message.
        if (!m_game.warnings.empty()) throw std::runtime_error(m_game.warnings.front());
        for (const Possession& possession : kPossessions) {
            require(profile().*possession.member >= 0, "negative ", possession.name);
        }
        // m_level holds the level seen at the last check, so progress may stand still or rise, but
        // not fall.
        require(profile().Level >= m_level, "a level is closed again");
        m_level = profile().Level;
        require(m_level <= kLevelCount, "a level beyond the last is open");
        // At Level 2 * kLevelsPerWorld, OpenWorld may be up to 2; one level earlier, only 1. The
        // cap keeps the finished campaign from asking for a world past the last.
        require(profile().World <= profile().OpenWorld &&
                    profile().OpenWorld <= std::min(m_level / kLevelsPerWorld, kWorldCount - 1),
                "a world is open too early");
    }

    // Runs wherever the events happened to stop, so the game must have saved its changes by
    // itself.
    void checkSaved() const {
        for (const Possession& possession : kPossessions) {
            require(m_game.savedProgress(possession.name) == profile().*possession.member,
                    "not saved: ", possession.name);
        }
    }

    GameHost m_game;
    std::mt19937 m_random;
    std::ostream* m_trace;
    // The starting level at first, then the highest one seen by checkProfile.
    int m_level = 0;
};

}  // namespace

void runMonkey(unsigned seed, std::ostream* trace) { Monkey(seed, trace).run(); }
