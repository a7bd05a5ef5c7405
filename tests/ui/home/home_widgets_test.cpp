/*
 * Builds small node trees from inline layouts, runs the engine for set times and compares the
 * text, fill and visibility that the home widgets produce. A test sets a widget's fields directly
 * and then has to let frames pass, since the widget carries a new value to its child nodes over
 * time. The time formatters are static and are checked from tables of inputs, with no nodes at
 * all.
 */
#include "ui/home/home_widgets.h"
#include "platform/animation/register.h"
#include "platform/render/register.h"
#include "platform/widgets/image.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"
#include "support/widgets/widget_test.h"
#include "ui/home/event_button.h"
#include "ui/home/register.h"

namespace Vantrel::Kestova::UI {
namespace {

class HomeWidgets : public EngineTest {
protected:
    // GoogleTest makes a new fixture object for every test, so these registrations run again
    // before each test body and its first Build.
    HomeWidgets() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAnimation, RegisterHomeWidgets})
            add(Registry::Current());
    }
};

constexpr std::string_view kBadge = R"(
NotifyCounterViewController: {}
children:
  - { name: "[Notify Icon]", size: 40, image: kit/badge, children: [{ name: "[Notify Counter]", text: {} }] }
)";

TEST_F(HomeWidgets, ABadgeShowsItsCountUpTo99AndADotWhenAskedAtZero) {
    const auto badge = Build(kBadge)->GetComponent<NotifyCounterViewController>();
    const Ref<Node> icon = badge->Item("[Notify Icon]"), count = badge->Item("[Notify Counter]");
    // One badge goes through all the rows in this order, so each row also tests the change from
    // the one before. The last two differ only in the reminder: at zero it keeps the icon as an
    // empty dot, and without it the icon must disappear.
    const std::tuple<int, bool, std::string> cases[] = {
        {99, false, "99"}, {100, false, "99+"}, {4, true, "4"}, {0, true, ""}, {0, false, ""}};
    for (const auto& [counter, reminder, shown] : cases) {
        badge->ShowNotifyIconOnly(reminder);
        badge->Counter = counter;
        RunFor(0.4);
        // The icon is due when there is text or a reminder. For 0 with the reminder the text is
        // empty, yet the icon stays.
        EXPECT_EQ(icon->ActiveSelf(), !shown.empty() || reminder) << counter;
        EXPECT_EQ(TextOf(count), shown) << counter << " " << reminder;
    }
}

TEST_F(HomeWidgets, ABadgeThatFallsToZeroWithTheReminderShowsAnEmptyDot) {
    const auto badge = Build(kBadge)->GetComponent<NotifyCounterViewController>();
    badge->Counter = 7;
    RunFor(0.4);
    // No frame runs between setting the flag and reading the text, so this looks at the immediate
    // effect of the call alone.
    badge->ShowNotifyIconOnly(true);
    EXPECT_EQ(TextOf(badge->Item("[Notify Counter]")), "7") << "a positive count only changes the flag";
    badge->Counter = 0;
    RunFor(0.4);
    EXPECT_TRUE(badge->Item("[Notify Icon]")->ActiveSelf());
    EXPECT_EQ(TextOf(badge->Item("[Notify Counter]")), "");
}

constexpr std::string_view kLabel = R"(
PlayerResourceLabelViewController: { Resource: 1000, Capacity: 4000 }
children:
  - { name: "[Label]", size: [300, 50], text: {} }
  - { name: "[Fill Bar]", size: [300, 20], image: { sprite: kit/bar_gold, fill: horizontal } }
)";

// The bar is measured against a capacity of 4,000, so 5,000 would fill it 1.25 times; the expected
// amount of exactly 1 shows that it is capped.
TEST_F(HomeWidgets, ABalanceCountsToItsNewValue) {
    const auto label = Build(kLabel)->GetComponent<PlayerResourceLabelViewController>();
    Step();
    EXPECT_EQ(TextOf(label->Item("[Label]")), "1,000") << "the first value shows without counting";
    label->Resource = 5000;
    RunFor(0.5);
    const int64_t midway = label->DisplayedResource();
    // The count is still moving after half a second, and a range is checked because the exact
    // value depends on the frames run. The next 0.8 seconds bring the total to 1.3, by when the
    // count must have ended.
    EXPECT_TRUE(midway > 1000 && midway < 5000) << midway;
    RunFor(0.8);
    EXPECT_EQ(TextOf(label->Item("[Label]")), "5,000");
    EXPECT_FLOAT_EQ(label->Item<Image>("[Fill Bar]")->FillAmount(), 1.f);
}

