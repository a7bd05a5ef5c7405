/*
 * Tests the beginner lesson and the parts that it is built from: card codes and their points, the
 * dialog list with its translations, and the mask that lets taps through a hole. The smaller parts
 * are built from inline layouts, while the lesson itself is loaded as a scene and played through
 * pointer events. Its script moves on by dialogs, so a test taps until a named dialog shows,
 * chooses the cards that it asks for and presses Play. Loading the scene again replaces the
 * current lesson, which is why the loader can be told which one to ignore.
 */
#include <gtest/gtest.h>

#include "events/register.h"
#include "flow/register.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
#include "platform/scene/input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "support/client/client_test.h"
#include "support/client/tap_record.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/home/register.h"
#include "ui/match/hud/register.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/register.h"
#include "ui/results/register.h"
#include "ui/results/tutorial/tutorial_beginner.h"
#include "ui/results/tutorial/tutorial_dialog_list.h"
#include "ui/results/tutorial/tutorial_utils.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova::UI {
namespace {

using Match::CardNum;
using Match::CardSuit;

class Lessons : public ClientTest {
protected:
    // Graphics are started once for the suite, before the first fixture is built.
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    Lessons() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAudio, RegisterAnimation, RegisterAssets,
                               RegisterEffects, RegisterScreenFramework, RegisterLocalisation, RegisterSound,
                               RegisterAvatar, RegisterHome, Match::UI::RegisterHud, Match::UI::RegisterTable,
                               Match::UI::RegisterResults, RegisterFlow, RegisterEvents})
            add(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        // A fixed size keeps the layout and the points that are tapped the same on any machine.
        Display::SetSize(1920, 1080);
    }

    /// The first lesson, loaded as its scene is.
    static Ref<Match::UI::TutorialBeginnerController> Beginner(const void* before = nullptr) {
        // The assets are requested before the scene loads, and the results are dropped because the
        // test does not use them itself.
        for (const char* asset : {"Profile Pictures", "Border Frames", "Sparkles", "Rank Badge Icons", "Player Ranks",
                                  "Card Sprites Classical", "Resource Icons"})
            (void)Catalog::Get<Asset>(asset);
        // This function returns a value, so it uses EXPECT: the ASSERT macros compile only in
        // functions that return void.
        EXPECT_TRUE(LoadScene("Tutorial Beginner"));
        // After a reload the current lesson may still be the old one, so its address is compared
        // with the earlier one, which is never dereferenced. The lesson counts as ready once it is
        // enabled and has its table and four badges, as the tests index the badges from 0 to 3. If
        // the wait fails, the caller has to check the result.
        EXPECT_TRUE(RunUntil([before] {
            const auto lesson = Match::UI::TutorialBeginnerController::Current;
            return lesson && lesson.Get() != before && lesson->Enabled() && lesson->Table &&
                   lesson->PlayerBadgeList.size() == 4;
        }));
        return Match::UI::TutorialBeginnerController::Current;
    }
    // A dialog counts as showing when its parents are active too, not just the node itself.
    static bool Showing(std::string_view dialog) {
        const Ref<Node> node = World::Current().Find(dialog);
        return node && node->ActiveInHierarchy();
    }
    /// A tap where nothing takes it, as a player taps a dialog away.
    static void TapAnywhere() {
        const Vec2 point = Display::Size() * 0.5f;
        Input::Push({InputEvent::Type::PointerDown, point});
        // The press and the release get a step each, so they are handled in separate frames.
        Step();
        Input::Push({InputEvent::Type::PointerUp, point});
        Step();
    }
    /// Taps the dialogs away until that one shows.
    static bool TapUntil(std::string_view dialog) {
        return RunUntil(
            [dialog] {
                // The check comes before the tap, so the dialog that is waited for is not tapped
                // away itself.
                if (Showing(dialog)) return true;
                TapAnywhere();
                return false;
            },
            60);
    }
    /// Taps the part of a hand card that the next card leaves free.
    static void TapCard(const std::string& code) {
        const Ref<Match::UI::Card> card = HandCard(code);
        ASSERT_TRUE(card) << code;
        // The point lies 55 units left of the card's origin in the card's own space. Going through
        // the card's transform keeps it on the card when the card is turned or scaled in the hand.
        const Vec3 left = card->GetNode()->TransformPoint({-55, 0, 0});
        WidgetTest::TapAt(Camera::Main().WorldToScreen(left).XY());
        // Fails right here if the tap missed, and not later at a dialog that never comes.
        ASSERT_TRUE(card->SelectedToggle()) << code;
    }
    // Chosen cards are skipped, so asking for the same code twice gives two cards: for D9, D9 the
    // first tap chooses one nine and the second finds the other. Null when no unchosen card has
    // the code.
    static Ref<Match::UI::Card> HandCard(const std::string& code) {
        const auto lesson = Match::UI::TutorialBeginnerController::Current;
        for (const auto& card : lesson->HandCards()) {
            if (card->SuitRank == code && !card->SelectedToggle()) return card;
        }
        return nullptr;
    }

    // The joker's label wins over the tip's. A missing dialog, label or text gives an empty
    // string, which matches none of the expected texts.
    static std::string DialogText(const Ref<Node>& root, std::string_view dialog) {
        const Ref<Node> node = root->FindDescendant(dialog);
        const Ref<Node> label = node ? node->FindDescendant("[JokerDialogText]") : nullptr;
        const Ref<Node> tip = node ? node->FindDescendant("[TipDialogText]") : nullptr;
        const Ref<Text> text = (label ? label : tip) ? (label ? label : tip)->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "";
    }
};

