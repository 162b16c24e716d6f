/*
 * Launches the game: the engine gets one application object, whose launch opens the store, then
 * sets up the view, and then runs a first scene that holds the preloader. The store's catalogue
 * and balances are therefore settled before a scene exists. The store objects are members of the
 * application and last as long as it does. Going to the background and being destroyed each report
 * the player's level, if there is a profile to read it from.
 */
#include "flow/app_delegate.h"

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "flow/preload.h"
#include "framework/profile.h"
#include "framework/settings.h"
#include "meta/handle_store.h"
#include "meta/morvane_assets.h"
#include "store/store.h"
#include "store/test_market.h"

namespace {

constexpr Size kDesignSize{480, 320};
constexpr float kResourceWidth = 1620;
constexpr float kSquarestFixedHeight = 0.77F;  // height over width
constexpr float kFrameInterval = 0.0125F;

// The store's own balance, which is not the player's gold.
constexpr int kLowBalance = 1000;
constexpr int kToppedUpBalance = 10000;

void logMarker(const char* text) { engine::logDebug("qovKessa-", text, ' ', std::string(35, '-')); }

// Sends nothing while there is no profile. `cLevel` creates one in its constructor, and the
// application can go to the background or end before that.
void reportLevel(const char* screen) {
    if (const cProfile* const profile = cProfile::getInstance()) {
        profile->SendStatistic("screenview", screen, profile->Level);
    }
}

void setUpView() {
    engine::View& view = engine::view();
    engine::resources().setSearchPath("hd");
    // 1620 / 480 gives 3.375 resource pixels for each design unit.
    view.setContentScale(kResourceWidth / kDesignSize.width);
    // A 1920 x 1080 frame gives 0.5625 and a 4:3 one 0.75, so both count as wide and keep the
    // fixed height. A 5:4 frame gives 0.8 and takes the exact fit.
    const bool is_wide = view.frameSize().height / view.frameSize().width < kSquarestFixedHeight;
    view.setDesignResolution(kDesignSize, is_wide ? engine::ResolutionPolicy::FixedHeight
                                                  : engine::ResolutionPolicy::ExactFit);
    engine::Engine::get().setFrameInterval(kFrameInterval);
}

std::unique_ptr<engine::Scene> makeFirstScene() {
    auto scene = std::make_unique<engine::Scene>();
    engine::logDebug("Hello_inite");
    scene->addChild(std::make_unique<engine::Layer>());
    engine::Engine::get().enableAccelerometer();
    engine::logDebug("Hello_init_end");

    // The scene owns the preloader. The pointer is only borrowed here to load and show it.
    cPreLoad* const loading = scene->addChild(cPreLoad::create());
    loading->loadFromXML("xml/preload.xml");
    loading->ShowMenu();
    return scene;
}

class cAppDelegate final : public engine::Application {
public:
    ~cAppDelegate() override { reportLevel("cd=destroyGame_"); }

    bool onLaunch() override {
        engine::device().setWindowTitle("My Game");
        startStore();
        setUpView();
        engine::Engine::get().runScene(makeFirstScene());
        return true;
    }

    void onBackground() override {
        engine::Engine::get().stopFrames();
        reportLevel("cd=leaveGame_");
    }

    void onForeground() override { engine::Engine::get().startFrames(); }

private:
    void startStore();

    // Declared before the store, so that it is destroyed after it. Both are optional because
    // `startStore()` fills them at launch and not at construction.
    std::optional<cHandleStore> m_store_handler;
    std::optional<store::Store> m_store;
};

void cAppDelegate::startStore() {
    m_store_handler.emplace();
    logMarker("start init");
    m_store.emplace(setting(eSetting::StoreSecret),
                    std::make_unique<store::TestMarket>(setting(eSetting::Market)));
    logMarker("create assets");
    const auto catalogue = cMorvaneAssets::create();
    logMarker("key- 2");
    m_store->initialize(*catalogue,
                        {{store::kPublicKeySetting, setting(eSetting::StorePublicKey)}});
    logMarker("set-key 2");

    // Runs at each launch. A balance of 300 is given 9700 and so ends at 10000, while one of
    // exactly 1000 is left alone.
    for (const store::VirtualCurrency& currency : m_store->currencies()) {
        const int balance = m_store->itemBalance(currency.item_id);
        if (balance < kLowBalance) m_store->giveItem(currency.item_id, kToppedUpBalance - balance);
    }
}

}  // namespace

std::unique_ptr<engine::Application> appInit() {
    engine::logDebug("main: appInit");
    return std::make_unique<cAppDelegate>();
}
