#include "ui/home/event_button.h"
#include "ui/home/home_widget_test.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeWidgets, EventCountdownsShowTheirLargestUnits) {
    const auto at = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
    };
    const std::tuple<TimeSpan, std::string, std::string> cases[] = {{at(2, 5, 7, 9), "2D 05h 07m", "2D 05h 07m"},
                                                                    {at(1, 0, 0, 0), "1D 00h 00m", "1D 00h 00m"},
                                                                    {at(0, 23, 59, 0), "23h 59m 00s", "23h 59m 00s"},
                                                                    {at(0, 0, 7, 9), "00h 07m 09s", "07m 09s"},
                                                                    {at(0, 0, 0, 59), "00h 00m 59s", "59s"}};
    for (const auto& [left, shown, refined] : cases) {
        EXPECT_EQ(EventButtonViewController::FormatDuration(left), shown);
        EXPECT_EQ(EventButtonViewController::FormatCountdown(left), refined);
    }
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