TEST(TutorialCards, CodesNameTheirRanksSuitsAndRawPoints) {
    using namespace TutorialUtils;
    // An ace has two codes, 14 and 1, and both give the same rank.
    EXPECT_EQ(ToRank("14"), CardNum::ACE);
    EXPECT_EQ(ToRank("1"), CardNum::ACE);
    EXPECT_EQ(ToRank("15"), CardNum::JOKER);
    EXPECT_EQ(ToRank("11"), CardNum::JACK);
    EXPECT_EQ(ToSuit("S"), CardSuit::SPADE);
    EXPECT_EQ(ToSuit("X"), CardSuit::JOKER);
    // Number cards count their rank, ten to king count 10, an ace 15 and a joker 20. So J15, S1,
    // C10, D9 make 20 + 15 + 10 + 9 = 54, and an empty hand makes 0.
    const std::pair<std::vector<std::string>, int> scores[] = {
        {{}, 0},
        {{"J15"}, 20},
        {{"H10", "H11", "H12", "H13"}, 40},
        {{"J15", "S1", "C10", "D9"}, 54},
        {{"S2", "S4", "H7", "S1", "S7", "S4", "S6"}, 45},
        {{"H5", "H5", "H11", "H6", "S2", "S12", "S5", "J15", "J15", "J15"}, 103},
    };
    for (const auto& [codes, points] : scores)
        EXPECT_EQ(CountRawScore(codes), points) << fmt::format("{}", fmt::join(codes, " "));
    EXPECT_EQ(CountJokers({"J15", "S1", "J15"}), 2);
    const auto cards = CreateCardCollection({"J15", "H3"});
    ASSERT_EQ(cards.Count(), 2);
    EXPECT_EQ(cards[0].Rank, CardNum::JOKER);
    // A joker made from its code does not stand for another card yet.
    EXPECT_FALSE(cards[0].IsJokerSubtituted);
    EXPECT_EQ(cards[1].Suit, CardSuit::HEART);
    EXPECT_EQ(cards[1].Rank, CardNum::THREE);
}

