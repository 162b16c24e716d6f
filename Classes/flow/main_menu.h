#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/music.h"
#include "framework/picture.h"

class cText;
class cXmlNode;

/// The title screen. It turns with the device, and in portrait it stands on a picture of its own,
/// its widgets in other places.
class cMainMenu : public cPicture {
public:
    static std::unique_ptr<cMainMenu> create() { return std::make_unique<cMainMenu>(); }

    /// The controller's language menu must exist: it lends the flag.
    bool loadFromXML(const std::string& path);
    void ShowMenu();
    void HideMenu();
    void update(float dt) override;
    /// Lays the title out for the interface's angle, in degrees. Does nothing while it is hidden:
    /// showing it takes the angle of the moment.
    void updateOrient(float angle);

    void pauseMainMenu(bool paused);
    void updateLang();
    /// The music of the title and of the map.
    void playMusic() const { m_music.Play(); }

    // The controller hooks these two.
    cPicture* m_start = nullptr;
    cPicture* m_facebook = nullptr;

private:
    /// Where a widget stands in each layout, as its screen file says.
    struct sPlace {
        engine::Node* widget;  ///< its layer, which carries what it draws
        Vec2 landscape;
        Vec2 portrait;
        bool from_top;  ///< the portrait place keeps its distance from the top of the screen
        float portrait_scale;
    };

    static void ClickFlag(const sClick& click);

    void dressFlag();
    void addPlace(engine::Node& widget, Vec2 landscape, const cXmlNode& portrait);
    void layOut(float screen_height);

    cPicture* m_light = nullptr;
    cPicture* m_game_name = nullptr;
    cPicture* m_flag_button = nullptr;
    cPicture* m_flag = nullptr;
    cText* m_language_text = nullptr;
    cMusic m_music;

    cPicture* m_landscape_look = nullptr;
    cPicture* m_portrait_look = nullptr;
    std::vector<sPlace> m_places;
    bool m_portrait = false;
};
