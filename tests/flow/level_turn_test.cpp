#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "flow/game_play_menu.h"
#include "flow/help_menu.h"
#include "flow/menu_game_over.h"
#include "flow/select_troop.h"
#include "flow_fixture.h"

namespace {

/// Where a drawn part of a level stands on the board's cells, which never move on the board: a
/// part that swings with the whole level keeps its pose.
struct sPose {
    float degrees;
    Vec2 at;

    bool near(const sPose& other) const {
        const float turn = std::remainder(degrees - other.degrees, 360.0F);
        return std::abs(turn) < 0.5F && std::abs(at.x - other.at.x) < 0.5F &&
               std::abs(at.y - other.at.y) < 0.5F;
    }
};
using Poses = std::map<const engine::Node*, sPose>;

float degreesOf(Vec2 axis) { return std::atan2(-axis.y, axis.x) * 180 / std::numbers::pi_v<float>; }

/// The node's name, after those of the nodes above it that have one.
std::string nameOf(const engine::Node& node) {
    std::string name = node.name().empty() ? typeid(node).name() : node.name();
    for (const engine::Node* above = node.parent(); above; above = above->parent()) {
        if (!above->name().empty()) name = above->name() + ">" + name;
    }
    return name;
}

class LevelTurn : public FlowTest {
protected:
    /// A tile of the board, the first that the level lays.
    static const SpriteUV& floor() {
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kBoardHeight; ++y) {
                if (const cPicture* const tile = board().cell({x, y}).floor_picture) {
                    return tile->sprite();
                }
            }
        }
        throw std::logic_error("a board without a tile");
    }

    /// Every piece, panel and text of the level that is drawn.
    static Poses poses() {
        const engine::Affine cells = floor().transformToScene();
        Poses found;
        const auto visit = [&](auto& self, const engine::Node& node) -> void {
            if (!node.isVisible() || node.opacity() == 0) return;
            if (node.size().width > 0) {
                const engine::Affine drawn = node.transformToScene();
                const Vec2 at = *cells.applyInverse(drawn.origin);
                found[&node] = {degreesOf(*cells.applyInverse(drawn.origin + drawn.x_axis) - at),
                                at};
            }
            for (const auto& child : const_cast<engine::Node&>(node).children()) {
                self(self, *child);
            }
        };
        const cLevel& level = game();
        for (const engine::Node* screen : std::initializer_list<const engine::Node*>{
                 level.m_board, level.m_hud, level.m_help_menu, level.m_targets_panel,
                 level.m_result_menu}) {
            visit(visit, *screen);
        }
        return found;
    }

    /// The poses of the parts that stay where they are while the device is held still, over a
    /// moment: not a flying hand, a drifting parachute or a rising text.
    Poses posesAtRest() {
        // A piece's idle looks move it on its cell at random.
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kBoardHeight; ++y) {
                board().cell({x, y}).piece_picture->clearPictureAnimateBust();
            }
        }
        Poses still = poses();
        for (const float moment : {0.1F, 0.15F}) {
            run(moment);
            const Poses later = poses();
            std::erase_if(still, [&](const auto& part) {
                const auto found = later.find(part.first);
                return found == later.end() || !found->second.near(part.second);
            });
        }
        return still;
    }

    /// Turns the device and checks every frame until the interface has settled: all that is drawn
    /// of the level stands either as before the turn or as after it, seen from the board's cells,
    /// and the cells swing with it.
    void turnAsOnePicture(Held held, std::initializer_list<const char*> shown = {}) {
        const engine::Affine cells = floor().transformToScene();
        const Poses before = posesAtRest();
        std::vector<Poses> frames;
        float widest_swing = 0;
        tilt(held);
        bool turned = false;
        while (!turned || game().m_rotating) {
            turned = turned || game().m_rotating;
            step();
            frames.push_back(poses());
            const Vec2 axis = floor().transformToScene().x_axis;
            widest_swing =
                std::max(widest_swing, std::abs(std::remainder(degreesOf(axis), 360.0F)));
            ASSERT_LT(frames.size(), 200U) << "no turn";
        }
        const Poses after = posesAtRest();

        int parts = 0;
        int turning = 0;
        for (const auto& [node, pose] : before) {
            if (!after.contains(node)) continue;
            ++parts;
            if (!pose.near(after.at(node))) ++turning;
        }
        ASSERT_GT(turning, 0) << "nothing of the level turns";
        // What draws a widget: a picture's sprite, a text's label.
        for (const char* name : shown) {
            engine::Node* const widget = find(name);
            ASSERT_TRUE(widget && !widget->children().empty()) << name;
            const auto* const picture = dynamic_cast<const cPicture*>(widget);
            const engine::Node* const drawn =
                picture ? &picture->sprite() : widget->children().front().get();
            EXPECT_TRUE(before.contains(drawn) && after.contains(drawn)) << name << " is not seen";
        }
        EXPECT_GT(widest_swing, 20) << "the level does not swing";
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            // The first part that stands otherwise than in the layout, if any.
            const auto strayFrom = [&](const Poses& layout) -> std::string {
                for (const auto& [node, pose] : frames[frame]) {
                    if (!before.contains(node) || !after.contains(node)) continue;
                    const sPose& settled = layout.at(node);
                    if (settled.near(pose)) continue;
                    std::ostringstream told;
                    told << nameOf(*node) << " at " << pose.degrees << " degrees (" << pose.at.x
                         << ", " << pose.at.y << ") instead of " << settled.degrees << " ("
                         << settled.at.x << ", " << settled.at.y << ')';
                    return told.str();
                }
                return "";
            };
            const std::string stray = strayFrom(before);
            if (stray.empty() || strayFrom(after).empty()) continue;
            ADD_FAILURE() << "frame " << frame << ": " << stray << "; " << strayFrom(after);
            break;
        }
        // The layout it ends in is the one it always had: the cells where they were.
        const engine::Affine now = floor().transformToScene();
        EXPECT_EQ(now.origin, cells.origin);
        EXPECT_EQ(now.x_axis, cells.x_axis);
        EXPECT_GT(parts, 10);
    }
};

