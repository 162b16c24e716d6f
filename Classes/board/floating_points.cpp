/*
 * Pops up score labels and praise pictures over the board, then lets them rise and fade. Loading
 * fills a fixed pool of labels and the list of praises, and has to come before the rest. A score
 * or a long run merely starts a clock and notes a place; the per-frame update shows, moves and
 * finally hides what is running. Labels can overlap in time, but there is one praise at once, and
 * a new one replaces it.
 */
#include "board/floating_points.h"

#include <algorithm>

#include "flow/level.h"
#include "framework/screen_builder.h"

namespace {

constexpr const char* kLabelFont = "ttf/foo.ttf";
constexpr int kLabelSize = 16;
constexpr int kLabelDepth = 1000;
constexpr int kLabelScatter = 10;
constexpr std::array<Colour, 4> kLabelColours{
    {{246, 255, 0}, {255, 0, 216}, {30, 0, 255}, {255, 0, 0}}};

/// By entry of `Voice_Type`.
struct sPraiseRule {
    int fewest_pieces;
    Vec2 start;
};
// Kept in ascending order, because the search runs from the last rule down: 5 pieces get the third
// praise, 6 the fourth.
constexpr std::array kPraiseRules{sPraiseRule{2, {240, 100}}, sPraiseRule{3, {200, 100}},
                                  sPraiseRule{4, {200, 100}}, sPraiseRule{6, {200, 100}}};
constexpr float kPraiseDelay = 0.5F;

// The pop: stretched wide, then small, then normal.
constexpr std::array<Vec2, 4> kScaleKeys{{{0, 1}, {1.2F, 1}, {0.8F, 0.8F}, {1, 1}}};
constexpr float kKeyTime = 0.1F;
constexpr float kPraiseOpeningTime = 0.2F;

constexpr float kRiseSpeed = 50;
constexpr float kFadeStart = 0.5F;
constexpr float kFadeTime = 1.1F;
constexpr float kLifetime = 2.1F;

// Up, as the player sees it.
Vec2 getOrientDelta() {
    constexpr std::array<Vec2, 4> kUp{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    return kUp[cLevel::getInstance()->layoutOrient()];
}

// The first stretch lasts `opening_time`, each later one kKeyTime. With an opening of 0.2, time
// 0.25 gives 1.5 keys, halfway from the second to the third: a scale of (1, 0.9). The time must
// not be negative, since it becomes an index.
Vec2 popScale(float time, float opening_time) {
    const float keys_passed =
        time < opening_time ? time / opening_time : 1 + (time - opening_time) / kKeyTime;
    const auto key = static_cast<std::size_t>(keys_passed);
    if (key + 1 >= kScaleKeys.size()) return kScaleKeys.back();
    return kScaleKeys[key] +
           (kScaleKeys[key + 1] - kScaleKeys[key]) * (keys_passed - static_cast<float>(key));
}

void floatAway(engine::Node& node, Vec2 start, float time, float opening_time) {
    // Solid up to 0.5 s, half faded at 1.05 s and gone at 1.6 s, before the lifetime ends.
    const float faded = std::clamp((time - kFadeStart) / kFadeTime, 0.0F, 1.0F);
    node.setPosition(start + getOrientDelta() * (kRiseSpeed * time));
    node.setRotation(cLevel::getInstance()->layoutAngle());
    node.setScale(popScale(time, opening_time));
    node.setOpacity(static_cast<std::uint8_t>((1 - faded) * 255));
}

}  // namespace

void cFloatingPoints::load(const cScreenBuilder& file, engine::Node& board) {
    GeneratePoints(board);
    // The order of the entries matters: each is matched by its index to a rule in kPraiseRules.
    for (const cXmlNode& entry : file.entries("Voice_Type")) {
        m_praises.push_back({cScreenBuilder::picture(entry, board).hidden()});
        m_praises.back().sound.loadXML(entry);
    }
}

void cFloatingPoints::GeneratePoints(engine::Node& board) {
    for (sPointCell& point : m_point_cells) {
        point.label = board.addChild(cText::create());
        point.label->createCText(kLabelFont, kLabelSize);
        point.label->setText(kPointsPerLabel);
        point.label->setZOrder(kLabelDepth);
        point.label->setVisible(false);
    }
}

void cFloatingPoints::addLabel(Vec2 place) {
    const auto point = std::ranges::find(m_point_cells, false, &sPointCell::active);
    if (point == m_point_cells.end()) return;
    point->active = true;
    point->time = 0;
    point->pos = place + Vec2{static_cast<float>(randomBelow(kLabelScatter)),
                              static_cast<float>(randomBelow(kLabelScatter))};
    point->label->setColour(kLabelColours[randomBelow(kLabelColours.size())]);
}

void cFloatingPoints::addPointsVoice(int count) {
    // The file may hold fewer praises than there are rules, so the shorter list sets the limit.
    for (std::size_t i = std::min(kPraiseRules.size(), m_praises.size()); i-- > 0;) {
        if (count < kPraiseRules[i].fewest_pieces) continue;
        // Once replaced, the old praise gets no more updates, so nothing else here would hide its
        // picture.
        if (m_point_voice) m_point_voice->praise->picture->hidePicture();
        // The negative start time is the delay: the praise stays unseen until its clock reaches
        // zero.
        m_point_voice = sPointVoice{&m_praises[i], kPraiseRules[i].start, -kPraiseDelay};
        return;
    }
}

void cFloatingPoints::update(float dt) {
    MovePoints(dt);
    MovePointsVoice(dt);
}

void cFloatingPoints::MovePoints(float dt) {
    for (sPointCell& point : m_point_cells) {
        if (!point.active) continue;
        point.time += dt;
        point.active = point.time <= kLifetime;
        point.label->setVisible(point.active);
        floatAway(*point.label, point.pos, point.time, kKeyTime);
    }
}

void cFloatingPoints::MovePointsVoice(float dt) {
    if (!m_point_voice) return;
    sPointVoice& voice = *m_point_voice;
    voice.time += dt;
    if (voice.time < 0) return;

    cPicture& picture = *voice.praise->picture;
    if (!std::exchange(voice.shown, true)) {
        picture.showPicture();
        voice.praise->sound.Play();
    }
    floatAway(picture.sprite(), voice.pos, voice.time, kPraiseOpeningTime);
    if (voice.time > kLifetime) {
        picture.hidePicture();
        // Comes last, because `voice` refers into what is destroyed here.
        m_point_voice.reset();
    }
}
