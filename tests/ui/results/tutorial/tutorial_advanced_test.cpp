#include "ui/results/tutorial/tutorial_advanced.h"

#include <gtest/gtest.h>

#include "flow/register.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/content/layout.h"
#include "platform/device/preferences.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
#include "platform/scene/input.h"
#include "platform/scene/world.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/register.h"
#include "platform/widgets/selectable.h"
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
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/register.h"
#include "ui/results/register.h"
#include "ui/results/result_animate_in.h"
#include "ui/results/tutorial/tutorial_main_screen.h"
#include "ui/results/tutorial/tutorial_results.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

/// The lessons' scenes, with a client that has not logged in.
class LessonScenes : public ClientTest {
protected:
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    LessonScenes() {
        for (const auto add :
             {RegisterRender, RegisterWidgets, RegisterAudio, RegisterAnimation, RegisterAssets, RegisterEffects,
              RegisterScreenFramework, RegisterLocalisation, RegisterSound, Kestova::UI::RegisterAvatar,
              Kestova::UI::RegisterHome, RegisterHud, RegisterTable, RegisterResults, RegisterFlow})
            add(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        Display::SetSize(1920, 1080);
    }
};

TEST_F(LessonScenes, TheResultsLessonPlaysTheResultWithoutAMatchATableOrAResultScreen) {
    ASSERT_FALSE(AbBaseMatchController::Current);
    LoadScene("TutorialResultScreen");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::Current().Find("Match Result Screen(Clone)")); }));
    const Ref<Node> screen = World::Current().Find("Match Result Screen(Clone)");
    RunFor(8.6);
    EXPECT_TRUE(screen->GetComponent<ResultScreenAnimateIn>()->Finished());
    EXPECT_EQ(TextOf(FindChild(FindChild(screen, "[Player Column 1]"), "[MatchLabel]")), "+2,185");
    EXPECT_TRUE(Shown(FindChild(screen, "[Btn Exit]")));
    EXPECT_FALSE(Shown(FindChild(screen, "[Btn Replay]")));
}

/// The advanced lesson on its own table.
class AdvancedLesson : public LessonScenes {
protected:
    AdvancedLesson() {
        LoadScene("Tutorial Advanced");
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(TutorialAdvancedController::Current); }));
    }
    ~AdvancedLesson() override {
        Kestova::UI::TutorialResultsController::TutorialPlayerName.clear();
        Kestova::UI::TutorialResultsController::TutorialPlayerHand = {"D12"};
    }

    static Ref<TutorialAdvancedController> Lesson() { return TutorialAdvancedController::Current; }
    static Ref<Card> InHand(std::string_view code) {
        for (const Ref<Card>& card : Lesson()->HandCards()) {
            if (card->SuitRank == code) return card;
        }
        return nullptr;
    }
    /// The move that the lesson asks for has its cards bouncing.
    static bool Asked(std::string_view code) {
        const Ref<Card> card = InHand(code);
        return card && card->TutorialBounce;
    }
    static Ref<CardRow> Row(int id) { return CardRowsController::instance->FindMeldByID(id); }
    static std::vector<std::string> Codes(const Ref<CardRow>& row) {
        std::vector<std::string> codes;
        for (const Ref<Card>& card : row->Cards) codes.push_back(card->SuitRank);
        return codes;
    }
    static void TapAt(Vec2 point) {
        Input::Push({InputEvent::Type::PointerDown, point});
        Step();
        Input::Push({InputEvent::Type::PointerUp, point});
        Step();
    }
    static void TapAnywhere() { TapAt({960, 700}); }
    /// The first card of that code that is not chosen yet. A hand card shows only its left edge below the next one: the
    /// tap goes where the card shows.
    static void TapCard(std::string_view code) {
        Ref<Card> card;
        for (const Ref<Card>& each : Lesson()->HandCards()) {
            if (!card && each->SuitRank == code && !each->SelectedToggle()) card = each;
        }
        ASSERT_TRUE(card) << code;
        const Vec2 middle = Pointer::ScreenPointOf(*card->GetNode());
        for (float dx = 0; dx > -300; dx -= 5) {
            const Vec2 point{middle.x + dx, middle.y};
            if (!Pointer::WhyNotUsable(*card->GetNode(), point).empty()) continue;
            TapAt(point);
            return;
        }
        ADD_FAILURE() << code << " shows nowhere";
    }

    TapRecord record;
};

