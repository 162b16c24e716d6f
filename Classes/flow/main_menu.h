#pragma once

#include <memory>
#include <string>

#include "framework/music.h"
#include "framework/picture.h"

class cText;

/// The title screen. It does not turn with the device.
class cMainMenu : public cPicture {
public:
    static std::unique_ptr<cMainMenu> create() { return std::make_unique<cMainMenu>(); }

    /// The controller's language menu must exist: it lends the flag.
    bool loadFromXML(const std::string& path);
    void ShowMenu();
    void HideMenu();
    void update(float dt) override;

    void pauseMainMenu(bool paused);
    void updateLang();
    /// The music of the title and of the map.
    void playMusic() const { m_music.Play(); }

    // The controller hooks these two.
    cPicture* m_start = nullptr;
    cPicture* m_facebook = nullptr;

private:
    static void ClickFlag(const sClick& click);

    void dressFlag();

    cPicture* m_light = nullptr;
    cPicture* m_game_name = nullptr;
    cPicture* m_flag_button = nullptr;
    cPicture* m_flag = nullptr;
    cText* m_language_text = nullptr;
    cMusic m_music;
};
