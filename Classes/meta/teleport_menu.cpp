/*
 * Offers the way from one world to the next in a dialog whose content follows the player's
 * progress. loadFromXML must run first, since it fills the pointers that the other methods use
 * unchecked. ShowMenu pauses the map, picks a message and shows its texts with the button that
 * fits. The click handlers hide the dialog first, then resume the map, show the dialog afresh or
 * go on to the shop.
 */
#include "meta/teleport_menu.h"

#include "framework/screen_builder.h"
#include "meta/buy_gold_menu.h"
#include "meta/map_right_menu.h"
#include "meta/shortcuts.h"

using namespace meta;

namespace {

// However many are missing.
constexpr int kStarsPrice = 20;
// In degrees a second.
constexpr float kWhirlSpeed = 54;
// Negative, so that the upper whirl turns against the lower one.
constexpr float kUpperWhirlSpeed = -14;

cTeleportMenu& teleportMenu() { return *controller().m_teleport_menu; }

// Zero or less once the player has enough stars: 30 needed and 25 owned give 5, while 32 owned
// give -2. Hence the test for more than zero in currentMessage.
int missingStars() {
    const cProfile& player = profile();
    return player.need_open_world[player.World] - player.count_star_world[player.World];
}

}  // namespace

bool cTeleportMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    loadPanelWithLight(screen);
    m_go = screen.button("Go", sprite()).hidden().onClick(ClickGo);
    m_buy = screen.button("Buy", sprite()).hidden().onClick(ClickBuyStar);
    m_exit = screen.button("Exit", sprite()).hidden().onClick(ClickExit);
    m_whirl = screen.picture("Whirpl", sprite()).hidden();
    m_upper_whirl = screen.picture("Whirpl_up", sprite()).hidden();
    screen.picture("Star", sprite()).hidden();

    const auto text = [&](const std::string& ending) -> cText* {
        return screen.text(("txt_teleport_" + ending).c_str(), sprite()).invisible();
    };
    m_missing_stars = text("no_stars_count");
    m_messages[eUnfinished] = {text("no_level"), text("no_level_1"), text("no_level_2")};
    // The count stands in this group as well as in its own pointer, so it is shown and hidden with
    // its neighbours, while ShowMenu can still write the number.
    m_messages[eStarsMissing] = {text("no_stars_need"), m_missing_stars, text("no_stars_stars"),
                                 text("no_stars_1"), text("no_stars_2")};
    m_messages[eGameComplete] = {text("end_game"), text("end_game_1"), text("end_game_2")};
    m_messages[eReady] = {text("ready"), text("ready_1"), text("ready_2")};
    return true;
}

cTeleportMenu::eMessage cTeleportMenu::currentMessage() {
    // Level runs on through the worlds. If a world had 20 levels, Level 39 in World 1 would give 1
    // and count as unfinished, and Level 40 would give 2 and pass.
    if (profile().Level / kLevelsPerWorld <= profile().World) return eUnfinished;
    if (missingStars() > 0) return eStarsMissing;
    // The last world has no successor, so it never gets eReady, and with it the Go button that
    // raises World.
    return profile().World == kWorldCount - 1 ? eGameComplete : eReady;
}

void cTeleportMenu::ShowMenu() {
    controller().m_side_menu->setPauseWorld();
    showPicture();
    m_exit->showPicture();
    for (cPicture* const part : {m_whirl, m_upper_whirl, m_shadow}) part->showPicture();
    m_light->setVisible(true);
    updateOrient(controller().m_angle);

    const eMessage message = currentMessage();
    for (cText* const text : m_messages[message]) text->setVisible(true);
    if (message == eReady) m_go->showPicture();
    if (message == eStarsMissing) {
        m_missing_stars->setText(missingStars());
        m_buy->showPicture();
    }
}

void cTeleportMenu::HideMenu() {
    hidePanel();
    for (cButton* const button : {m_go, m_buy, m_exit}) button->hidePicture();
    // Clears the texts of every message, as the one on show is not remembered. ShowMenu relies on
    // this, for it hides nothing itself.
    for (const auto& message : m_messages) {
        for (cText* const text : message) text->setVisible(false);
    }
}

void cTeleportMenu::updateVisible(float dt) {
    m_whirl->turnBy(kWhirlSpeed * dt);
    m_upper_whirl->turnBy(kUpperWhirlSpeed * dt);
}

void cTeleportMenu::ClickGo(const sClick&) {
    teleportMenu().HideMenu();
    // Raised before the call, so openWorld gets the index of the new world, and saveProgress runs
    // with World already changed.
    profile().openWorld(++profile().World);
    profile().saveProgress();
    controller().runInWorldSinglePlayer();
    resumeMap();
}

void cTeleportMenu::ClickBuyStar(const sClick&) {
    teleportMenu().HideMenu();
    if (payGold(kStarsPrice)) {
        // Adds exactly the gap, so missingStars falls to 0 and the ShowMenu below moves on to
        // another message.
        profile().count_star_world[profile().World] += missingStars();
        profile().saveProgress();
        teleportMenu().ShowMenu();
    } else {
        controller().m_shop->m_return_teleport = true;
        controller().m_shop->ShowBuyMenu();
    }
}

void cTeleportMenu::ClickExit(const sClick&) {
    teleportMenu().HideMenu();
    resumeMap();
}
