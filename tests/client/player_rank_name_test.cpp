/*
 * Checks rank names, rating categories, their translations and title tiers against small tables
 * written as YAML. The fixture registers the asset types, then each helper call parses one YAML
 * body and adopts the result into the catalog. The static queries read the tables that the catalog
 * holds at that moment, so the order in which a test adds and destroys tables decides its answers.
 * The last test loads its tables through a flow instead.
 */
#include "client/player_rank_name.h"
#include "client/register.h"
#include "client/title_badge_config.h"
#include "platform/content/catalog.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"

namespace Vantrel::Kestova {
namespace {

class RankNames : public EngineTest {
protected:
    RankNames() {
        RegisterClient(Registry::Current());
        RegisterLocalisation(Registry::Current());
        RegisterAssets(Registry::Current());
    }

    static Ref<Asset> Add(const std::string& yaml) {
        // The braces are added here, so callers pass only the inside of a flow mapping.
        return Catalog::Adopt(Catalog::ReadDataAsset(Data::Parse("{" + yaml + "}", "test")));
    }
    static Ref<Asset> AddTable(const std::string& name, const std::string& ranks, const std::string& categories) {
        return Add("type: PlayerRankName, objName: " + name + ", RankNames: [" + ranks + "], RankCategories: [" +
                   categories + "]");
    }
    static std::string CategoryOf(int64_t score) { return PlayerRankName::GetRankCategoryNameFromELO({score}); }
};

TEST_F(RankNames, ARatingFallsInTheFirstCategoryWhoseLimitIsAboveIt) {
    AddTable("main", "{Rank: 1, Name: Bronze I}, {Rank: 7, Name: Grand Master III}",
             "{Name: Bronze, ELOScoreLimit: 1000}, {Name: Silver Star, ELOScoreLimit: 1500},"
             "{Name: Gold, ELOScoreLimit: 2000}");
    // A limit is exclusive: 999 is Bronze, but 1000 has reached Bronze's limit and moves on to
    // Silver Star. 2500 is above every limit and takes the last category.
    EXPECT_EQ(CategoryOf(999) + CategoryOf(1000) + CategoryOf(1999) + CategoryOf(2500), "BronzeSilver StarGoldGold");
    EXPECT_EQ(PlayerRankName::GetPlayerRankPointsProgress({1250}), "(1250/1500)");
    // The short form is the first word of "Silver Star".
    EXPECT_EQ(PlayerRankName::GetShortRankCategoryNameFromELO({1250}), "Silver");
    EXPECT_EQ(PlayerRankName::GetCategoryClassFromELO({1250})->ShortName, "Silver");
    // This is the highest rank number, not the number of entries, which is two.
    EXPECT_EQ(PlayerRankName::HighestRank(), 7);

    // A second table answers where the first runs out, and for the ranks that only it knows.
    const auto second = AddTable("more", "{Rank: 20, Name: Legend V}", "{Name: Legend, ELOScoreLimit: 9000}");
    EXPECT_EQ(CategoryOf(2500), "Legend");
    // For "Grand Master III" the short name is the first word and the sub-rank the last; the
    // middle word is in neither.
    EXPECT_EQ(PlayerRankName::GetFullRankName(20) + PlayerRankName::GetShortRankName(7) + PlayerRankName::GetSubRank(7),
              "Legend VGrandIII");
    // Rank 3 is in no table, so each of the three queries gives one dash.
    EXPECT_EQ(PlayerRankName::GetFullRankName(3) + PlayerRankName::GetShortRankName(3) + PlayerRankName::GetSubRank(3),
              "---");
    // With the table gone, rank 20 is unknown again and 2500 falls back to Gold, so no answer may
    // outlive its table.
    Catalog::Destroy(second);
    EXPECT_EQ(PlayerRankName::GetFullRankName(20), "-");
    EXPECT_EQ(CategoryOf(2500), "Gold");
}

TEST_F(RankNames, ATableWithoutCategoriesIsAFaultOnlyWhenTheSearchReachesIt) {
    AddTable("main", "", "{Name: Bronze, ELOScoreLimit: 1000}");
    AddTable("empty", "", "");
    EXPECT_EQ(CategoryOf(10), "Bronze");
    // 5000 passes Bronze's limit and goes on to the empty table, which throws instead of falling
    // back to Bronze. 10 stops in the first table.
    EXPECT_THROW((void)CategoryOf(5000), std::out_of_range);
}

TEST_F(RankNames, NamesAreShownInThePlayersLanguageAndRememberedUntilItChanges) {
    AddTable("main", "{Rank: 1, Name: Gold III}, {Rank: 2, Name: Grand Master III}, {Rank: 3, Name: Iron}", "");
    Add("type: ScriptLocalizer, language: loc_en, Items: [{Key: common.rank.grand, Value: Grand},"
        "{Key: common.rank.iron, Value: Iron}]");
    Add("type: ScriptLocalizer, language: loc_id, Items: [{Key: common.rank.gold, Value: Emas}]");
    Localizable::SetLanguage("loc_en");
    // English has no key for gold here, so the full form shows the raw name, while the short form
    // further down gives a dash.
    EXPECT_EQ(LocalizePlayerRanks::GetLocalizedFullPlayerRank(1), "Gold III");
    // Only the first word is looked up, in lower case, and the sub-rank is put after it; "Master"
    // drops out.
    EXPECT_EQ(LocalizePlayerRanks::GetLocalizedFullPlayerRank(2), "Grand III");
    // One memory serves both: a one-word name keeps its trailing blank.
    EXPECT_EQ(LocalizePlayerRanks::GetLocalizedFullPlayerRank(3), "Iron ");
    EXPECT_EQ(LocalizePlayerRanks::GetLocalizedShortPlayerRank(3), "Iron ");
    EXPECT_EQ(LocalizePlayerRanks::GetLocalizedShortPlayerRank("Gold"), "-");

    Localizable::SetLanguage("loc_id");
    // Both Gold lookups already had an answer in English, so a memory kept past the language
    // change would fail here.
    EXPECT_EQ(LocalizePlayerRanks::GetLocalizedFullPlayerRank(1), "Emas III");
    EXPECT_EQ(LocalizePlayerRanks::GetLocalizedShortPlayerRank("Gold"), "Emas");
}

TEST_F(RankNames, TitleTiersFollowTheirLimits) {
    Add("type: TitleBadgeConfig, championTitleLimit: [{tier: 1, limit: 1}, {tier: 2, limit: 5}, {tier: 3, limit: 10}],"
        "richestTitleLimit: [{tier: 3, limit: 1}, {tier: 2, limit: 3}, {tier: 1, limit: 10}]");
    const TitleBadgeConfig& titles = *TitleBadgeConfig::Instance;
    // Champion limits are lower bounds: 7 titles have passed 5 but not 10, which is tier 2. A
    // count of 0 still gets the lowest tier.
    const std::pair<int, int> champion[] = {{0, 1}, {1, 1}, {7, 2}, {12, 3}};
    for (const auto& [count, tier] : champion)
        EXPECT_EQ(titles.GetTierFromTitleCount("Champion", count), tier) << count;
    // Richest limits are upper bounds on a place: 2 and 3 both fit within 3, and 11 is past the
    // last limit yet keeps tier 1.
    const std::pair<int, int> richest[] = {{1, 3}, {2, 2}, {3, 2}, {11, 1}};
    for (const auto& [place, tier] : richest) EXPECT_EQ(titles.GetTierFromTitleCount("Richest", place), tier) << place;
    EXPECT_EQ(titles.GetMinTierRequirement("Champion"), 1);

    // The first one enabled stays in force.
    Add("type: TitleBadgeConfig, championTitleLimit: [{tier: 9, limit: 1}]");
    EXPECT_EQ(TitleBadgeConfig::Instance->GetTierFromTitleCount("Champion", 1), 1);
}

TEST_F(RankNames, TheShippedTablesNameEveryRankOfTheServer) {
    TestFlow start(
        "InstantiateAllDataAssets: { label: ranks, waitForInstantiated: true, cloneAfterInstantiate: false, "
        "onCompleted: LOADED }");
    // The queries below depend on the loaded tables, so nothing is asked before the flow reports
    // LOADED.
    ASSERT_TRUE(RunUntil([&] { return start.Events() == "LOADED"; }));
    ASSERT_TRUE(TitleBadgeConfig::Instance);
    for (int rank = 1; rank <= 16; ++rank) EXPECT_NE(PlayerRankName::GetFullRankName(rank), "-") << rank;
    EXPECT_EQ(PlayerRankName::HighestRank(), 16);
    EXPECT_EQ(CategoryOf(0) + CategoryOf(1500) + CategoryOf(99999), "BronzeDiamondDiamond");
    EXPECT_EQ(TitleBadgeConfig::Instance->GetTierFromTitleCount("Richest", 1), 3);
}

}  // namespace
}  // namespace Vantrel::Kestova