// A quarter either way, three quarters apart in angle, and a half turn.
constexpr std::array kTurns{Held::Left, Held::UpsideDown, Held::Right, Held::Left, Held::Upright};

TEST_F(LevelTurn, AHelpPageItsHandAndTheBoardTurnAsOnePictureAtEveryShape) {
    const DrawnLevel tutorial{"w b . * / . . b . / w 2 . .", {}, {}, {{{0, 0}, 0}, {{3, 2}, 1}}};
    for (const Size shape : kScreenShapes) {
        SCOPED_TRACE(shape.width);
        frame_size = shape;
        playNewest(1, tutorial);
        run(1.5F);
        ASSERT_TRUE(sees("HelpHand"));
        for (const Held held : kTurns) {
            SCOPED_TRACE(static_cast<int>(held));
            turnAsOnePicture(held, {"HelpHand", "Menu", "Gauges", "player_points"});
        }
    }
}

TEST_F(LevelTurn, TheGoalsPanelTurnsWithTheBoard) {
    lay(1, rowOf("w b ."));
    setCampaignAt(1);
    startAndPlay();
    tapLevel(1);
    tap("Play");
    waitFor("ramka");
    run(1);
    for (const Held held : {Held::Right, Held::UpsideDown}) {
        turnAsOnePicture(held, {"ramka", "target_1_txt"});
    }
    EXPECT_EQ(status(), eLevelStatusIntro);
}

TEST_F(LevelTurn, AWonLevelItsRibbonResultAndScoreTurnAsOnePicture) {
    playNewest(20, rowOf("w b ."));
    move(0, 2);
    waitFor(eLevelStatusWinWait);
    run(1);
    ASSERT_TRUE(sees("Level_completed_txt"));
    turnAsOnePicture(Held::Left, {"Level_completed_txt", "Gauges"});
    waitFor("NextButton");
    run(2);
    ASSERT_TRUE(sees("win_total_txt"));
    for (const Held held : {Held::Right, Held::Upright}) {
        turnAsOnePicture(held, {"xml/menugameover.xml", "win_total_txt", "NextButton"});
    }
    tap("NextButton");
    waitFor("level_22");
}

}  // namespace
