// What only shows: the per-frame step, marks and lines, depth and rotation, banners and the score.

#include <algorithm>
#include <cstdlib>

#include "board/board.h"
#include "board/bonus.h"
#include "board/directions.h"
#include "engine/log.h"
#include "flow/help_menu.h"
#include "flow/level.h"
#include "flow/select_troop.h"
#include "framework/text.h"

namespace {

constexpr int kOptionLineDepth = 5;
constexpr float kOptionLineWidth = 16;
constexpr Vec2 kOptionLineFlow{-0.2F, 0};
constexpr Vec2 kBackgroundFlow{0.01F, 0.01F};

constexpr int kDepthPerRow = 10;
constexpr float kBonusBannerTime = 2;

constexpr float kHudInterval = 0.1F;
constexpr float kShareSpeed = 200;

// What stands lower on the screen is drawn in front.
int depthOf(sGridPos at, eOrientDisplayDevice orientation) {
    // Rows, or columns on a sideways layout, lie 10 apart, and each picture adds its own depth to
    // that. Upright, the row y = 0 is in front; with `eOrientRight` it is the column x = 0, and
    // otherwise the column with the highest x.
    switch (orientation) {
        case eOrientUpright: return (kBoardHeight - at.y) * kDepthPerRow;
        case eOrientRight: return (kBoardWidth - at.x) * kDepthPerRow;
        default: return at.x * kDepthPerRow;
    }
}

/// Calls `visit(picture, depth)` for the pictures that stand on a cell rather than lie on it.
template <class Visit>
void forEachStanding(const sBoardCell& cell, Visit visit) {
    visit(*cell.piece_picture, sBoardCell::kPieceDepth);
    visit(*cell.overlay_picture, sBoardCell::kOverlayDepth);
    visit(*cell.mark_picture, sBoardCell::kMarkDepth);
    // These pictures count only while the cell has the thing itself. The obstacle picture stands
    // only for a statue; other obstacles are neither turned nor given a new depth.
    if (cell.has_star) visit(*cell.star_picture, sBoardCell::kStarDepth);
    if (cell.has_king) visit(*cell.king_picture, sBoardCell::kMarkDepth);
    if (cell.has_bonus) visit(*cell.bonus_picture, sBoardCell::kBonusDepth);
    if (cell.has_statue) visit(*cell.obstacle_picture, sBoardCell::kPieceDepth);
}

// The fill grows from the right-hand end of its track.
void fillShareBar(const cSelectTroop& bar, float share) {
    const Rect& track = bar.m_share_back->lookRect();
    // With a track 100 wide and a share of 0.7 the gap is 30. The fill shows the texture from 30
    // to 100 and moves right by 15, half the gap, so its right end stays on the track's.
    const float gap = (1 - share) * track.width;
    SpriteUV& fill = bar.m_share_up->sprite();
    fill.setTextureRect({gap, 0, share * track.width, track.height});
    fill.setPosition(bar.m_share_back->sprite().position() + Vec2{gap / 2, 0});
}

}  // namespace

void cBoard::updateMath(float dt) {
    liveBackGround(dt);
    updateHelpHand(dt);
    AnimateMoveCell(dt);
    m_floating_points.update(dt);
    updateShowCountBrakkel(dt);
    updateBonusTXT(dt);
    mathParashut(dt);
}

// Relies on `z_base`, which `updateZorderOnBoard` works out, so that must have run for the present
// orientation.
void cBoard::playPieceLook(const sBoardCell& cell, const cPicture& look, float delay) {
    playLook(*cell.piece_picture, look, delay);
    cell.piece_picture->setZOrder(cell.z_base + sBoardCell::kPieceDepth);
}

void cBoard::showMark(sBoardCell& cell) {
    // The look goes by the owner, so the cell must hold a piece.
    playLook(*cell.mark_picture, *m_looks.sides[cell.owner].mark);
    cell.mark_picture->setZOrder(cell.z_base + sBoardCell::kMarkDepth);
}

