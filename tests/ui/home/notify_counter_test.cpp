/*
 * Builds a small badge of an icon and its counter text and checks what it shows for a count and
 * the reminder flag; text and icon are read 0.4 s after a change, when the badge has settled.
 */
#include "ui/home/notify_counter.h"
#include "support/widgets/widget_test.h"
#include "ui/home/home_widget_test.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr std::string_view kBadge = R"(
NotifyCounterViewController: {}
children:
  - { name: "[Notify Icon]", size: 40, image: kit/badge, children: [{ name: "[Notify Counter]", text: {} }] }
)";

TEST_F(HomeWidgets, ABadgeShowsItsCountUpTo99AndADotWhenAskedAtZero) {
    const auto badge = Build(kBadge)->GetComponent<NotifyCounterViewController>();
    const Ref<Node> icon = badge->Item("[Notify Icon]"), count = badge->Item("[Notify Counter]");
    // One badge goes through the cases in order, so 4 with the reminder leads to 0 with it, an
    // icon without text, and dropping the flag then hides the icon.
    const std::tuple<int, bool, std::string> cases[] = {
        {99, false, "99"}, {100, false, "99+"}, {4, true, "4"}, {0, true, ""}, {0, false, ""}};
    for (const auto& [counter, reminder, shown] : cases) {
        badge->ShowNotifyIconOnly(reminder);
        badge->Counter = counter;
        RunFor(0.4);
        EXPECT_EQ(icon->ActiveSelf(), !shown.empty() || reminder) << counter;
        EXPECT_EQ(TextOf(count), shown) << counter << " " << reminder;
    }
}

TEST_F(HomeWidgets, ABadgeThatFallsToZeroWithTheReminderShowsAnEmptyDot) {
    const auto badge = Build(kBadge)->GetComponent<NotifyCounterViewController>();
    badge->Counter = 7;
    RunFor(0.4);
    badge->ShowNotifyIconOnly(true);
    EXPECT_EQ(TextOf(badge->Item("[Notify Counter]")), "7") << "a positive count only changes the flag";
    // With the flag already set, the fall from 7 clears the text but keeps the icon.
    badge->Counter = 0;
    RunFor(0.4);
    EXPECT_TRUE(badge->Item("[Notify Icon]")->ActiveSelf());
    EXPECT_EQ(TextOf(badge->Item("[Notify Counter]")), "");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