TEST_F(HomeWidgets, ABalanceThatDropsToZeroAtOnceIsShownAndNoCapacityGivesAnEmptyBar) {
    const auto label = Build(kLabel)->GetComponent<PlayerResourceLabelViewController>();
    Step();
    // Both fields change before another frame runs, so the label meets a balance of 0 together
    // with a capacity of 0. The bar must then give 0, not the undefined result of 0 / 0.
    label->Resource = 0;
    label->Capacity = 0;
    RunFor(1.5);
    EXPECT_EQ(TextOf(label->Item("[Label]")), "0");
    EXPECT_FLOAT_EQ(label->Item<Image>("[Fill Bar]")->FillAmount(), 0.f);
}

TEST_F(HomeWidgets, WithoutConstantUpdatesABalanceWaitsToBeAsked) {
    const auto label = Build(kLabel)->GetComponent<PlayerResourceLabelViewController>();
    // Turned off before the first frame, and the label still shows its initial 1,000. The later
    // 2,500 stays unseen for 1.5 seconds, longer than the counting in the tests above takes, so
    // the wait cannot be mistaken for a slow count.
    label->ConstantUpdate = false;
    Step();
    label->Resource = 2500;
    RunFor(1.5);
    EXPECT_EQ(TextOf(label->Item("[Label]")), "1,000");
    label->RequestUpdateContent();
    RunFor(1);
    EXPECT_EQ(TextOf(label->Item("[Label]")), "2,500");
}

TEST_F(HomeWidgets, ACountdownShowsWholeSecondsRoundedUp) {
    const Ref<Node> node = Build("{ size: [200, 50], text: { value: start }, CountdownLabel: {} }");
    const auto countdown = node->GetComponent<CountdownLabel>();
    Step();
    // Seconds are rounded up: 65.2 becomes 66, shown as 1:06, and a quarter of a second later
    // about 64.95 becomes 65, shown as 1:05. Setting Duration again restarts the countdown, and
    // 0.5 reads 0:01, so 0:00 is not shown while time remains.
    countdown->Duration = 65.2f;
    Step();
    EXPECT_EQ(TextOf(node), "1:06");
    RunFor(0.25);
    EXPECT_EQ(TextOf(node), "1:05");
    countdown->Duration = 0.5f;
    Step();
    EXPECT_EQ(TextOf(node), "0:01");

    const Ref<Node> running = Build("{ size: [200, 50], text: { value: start }, CountdownLabel: { Duration: 297 } }");
    Step();
    EXPECT_EQ(TextOf(running), "4:57") << "shown from its first frame";
}

TEST_F(HomeWidgets, QueueTimesAreMinutesAndSeconds) {
    // Unlike the countdown label, this drops the fraction: 75.4 gives 1:15. Minutes run on past an
    // hour, so 3600 is 60:00, and a negative time gives an empty text.
    const std::pair<float, std::string> cases[] = {{0, "0:00"}, {75.4f, "1:15"}, {3600, "60:00"}, {-1, ""}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(QueueTimeViewController::FormatTime(seconds), text);
}

TEST_F(HomeWidgets, EventCountdownsShowTheirLargestUnits) {
    const auto at = [](int days, int hours, int minutes, int seconds) {
        // For 2 days, 5 hours, 7 minutes and 9 seconds this is ((48 + 5) * 60 + 7) * 60 + 9 =
        // 191,229 seconds.
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
    };
    // From one day up, both formats drop the seconds. Below a day, FormatDuration keeps zero hours
    // and minutes while FormatCountdown leaves out the leading zero units, so 7 minutes 9 seconds
    // is "00h 07m 09s" in one and "07m 09s" in the other.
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
