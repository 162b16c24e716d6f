/*
 * Lets the player pick the language over the title screen. The table of flags drives both loading
 * and showing, and a picture's tag carries its language slot from the table to the click handler.
 * A tap on a flag stores a changed language, refreshes the title and then leaves by the same path
 * as Exit.
 */
#include "flow/select_lang_menu.h"

#include <algorithm>
#include <array>

#include "flow/level.h"
#include "flow/main_menu.h"
#include "flow/upright_view.h"
#include "framework/localize.h"
#include "framework/pause.h"
#include "framework/profile.h"
#include "framework/screen_builder.h"

namespace {

struct sFlag {
    const char* element;
    int slot;
    float delay;
};

// m_flags is filled in this order and ShowMenu pairs the two by index, so rows and pictures must
// stay in step. Slots are not row numbers: no flag has slot 5, and "russia" in the sixth row has
// slot 6. The delays need not rise from row to row either.
constexpr std::array kFlags{
    sFlag{"Eng", 0, 0.10F},   sFlag{"ital", 1, 0.12F},   sFlag{"spain", 2, 0.13F},
    sFlag{"germ", 3, 0.14F},  sFlag{"france", 4, 0.15F}, sFlag{"russia", 6, 0.17F},
    sFlag{"japan", 7, 0.18F}, sFlag{"china", 8, 0.16F},
};

}  // namespace

bool cSelectLangMenu::loadFromXML(const std::string& path) {
    const cScreenBuilder screen(path);
    loadPanel(screen);
    for (const sFlag& flag : kFlags) {
        m_flags.push_back(
            screen.picture(flag.element, sprite()).tag(flag.slot).hidden().onClick(ClickFlag));
    }
    m_exit = screen.button("Exit", sprite()).hidden().onClick(ClickExit);
    return true;
}

void cSelectLangMenu::ShowMenu() {
    showPicture();
    m_exit->showPicture();
    m_shadow->showPicture();
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        m_flags[i]->showPictureAfterAnotherPicture(*this, kFlags[i].delay);
    }
    // Comes after showPicture, because updateOrient returns early while the menu is invisible.
    updateOrient(cLevel::getInstance()->m_angle);
}

void cSelectLangMenu::HideMenu() {
    hidePanel();
    m_exit->hidePicture();
}

void cSelectLangMenu::updateOrient(float angle) {
    if (!isVisible()) return;
    const cUprightView view(angle);
    sprite().setRotation(angle);
    sprite().setPosition(view.toFrame(view.isPortrait() ? view.size().half() : lookPosition()));
}

const cPicture& cSelectLangMenu::getCurentFlag() const {
    // The search goes by tag, not by position. A profile with Lang 5 matches nothing and gets the
    // first flag, "Eng". The fallback needs a filled m_flags, so loadFromXML must have run.
    const auto found = std::ranges::find(m_flags, cProfile::getInstance()->Lang, &cPicture::tag);
    return found == m_flags.end() ? *m_flags.front() : **found;
}

void cSelectLangMenu::ClickFlag(const sClick& click) {
    cProfile& profile = *cProfile::getInstance();
    const int slot = click.sender.tag();
    click.sender.showPicture();
    // Choosing the current language again saves and refreshes nothing; it just closes the menu.
    if (slot != profile.Lang) {
        profile.Lang = slot;
        cLocalize::getInstance()->setCurLang(slot);
        profile.saveProgress();
        cLevel::getInstance()->m_main_menu->updateLang();
    }
    ClickExit(click);
}

void cSelectLangMenu::ClickExit(const sClick&) {
    const cLevel& controller = *cLevel::getInstance();
    controller.m_lang_menu->HideMenu();
    controller.m_main_menu->pauseMainMenu(false);
    controller.m_pause->unPause();
}
