// The main menu's bottom bar: shop, collection, leaderboard, social and match history.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

// One callback for each footer button. The screen only passes a tap on through these; what opens
// is up to whoever filled the record.
struct MainScreenFooterOption {
    Callback<> onShopBtnClicked, onCollectionBtnClicked, onLeaderboardBtnClicked, onSocialBtnClicked,
        onGameHistoryBtnClicked;

    // Each callback is described under its own member name, so one added to the record needs its
    // entry here as well.
    void Describe(Fields& f) {
        f("onShopBtnClicked", onShopBtnClicked)("onCollectionBtnClicked", onCollectionBtnClicked);
        f("onLeaderboardBtnClicked", onLeaderboardBtnClicked)("onSocialBtnClicked", onSocialBtnClicked);
        f("onGameHistoryBtnClicked", onGameHistoryBtnClicked);
    }
};

class MainScreenFooterController final : public Screen<MainScreenFooterController, MainScreenFooterOption> {
public:
    static constexpr ScreenSpec kSpec{"Main Menu Footer Screen", ScreenTransition::SlideUp, Reopen::OptionOnly};

    // The handlers read option_ at the moment of the tap, so a callback replaced after Bind takes
    // effect without binding the buttons again.
    void ShopBtnClicked() { option_.onShopBtnClicked(); }
    void CollectionBtnClicked() { option_.onCollectionBtnClicked(); }
    void LeaderboardBtnClicked() { option_.onLeaderboardBtnClicked(); }
    void SocialBtnClicked() { option_.onSocialBtnClicked(); }
    void HistoryBtnClicked() { option_.onGameHistoryBtnClicked(); }

private:
    void Bind() override;
};

}  // namespace Vantrel::Kestova::UI
