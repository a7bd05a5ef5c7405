#include "ui/home/main_screen_footer.h"
#include "support/client/tap_record.h"
#include "ui/home/home_screen_test.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeScreens, TheFootersButtonsEachSendTheirEventThroughTheRow) {
    LogIn();
    TestFlow flow(
        "OpenMainScreenFooter: { onShopBtnClicked: SHOP, onCollectionBtnClicked: COLLECTION, onLeaderboardBtnClicked: "
        "BOARD, onSocialBtnClicked: SOCIAL, onGameHistoryBtnClicked: HISTORY }");
    const auto footer = AwaitScreen<MainScreenFooterController>();
    TapRecord record;
    // The collection, the friends and the history have no screen yet, and their buttons are hidden.
    EXPECT_EQ(record.Tap(footer->Item("[Shop Btn]")), "event SHOP");
    EXPECT_EQ(record.Tap(footer->Item("[Leaderboard Btn]")), "event BOARD");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
