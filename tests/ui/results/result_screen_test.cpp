/*
 * Checks what a player can do on the opened result: send an emote, see another player's, hide the
 * screen, and leave by Replay or Exit. The emote row is built from the unlocked emotes and a
 * stored list of recent ones; sending an emote rewrites that list, so the next result opens in a
 * new order. The last test opens the screen with callbacks of its own and reads each tap back as a
 * text of what it caused.
 */
#include "ui/results/result_screen.h"
#include "client/recent_emotes.h"
#include "support/client/tap_record.h"
#include "ui/match/hud/emoticons.h"
#include "ui/results/result_test.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST_F(Results, TheEmotePanelPutsTheNewFirstAndASentEmoteFirstNextTime) {
    Preferences::SetString(RecentEmotes::kPreference, R"(["b","a"])");
    const Ref<ResultScreenController> screen = Open(Result());
    // c is unlocked but not in the stored list, so it counts as new and goes before the stored b
    // and a. Sending a below then moves it to the front: c, b, a becomes a, c, b.
    EXPECT_EQ(screen->sortedUsedEmotes, (std::vector<std::string>{"c", "b", "a"}));
    const Ref<Node> content = FindChild(screen->GetNode(), "[Content]");
    RunFor(0.2);
    ASSERT_EQ(content->ChildCount(), 3u);  // the locked one has no tile
    EXPECT_EQ(content->Child(0)->Name(), "[Emoticon c]");
    WidgetTest::Tap(FindChild(content, "[Emoticon a]"));
    EXPECT_EQ(sent, std::vector<std::string>{"a"});
    EXPECT_EQ(Preferences::GetString(RecentEmotes::kPreference), R"(["a","c","b"])");
    EXPECT_FALSE(Shown(FindChild(screen->GetNode(), "[Rollout]")));

    screen->CloseImmediately();
    Step(3);
    Open(Result());
    Step();
    EXPECT_EQ(FindChild(ResultScreenController::Current->GetNode(), "[Content]")->Child(0)->Name(), "[Emoticon a]");
}

// With nothing stored the order is c, b, a, and sending b from the match's panel makes it b, c, a.
// Were b alone stored, c and a would count as new and stand before it.
TEST_F(Results, AnEmoteSentFromTheMatchsPanelLeadsTheResultsRow) {
    using Kestova::UI::EmoticonMatchViewController;
    using Kestova::UI::EmoticonsScreenController;
    EmoticonsScreenController::Open();
    ASSERT_TRUE(
        RunUntil([] { return EmoticonsScreenController::Current && EmoticonsScreenController::Current->Started(); }));
    Step(2);
    for (const Ref<Node>& node : EmoticonsScreenController::Current->Item("[Emoji Container]")->Children()) {
        if (const auto tile = node->GetComponent<EmoticonMatchViewController>(); tile && tile->EmoteName() == "b")
            WidgetTest::Tap(tile->Item("[Send Btn]"));
    }
    EmoticonsScreenController::Current->CloseImmediately();
    Step(3);
    const Ref<ResultScreenController> screen = Open(Result());
    EXPECT_EQ(screen->sortedUsedEmotes, (std::vector<std::string>{"b", "c", "a"}));
    RunFor(0.2);
    EXPECT_EQ(FindChild(screen->GetNode(), "[Content]")->Child(0)->Name(), "[Emoticon b]");
}

TEST_F(Results, UnreadableStoredEmotesCountAsNone) {
    Preferences::SetString(RecentEmotes::kPreference, R"(["b", 3)");
    const Ref<ResultScreenController> screen = Open(Result());
    // The stored list breaks off after b, and b gets no place from it: had it been read, c and a
    // would be new and b would come last.
    EXPECT_EQ(screen->sortedUsedEmotes, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(Results, OthersEmotesPlayOnTheirColumns) {
    const Ref<ResultScreenController> screen = Open(Result());
    RunFor(1);
    ASSERT_TRUE(IMatchResultScreen::Plugged);
    // Seats count from 0 and columns from 1, so seat 2 plays in column 3 of a table of four. The
    // emote is not among the player's own unlocked ones.
    IMatchResultScreen::Plugged->PlayResultEmote(2, "basic_wave");
    EXPECT_TRUE(Shown(InColumn(3, "[Emoticon]")));
    EXPECT_FALSE(Shown(InColumn(2, "[Emoticon]")));
}

TEST_F(Results, EscapeHidesAndShowsTheResult) {
    const Ref<ResultScreenController> screen = Open(Result());
    RunFor(0.2);
    WidgetTest::Press(Key::Escape);
    EXPECT_FALSE(screen->resultVisible);
    EXPECT_FALSE(Shown(FindChild(screen->GetNode(), "[Screen Container]")));
    // The Show button takes its tap while the container is hidden.
    WidgetTest::Tap(FindChild(screen->GetNode(), "[Show Btn]"));
    EXPECT_TRUE(screen->resultVisible);
}

TEST_F(Results, EachButtonReportsItsOwnCallbackAndTheFirstWayOutHolds) {
    TapRecord record(&server);
    record.Watch(std::string(RecentEmotes::kPreference));
    ResultScreenOption option;
    option.info = Result();
    option.onExitBtnClicked = record.Note("onExitBtnClicked");
    option.onTryAgainBtnClicked = record.Note("onTryAgainBtnClicked");
    option.onShareBtnClicked = record.Note("onShareBtnClicked");
    option.onSaveScreenshotBtnClicked = record.Note("onSaveScreenshotBtnClicked");
    option.onEmoteSend = record.Note<std::string>("onEmoteSend");
    ResultScreenController::Open(option);
    const Ref<ResultScreenController> screen = AwaitScreen<ResultScreenController>();
    ASSERT_TRUE(RunUntil(ButtonsShown, 30));
    // Returns the callbacks and the change of the watched preference that the tap caused, as one
    // string; an empty string means that it caused neither.
    const auto tap = [&](const char* child) { return record.Tap(FindChild(screen->GetNode(), child)); };
    // Share stands in for Save only for a player signed in through the social network.
    EXPECT_EQ(tap("[Btn Save Screenshot]"), "onSaveScreenshotBtnClicked");
    EXPECT_EQ(tap("[Emoticon a]"), R"(onEmoteSend(a) game.sorted.used.emotes=["a","c","b"])");
    // Read just before Replay, so that the three taps that follow may raise it by one in all.
    const int counted = GameClient::Current->currentSessionMatchCount;
    EXPECT_EQ(tap("[Btn Replay]"), "onTryAgainBtnClicked");
    // The queue that Replay opens comes a moment later, while the result still stands under the finger: neither a
    // second Replay nor an Exit may take the player off it.
    EXPECT_EQ(tap("[Btn Exit]"), "");
    EXPECT_EQ(tap("[Btn Replay]"), "");
    EXPECT_EQ(GameClient::Current->currentSessionMatchCount, counted + 1) << "the match is counted once";

    // The next result is a new choice.
    ResultScreenController::Open(option);
    ASSERT_TRUE(RunUntil(ButtonsShown, 30));
    EXPECT_EQ(tap("[Btn Exit]"), "onExitBtnClicked");
    EXPECT_TRUE(RunUntil([] { return !ResultScreenController::Current; })) << "Exit closes the result";
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
