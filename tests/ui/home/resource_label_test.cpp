/*
 * Checks a resource label that counts from its old balance to the new one and fills a bar by
 * balance over capacity. The layout starts with 1000 of 4000; a test changes the values and reads
 * text and fill after some time.
 */
#include "ui/home/resource_label.h"
#include "platform/widgets/image.h"
#include "support/widgets/widget_test.h"
#include "ui/home/home_widget_test.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr std::string_view kLabel = R"(
PlayerResourceLabelViewController: { Resource: 1000, Capacity: 4000 }
children:
  - { name: "[Label]", size: [300, 50], text: {} }
  - { name: "[Fill Bar]", size: [300, 20], image: { sprite: kit/bar_gold, fill: horizontal } }
)";

TEST_F(HomeWidgets, ABalanceCountsToItsNewValue) {
    const auto label = Build(kLabel)->GetComponent<PlayerResourceLabelViewController>();
    Step();
    EXPECT_EQ(TextOf(label->Item("[Label]")), "1,000") << "the first value shows without counting";
    label->Resource = 5000;
    RunFor(0.5);
    // After 0.5 s the count is under way, and 1.3 s are enough to end it.
    const int64_t midway = label->DisplayedResource();
    EXPECT_TRUE(midway > 1000 && midway < 5000) << midway;
    RunFor(0.8);
    EXPECT_EQ(TextOf(label->Item("[Label]")), "5,000");
    // 5000 of 4000 would be 1.25; the fill stops at 1.
    EXPECT_FLOAT_EQ(label->Item<Image>("[Fill Bar]")->FillAmount(), 1.f);
}

TEST_F(HomeWidgets, ABalanceThatDropsToZeroAtOnceIsShownAndNoCapacityGivesAnEmptyBar) {
    const auto label = Build(kLabel)->GetComponent<PlayerResourceLabelViewController>();
    Step();
    label->Resource = 0;
    // With no capacity there is nothing to divide by, and the bar reads 0.
    label->Capacity = 0;
    RunFor(1.5);
    EXPECT_EQ(TextOf(label->Item("[Label]")), "0");
    EXPECT_FLOAT_EQ(label->Item<Image>("[Fill Bar]")->FillAmount(), 0.f);
}

TEST_F(HomeWidgets, WithoutConstantUpdatesABalanceWaitsToBeAsked) {
    const auto label = Build(kLabel)->GetComponent<PlayerResourceLabelViewController>();
    // The start value still shows; the later 2500 is held back until the update is requested.
    label->ConstantUpdate = false;
    Step();
    label->Resource = 2500;
    RunFor(1.5);
    EXPECT_EQ(TextOf(label->Item("[Label]")), "1,000");
    label->RequestUpdateContent();
    RunFor(1);
    EXPECT_EQ(TextOf(label->Item("[Label]")), "2,500");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
