/*
 * Connects the five footer buttons, found by node name, to member handlers, and each handler
 * passes the tap on through the matching callback of the option record.
 */
#include "ui/home/main_screen_footer.h"

namespace Vantrel::Kestova::UI {

void MainScreenFooterController::Bind() {
    BindClick("[Shop Btn]", &MainScreenFooterController::ShopBtnClicked);
    BindClick("[Collection Btn]", &MainScreenFooterController::CollectionBtnClicked);
    BindClick("[Leaderboard Btn]", &MainScreenFooterController::LeaderboardBtnClicked);
    BindClick("[Social Btn]", &MainScreenFooterController::SocialBtnClicked);
    BindClick("[Game History Btn]", &MainScreenFooterController::HistoryBtnClicked);
}

}  // namespace Vantrel::Kestova::UI
