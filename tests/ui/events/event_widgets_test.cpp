/*
 * Checks the event texts as plain functions, then the event widgets on small node trees written as
 * text inside the tests. The function tests feed edge values to the countdown, the rank brackets,
 * the milestone tiers and the look of a row. A widget test builds its tree, steps once, hands data
 * to the component and reads labels and active flags of named nodes. Several feed one component
 * repeatedly, because rows and cards are reused and nothing of the earlier data may stay visible.
 * The language is shared state, so tests of translated text set it before reading.
 */
#include "core/model/leaderboard.h"
#include "core/model/responses.h"
#include "support/widgets/widget_test.h"
#include "ui/events/entry_avatar.h"
#include "ui/events/event_info_screen.h"
#include "ui/events/event_texts.h"
#include "ui/events/ranked_list.h"
#include "ui/events/register.h"
#include "ui/events/token_screens.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/shop/register.h"

namespace Vantrel::Kestova::UI {
namespace {

using Type = model::GameCurrency::CurrencyType;

// Days and hours are used only when strictly more than one day or hour is left, so a single
// millisecond decides between "1h" and minutes. Days round to the nearest: 40 hours are 1.67 days
// and read "2d", 36 hours less a millisecond read "1d". Minutes are cut down, and a negative time
// reads as zero.
TEST(EventTexts, ACountdownShowsDaysThenTheHoursThenTheMinutesOfTheRest) {
    constexpr int64_t kHour = 3'600'000;
    const std::pair<int64_t, std::string> cases[] = {
        {24 * kHour + 1, "1d"},
        {24 * kHour, "0h"},
        {40 * kHour, "2d"},
        {36 * kHour - 1, "1d"},
        {kHour, "0m"},
        {kHour + 1, "1h"},
        {5 * kHour + 1, "5h"},
        {59 * 60'000 + 999, "59m"},
        {60'000, "1m"},
        {59'999, "0m"},
        {0, "0m"},
        {-5, "0m"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(EventTimerText(left), text) << left;
}

// The table is keyed by the last place of each bracket, and a bracket starts one past the key
// before it. Keys 1, 2, 3, 10 and 50 therefore give 1-1, 2-2, 3-3, 4-10 and 11-50.
TEST(EventTexts, BracketsRunFromThePreviousLastPlaceAndLeaveTheUnrankedOut) {
    RankRewards table = kPresent;
    for (const int last : {1, 2, 3, 10, 50}) table[last] = kPresent;
    const auto brackets = RankBrackets(table);
    // Asserted, not just expected, because brackets 3 and 4 are indexed next.
    ASSERT_EQ(brackets.size(), 5u);
    EXPECT_EQ(std::make_pair(brackets[3].first, brackets[3].last), std::make_pair(4, 10));
    EXPECT_EQ(std::make_pair(brackets[4].first, brackets[4].last), std::make_pair(11, 50));
    // The second value is an index into the brackets, not a place: 4 and 7 both lie in 4-10, which
    // is index 3. Ranks past the last key or below 1 have no bracket.
    const std::pair<int, std::optional<size_t>> cases[] = {
        {1, 0}, {3, 2}, {4, 3}, {7, 3}, {50, 4}, {51, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [rank, index] : cases) EXPECT_EQ(FindRankBracket(brackets, rank), index) << rank;
}

// The tier is the number of thresholds the score has reached, a threshold itself included. With
// 100, 500 and 1000, a score of 499 gives 1 and 500 gives 2; past the last threshold it stays at
// 3.
TEST(EventTexts, TheTierIsTheOneWhoseSpanHoldsTheScore) {
    MilestoneTable table = kPresent;
    for (const int64_t threshold : {100, 500, 1000}) table[threshold] = kPresent;
    const std::pair<int64_t, int> cases[] = {{0, 0},   {99, 0},  {100, 1},  {499, 1},
                                             {500, 2}, {700, 2}, {1000, 3}, {1'000'000, 3}};
    for (const auto& [score, tier] : cases) EXPECT_EQ(MilestoneTierOf(table, score), tier) << score;
}

// One entry is changed step by step, so each expectation depends on the assignments above it.
// Level 1 is reached in two ways: from a stored 0 and from a missing key.
TEST(EventTexts, ARowSaysWhatItsPlayerWearsAndALevelBelowOneReadsOne) {
    model::LeaderboardPlayer entry;
    EXPECT_EQ(EntryLookOf(entry).frame, "default") << "a row without data wears the default frame";
    EXPECT_EQ(EntryLookOf(entry).sparkle, "") << "and no sparkle";
    entry.playerData = kPresent;
    entry.playerData["playerEquippedBorder"] = "gold";
    entry.playerData["playerEquippedBorderLevel"] = 3;
    entry.playerData["playerEquippedSparkle"] = "stars";
    entry.playerData["playerEquippedSparkleLevel"] = 0;
    const EntryLook look = EntryLookOf(entry);
    EXPECT_EQ(std::tie(look.frame, look.frameLevel, look.sparkle, look.sparkleLevel),
              std::make_tuple(std::string("gold"), 3, std::string("stars"), 1));
    // The text "null" is an ordinary string and not a missing key, so without a check of its own
    // it would pass as the name of a sparkle.
    entry.playerData["playerEquippedSparkle"] = "null";
    entry.playerData.erase("playerEquippedBorderLevel");
    EXPECT_EQ(EntryLookOf(entry).sparkle, "") << "the server's null is no sparkle";
    EXPECT_EQ(EntryLookOf(entry).frameLevel, 1);
}

class EventWidgets : public WidgetTest {
protected:
    // The trees name components by class, so the classes must be registered before a test calls
    // Build. Tests that need translated text register the localisation themselves.
    EventWidgets() {
        RegisterShop(Registry::Current());
        RegisterEventScreens(Registry::Current());
    }

    // The name is derived from the id, so a label tells which entry filled a row. playerData stays
    // unset; tests about frames or sparkles fill it in.
    static std::shared_ptr<model::LeaderboardPlayer> Row(const std::string& id, int rank, int64_t score) {
        auto row = std::make_shared<model::LeaderboardPlayer>();
        row->_id = id;
        row->playerName = "Player " + id;
        row->leaderboardRank = rank;
        row->leaderboardScore = score;
        return row;
    }
};

// One controller gets two replies in turn. The first has ranks 1, 2, 2 and 5: rows keyed by place
// would come to three, so four rows prove one per entry. The second is shorter and has no own
// place, which must hide the panel and the surplus rows but not the list.
TEST_F(EventWidgets, ABoardShowsARowPerEntryEvenForSharedOrMissingPlacesAndHidesTheRest) {
    const auto list = Build(R"(
LeaderboardCategoryViewController: {}
children:
  - name: "[Your Panel]"
    children:
      - { name: "[Player Name]", text: {} }
      - { name: "[Place Label]", text: {} }
      - { name: "[Win Rate Percent]", text: {} }
  - { name: "[Content]", size: [400, 800] }
  - name: "[Item Template]"
    tag: Lookup Template
    children:
      - { name: "[Player Name]", text: {} }
      - { name: "[Place Label]", text: {} }
      - { name: "[Wallet Amount]", text: {} }
)")
                          ->GetComponent<LeaderboardCategoryViewController>();
    Step();
    model::ResponseLeaderboard reply;
    // Two players share the second place, and nobody holds the fourth.
    for (const auto& [id, rank] : std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"c", 2}, {"d", 5}})
        reply.responseLeaderboard.push_back(Row(id, rank, 12'340));
    // The own entry travels apart from the top list. Its score of 5234 reads as 52.34 percent,
    // shown to one decimal, while the rows show their score as money.
    reply.responseLeaderboardPlayer = Row("me", 2, 5234);
    list->UpdateData(reply);
    EXPECT_TRUE(list->Item("[Your Panel]")->ActiveSelf());
    EXPECT_EQ(TextOf(list->Item("[Place Label]")), "2nd");
    EXPECT_EQ(TextOf(list->Item("[Win Rate Percent]")), "52.3%") << "hundredths of a percent";
    auto rows = list->Rows();
    ASSERT_EQ(rows.size(), 4u) << "tied places keep a row each";
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(TextOf(row->Item("[Player Name]")));
    EXPECT_EQ(names, (std::vector<std::string>{"Player a", "Player b", "Player c", "Player d"}));
    EXPECT_EQ(TextOf(rows[3]->Item("[Place Label]")), "5");
    EXPECT_EQ(TextOf(rows[3]->Item("[Wallet Amount]")), "$12,340");

    // The player's own place in the words of each language.
    RegisterLocalisation(Registry::Current());
    Localizable::RegisterAllLocalizables();
    Step();
    const std::pair<const char*, const char*> places[] = {{"loc_en", "2nd"}, {"loc_th", "ที่ 2"}, {"loc_cn", "第2名"}};
    // The same reply is applied again after each change of language, so that the label is written
    // in the language just set.
    for (const auto& [language, place] : places) {
        Localizable::SetLanguage(language);
        list->UpdateData(reply);
        EXPECT_EQ(TextOf(list->Item("[Place Label]")), place) << language;
    }

    model::ResponseLeaderboard shorter;
    for (const int rank : {1, 3}) shorter.responseLeaderboard.push_back(Row("q" + std::to_string(rank), rank, 9));
    shorter.responseLeaderboardPlayer = Row("me", 0, 0);
    list->UpdateData(shorter);
    EXPECT_FALSE(list->Item("[Your Panel]")->ActiveSelf()) << "an own entry without a place shows no panel";
    rows = list->Rows();
    ASSERT_EQ(rows.size(), 2u) << "but the top list still shows";
    EXPECT_EQ(TextOf(rows[1]->Item("[Player Name]")), "Player q3") << "rows are reused in order";
    // AllRows() also holds rows not in use. The four made for the first reply are still there: 0
    // and 1 are filled again, 2 and 3 are only switched off.
    const auto& all = list->AllRows().All();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(all[1]->GetNode()->ActiveSelf());
    EXPECT_FALSE(all[2]->GetNode()->ActiveSelf()) << "rows past the newer list hide";
    EXPECT_FALSE(all[3]->GetNode()->ActiveSelf());
}

// The text depends on the language set at the time of the call, but the rounding must not: 40
// hours are 2 days and 90,000 milliseconds are 1 minute in all three languages.
TEST_F(EventWidgets, ATournamentsCountdownIsWrittenInTheUnitsOfThePlayersLanguage) {
    RegisterLocalisation(Registry::Current());
    Localizable::RegisterAllLocalizables();
    Step();
    constexpr int64_t kHour = 3'600'000;
    const std::tuple<const char*, int64_t, std::string> cases[] = {
        {"loc_en", 40 * kHour, "2d"},   {"loc_en", 5 * kHour + 1, "5h"},    {"loc_en", 90'000, "1m"},
        {"loc_th", 40 * kHour, "2 วัน"}, {"loc_th", 5 * kHour + 1, "5 ชม."}, {"loc_th", 90'000, "1 นาที"},
        {"loc_cn", 40 * kHour, "2天"},  {"loc_cn", 5 * kHour + 1, "5小时"}, {"loc_cn", 90'000, "1分"},
    };
    for (const auto& [language, left, shown] : cases) {
        Localizable::SetLanguage(language);
        EXPECT_EQ(EventTimerText(left), shown) << language << " " << left;
    }
}

// A callback picks one of two templates for each entry. Over the three replies the grand rows
// needed go 3, 5, 0 and the regular ones 2, 1, 1, which forces new rows, reuse and hiding while
// the visible order must stay that of the reply.
TEST_F(EventWidgets, RowsComeFromTheTemplateOfTheirEntryAndStandInTheListsOrder) {
    const auto list = Build(R"(
LeaderboardCategoryViewController: {}
children:
  - { name: "[Content]", size: [400, 800] }
  - { name: "[Grand Item Template]", tag: Lookup Template, children: [{ name: Grand }, { name: "[Player Name]", text: {} }] }
  - { name: "[Regular Item Template]", tag: Lookup Template, children: [{ name: "[Player Name]", text: {} }] }
)")
                          ->GetComponent<LeaderboardCategoryViewController>();
    Step();
    const RowTemplateOf grandFirstThree = [](const model::LeaderboardPlayer& entry) {
        return entry.leaderboardRank <= 3 ? std::string_view("[Grand Item Template]")
                                          : std::string_view("[Regular Item Template]");
    };
    // Each reply's rows under "[Content]", in order: the name and whether the row is grand.
    const auto shown = [&list] {
        std::vector<std::pair<std::string, bool>> rows;
        // The nodes are read directly and not through Rows(), so a wrong order among siblings is
        // caught too. Hidden rows remain children and have to be skipped. Only the grand template
        // has a child named Grand, so finding it tells which template a row came from.
        for (const auto& child : list->Item("[Content]")->Children()) {
            if (child->ActiveSelf())
                rows.emplace_back(TextOf(child->Find("[Player Name]")), child->Find("Grand") != nullptr);
        }
        return rows;
    };
    const auto reply = [](std::vector<std::pair<std::string, int>> places) {
        model::ResponseLeaderboard board;
        for (const auto& [id, rank] : places) board.responseLeaderboard.push_back(Row(id, rank, 1));
        return board;
    };
    list->UpdateData(reply({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}), grandFirstThree);
    using Rows = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(
        shown(),
        (Rows{{"Player a", true}, {"Player b", true}, {"Player c", true}, {"Player d", false}, {"Player e", false}}));
    // Four share the third place: a grand row more than before, and it stands before the regular one.
    list->UpdateData(reply({{"f", 1}, {"g", 3}, {"h", 3}, {"i", 3}, {"j", 3}, {"k", 6}}), grandFirstThree);
    // Some of these grand rows are newer than the regular row after them, so the order of the
    // nodes cannot simply be the order in which they were made.
    EXPECT_EQ(shown(), (Rows{{"Player f", true},
                             {"Player g", true},
                             {"Player h", true},
                             {"Player i", true},
                             {"Player j", true},
                             {"Player k", false}}));
    // The first reply made 3 grand and 2 regular rows. This one needs 5 grand and 1 regular, so 2
    // grand rows are added and 1 regular row is left over: 5 + 2 = 7.
    EXPECT_EQ(list->AllRows().All().size(), 7u) << "rows of either template are reused, a new one made only as needed";
    list->UpdateData(reply({{"m", 4}}), grandFirstThree);
    EXPECT_EQ(shown(), (Rows{{"Player m", false}})) << "every other row hides";
}

// Each kind of reward has at most one cell, named after it. Of the five rewards, CASH_GEMS and EXP
// find no cell, the first BORDER takes the only border cell, the second is dropped, and CHIPS gets
// its own. [GEMS] must stay off although cash gems were given.
TEST_F(EventWidgets, ARewardRowShowsOneCellPerKindAndSkipsWhatItHasNoCellFor) {
    const auto row = Build(R"(
TournamentRewardItemViewController: {}
children:
  - { name: "[CHIPS]", active: false, ItemDisplayViewController: {}, children: [{ name: "[Amount]", text: {} }] }
  - { name: "[GEMS]", active: false, ItemDisplayViewController: {}, children: [{ name: "[Amount]", text: {} }] }
  - { name: "[BORDER]", active: false, ItemDisplayViewController: {}, children: [{ name: "[Amount]", text: {} }] }
)")
                         ->GetComponent<TournamentRewardItemViewController>();
    Step();
    model::CurrencyList rewards = kPresent;
    rewards.push_back(std::make_shared<model::GameCurrency>(Type::CASH_GEMS, "", 50));
    rewards.push_back(std::make_shared<model::GameCurrency>(Type::BORDER, "", 1));
    rewards.push_back(std::make_shared<model::GameCurrency>(Type::EXP, "", 500));
    rewards.push_back(std::make_shared<model::GameCurrency>(Type::BORDER, "", 1));
    rewards.push_back(std::make_shared<model::GameCurrency>(Type::CHIPS, "", 5000));
    for (const auto& reward : rewards) reward->currencyTypeDetail = reward->currencyType == Type::BORDER ? "gold" : "";
    row->SetRewards(rewards);
    EXPECT_EQ(row->ShownCells(), (std::vector<std::string>{"[BORDER]", "[CHIPS]"}))
        << "cash gems and experience have no cell here, and a second frame is left out";
    Step();
    EXPECT_EQ(TextOf(row->Item("[CHIPS]")->Find("[Amount]")), "5,000");
}

// One view is set up three times, from most to least: sparkle and chips, chips alone, no rewards.
// Each call must switch off what the one before switched on, so the order of the calls matters.
TEST_F(EventWidgets, ATokenRowShowsItsPlacesSparkleAndChipsAndIsDrawnAgainFromACleanState) {
    const Ref<Node> row = Build(R"(
children:
  - { name: "[Total Wins]", text: {} }
  - { name: "[Current Rank Label]", active: false }
  - { name: "[Chips Icon]", active: false, image: {} }
  - { name: "[Chips Amount]", active: false, text: {} }
  - { name: "[Sparkles Reward]", active: false, children: [{ name: "[Graphic]" }] }
  - { name: "[Rewards None]", active: false, text: {} }
)");
    const auto view = row->GetOrAddComponent<BawangLeaderboardViewController>();
    Step();
    model::CurrencyList first = kPresent;
    first.push_back(std::make_shared<model::GameCurrency>(Type::SPARKLE, "bawang_1st", 1));
    first.push_back(std::make_shared<model::GameCurrency>(Type::CHIPS, "", 30000));
    model::CurrencyList chips = kPresent;
    chips.push_back(std::make_shared<model::GameCurrency>(Type::CHIPS, "", 5000));
    const auto shown = [&row](std::string_view name) { return row->FindDescendant(name)->ActiveSelf(); };

    // The rewards are passed by pointer, and null means none. Chips are shortened, 30000 to "30K",
    // while wins keep all their digits.
    view->SetupEntry(*Row("p1", 1, 1234), &first);
    EXPECT_TRUE(shown("[Sparkles Reward]"));
    EXPECT_EQ(TextOf(row->FindDescendant("[Chips Amount]")), "30K");
    EXPECT_EQ(TextOf(row->FindDescendant("[Total Wins]")), "1,234");
    EXPECT_FALSE(shown("[Rewards None]"));

    view->SetupEntry(*Row("p7", 7, 3), &chips);
    EXPECT_FALSE(shown("[Sparkles Reward]")) << "a reused row keeps no sparkle of the place before";
    EXPECT_EQ(TextOf(row->FindDescendant("[Chips Amount]")), "5K");

    view->SetupEntry(*Row("p80", 80, 1), nullptr);
    EXPECT_FALSE(shown("[Chips Amount]"));
    EXPECT_FALSE(shown("[Chips Icon]"));
    EXPECT_TRUE(shown("[Rewards None]")) << "a place without rewards says so";
    EXPECT_FALSE(shown("[Current Rank Label]")) << "nobody is logged in: no row is the player's";
}

// The frame comes from the player's data but the sparkle from the place: the leader's data names
// no sparkle, yet first place gives "bawang_1st". A second Init with a row without data must clear
// both.
TEST_F(EventWidgets, ATokenLeaderWearsThePlacesSparkleAndACardShowsNothingOfThePlayerBefore) {
    const Ref<Node> node = Build(R"(
children:
  - { name: "[Name]", text: {} }
)");
    const auto card = node->GetOrAddComponent<BawangPlayerStatsViewController>();
    Step();
    auto leader = Row("p1", 1, 12);
    leader->playerData = kPresent;
    leader->playerData["playerEquippedBorder"] = "gold";
    leader->playerData["playerEquippedBorderLevel"] = 2;
    card->Init(leader);
    EXPECT_EQ(std::tie(card->playerFramePath, card->playerFrameLevel, card->playerSparklePath),
              std::make_tuple(std::string("gold"), 2, std::string("bawang_1st")));
    EXPECT_EQ(TextOf(node->Find("[Name]")), "Player p1");

    card->Init(Row("p9", 9, 3));
    EXPECT_EQ(card->playerFramePath, "") << "the default frame, not the last player's";
    EXPECT_EQ(card->playerSparklePath, "") << "a sparkle only for the first three places";
}

// With no texts for the image, Build makes no pages. Next must then answer true, the signal to
// close, since there is no last page whose tap could give it.
TEST_F(EventWidgets, InfoPagesWithoutTextsStillCloseAtTheFirstTapAndABuildReplacesThePages) {
    const auto view = Build(R"(
LeaderboardCategoryViewController: {}
children:
  - { name: "[Content]" }
  - { name: "[Dots Content]" }
  - { name: "[Item]", tag: Lookup Template, children: [{ name: Title, text: {} }, { name: Message, text: {} }] }
  - { name: "[Dot]", tag: Lookup Template }
)")
                          ->GetComponent<LeaderboardCategoryViewController>();
    Step();
    EventInfoPages pages;
    pages.Build(*view, "no.such.tournament.image", 4, "Library");
    EXPECT_EQ(pages.PageCount(), 0);
    EXPECT_TRUE(pages.Next(*view)) << "a screen without pages is not left open for good";
    // This Build follows a Next, so it shows that the page position is reset and that nothing
    // piles up under the content node.
    pages.Build(*view, "no.such.tournament.image", 4, "Library");
    EXPECT_EQ(pages.CurrentPage(), 0) << "a build starts again from the first page";
    EXPECT_EQ(view->Item("[Content]")->ChildCount(), 0);
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
