/*
 * Checks how a wait in seconds is turned into text.
 */
#include "ui/home/queue_widgets.h"
#include "ui/home/home_widget_test.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeWidgets, QueueTimesAreMinutesAndSeconds) {
    // 75.4 s is 1:15, an hour stays 60 minutes, and a negative time gives empty text.
    const std::pair<float, std::string> cases[] = {{0, "0:00"}, {75.4f, "1:15"}, {3600, "60:00"}, {-1, ""}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(QueueTimeViewController::FormatTime(seconds), text);
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
