#include <gtest/gtest.h>

#include "flow/register.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/content/catalog.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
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
#include "ui/match/table/register.h"
#include "ui/results/register.h"
#include "ui/results/tutorial/tutorial_dialog_list.h"
#include "ui/results/tutorial/tutorial_utils.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova::UI {
namespace {

using Match::CardNum;
using Match::CardSuit;

class Lessons : public ClientTest {
protected:
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    Lessons() {
        for (const auto add :
             {RegisterRender, RegisterWidgets, RegisterAudio, RegisterAnimation, RegisterAssets, RegisterEffects,
              RegisterScreenFramework, RegisterLocalisation, RegisterSound, RegisterAvatar, RegisterHome,
              Match::UI::RegisterHud, Match::UI::RegisterTable, Match::UI::RegisterResults, RegisterFlow})
            add(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        Display::SetSize(1920, 1080);
    }

    static std::string TextOf(const Ref<Node>& root, std::string_view dialog) {
        const Ref<Node> node = root->FindDescendant(dialog);
        const Ref<Node> label = node ? node->FindDescendant("[JokerDialogText]") : nullptr;
        const Ref<Node> tip = node ? node->FindDescendant("[TipDialogText]") : nullptr;
        const Ref<Text> text = (label ? label : tip) ? (label ? label : tip)->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "";
    }
};

TEST(TutorialCards, CodesNameTheirRanksSuitsAndRawPoints) {
    using namespace TutorialUtils;
    EXPECT_EQ(ToRank("14"), CardNum::ACE);
    EXPECT_EQ(ToRank("1"), CardNum::ACE);
    EXPECT_EQ(ToRank("15"), CardNum::JOKER);
    EXPECT_EQ(ToRank("11"), CardNum::JACK);
    EXPECT_EQ(ToSuit("S"), CardSuit::SPADE);
    EXPECT_EQ(ToSuit("X"), CardSuit::JOKER);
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
    EXPECT_FALSE(cards[0].IsJokerSubtituted);
    EXPECT_EQ(cards[1].Suit, CardSuit::HEART);
    EXPECT_EQ(cards[1].Rank, CardNum::THREE);
}

constexpr std::string_view kDialogs = R"({ name: List, TutorialDialogList: {}, children: [
  { name: Hello, children: [{ name: "[JokerDialogText]", text: { value: template } }, { name: "[JokerMascot]" }, { name: JokerDialogBox }] },
  { name: Bye, children: [{ name: "[JokerDialogText]", text: { value: template } }, { name: "[JokerMascot]" }, { name: JokerDialogBox }] },
  { name: Tip, children: [{ name: "[TipDialogText]", text: { value: template } }] },
  { name: Short, children: [{ name: "[JokerDialogText]", text: { value: template } }] } ] })";

TEST_F(Lessons, TheTableFillsEachDialogInItsLanguageAndAShortRecordKeepsTheTemplate) {
    const Ref<Node> list = Build(kDialogs);
    TutorialDialogTable table;
    table.text =
        "Hello\tHi\\nthere\t你好\t妳好\tสวัสดี\tHalo\n"
        "\n"
        "Tip\tTap\t点\t點\tแตะ\n"
        "Short\tcut\n"
        "Nope\ta\tb\tc\td\n";
    const Ref<TutorialDialogList> dialogs = list->GetComponent<TutorialDialogList>();
    dialogs->Localisation = Ref<TutorialDialogTable>(&table);
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"loc_en", "Hi\nthere", "Tap"}, {"", "Hi\nthere", "Tap"},  {"loc_cn", "你好", "点"},
        {"loc_th", "สวัสดี", "แตะ"},      {"loc_id", "Halo", "Tap"},
    };
    for (const auto& [language, hello, tip] : cases) {
        dialogs->ApplyLocalisation(language);
        EXPECT_EQ(TextOf(list, "Hello"), hello) << language;
        EXPECT_EQ(TextOf(list, "Tip"), tip) << language;
        EXPECT_EQ(TextOf(list, "Short"), "template") << language;
        EXPECT_EQ(TextOf(list, "Bye"), "template") << language;
    }
    EXPECT_EQ(Logged("*** TRANSLATION KEY MISSING: Nope"), 5);
    EXPECT_EQ(Logged("Short has 2 of its 5 fields"), 5);
    EXPECT_EQ(Logged("*** TRANSLATION KEY MISSING: \n"), 0);
}

TEST_F(Lessons, OneDialogShowsAtATimeAndOnlyATipShakes) {
    const Ref<Node> list = Build(kDialogs);
    const Ref<TutorialDialogList> dialogs = list->GetComponent<TutorialDialogList>();
    dialogs->HideAllDialogs();
    dialogs->JokerShow("Hello");
    dialogs->JokerShow("Bye");
    EXPECT_FALSE(list->Find("Hello")->ActiveSelf());
    EXPECT_TRUE(list->Find("Bye")->ActiveSelf());
    EXPECT_FALSE(dialogs->CurrentTip);
    dialogs->TipShow("Tip");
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
    const Ref<Node> mask = Build(R"({ name: Mask Layer, canvas: 200, anchor: fill, children: [
      { name: Hole, MaskTarget: { TargetNodeName: "[In Hole]", HorizontalMultiplier: 1.2, VerticalMultiplier: 1.2 },
        mask: { hole: true }, children: [{ name: Cover, image: { color: [night, 0.6] } }] } ] })");
    Step(2);
    int under = 0, inHole = 0;
    FindChild(screen, "[Under]")->GetComponent<Button>()->onClick.Add(&scope, [&] { ++under; });
    FindChild(screen, "[In Hole]")->GetComponent<Button>()->onClick.Add(&scope, [&] { ++inHole; });
    TapRecord record;
    record.Tap(FindChild(screen, "[In Hole]"));
    EXPECT_EQ(inHole, 1) << "the hole lets the tap through";
    record.Tap(FindChild(mask, "Cover"));
    EXPECT_EQ(under, 0) << "the cover takes the tap";
    const Vec2 hole = FindChild(mask, "Hole")->Size();
    EXPECT_NEAR(hole.x, 360, 8) << "the canvases stand at different depths";
    EXPECT_NEAR(hole.y, 120, 8);
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
