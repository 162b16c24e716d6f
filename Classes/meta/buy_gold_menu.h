#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flow/level_cell.h"
#include "framework/picture.h"
#include "framework/settings.h"
#include "framework/singleton.h"

class cButton;
class cScreenBuilder;

enum eBuyBonusType {
    eBuyBonusSleep,
    eBuyBonusMolnia,
    eBuyBonusPlusOdin,
    eBuyBonusHeart,
};

/// The shop: seven panels, of which one is open at a time. No touch gets past an open panel.
///
/// The methods are in buy_gold_menu.cpp (panels and exits), buy_gold_packs.cpp (what costs money)
/// and buy_gold_bonuses.cpp (what costs gold).
class cBuyGoldMenu : public engine::Layer, public cSingleton<cBuyGoldMenu> {
public:
    static std::unique_ptr<cBuyGoldMenu> create() { return std::make_unique<cBuyGoldMenu>(); }

    cBuyGoldMenu();

    bool loadFromXML(const std::string& path);

    void ShowBuyMenu();
    void ShowBuyOffMenu();
    /// `type` is an `eBuyBonusType`.
    void ShowBuyBonusMenu(int type);
    /// Keeps a copy of the record, for the start dialog that follows once there are lives.
    void ShowNoMoreLifeMenu(const sLevelCell& cell);

    /// The store's answers, which may come at any time. `paid_item_id` names the pack to credit; it
    /// is empty for a change of the store's balance that completes no purchase.
    void ShowSuccessMenu(std::string_view paid_item_id);
    void ShowCancellMenu();

    void updateOrient(float angle);
    void update(float dt) override;
    void onTouchesBegan(engine::TouchEvent& touch) override { swallow(touch); }
    void onTouchesMoved(engine::TouchEvent& touch) override { swallow(touch); }
    void onTouchesEnded(engine::TouchEvent& touch) override { swallow(touch); }
    void onTouchesCancelled(engine::TouchEvent& touch) override { swallow(touch); }

    /// Set by a menu that sends the player here for gold and wants them back.
    bool m_return_teleport = false;
    bool m_return_trywin = false;

    /// The market's prices; empty until it has reported them.
    static inline std::string m_price_one;
    static inline std::string m_price_two;
    static inline std::string m_price_three;
    static inline std::string m_price_four;
    static inline std::string m_price_five;
    static inline std::string m_price_220off;

private:
    enum ePanel { ePacks, eOffer, eWait, eSuccess, eCancel, eBonus, eNoLives, eNoPanel };

    struct sPanel {
        cPicture* back = nullptr;
        std::vector<cPicture*> parts;  ///< those that always come with it
    };
    struct sBonusWidgets {
        cPicture* picture = nullptr;
        cPicture* price = nullptr;
        cText* title = nullptr;
    };

    static void ClickBuyOneMenu(const sClick&) { getInstance()->buyPack(0); }
    static void ClickBuyTwoMenu(const sClick&) { getInstance()->buyPack(1); }
    static void ClickBuyThreeMenu(const sClick&) { getInstance()->buyPack(2); }
    static void ClickBuyFourMenu(const sClick&) { getInstance()->buyPack(3); }
    static void ClickBuyFiveMenu(const sClick&) { getInstance()->buyPack(4); }
    static void ClickBuyOneOffMenu(const sClick&) { getInstance()->buyPack(5); }
    static void ClickExitBuyMenu(const sClick&) { getInstance()->leave(); }
    static void ClickExitBuyOffMenu(const sClick&) { getInstance()->returnToGame(); }
    static void ClickExitSuccessMenu(const sClick&) { getInstance()->dismissAnswer(); }
    static void ClickExitCancellMenu(const sClick&) { getInstance()->dismissAnswer(); }
    static void ClickBuyBonus(const sClick& click);
    static void ClickBuyGoldInBonus(const sClick& click);
    static void ClickExitBonusMenu(const sClick& click);
    static void ClickBuyLifeByGold(const sClick& click);
    static void ClickBuyLifeBuyFacebookLike(const sClick& click);
    static void ClickBuyLifeBuyTwitterLike(const sClick& click);
    static void ClickExitNoMoreLifeMenu(const sClick&) { getInstance()->returnToGame(); }

    engine::Node& loadBack(const cScreenBuilder& screen, ePanel panel, const char* name);
    bool showsAnswer() const { return m_open == eSuccess || m_open == eCancel; }
    void swallow(engine::TouchEvent& touch) const;
    void show(ePanel panel);
    void showAnswer(ePanel panel);
    void open(ePanel panel);
    void close();
    void dismissAnswer();
    void leave();
    void returnToGame();

    void loadPackPanels(const cScreenBuilder& screen);
    void loadStorePanels(const cScreenBuilder& screen);
    void showPrices();
    void buyPack(std::size_t index);
    void ShowWaitMenu();

    void loadBonusPanel(const cScreenBuilder& screen);
    void loadNoLivesPanel(const cScreenBuilder& screen);
    void dressBonusPanel();
    void dressNoLivesPanel();
    static void setLevelPaused(bool paused);
    void visitForLives(int& offer, eSetting page);
    void goOnToLevel();
    void refreshLifeTime();

    std::array<sPanel, eNoPanel> m_panels;
    cPicture* m_shadow = nullptr;
    ePanel m_open = eNoPanel;
    ePanel m_under_answer = eNoPanel;  // what the success or cancel panel stands in for

    std::vector<cButton*> m_pack_buttons;  // in the order of `kGoldPacks`
    int m_pending_gold = 0;                // of the pack last tried
    float m_wait_time = 0;

    std::array<sBonusWidgets, eBuyBonusHeart + 1> m_bonus_widgets;
    cPicture* m_purse = nullptr;
    eBuyBonusType m_bonus_type = eBuyBonusSleep;
    bool m_return_bonus = false;

    cText* m_no_lives_title = nullptr;
    cText* m_life_caption = nullptr;
    cText* m_life_time = nullptr;
    cPicture* m_facebook_lives = nullptr;
    cPicture* m_twitter_lives = nullptr;
    sLevelCell m_cell;
    bool m_return_nomorelife = false;
    float m_life_tick = 0;
};
