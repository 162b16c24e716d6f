// Plays levels through the real board and controller, headless and on all cores, and reports how
// often a random and a greedy player win. docs/making-levels.md explains the output.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <span>
#include <thread>

#include "framework/xml.h"
#include "support/players.h"

namespace {

// Turns the command line into a Request, forks workers that fill one shared array of results, and
// prints that array once they have all ended. The unit of work is a batch, one level with one
// player, numbered level * 2 + player, and its games lie side by side in the array in order of
// seed. The worker writes by this layout and both printers read by it, so the three must change
// together. The order here counts too: the summary takes even batches as greedy and odd ones as
// random. Shared memory has to be mapped before the fork, or the parent would not see the results.
constexpr std::array kPlayers{Player::Greedy, Player::Random};
constexpr const char* kUsage =
    "usage: playtest [--games N] [--each-game] [LEVEL | FILE.xml]...\n"
    "Levels count from 1 to 120; with none, all are played.\n";

struct Request {
    int games = 200;
    bool each_game = false;
    std::vector<std::string> levels;
};

/// Memory that the workers share. The game has singletons, so each worker is a process.
template <class T>
std::span<T> sharedArray(std::size_t count) {
    // An anonymous shared mapping stays common to parent and children after fork, where ordinary
    // memory would split into private copies. It is not unmapped here, so it lasts until the
    // process ends.
    void* const memory =
        mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    std::uninitialized_value_construct_n(static_cast<T*>(memory), count);
    return {static_cast<T*>(memory), count};
}

/// The global index of a level given by its number, or -1 for a file.
int shippedIndex(const std::string& level) {
    // Words that are not numbers also give -1, since atoi returns 0 for them; "12" gives 11.
    return level.ends_with(".xml") ? -1 : std::atoi(level.c_str()) - 1;
}

/// Takes batches, each a level and a player, until none is left. False after a warning.
bool work(const Request& request, std::atomic<std::size_t>& next, std::span<GameResult> results) {
    GameHost game;
    // The atomic increment hands each batch to one worker, so no two write the same results and no
    // lock is needed. With 200 games, batch 5 is the random player on levels[2] and fills results
    // 1000 to 1199.
    for (std::size_t batch; (batch = next++) < request.levels.size() * kPlayers.size();) {
        const std::string& level = request.levels[batch / kPlayers.size()];
        const int index = std::max(shippedIndex(level), 0);
        // A level file is played in the place of the first level, so what stood there is kept and
        // put back after the batch. Otherwise a later batch of level 1 in this process would play
        // the file.
        const auto first_level = game.files.asset(levelPath(0));
        if (shippedIndex(level) < 0) {
            engine::FileContent own = game.files.read(level, cXml::kLargestFile);
            game.files.setAsset(levelPath(0), own.state == engine::eFileState::File
                                                  ? std::optional(std::move(own.content))
                                                  : std::nullopt);
        }
        // Seeds run from 1 for every batch, so both players meet the same seeds. After a warning
        // no more games are played, and the batches still drawn pass without results.
        for (int seed = 0; seed < request.games && game.warnings.empty(); ++seed) {
            results[batch * request.games + seed] =
                playSeededGame(game, index, kPlayers[batch % kPlayers.size()], seed + 1);
        }
        game.files.setAsset(levelPath(0), first_level);
    }
    for (const std::string& warning : game.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
    return game.warnings.empty();
}

bool playAll(const Request& request, std::span<GameResult> results) {
    // The counter must be shared as well: with a private copy, each worker would count from 0 and
    // play every batch.
    auto& next = sharedArray<std::atomic<std::size_t>>(1).front();
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1U); ++i) {
        // The child leaves here, so it never returns into main to print a report of its own.
        if (fork() == 0) _exit(work(request, next, results) ? 0 : 1);
    }
    bool went_well = true;
    // Waits until no child is left. A worker that warned or was killed by a signal has a nonzero
    // status.
    for (int status = 0; wait(&status) > 0;) went_well &= status == 0;
    return went_well;
}

