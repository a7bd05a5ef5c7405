/*
 * Steps through the paged info screen, opens it again halfway and checks that it closes only after
 * its last page.
 */
#include "ui/home/info_screens.h"
#include "ui/home/home_screen_test.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeScreens, PagedInfoClosesAfterItsLastPageAndReopeningStartsOver) {
    int closed = 0;
    GenericInfoScreenOption option;
    option.onClose = [&closed] { ++closed; };
    GenericInfoScreenController::Open(option);
    ASSERT_TRUE(RunUntil(
        [] { return GenericInfoScreenController::Current && GenericInfoScreenController::Current->Started(); }));
    const auto screen = GenericInfoScreenController::Current;
    screen->Next();
    GenericInfoScreenController::Open(option);
    EXPECT_EQ(screen->CurrentPage(), 0);
    // From page 0, two steps reach the third page, Child(2), with the screen still open; the third
    // step closes it. Although Open ran twice, onClose must run once.
    screen->Next();
    screen->Next();
    EXPECT_FALSE(screen->Closing());
    EXPECT_TRUE(screen->Item("[Content]")->Child(2)->ActiveSelf());
    screen->Next();
    EXPECT_TRUE(screen->Closing());
    RunFor(1);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