void cBoard::showOptionLine(sMove move, ePlayerType side) {
    // A side without a line picture gets no line.
    if (side >= std::ssize(m_looks.option_lines)) return;
    // The result of the search is used unchecked, so the move must run along one of `kDirections`.
    // Moves from `chkPlayerOption` do, as it steps along those very directions.
    const sDirection& direction =
        *std::ranges::find(kDirections, stepTowards(move.source, move.target), &sDirection::step);
    // The larger difference counts the steps on a diagonal too: (1, 1) to (4, 4) is 3 steps, and
    // the line is 3 times the direction's `line_length`.
    const int steps =
        std::max(std::abs(move.target.x - move.source.x), std::abs(move.target.y - move.source.y));

    SpriteUV& line = *m_option_lines.emplace_back(addChild(SpriteUV::CreateUV()));
    line.setName("Options_line");
    line.setTexture(m_looks.option_lines[side]->sprite().texture());
    line.setupTexParameters();
    line.setTextureRect(
        {0, 0, static_cast<float>(steps) * direction.line_length, kOptionLineWidth});
    line.setRotation(direction.line_rotation);
    line.setPosition((cell(move.source).pos + cell(move.target).pos) / 2);
    line.setZOrder(kOptionLineDepth);
}

void cBoard::hideOptionLines() {
    for (SpriteUV* const line : m_option_lines) removeChild(line);
    // The list must not outlive the lines, because `liveBackGround` goes through it on every step.
    m_option_lines.clear();
}

void cBoard::liveBackGround(float dt) {
    // Hands over this step's share of the flow, not a running total.
    for (SpriteUV* const line : m_option_lines) line->setTextureOffset(kOptionLineFlow * dt);
    if (m_background) m_background->setTextureOffset(kBackgroundFlow * dt);
}

void cBoard::changeOrient() {
    const cLevel& controller = *cLevel::getInstance();
    // There is work only while the layout turns.
    if (!controller.m_rotating) return;
    const float angle = controller.layoutAngle();
    controller.m_help_menu->updateOrient(angle);
    controller.m_hud->updateOrient(angle);
    if (cBonus* const bonus = cBonus::getInstance()) bonus->updateOrient(angle);
    placeHelpHand();
    // Another side of the board is now the lower one, so the order of depth changes with the
    // angle.
    updateZorderOnBoard();
    for (const sBoardCell& cell : m_grid) {
        forEachStanding(cell, [&](cPicture& picture, int) { picture.sprite().setRotation(angle); });
    }
    const auto turn = [angle](const sBanner& banner) {
        // Some bonus types have no banner picture.
        if (banner.picture) banner.picture->sprite().setRotation(angle);
    };
    turn(m_level_completed);
    std::ranges::for_each(m_banners, turn);
}

// Besides setting the depths, this stores `z_base` for the looks and marks put on later. It must
// run again when cells trade their contents, as after a slide, or pictures keep the depth of the
// row they left.
void cBoard::updateZorderOnBoard() {
    const eOrientDisplayDevice orientation = cLevel::getInstance()->layoutOrient();
    for (sBoardCell& cell : m_grid) {
        cell.z_base = depthOf(cell.grid, orientation);
        forEachStanding(
            cell, [&](cPicture& picture, int depth) { picture.setZOrder(cell.z_base + depth); });
    }
}

void cBoard::showBonusTXT(eBonusType type) {
    if (m_banners[type].picture) showBanner(m_banners[type], kBonusBannerTime);
}

// Needs a banner with a picture. Showing one that is already up starts its time afresh.
void cBoard::showBanner(sBanner& banner, float seconds) {
    banner.time_left = seconds;
    banner.picture->showPicture();
    banner.picture->sprite().setRotation(cLevel::getInstance()->layoutAngle());
}

void cBoard::updateBonusTXT(float dt) {
    const auto age = [dt](sBanner& banner) {
        // The subtraction is part of the test, so only a banner with time running is aged. It
        // hides once the time falls below zero, and the reset keeps it from being hidden again on
        // later steps.
        if (!banner.time_left || (*banner.time_left -= dt) >= 0) return;
        banner.time_left.reset();
        banner.picture->hidePicture();
    };
    age(m_level_completed);
    std::ranges::for_each(m_banners, age);
}

void cBoard::updateShowCountBrakkel(float dt) {
    m_hud_time += dt;
    if (m_hud_time < kHudInterval) return;
    m_hud_time = 0;

    const float reach = kShareSpeed * dt;
    // Moves towards the true share without passing it. With a reach of 4, a shown 50 goes to 54,
    // 58 and then 60 if the share is 60. The points below jump to their value at once.
    m_shown_percent = std::clamp(static_cast<float>(getPlayerPercent()), m_shown_percent - reach,
                                 m_shown_percent + reach);
    const cSelectTroop& bar = *cLevel::getInstance()->m_hud;
    bar.m_share_text->setText(engine::concat(static_cast<int>(m_shown_percent), "%"));
    bar.m_points_text->setText(m_points);
    fillShareBar(bar, m_shown_percent / 100);
}
