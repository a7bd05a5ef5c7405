/*
 * Checks how recently sent emotes are stored, ordered and found. The list is kept as a JSON array
 * of names in one preference, newest first; some tests write that text directly and others read it
 * back after a send. Sorting combines the stored list with the unlocked names, and the place
 * lookup then works on a list passed to it.
 */
#include "client/recent_emotes.h"

#include "platform/device/preferences.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova {
namespace {

using Names = std::vector<std::string>;
using RecentEmoteOrder = EngineTest;

TEST_F(RecentEmoteOrder, OnlyAnArrayOfNamesIsAStoredList) {
    struct Case {
        const char* text;
        Names stored;
    };
    // One bad element or a missing bracket discards the whole list: the "a" beside a 3 is not
    // rescued. Every row overwrites the same preference, so the rows don't affect each other.
    for (const Case& c : std::vector<Case>{{"", {}},
                                           {"x", {}},
                                           {"[]", {}},
                                           {R"(["a", 3])", {}},
                                           {"{not json", {}},
                                           {R"({"a": "b"})", {}},
                                           {R"(["b", 3)", {}},
                                           {R"(["b","a"])", {"b", "a"}}}) {
        Preferences::SetString(RecentEmotes::kPreference, c.text);
        EXPECT_EQ(RecentEmotes::Stored(), c.stored) << c.text;
    }
}

TEST_F(RecentEmoteOrder, TheUnlockedThatWereNeverSentComeFirstTheLastOfThemLeading) {
    struct Case {
        const char* stored;
        Names shown, unlocked, sorted;
    };
    // Unlocked names missing from the list go in front in reverse order, and the list follows
    // unchanged. With "b" stored and c, d unlocked the result is d, c, b: "b" stays although it is
    // not among the unlocked.
    for (const Case& c : std::vector<Case>{
             {R"(["b","a"])", {}, {"a", "b", "c"}, {"c", "b", "a"}},
             {R"(["basic_wave"])", {}, {"basic_wave", "basic_smile"}, {"basic_smile", "basic_wave"}},
             {R"(["b"])", {"x"}, {"c", "d"}, {"d", "c", "b"}},  // the stored list replaces the shown one
             {"x", {"x"}, {"c", "d"}, {"d", "c", "x"}},         // nothing stored keeps the shown one
             {"", {}, {}, {}},
         }) {
        Preferences::SetString(RecentEmotes::kPreference, c.stored);
        EXPECT_EQ(RecentEmotes::Sorted(c.shown, c.unlocked), c.sorted) << c.stored;
    }
}

TEST_F(RecentEmoteOrder, ASentEmoteLeadsOnceAndTheListKeepsEveryOne) {
    Names list{"c", "b", "a"};
    // The call changes the caller's list as well as the preference, moving "a" from the end to the
    // front.
    RecentEmotes::Sent(list, "a");
    EXPECT_EQ(list, (Names{"a", "c", "b"}));
    EXPECT_EQ(Preferences::GetString(RecentEmotes::kPreference), R"(["a","c","b"])");
    RecentEmotes::Sent(list, "a");
    EXPECT_EQ(RecentEmotes::Stored(), (Names{"a", "c", "b"})) << "sent again, still one entry";
    RecentEmotes::Sent(list, "new");
    EXPECT_EQ(list, (Names{"new", "a", "c", "b"}));
    // Four entries are in the list by now, so twenty new names make 24, with the last one sent
    // leading.
    for (int i = 0; i < 20; ++i) RecentEmotes::Sent(list, "e" + std::to_string(i));
    EXPECT_EQ(RecentEmotes::Stored().size(), 24u) << "nothing bounds the list";
    EXPECT_EQ(RecentEmotes::Stored().front(), "e19");
}

TEST_F(RecentEmoteOrder, ATileGoesWhereTheFirstEntryThatHoldsItsNameStands) {
    const Names list{"event_party_hat", "basic_smile", "smile"};
    EXPECT_EQ(RecentEmotes::PlaceOf(list, "basic_smile"), 1);
    // The match is by substring and the first hit wins, so "smile" is found in "basic_smile" at 1,
    // before the exact entry at 2.
    EXPECT_EQ(RecentEmotes::PlaceOf(list, "smile"), 1) << "held within an entry";
    EXPECT_EQ(RecentEmotes::PlaceOf(list, "event_party_hat"), 0);
    EXPECT_EQ(RecentEmotes::PlaceOf(list, "basic_wave"), -1);
    EXPECT_EQ(RecentEmotes::PlaceOf({}, "basic_wave"), -1);
}

}  // namespace
}  // namespace Vantrel::Kestova
