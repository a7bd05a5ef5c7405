/*
 * Opens the emoticons panel and works it through its tiles, filters and timer. An emote that is
 * sent reaches the option's callback and moves to the front of the stored list of used emotes; a
 * locked one sends nothing and offers a tip instead. The tests rely on two unlocked emotes,
 * basic_smile and basic_wave, and on event_party_hat being listed but locked.
 */
#include "platform/device/preferences.h"
#include "platform/widgets/button.h"
#include "ui/match/hud/hud_test.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST_F(Hud, TheEmoticonsPanelListsRecentFirstAndSendsOnlyWhatIsOwned) {
    Preferences::SetString("game.sorted.used.emotes", R"(["basic_wave"])");
    std::vector<std::string> sent;
    Kestova::UI::EmoticonsScreenOption option;
    option.onSendEmote = [&](const std::string& emote) { sent.push_back(emote); };
    EmoticonsScreenController::Open(option);
    Step(3);
    const auto panel = EmoticonsScreenController::Current;
    ASSERT_TRUE(panel);
    // The owned basic_smile is missing from the stored list and is put in front of it.
    EXPECT_EQ(panel->sortedUsedEmotes, (std::vector<std::string>{"basic_smile", "basic_wave"}));

    const Ref<Node> container = panel->Item("[Emoji Container]");
    // Looks the tile up afresh on each call, because a filter changes what the container lists;
    // null means the emote has no tile there.
    const auto tile = [&](const std::string& emote) -> Ref<Kestova::UI::EmoticonMatchViewController> {
        for (const Ref<Node>& node : container->Children()) {
            const auto view = node->GetComponent<Kestova::UI::EmoticonMatchViewController>();
            if (view && view->EmoteName() == emote) return view;
        }
        return nullptr;
    };
    ASSERT_TRUE(tile("event_party_hat"));
    EXPECT_TRUE(tile("event_party_hat")->EmoteLocked());
    tile("event_party_hat")->Item("[Send Btn]")->GetComponent<Button>()->onClick.Raise();
    EXPECT_TRUE(sent.empty());
    // The key takes the part after the last underscore: event_party_hat gives hat.
    EXPECT_EQ(Kestova::UI::EmoteUnlockTipKey("event_party_hat"), "hat.unlock.tip");
    EXPECT_EQ(Kestova::UI::EmoteUnlockTipKey("basic_smile"), "smile.unlock.tip");

    for (int i = 0; i < 2; ++i) tile("basic_wave")->Item("[Send Btn]")->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(sent, (std::vector<std::string>{"basic_wave", "basic_wave"}));
    // Two sends are both reported but leave one entry, now in front.
    EXPECT_EQ(Preferences::GetString("game.sorted.used.emotes"), R"(["basic_wave","basic_smile"])");

    panel->FilterButton("basic");
    Step();
    EXPECT_FALSE(tile("event_party_hat"));
    EXPECT_TRUE(tile("basic_smile"));
}

// A filter that shows one row leaves no empty panel under it, and a locked tile's tip is told in full under the list.
TEST_F(Hud, TheEmoticonsPanelIsAsHighAsItsRowsAndTellsAnUnlockTipInFull) {
    EmoticonsScreenController::Open({});
    Step(3);
    const auto panel = EmoticonsScreenController::Current;
    ASSERT_TRUE(panel);
    const Ref<Node> list = panel->Item("[List]");
    panel->FilterButton("event");
    Step(2);
    ASSERT_EQ(panel->Item("[Emoji Container]")->ChildCount(), 1u);
    const float tile = panel->Item("[Emoji Container]")->Child(0)->Size().y;
    // One row plus its margins stays under 1.5 tile heights; two rows would not.
    EXPECT_LT(list->Size().y, 1.5f * tile) << "one row of tiles in a list with room for more";
    EXPECT_FALSE(Shown(panel->Item("[Unlock Tip]")));

    const Ref<Node> locked = panel->Item("[Emoji Container]")->Child(0);
    locked->GetComponent<Kestova::UI::EmoticonMatchViewController>()
        ->Item("[Lock]")
        ->GetComponent<Button>()
        ->onClick.Raise();
    Step(2);
    EXPECT_TRUE(Shown(panel->Item("[Unlock Tip]")));
    EXPECT_EQ(TextOf(panel->Item("[Unlock Tip Label]")), Kestova::UI::UnlockTip("event_party_hat"));
    panel->DisplayAllEmotesChoices();
    Step();
    EXPECT_FALSE(Shown(panel->Item("[Unlock Tip]"))) << "the tip of a tile that is no longer shown";
}

TEST_F(Hud, TheCooldownCountsDownToZeroAndHides) {
    EmoticonsScreenController::Open();
    Step(3);
    const auto panel = EmoticonsScreenController::Current;
    // The timer is set directly, without sending an emote. After one step a little under 4.6 s is
    // left and reads as 5.
    panel->currentTime = 4.6f;
    panel->isTimerOn = true;
    Step();
    EXPECT_EQ(TextOf(panel->Item("[Timer]")), "00:05");
    std::vector<std::string> seen;
    // The 400 frames bound the loop in case the timer does not stop.
    for (int frame = 0; frame < 400 && panel->isTimerOn; ++frame) {
        Step();
        seen.push_back(TextOf(panel->Item("[Timer]")));
    }
    EXPECT_FALSE(panel->Item("[Cooldown Timer]")->ActiveSelf());
    // The last frame can step past zero, which must not show as a negative time.
    for (const std::string& text : seen) EXPECT_EQ(text.find('-'), std::string::npos) << text;
    EXPECT_EQ(seen.back(), "00:00");
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
