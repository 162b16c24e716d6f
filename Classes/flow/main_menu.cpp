#include "flow/main_menu.h"

#include "flow/level.h"
#include "flow/select_lang_menu.h"
#include "flow/upright_view.h"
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

    const cXmlNode portrait = screen.root().requireElem("Portrait");
    m_landscape_look = cScreenBuilder::picture(screen.root(), *this).invisible();
    m_portrait_look = cScreenBuilder::picture(portrait, *this).invisible();
    for (cPicture* widget : {m_light, m_game_name, m_start, m_flag_button, m_facebook}) {
        addPlace(*widget, widget->lookPosition(), portrait);
    }
    addPlace(*m_language_text, screen.root().requireElem("txt_lang").get<Vec2>("Pos"), portrait);
    return true;
}

void cMainMenu::addPlace(engine::Node& widget, Vec2 landscape, const cXmlNode& portrait) {
    const cXmlNode place = portrait.requireElem(widget.name().c_str());
    m_places.push_back({&widget, landscape, place.get<Vec2>("Pos"), place.get<bool>("FromTop"),
                        place.get<float>("Scale", 1)});
}

void cMainMenu::updateOrient(float angle) {
    if (!isVisible()) return;
    const cUprightView view(angle);
    if (view.isPortrait() != m_portrait) {
        m_portrait = view.isPortrait();
        setPicture(m_portrait ? *m_portrait_look : *m_landscape_look);
        layOut(view.size().height);
    }
    // The picture stands on the bottom-left corner of what the player sees, and a wider or a
    // taller screen sees more of it.
    sprite().setRotation(angle);
    sprite().setPosition(view.toFrame(sprite().size().half()));
}

// A widget is moved by its layer, which keeps its look, its entrance and its wobble as they are.
// The hit test does not see a layer's scale, so only what is not tapped is scaled.
void cMainMenu::layOut(float screen_height) {
    for (const sPlace& place : m_places) {
        Vec2 target = place.landscape;
        float scale = 1;
        if (m_portrait) {
            target = place.portrait;
            if (place.from_top) target.y = screen_height - target.y;
            scale = place.portrait_scale;
        }
        place.widget->setScale(scale);
        place.widget->setPosition(target - place.landscape * scale);
    }
}

void cMainMenu::ShowMenu() {
    showPicture();
    updateOrient(cLevel::getInstance()->m_angle);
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
