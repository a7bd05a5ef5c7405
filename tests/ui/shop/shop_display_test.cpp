/*
 * Checks the wording of the shop's remaining times, prices and returns, and the countdown and
 * picture suffix of the timed offer. The functions under test are static and take plain values, so
 * no screen is opened. The shop texts depend on the language currently set, which the fixture
 * selects first and the first test changes along the way.
 */
#include "ui/shop/shop_display.h"

#include "support/engine_test.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/shop/iap_popup_screen.h"
#include "ui/shop/shop_screen.h"

namespace Vantrel::Kestova::UI {
namespace {

using Currency = model::GameCurrency::CurrencyType;

class ShopTexts : public EngineTest {
protected:
    // The texts have to be registered and a language chosen before a test reads one.
    ShopTexts() {
        RegisterLocalisation(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        Step();
    }
};

TEST_F(ShopTexts, TimesLeftPricesAndContentsReadAsThePlayerExpects) {
    // From one day up, the smaller units are dropped: 27 hours reads 1d, without the 3 hours left
    // over. Below a day the text goes down to seconds, and a time already past reads as zero.
    const std::pair<TimeSpan, std::string> left[] = {
        {TimeSpan::FromHours(27), "1d left"},      {TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 9), "2h 5m 9s left"},
        {TimeSpan::FromSeconds(61), "1m 1s left"}, {TimeSpan::FromSeconds(59), "59s left"},
        {TimeSpan::FromSeconds(-30), "0s left"},
    };
    for (const auto& [span, text] : left) EXPECT_EQ(ShopDisplay::TimeLeftText(span), text);
    // Each language writes its own units.
    const std::pair<const char*, std::string> languages[] = {
        {"loc_th", "เหลือ 2 ชม. 5 นาที 9 วิ"},
        {"loc_cn", "剩余 2小时5分9秒"},
        {"loc_tw", "剩餘 2小時5分9秒"},
        {"loc_id", "Sisa 2j 5m 9d"},
    };
    for (const auto& [language, text] : languages) {
        Localizable::SetLanguage(language);
        EXPECT_EQ(ShopDisplay::TimeLeftText(TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 9)), text) << language;
    }
    // The language outlives the loop, and the prices below are expected in English.
    Localizable::SetLanguage("loc_en");

    // USCENTS amounts are in cents, so 499 is $4.99, and whole dollars lose their decimals. A
    // price of zero is FREE, but a missing type gives no text. ADS_WATCHED has no unit name, which
    // leaves the space after the number.
    const std::tuple<std::optional<Currency>, int64_t, std::string> costs[] = {
        {std::nullopt, 0, ""},
        {Currency::USCENTS, 0, "FREE"},
        {Currency::USCENTS, 499, "USD $4.99"},
        {Currency::USCENTS, 500, "USD $5"},
        {Currency::USCENTS, 35, "USD $0.35"},
        {Currency::GEMS, 20, "20 Gems"},
        {Currency::CHIPS, 5000, "5000 Chips"},
        {Currency::ADS_WATCHED, 1, "1 "},
    };
    for (const auto& [type, amount, text] : costs)
        EXPECT_EQ(ShopScreenController::FormatCostString(type, amount), text) << amount;
    EXPECT_EQ(ShopDisplay::DollarPrice(499), "USD $4.99");

    WireMap<std::string, int64_t> returns = OrderedMap<std::string, int64_t>{{"CASH_GEMS", 500}, {"CHIPS", 10000}};
    EXPECT_EQ(ShopScreenController::FormatReturnString(returns), "10000 Chips") << "only the last entry";
    returns = OrderedMap<std::string, int64_t>{{"CHIPS", 1}, {"STAMINA", 5}};
    EXPECT_EQ(ShopScreenController::FormatReturnString(returns), "5 ");
    EXPECT_EQ(ShopScreenController::FormatReturnString({}), "");
}

TEST(TimedOffer, TheCountdownCountsEveryHourAndThePictureFollowsTheLanguage) {
    // 3723 seconds is 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(IAPPopupScreenController::FormatTimeLeft(TimeSpan::FromSeconds(3723)), "01:02:03");
    // Hours do not wrap into days, so 26 hours and 5 minutes keeps 26 in front.
    EXPECT_EQ(IAPPopupScreenController::FormatTimeLeft(TimeSpan::FromMinutes(26 * 60 + 5)), "26:05:00");
    EXPECT_EQ(IAPPopupScreenController::FormatTimeLeft(TimeSpan::FromSeconds(-5)), "00:00:00");
    EXPECT_EQ(IAPPopupScreenController::PictureSuffix("loc_th"), "_th");
    // An empty language falls back to the English picture.
    EXPECT_EQ(IAPPopupScreenController::PictureSuffix(""), "_en");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
