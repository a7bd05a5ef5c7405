/*
 * Checks how a remaining time is written for an event: in a fixed three-unit form, in a shorter
 * form without leading zero units, and in the units of the chosen language.
 */
#include "ui/home/event_button.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/home/home_widget_test.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeWidgets, EventCountdownsShowTheirLargestUnits) {
    const auto at = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
    };
    // From a day up the units are days, hours and minutes, and seconds are dropped: 2 days
    // 05:07:09 gives 2D 05h 07m. Below a day they are hours, minutes and seconds, and the second
    // form drops leading units that are 0, so 7 minutes 9 seconds gives 07m 09s.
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

TEST_F(HomeWidgets, EventCountdownsAreWrittenInTheUnitsOfThePlayersLanguage) {
    RegisterLocalisation(Registry::Current());
    Localizable::RegisterAllLocalizables();
    Step();
    const TimeSpan left = TimeSpan::FromSeconds(((2 * 24.0 + 5) * 60 + 7) * 60 + 9);
    const std::pair<const char*, std::string> cases[] = {
        {"loc_en", "2D 05h 07m"}, {"loc_th", "2 วัน 05 ชม. 07 นาที"}, {"loc_cn", "2天05小时07分"}};
    for (const auto& [language, shown] : cases) {
        Localizable::SetLanguage(language);
        EXPECT_EQ(EventButtonViewController::FormatCountdown(left), shown) << language;
    }
    Localizable::SetLanguage("loc_th");
    // 69 s is one minute and 9 s, so the hours are left out in Thai as well.
    EXPECT_EQ(EventButtonViewController::FormatCountdown(TimeSpan::FromSeconds(69)), "01 นาที 09 วิ");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
