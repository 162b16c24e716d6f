#pragma once

#include <memory>
#include <string>

#include "framework/picture.h"
#include "framework/singleton.h"

class cText;

/// The controller's operation that runs under the closed curtain.
enum ePreloadReturnFunc {
    ePreloadRunSinglePlayer,
    ePreloadRunLevelMenu,
    ePreloadRestartSinglePlayer,
    ePreloadNextSinglePlayer,
    ePreloadRunSeasonMenu,
};

/// The loading layer: the logo of the launch, the parent of the controller, and the curtain
/// ("shtorki") that covers every change between the title, the map and a level.
class cPreLoad : public cPicture, public cSingleton<cPreLoad> {
public:
    static std::unique_ptr<cPreLoad> create() { return std::make_unique<cPreLoad>(); }

    bool loadFromXML(const std::string& path);
    void ShowMenu();
    void HideMenu();
    void update(float dt) override;

    /// True when the curtain starts to close and will run `function`. False when it is busy, and
    /// the caller does its work at once.
    bool try_close_shtorki(ePreloadReturnFunc function);
    void try_open_shtorki();

private:
    enum class eCurtain { Open, Closing, Closed, Opening };

    /// Stands the curtain upright in the interface's turn, in degrees.
    void turnTo(float angle);
    void showShtorki(bool closed);
    void stepCurtain();
    void runFunc();

    cPicture* m_clouds = nullptr;
    cPicture* m_logo = nullptr;
    cPicture* m_loading_logo = nullptr;
    cText* m_loading_text = nullptr;
    Vec2 m_text_place;  ///< from the bottom-left corner of what the player sees
    engine::Node* m_touch_shield = nullptr;
    bool m_started = false;
    eCurtain m_curtain = eCurtain::Open;
    ePreloadReturnFunc m_pending = ePreloadRunSeasonMenu;
    int m_frames_left = 0;
};