template <class Test>
double percent(std::span<const GameResult> games, Test test) {
    return 100.0 * static_cast<double>(std::ranges::count_if(games, test)) /
           static_cast<double>(games.size());
}

// Sorts the caller's results in place, so the order by seed is lost. With an even count it takes
// the upper of the middle two: index 100 of 200.
int median(std::span<GameResult> games, int GameResult::*field) {
    std::ranges::sort(games, {}, field);
    return games[games.size() / 2].*field;
}

void printSummary(const Request& request, std::span<GameResult> results) {
    struct Sums {
        double greedy = 0;
        double random = 0;
        int levels = 0;
    };
    std::array<Sums, kWorldCount> worlds{};
    std::printf("level  greedy%%  random%%  3-stars%%  turns  share  points\n");
    for (std::size_t i = 0; i < request.levels.size(); ++i) {
        const auto greedy = results.subspan(2 * i * request.games, request.games);
        const double greedy_wins = percent(greedy, &GameResult::won);
        const double random_wins =
            percent(results.subspan((2 * i + 1) * request.games, request.games), &GameResult::won);
        const double perfect = percent(greedy, [](const GameResult& game) {
            return game.won && game.stars == cBoard::kMostStars;
        });
        std::printf("%5s %8.1f %8.1f %9.1f %6d %6d %7d\n", request.levels[i].c_str(), greedy_wins,
                    random_wins, perfect, median(greedy, &GameResult::turns),
                    median(greedy, &GameResult::share), median(greedy, &GameResult::points));
        // Files belong to no world and stay out of the averages.
        if (const int index = shippedIndex(request.levels[i]); index >= 0) {
            Sums& world = worlds[index / kLevelsPerWorld];
            world = {world.greedy + greedy_wins, world.random + random_wins, world.levels + 1};
        }
    }
    for (int w = 0; w < kWorldCount; ++w) {
        const auto [greedy, random, levels] = worlds[w];
        // A world's average is printed only when the count matches a full world, not for a few
        // chosen levels.
        if (levels == kLevelsPerWorld) {
            std::printf("world %d: greedy %.1f%%, random %.1f%%\n", w + 1, greedy / levels,
                        random / levels);
        }
    }
}

void printEachGame(const Request& request, std::span<const GameResult> results) {
    std::printf("level player won stars turns share points objectives\n");
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Undoes the layout: with 200 games, result 1001 is in batch 5, the random player on
        // levels[2].
        const std::size_t batch = i / request.games;
        const GameResult& game = results[i];
        std::printf("%s %s %d %d %d %d %d %d\n", request.levels[batch / kPlayers.size()].c_str(),
                    kPlayers[batch % kPlayers.size()] == Player::Greedy ? "greedy" : "random",
                    game.won, game.stars, game.turns, game.share, game.points, game.objectives_met);
    }
}

std::optional<Request> parse(std::span<char*> words) {
    Request request;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string word = words[i];
        // As the last word, --games has no number to take and falls through to the usage message.
        if (word == "--games" && i + 1 < words.size()) {
            request.games = std::atoi(words[++i]);
        } else if (word == "--each-game") {
            request.each_game = true;
        } else if (const int index = shippedIndex(word);
                   (index >= 0 && index < kLevelCount) ||
                   (word.ends_with(".xml") && access(word.c_str(), R_OK) == 0)) {
            request.levels.push_back(word);
        } else {
            return std::nullopt;
        }
    }
    if (request.levels.empty()) {
        for (int level = 1; level <= kLevelCount; ++level)
            request.levels.push_back(std::to_string(level));
    }
    // A count that is zero, negative or not a number is refused, so percent and median always get
    // at least one game.
    return request.games > 0 ? std::optional(request) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Request> request = parse({argv, static_cast<std::size_t>(argc)});
    if (!request) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const auto results =
        sharedArray<GameResult>(request->levels.size() * kPlayers.size() * request->games);
    // After a warning some results may be unplayed, so nothing is reported.
    if (!playAll(*request, results)) return 1;
    if (request->each_game) {
        printEachGame(*request, results);
    } else {
        printSummary(*request, results);
    }
}