// The labels start out as "template", so a dialog that the table did not fill can be told from one
// that it did. The tip has its own kind of label and no mascot.
constexpr std::string_view kDialogs = R"({ name: List, TutorialDialogList: {}, children: [
  { name: Hello, children: [{ name: "[JokerDialogText]", text: { value: template } }, { name: "[JokerMascot]" }, { name: JokerDialogBox }] },
  { name: Bye, children: [{ name: "[JokerDialogText]", text: { value: template } }, { name: "[JokerMascot]" }, { name: JokerDialogBox }] },
  { name: Tip, children: [{ name: "[TipDialogText]", text: { value: template } }] },
  { name: Short, children: [{ name: "[JokerDialogText]", text: { value: template } }] } ] })";

TEST_F(Lessons, TheTableFillsEachDialogInItsLanguageAndAShortRecordKeepsTheTemplate) {
    const Ref<Node> list = Build(kDialogs);
    TutorialDialogTable table;
    // A record is a key followed by English, two Chinese texts, Thai and Indonesian, split by
    // tabs. The last one may be missing, as in Tip; Short has too few fields, and Nope names no
    // dialog. The doubled backslash puts a backslash and an n into the table, which have to come
    // out as a real line break.
    table.text =
        "Hello\tHi\\nthere\t你好\t妳好\tสวัสดี\tHalo\n"
        "\n"
        "Tip\tTap\t点\t點\tแตะ\n"
        "Short\tcut\n"
        "Nope\ta\tb\tc\td\n";
    const Ref<TutorialDialogList> dialogs = list->GetComponent<TutorialDialogList>();
    // The list refers to a local table, which therefore has to stay alive while the languages are
    // applied.
    dialogs->Localisation = Ref<TutorialDialogTable>(&table);
    // An empty language gives English, and so does Indonesian for the tip, which has no text of
    // its own there.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"loc_en", "Hi\nthere", "Tap"}, {"", "Hi\nthere", "Tap"},  {"loc_cn", "你好", "点"},
        {"loc_th", "สวัสดี", "แตะ"},      {"loc_id", "Halo", "Tap"},
    };
    for (const auto& [language, hello, tip] : cases) {
        dialogs->ApplyLocalisation(language);
        EXPECT_EQ(DialogText(list, "Hello"), hello) << language;
        EXPECT_EQ(DialogText(list, "Tip"), tip) << language;
        // Short does have an English text, yet its record is refused as a whole, in English too.
        EXPECT_EQ(DialogText(list, "Short"), "template") << language;
        EXPECT_EQ(DialogText(list, "Bye"), "template") << language;
    }
    // The table is applied five times, once for each case, so a message that does not depend on
    // the language is logged five times. The Indonesian one comes up in a single case.
    EXPECT_EQ(Logged("*** TRANSLATION KEY MISSING: Nope"), 5);
    EXPECT_EQ(Logged("have no Indonesian text"), 1) << "the tip has none";
    EXPECT_EQ(Logged("Short has 2 of its 5 fields"), 5);
    // The blank line in the table is passed over and not taken for a record with an empty key.
    EXPECT_EQ(Logged("*** TRANSLATION KEY MISSING: \n"), 0);
}