// A row takes only the whole of what the lesson asks for, and its joker stands where the lesson says, as with Play.
TEST_F(AdvancedLesson, ATapOnARowPlaysOnlyTheWholeMoveAndPlacesItsJokerAsPlayDoes) {
    RunFor(1);
    TapAnywhere();
    ASSERT_TRUE(RunUntil([] { return Asked("S10"); }, 5));
    for (const char* code : {"S6", "S7", "S8"}) TapCard(code);
    // A run of three is a move too, but not the lesson's: the row takes nothing.
    Lesson()->SelectMeld(*Row(0));
    Step();
    EXPECT_TRUE(Row(0)->Cards.empty());
    EXPECT_EQ(Lesson()->HandCards().size(), 14u);

    TapCard("J15");
    TapCard("S10");
    record.Tap(Row(0)->GetNode());
    ASSERT_TRUE(RunUntil([] { return Row(0)->Cards.size() == 5; }, 3));
    EXPECT_EQ(Codes(Row(0)), (std::vector<std::string>{"S6", "S7", "S8", "S9", "S10"}));

    ASSERT_TRUE(RunUntil([] { return Shown(FindChild(Lesson()->GetNode(), "JokerDialog6")); }, 5));
    TapAnywhere();
    // The trainers play, then the second run: its joker is the jack of hearts, not a second nine of spades.
    ASSERT_TRUE(RunUntil([] { return Asked("H13"); }, 20));
    for (const char* code : {"H9", "H10", "J15", "H12", "H13"}) TapCard(code);
    record.Tap(Row(3)->GetNode());
    ASSERT_TRUE(RunUntil([] { return Row(3)->Cards.size() == 5; }, 3));
    EXPECT_EQ(Codes(Row(3)), (std::vector<std::string>{"H9", "H10", "H11", "H12", "H13"}));
    EXPECT_EQ(Codes(Row(0))[3], "S9");
}

TEST_F(AdvancedLesson, TheHintChoosesWhatIsLeftOfTheMoveAndPlayGoesOnlyWithAllOfIt) {
    RunFor(1);
    TapAnywhere();
    ASSERT_TRUE(RunUntil([] { return Asked("S10"); }, 5));
    const Ref<Node> play = Lesson()->OverlayItem("[Btn Play]");
    TapCard("S6");
    EXPECT_FALSE(play->GetComponent<Selectable>()->Interactable());
    EXPECT_FALSE(Shown(Lesson()->PlayBtnIndicator));
    record.Tap(Lesson()->OverlayItem("[Btn Hint]"));
    for (const char* code : {"S6", "S7", "S8", "S10", "J15"}) EXPECT_TRUE(InHand(code)->SelectedToggle()) << code;
    EXPECT_TRUE(play->GetComponent<Selectable>()->Interactable());
    EXPECT_TRUE(Shown(Lesson()->PlayBtnIndicator));
    record.Tap(play);
    ASSERT_TRUE(RunUntil([] { return Row(0)->Cards.size() == 5; }, 3));
}

// Without a logged-in player the results show the lesson's own name, and once they end the lesson's match is gone, so
// that a later login cannot take it for a running one.
TEST_F(AdvancedLesson, TheHandOverKeepsTheDefaultsWithoutAPlayerAndTheResultsClearTheLessonsMatch) {
    RunFor(1);
    TapAnywhere();
    const auto play = [this](std::vector<const char*> codes) {
        ASSERT_TRUE(RunUntil([&] { return Asked(codes.back()); }, 20));
        for (const char* code : codes) TapCard(code);
        record.Tap(Lesson()->OverlayItem("[Btn Play]"));
    };
    play({"S6", "S7", "J15", "S8", "S10"});
    ASSERT_TRUE(RunUntil([] { return Shown(FindChild(Lesson()->GetNode(), "JokerDialog6")); }, 5));
    TapAnywhere();
    play({"H9", "H10", "J15", "H12", "H13"});
    play({"H3", "H3", "S3", "S3"});
    ASSERT_TRUE(RunUntil([] { return !TutorialAdvancedController::Current; }, 20));
    EXPECT_TRUE(Kestova::UI::TutorialResultsController::TutorialPlayerName.empty());
    EXPECT_TRUE(Kestova::UI::TutorialResultsController::TutorialPlayerHand.empty());
    ASSERT_TRUE(AbBaseMatchController::Current);
    EXPECT_FALSE(AbBaseMatchController::Current->IsOnline());

    // The main menu of this test is an empty one.
    const Data menu = Data::Parse("children: [{ name: Menu }]", "inline");
    Catalog::Add({"Main", {}, [menu] { return std::make_unique<Template>(menu); }});
    RunFor(9);
    for (int tap = 0; tap < 6 && World::Current().ActiveScene() != "Main"; ++tap) {
        TapAnywhere();
        RunFor(0.5);
    }
    EXPECT_EQ(World::Current().ActiveScene(), "Main");
    EXPECT_FALSE(AbBaseMatchController::Current);
    EXPECT_EQ(Preferences::GetInt(TutorialMainScreenController::kDueKey), 1);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
