#include "flow/preload.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/engine.h"
#include "flow/level.h"
#include "flow/main_menu.h"
#include "flow/upright_view.h"
#include "framework/screen_builder.h"

namespace {

constexpr int kCurtainZ = 6000;
constexpr int kLoadingLogoZ = 7000;
// The curtain is drawn for two frames before the work of a change stalls the third.
constexpr int kCurtainFrames = 3;
// Between a logo and the sides of a portrait screen.
constexpr float kLogoMargin = 20;

/// While it is visible, no touch gets past it.
class cTouchShield : public engine::Layer {
public:
    cTouchShield() {
        listenToTouches();
        setZOrder(std::numeric_limits<int>::max());
        setVisible(false);
    }

    void onTouchesBegan(engine::TouchEvent& touch) override { swallow(touch); }
    void onTouchesMoved(engine::TouchEvent& touch) override { swallow(touch); }
    void onTouchesEnded(engine::TouchEvent& touch) override { swallow(touch); }
    void onTouchesCancelled(engine::TouchEvent& touch) override { swallow(touch); }

private:
    void swallow(engine::TouchEvent& touch) const {
        if (isVisible()) touch.stopPropagation();
    }
};

// The interface's angle, and before the controller exists the one that it will start at.
float interfaceAngle() {
    if (const cLevel* const controller = cLevel::getInstance()) return controller->m_angle;
    const std::optional<eOrientDisplayDevice> held = cLevel::orientationHeld();
    return held ? cLevel::getDefauteRotate(*held) * 180 : 0;
}

float scaleToFit(const cPicture& logo, float width) {
    const float drawn_width = logo.lookRect().width * logo.sprite().scale().x;
    return std::min(1.0F, (width - 2 * kLogoMargin) / drawn_width);
}

}  // namespace

bool cPreLoad::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    screen.loadPanel(*this);
    m_clouds = screen.picture("Clouds", *this).zOrder(kCurtainZ);
    m_logo = screen.picture("Logo", *this).zOrder(kCurtainZ);
    m_loading_logo = screen.picture("LogoLoading", *this).invisible().zOrder(kLoadingLogoZ);
    m_loading_text = screen.text("txt_load", *this).invisible();
    m_text_place = screen.root().requireElem("txt_load").get<Vec2>("Pos");
    m_touch_shield = addChild(std::make_unique<cTouchShield>());

    sprite().setZOrder(kCurtainZ);
    sprite().setPosition(engine::view().visibleSize().half());
    turnTo(interfaceAngle());
    return true;
}

// The sky's rays look the same in every turn, and it covers the frame only as the frame stands. The
// clouds lie along the bottom of what the player sees, the logos in its middle and the loading text
// in its corner.
void cPreLoad::turnTo(float angle) {
    const cUprightView view(angle);
    const Size screen = view.size();
    const Vec2 clouds = m_clouds->lookPosition();
    view.place(*m_clouds, clouds, {screen.width / 2, clouds.y});
    for (cPicture* logo : {m_logo, m_loading_logo}) {
        view.place(*logo, logo->lookPosition(), screen.half(), scaleToFit(*logo, screen.width));
    }
    view.place(*m_loading_text, m_text_place, m_text_place);
}

void cPreLoad::ShowMenu() {
    sprite().setVisible(true);
    m_clouds->setVisible(true);
    m_logo->showPicture();
}

void cPreLoad::HideMenu() {
    sprite().setVisible(false);
    m_clouds->setVisible(false);
    m_logo->hidePicture();
    m_loading_text->setVisible(false);
}

void cPreLoad::update(float) {
    turnTo(interfaceAngle());
    stepCurtain();
    if (m_started) return;
    m_started = true;
    cLevel* const controller = addChild(cLevel::create());
    controller->loadXML();
    HideMenu();
    controller->m_main_menu->ShowMenu();
}

bool cPreLoad::try_close_shtorki(ePreloadReturnFunc function) {
    if (m_curtain != eCurtain::Open) return false;
    m_pending = function;
    m_curtain = eCurtain::Closing;
    m_frames_left = kCurtainFrames;
    showShtorki(true);
    return true;
}

void cPreLoad::try_open_shtorki() {
    m_curtain = eCurtain::Opening;
    m_frames_left = kCurtainFrames;
    showShtorki(false);
}

void cPreLoad::showShtorki(bool closed) {
    turnTo(interfaceAngle());
    sprite().setVisible(closed);
    m_clouds->setVisible(closed);
    m_loading_text->setVisible(closed);
    // A tap through the curtain would run a second change, or open a menu over the next screen.
    m_touch_shield->setVisible(closed);
    if (closed) {
        m_loading_logo->showPicture();
    } else {
        m_loading_logo->setVisible(false);
    }
}

void cPreLoad::stepCurtain() {
    if (m_frames_left == 0 || --m_frames_left > 0) return;
    if (m_curtain == eCurtain::Closing) {
        m_curtain = eCurtain::Closed;
        runFunc();
    } else {
        m_curtain = eCurtain::Open;
    }
}

void cPreLoad::runFunc() {
    cLevel& controller = *cLevel::getInstance();
    switch (m_pending) {
        case ePreloadRunSinglePlayer: return controller.runSinglePlayer(nullptr, true);
        case ePreloadRunLevelMenu: return controller.runLevelMenu();
        case ePreloadRestartSinglePlayer: return controller.restartSinglePlayer();
        case ePreloadNextSinglePlayer: return controller.nextSinglePlayer();
        case ePreloadRunSeasonMenu: return controller.runSeasonMenu();
    }
}
