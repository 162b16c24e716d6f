/*
 * Shows a panel with two page links between a level's record and whatever follows it. ShowMenu
 * stores the record, a press on a link is counted and answered with thanks, and the exit passes
 * the stored record on to goOnTo.
 */
#include "meta/like_menu.h"

#include "engine/engine.h"
#include "framework/screen_builder.h"
#include "meta/map_right_menu.h"
#include "meta/shortcuts.h"

using namespace meta;

namespace {

constexpr int kZOrder = 500;
constexpr float kPagesDelay = 0.5F;

cLikeMenu& likeMenu() { return *controller().m_like_menu; }

}  // namespace

bool cLikeMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    loadPanelWithLight(screen);
    setZOrder(kZOrder);
    m_facebook_button = screen.button("Facebook", sprite()).hidden().onPress(ClickFaceBook);
    m_twitter_button = screen.button("Twitter", sprite()).hidden().onPress(ClickTwitter);
    m_exit_button = screen.button("Exit", sprite()).hidden().onClick(ClickExit);
    m_line1_text = screen.text("line1_txt", sprite());
    m_line2_text = screen.text("line2_txt", sprite());
    m_thanks_text = screen.text("line1_thanks_txt", sprite());
    return true;
}

void cLikeMenu::ShowMenu(const sLevelCell& record) {
    // The level is saved as the panel opens, so the showing is remembered even if the game is
    // closed before the exit is pressed.
    profile().LikeMenuLastLevel = profile().Level;
    profile().saveProgress();
    controller().m_side_menu->setPauseWorld();
    m_record = record;

    showPicture();
    m_light->showPicture();
    m_shadow->showPictureAfterAnotherPicture(*this, 0);
    m_exit_button->showPictureAfterAnotherPicture(*this, 0);
    m_facebook_button->showPictureAfterAnotherPicture(*this, kPagesDelay);
    m_twitter_button->showPictureAfterAnotherPicture(*this, kPagesDelay);
    // A previous visit may have left the thanks showing, so the two lines are put back at each
    // opening.
    showThanks(false);
    updateOrient(controller().settledAngle());
}

void cLikeMenu::HideMenu() {
    hidePanel();
    for (cButton* const button : {m_facebook_button, m_twitter_button}) button->hidePicture();
}

void cLikeMenu::showThanks(bool thanked) {
    m_line1_text->setVisible(!thanked);
    m_line2_text->setVisible(!thanked);
    m_thanks_text->setVisible(thanked);
}

void cLikeMenu::visit(cPicture& button, eSetting page) {
    // The press itself is counted, whatever the player then does on the page. It is saved before
    // openUrl, which may send the game to the background.
    addCapped(profile().LikeMenuClk, 1);
    profile().saveProgress();
    showThanks(true);
    // Only the pressed button goes, so the other page can still be visited.
    button.hidePicture();
    engine::device().openUrl(setting(page));
}

void cLikeMenu::ClickFaceBook(const sClick& click) {
    likeMenu().visit(click.sender, eSetting::FacebookPage);
}

void cLikeMenu::ClickTwitter(const sClick& click) {
    likeMenu().visit(click.sender, eSetting::TwitterPage);
}

void cLikeMenu::ClickExit(const sClick&) {
    likeMenu().HideMenu();
    goOnTo(likeMenu().m_record);
}
