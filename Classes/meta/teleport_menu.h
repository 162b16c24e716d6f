#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/dialog.h"

class cButton;

/// The portal's menu: says what stands between the player and the next world, sells the missing
/// stars, and leads on.
class cTeleportMenu : public cDialog {
public:
    static std::unique_ptr<cTeleportMenu> create() { return std::make_unique<cTeleportMenu>(); }

    bool loadFromXML(const std::string& path);
    void ShowMenu();
    void HideMenu();

private:
    enum eMessage { eUnfinished, eStarsMissing, eGameComplete, eReady, eMessageCount };

    static void ClickGo(const sClick& click);
    static void ClickBuyStar(const sClick& click);
    static void ClickExit(const sClick& click);
    static eMessage currentMessage();

    void updateVisible(float dt) override;

    cButton* m_go = nullptr;
    cButton* m_buy = nullptr;
    cButton* m_exit = nullptr;
    cPicture* m_whirl = nullptr;
    cPicture* m_upper_whirl = nullptr;
    cText* m_missing_stars = nullptr;
    std::array<std::vector<cText*>, eMessageCount> m_messages;
};
