/*
 * Checks how a reward's currency type becomes a picture and a library, how large amounts are
 * shortened, and how two shop widgets show the result. The first two tests call static functions
 * on tables of cases. The widget tests build a small node tree from text, call the controller on
 * it, and read the label back by its bracketed name.
 */
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "support/widgets/widget_test.h"
#include "ui/shop/currency_sprite.h"
#include "ui/shop/item_display.h"
#include "ui/shop/pack_resource.h"
#include "ui/shop/register.h"

namespace Vantrel::Kestova::UI {
namespace {

using Type = model::GameCurrency::CurrencyType;
using Sprites = CurrencyTypeToCurrencySprite;

TEST(CurrencyPictures, ATypeNamesItsLibraryAndPicture) {
    // The detail string matters for some types alone. SPARKLE and BORDER add "_1" to it, AVATAR
    // and EMOTE use it unchanged, and CASH_GEMS ignores it for a fixed icon. A type without a
    // picture still gets a library name.
    const std::tuple<std::optional<Type>, std::string, std::optional<std::string>, std::string> cases[] = {
        {Type::SPARKLE, "stars", "stars_1", "Sparkles"},
        {Type::BORDER, "gold", "gold_1", "Border Frames"},
        {Type::AVATAR, "cat", "cat", "Profile Pictures"},
        {Type::RANDOM_REWARD, "mystery_gift", "mystery_gift", "Profile Pictures"},
        {Type::EMOTE, "basic_smile", "basic_smile", "Emote Icons"},
        {Type::CASH_GEMS, "anything", "gems_icon", "Resource Icons"},
        {Type::SYSTEM_CHIPS, "", "chips_icon", "Resource Icons"},
        {Type::STAMINA_PERCENT, "", "energy_icon", "Resource Icons"},
        {Type::PRIVATE_ROOM_KEY, "", "privateroomkey_icon", "Resource Icons"},
        {Type::EXP, "anything", std::nullopt, "Resource Icons"},
        {std::nullopt, "x", std::nullopt, "Resource Icons"},
    };
    for (const auto& [type, detail, picture, library] : cases) {
        const std::string name = type ? std::string(NameOf(*type)) : "none";
        EXPECT_EQ(Sprites::GetSpriteName(type, detail), picture) << name;
        EXPECT_EQ(Sprites::GetLibraryName(type), library) << name;
    }
}

TEST(CurrencyPictures, LargeAmountsAreCutDownInThousandsAndRoundedAbove) {
    // A unit starts just above its limit, so 10,000 stays whole and 10,001 becomes 10K; likewise
    // 10,000,000 is still written in thousands. Thousands are cut, 15.999 to 15.9, while millions
    // are rounded, 12.36 to 12.4. Negative amounts are not shortened.
    const std::pair<int64_t, std::string> cases[] = {
        {950, "950"},
        {10'000, "10000"},
        {10'001, "10K"},
        {15'999, "15.9K"},
        {10'000'000, "10000K"},
        {12'360'000, "12.4M"},
        {1'000'000'000, "1000M"},
        {2'500'000'000, "2.5B"},
        {-20'000, "-20000"},
        {0, "0"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(PackResourceViewController::ShortenLargeNumber(number), text);
}

class RewardWidgets : public WidgetTest {
protected:
    // The controllers named in the built trees must be registered before Build is called.
    RewardWidgets() { RegisterShop(Registry::Current()); }
};

TEST_F(RewardWidgets, AnItemShowsItsAmountWithSeparatorsAndHidesItAtZero) {
    const auto item = Build(R"(
ItemDisplayViewController: {}
children:
  - { name: "[Graphic]", size: 80, image: {} }
  - { name: "[Amount]", size: [300, 50], text: {} }
)")
                          ->GetComponent<ItemDisplayViewController>();
    // The amount is set before a frame has run, so the widget has to keep it until its label can
    // be written.
    item->amount(1'234'567);
    Step();
    EXPECT_EQ(TextOf(item->Item("[Amount]")), "1,234,567") << "an amount set before the first frame shows";
    item->amount(0);
    EXPECT_FALSE(item->Item("[Amount]")->ActiveSelf());
    // A negative amount brings the label back, so the test for hiding is equality with zero, not
    // being positive.
    item->amount(-5);
    EXPECT_TRUE(item->Item("[Amount]")->ActiveSelf());
    EXPECT_EQ(TextOf(item->Item("[Amount]")), "-5");
}

TEST_F(RewardWidgets, APackLineShowsAShortAmountOrAQuestionMark) {
    const auto line = Build(R"(
PackResourceViewController: {}
children:
  - { name: "[Item Icon]", size: 80, image: {} }
  - { name: "[Amount Label]", size: [300, 50], text: {} }
)")
                          ->GetComponent<PackResourceViewController>();
    Step();
    line->SetupPackResource("chips_icon", 25'000, "Resource Icons");
    EXPECT_EQ(TextOf(line->Item("[Amount Label]")), "25K");
    // The same line is filled again, so the question mark must replace the 25K left by the first
    // call.
    line->SetupPackResourceWithMysteryAmount("gems_icon", "Resource Icons");
    EXPECT_EQ(TextOf(line->Item("[Amount Label]")), "?");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
