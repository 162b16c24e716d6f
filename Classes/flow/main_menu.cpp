#include "flow/main_menu.h"

#include "flow/level.h"
#include "flow/select_lang_menu.h"
#include "framework/screen_builder.h"

namespace {

constexpr float kLightDegreesPerSecond = 14;
constexpr float kStartDelay = 0.5F;
constexpr float kSmallButtonsDelay = 0.6F;
constexpr Vec2 kFlagPosition{50, 50};
constexpr float kFlagRotation = -90;

}  // namespace

bool cMainMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    screen.loadPanel(*this);
    m_light = screen.picture("Light", sprite());
    m_start = screen.picture("StartSinglePlayer", sprite()).shown();
    m_flag_button = screen.picture("ButtonFlag", sprite()).hidden().onClick(ClickFlag);
    m_facebook = screen.picture("button_facebook", sprite()).hidden();
    m_facebook->setPictureFrame(0);
    m_game_name = screen.picture("GameName", sprite());
    m_language_text = screen.text("txt_lang", sprite());
    m_flag = m_flag_button->sprite().addChild(cPicture::create());
    dressFlag();
    m_music = screen.sound("Music");
    return true;
}

void cMainMenu::ShowMenu() {
    showPicture();
    m_game_name->showPicture();
    m_start->showPictureAfterAnotherPicture(*this, kStartDelay);
    m_flag_button->showPictureAfterAnotherPicture(*this, kSmallButtonsDelay);
    m_facebook->showPictureAfterAnotherPicture(*this, kSmallButtonsDelay);
    playMusic();
    m_flag->showPicture();
    updateLang();
    setTouchEnabled(true);
}

void cMainMenu::HideMenu() {
    hidePicture();
    for (cPicture* button : {m_start, m_flag_button, m_facebook}) button->setVisible(false);
    m_game_name->hidePicture();
    m_language_text->setVisible(false);
    m_flag->hidePicture();
}

void cMainMenu::update(float dt) {
    if (!isVisible()) return;
    cPicture::update(dt);
    m_light->turnBy(kLightDegreesPerSecond * dt);
}

void cMainMenu::pauseMainMenu(bool paused) {
    for (cPicture* button : {m_start, m_flag_button, m_facebook}) button->activate_action(!paused);
}

// A text takes up a new language when it is made visible.
void cMainMenu::updateLang() {
    dressFlag();
    m_language_text->setVisible(true);
    m_start->setCaptionVisible(true);
}

void cMainMenu::dressFlag() {
    m_flag->setPicture(cLevel::getInstance()->m_lang_menu->getCurentFlag());
    // A tapped flag lends its look while its press effect has just made it small again.
    const sShowChannel<Vec2>& growth = m_flag->transition().scale;
    if (growth.enabled) m_flag->setRestingScale(growth.end.x);
    m_flag->sprite().setPosition(kFlagPosition);
    m_flag->sprite().setRotation(kFlagRotation);
}

void cMainMenu::ClickFlag(const sClick&) {
    cLevel::getInstance()->m_lang_menu->ShowMenu();
    cLevel::getInstance()->m_main_menu->pauseMainMenu(true);
}
