/*
 * Checks how a shop offer's display record yields text keys, and which offers a shop tab lists.
 * The two are linked: an offer whose record can't be parsed is not listed under its own tag
 * either. The cases are plain tables of input and expected result, with no client or server behind
 * them.
 */
#include "client/shop_rules.h"

#include "support/engine_test.h"

namespace Vantrel::Kestova::ShopRules {
namespace {

TEST(ShopRules, TheRecordGivesTheKeysOfItsTexts) {
    struct Case {
        std::string id, record, title, bonus, description;
    };
    // Keys named in the record win; otherwise they are built from the id in lower case.
    // "IAP_Recovery_Pack_3" loses its prefix and number, while "Gems_Pack_1" keeps its number.
    const Case cases[] = {
        {"IAP_Recovery_Pack_3", R"({"displayName": 1})", "recovery_pack.title", "recovery_pack.bonus",
         "recovery_pack.description"},
        {"IAP_DEMOTION_PACK", R"({"displayName": 1})", "iap_demotion_pack.title", "iap_demotion_pack.bonus",
         "iap_demotion_pack.description"},
        {"Gems_Pack_1", R"({"displayTitle": "gems_small", "displayDescription": "gems_small_desc"})", "gems_small",
         "gems_pack_1.bonus", "gems_small_desc"},
        {"X", R"({"displayBonus": "x.more"})", "none", "x.more", "x.description"},
    };
    for (const Case& c : cases) {
        const DisplayRecord record = Parse(c.record);
        ASSERT_TRUE(record) << c.id;
        // Only the title can be absent: "X" has neither displayName nor displayTitle and gets
        // none, yet its description still falls back to the id.
        EXPECT_EQ(TitleKey(*record, c.id).value_or("none"), c.title) << c.id;
        EXPECT_EQ(BonusKey(*record, c.id), c.bonus) << c.id;
        EXPECT_EQ(DescriptionKey(*record, c.id), c.description) << c.id;
    }
    // "[1, 2]" and "\"text\"" are valid JSON, but a record has to be an object.
    for (const char* unreadable : {"", "{", "[1, 2]", "\"text\"", "{\"a\": }"})
        EXPECT_FALSE(Parse(unreadable)) << unreadable;
}

TEST(ShopRules, ATabListsWhatIsLeftOfItsTagAndTheTimeLimitedTabNoBundles) {
    const auto offer = [](std::vector<std::string> categories, int remaining, std::string record = "{}") {
        PlayerExchange entry;
        entry.exchange = std::make_shared<ExchangeDefinition>();
        entry.exchange->categories = std::move(categories);
        entry.exchange->displayJson = std::move(record);
        entry.purchaseRemaining = remaining;
        return entry;
    };
    // Only a remaining count of 0 hides an offer, unless it carries show_depleted; -1 is listed
    // like a positive count. The bundle tag removes an offer from the time_limited tab but not
    // from the bundle tab.
    const std::tuple<std::string, PlayerExchange, bool> cases[] = {
        {"gems", offer({"gems"}, -1), true},
        {"gems", offer({"gems"}, 2), true},
        {"gems", offer({"gems"}, 0), false},
        {"gems", offer({"gems", "show_depleted"}, 0), true},
        {"gems", offer({"gems"}, -1, ""), false},
        {"chips", offer({"gems"}, -1), false},
        {"time_limited", offer({"time_limited", "bundle"}, 1), false},
        {"bundle", offer({"time_limited", "bundle"}, 1), true},
        {"time_limited", offer({"time_limited"}, 1), true},
    };
    int row = 0;
    for (const auto& [tag, entry, listed] : cases) EXPECT_EQ(ListedIn(tag, entry), listed) << "row " << row++;
}

}  // namespace
}  // namespace Vantrel::Kestova::ShopRules