TEST_F(Lessons, OneDialogShowsAtATimeAndOnlyATipShakes) {
    const Ref<Node> list = Build(kDialogs);
    const Ref<TutorialDialogList> dialogs = list->GetComponent<TutorialDialogList>();
    // Starts from a state in which no dialog shows, so what is active later was shown by the calls
    // below.
    dialogs->HideAllDialogs();
    dialogs->JokerShow("Hello");
    dialogs->JokerShow("Bye");
    EXPECT_FALSE(list->Find("Hello")->ActiveSelf());
    EXPECT_TRUE(list->Find("Bye")->ActiveSelf());
    // A joker dialog does not become the current tip, which is what keeps it from shaking.
    EXPECT_FALSE(dialogs->CurrentTip);
    dialogs->TipShow("Tip");
    // Showing a tip hides the joker dialog before it, so the two kinds share the one place.
    EXPECT_FALSE(list->Find("Bye")->ActiveSelf());
    EXPECT_EQ(dialogs->CurrentTip.Get(), list->Find("Tip").Get());
    dialogs->HideAllDialogs();
    EXPECT_FALSE(dialogs->CurrentTip);
    for (const Ref<Node>& child : list->Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

TEST_F(Lessons, TheMaskDimsTheScreenAndPassesTapsOnlyThroughItsHole) {
    const Ref<Node> screen = Build(R"({ name: Screen, canvas: 100, anchor: fill, children: [
      { name: "[Under]", use: button_main, label: common.ok, size: [300, 100] },
      { name: "[In Hole]", use: button_main, label: common.ok, anchor: bottom_right, pos: [-200, 100], size: [300, 100] } ] })");
    // The mask's canvas has the higher number and covers the screen's, so a tap reaches a button
    // below it through the hole or not at all. The hole follows the node that it names, at 1.2
    // times its size.
    const Ref<Node> mask = Build(R"({ name: Mask Layer, canvas: 200, anchor: fill, children: [
      { name: Hole, MaskTarget: { TargetNodeName: "[In Hole]", HorizontalMultiplier: 1.2, VerticalMultiplier: 1.2 },
        mask: { hole: true }, children: [{ name: Cover, image: { color: [night, 0.6] } }] } ] })");
    // The steps let the layout settle and the hole find its target before anything is tapped.
    Step(2);
    int under = 0, inHole = 0;
    FindChild(screen, "[Under]")->GetComponent<Button>()->onClick.Add(&scope, [&] { ++under; });
    FindChild(screen, "[In Hole]")->GetComponent<Button>()->onClick.Add(&scope, [&] { ++inHole; });
    TapRecord record;
    record.Tap(FindChild(screen, "[In Hole]"));
    EXPECT_EQ(inHole, 1) << "the hole lets the tap through";
    record.Tap(FindChild(mask, "Cover"));
    EXPECT_EQ(under, 0) << "the cover takes the tap";
    // The button is 300 by 100, so 1.2 times that gives a hole of 360 by 120. The tolerance of 8
    // takes up the difference in depth.
    const Vec2 hole = FindChild(mask, "Hole")->Size();
    EXPECT_NEAR(hole.x, 360, 8) << "the canvases stand at different depths";
    EXPECT_NEAR(hole.y, 120, 8);
}

TEST_F(Lessons, BeforeTheLoginTheLessonSeatsItsOwnPlayerAndAfterItThePlayer) {
    const void* before = nullptr;
    // The order matters: the first round has to run before the login, and the second logs in and
    // then loads the lesson again.
    for (const bool loggedIn : {false, true}) {
        if (loggedIn) LogIn();
        const auto lesson = Beginner(before);
        before = lesson.Get();
        ASSERT_TRUE(lesson);
        const Ref<Node> me = lesson->PlayerBadgeList[0]->GetNode();
        EXPECT_EQ(Vantrel::TextOf(FindChild(me, "[Player Name]")), loggedIn ? "Ann" : "You");
        EXPECT_EQ(Vantrel::TextOf(FindChild(lesson->PlayerBadgeList[1]->GetNode(), "[Player Name]")), "Trainer A");
        // The trainer at the last seat starts with ten cards.
        EXPECT_EQ(lesson->PlayerBadgeList[3]->CardsLeft(), 10);
    }
}

TEST_F(Lessons, APlayPressThatAlsoTapsTheDialogAwayStillCounts) {
    // Play may be pressed while the finger that chose the third card has not yet let go: that release is then the
    // tap that the dialog waits for, and the press came before the script waits for Play.
    const void* before = nullptr;
    for (const bool heldThird : {false, true}) {
        const auto lesson = Beginner(before);
        ASSERT_TRUE(lesson);
        before = lesson.Get();
        ASSERT_TRUE(TapUntil("Tip1"));
        TapCard("S12");
        TapCard("S13");
        const Ref<Node> play = FindChild(lesson->Overlay, "[Btn Play]");
        if (heldThird) {
            // The same spot that TapCard uses, worked out here because this round sends the press
            // and the release apart.
            const Vec2 third =
                Camera::Main().WorldToScreen(HandCard("S14")->GetNode()->TransformPoint({-55, 0, 0})).XY();
            WidgetTest::SendPointer(InputEvent::Type::PointerDown, third);
            // The dialog comes while the finger is still down, so the card is chosen on the press
            // and not on the release.
            ASSERT_TRUE(RunUntil([] { return Showing("JokerDialog4"); }));
            // Clicked directly, because the pointer is still held down on the card.
            play->GetComponent<Button>()->Click();
            // This release is the tap that sends the dialog away, after Play was already pressed.
            WidgetTest::SendPointer(InputEvent::Type::PointerUp, third);
        } else {
            TapCard("S14");
            ASSERT_TRUE(RunUntil([] { return Showing("JokerDialog4"); }));
            TapRecord().Tap(play);
        }
        EXPECT_TRUE(RunUntil([] { return Showing("JokerDialog5"); }, 10)) << "the lesson went on " << heldThird;
        // Ten cards less the three that were played. Were the early press lost, the hand would
        // still have them.
        EXPECT_EQ(lesson->PlayerBadgeList[0]->CardsLeft(), 7);
        EXPECT_TRUE(LoadScene("Tutorial Beginner"));
    }
}

TEST_F(Lessons, TheSingleCardIsLaidOffOnlyOntoARowThatOffersItself) {
    const auto lesson = Beginner();
    ASSERT_TRUE(lesson);
    TapRecord record;
    ASSERT_TRUE(TapUntil("Tip1"));
    for (const char* code : {"S12", "S13", "S14"}) TapCard(code);
    ASSERT_TRUE(RunUntil([] { return Showing("JokerDialog4"); }));
    record.Tap(FindChild(lesson->Overlay, "[Btn Play]"));
    ASSERT_TRUE(TapUntil("Tip2"));
    // The two nines of diamonds are separate cards: the second tap passes over the one that is
    // already chosen.
    for (const char* code : {"D9", "D9", "S9"}) TapCard(code);
    ASSERT_TRUE(RunUntil([] { return Showing("JokerDialog8b"); }));
    record.Tap(FindChild(lesson->Overlay, "[Btn Play]"));
    ASSERT_TRUE(TapUntil("JokerDialog10"));
    // With the card chosen, Play only brings the rows' pointing hands again.
    TapCard("C6");
    ASSERT_TRUE(RunUntil([] { return Showing("JokerDialog11"); }));
    record.Tap(FindChild(lesson->Overlay, "[Btn Play]"));
    const auto grid = Match::UI::CardRowsController::instance;
    // The row still has its three cards, so pressing Play did not lay the single card off.
    EXPECT_EQ(grid->FindMeldByID(5)->Cards.size(), 3u);
    // Called directly rather than tapped, so the refusal is the lesson's own and not that of a
    // button that takes no press.
    lesson->SelectMeld(*grid->FindMeldByID(0));
    EXPECT_EQ(grid->FindMeldByID(0)->Cards.size(), 3u) << "a row without the pointing hand takes nothing";
    // This row does offer itself, so a tap on it lays the six of clubs off and it grows from three
    // cards to four.
    record.Tap(grid->FindMeldByID(5)->GetNode());
    // The longer limit leaves time for the trainer's move, whose result is checked below.
    EXPECT_TRUE(RunUntil([] { return Showing("JokerDialog12"); }, 20));
    EXPECT_EQ(grid->FindMeldByID(5)->Cards.size(), 4u);
    EXPECT_EQ(grid->FindMeldByID(3)->Cards.size(), 4u) << "Trainer A laid the nine of clubs off onto the set";
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
