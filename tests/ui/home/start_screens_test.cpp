// The start screens, prompts and overlays with their layouts, opened by their rows as a graph opens them.
#include "ui/home/start_screens.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "flow/register.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/graph/register.h"
#include "platform/render/register.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/home/overlays.h"
#include "ui/home/prompt_screens.h"
#include "ui/home/screens_test.h"

namespace Vantrel::Kestova {
namespace {

using namespace UI;

class StartScreens : public ScreensTest {
protected:
    // SetText stands in for the keyboard, and the 0.35 s after it give the screen time to check
    // the text, so that marks and buttons can be read at once.
    static void Type(const Ref<Node>& input, std::string_view text) {
        input->GetComponent<TextInput>()->SetText(text);
        RunFor(0.35);
    }
};

TEST_F(StartScreens, TheSplashCountsDotsAndFollowsItsActions) {
    // A slider share outside 0 to 1 is clamped: 1.5 is kept as 1 here, and -0.2 as 0 when the
    // slider is set below.
    TestFlow flow("OpenSplashScreen: { message: Connecting, showSlider: true, sliderPercentage: 1.5 }");
    const auto splash = Open<SplashScreenController>(flow);
    EXPECT_EQ(splash->CurrentOption().sliderPercentage, 1);
    const Ref<Node> label = splash->Item("[Text]");
    std::string counts;
    for (int i = 0; i < 5; ++i, RunFor(SplashScreenController::kDotSeconds))
        counts += std::to_string(splash->DotCount());
    // The samples may start at different points of the cycle, so four of them are cut out around
    // the first 3: samples 0, 1, 2, 3, 0 give "01230", the 3 is at index 3, and four characters
    // from index 1 are "1230". The cut needs two samples before that 3.
    EXPECT_EQ(counts.substr(counts.find('3') - 2, 4), "1230");
    RunFor(0.31);
    EXPECT_EQ(TextOf(label), "Connecting" + std::string(splash->DotCount(), '.'));

    // The label follows with a delay: right after the actions it still reads the old message, and
    // 0.31 s later the new one.
    TestFlow message(
        "[SetSplashScreenMessage: Checking, SetSplashScreenSlider: { showSlider: true, sliderPercentage: -0.2 }]");
    EXPECT_TRUE(TextOf(label).starts_with("Connecting"));
    RunFor(0.31);
    EXPECT_TRUE(TextOf(label).starts_with("Checking"));
    EXPECT_EQ(splash->CurrentOption().sliderPercentage, 0);

    // An empty message takes the dots away too, and with everyFrame one step is enough to see it.
    TestFlow cleared("SetSplashScreenMessage: { message: '', everyFrame: true }");
    Step();
    EXPECT_EQ(TextOf(label), "");
}

// The login screen's footer reads on one line a text in every language.
TEST_F(StartScreens, TheLoginFootersTextsStandOnOneLineEach) {
    for (const std::string_view language : Localizables::kLanguages) {
        Localizable::SetLanguage(std::string(language));
        TestFlow flow("OpenLoginScreen");
        const auto login = Open<LoginScreenController>(flow);
        Step(2);
        for (const Ref<Node>& label :
             {login->Item("[Help Label]"), FindChild(login->Item("[FB Messenger Btn]"), "Label"),
              FindChild(login->Item("[Gmail Btn]"), "Label")}) {
            ASSERT_TRUE(label) << language;
            const auto text = label->GetComponent<Text>();
            const float line = text->Shaped()->ContentSize().y;
            // One line is the font size times the line height, with 5 % to spare; a wrapped text
            // would be about twice as high and fail.
            EXPECT_LE(line, text->Style().size * text->Style().lineHeight * 1.05f)
                << language << ": " << text->GetText();
        }
        // The screen is destroyed before the next turn so that the next language's texts are laid
        // out in a new one.
        login->GetNode()->Destroy();
        Step();
    }
}

TEST_F(StartScreens, TheSupportMailNamesTheDeviceWithSpacesEncoded) {
    // The spaces, comma and plus sign in the model are there to be encoded: they become %20, %2C
    // and %2B in the link.
    Device::Facts().model = "Pixel 7, Pro+";
    Device::Facts().version = "1.4.2";
    Settings::Set("support.email", "help@kestova.example");
    EXPECT_EQ(
        LoginScreenController::SupportMailLink(),
        "mailto:help@kestova.example?subject=Support%20Requested%20-%20%28Device%20Model%3A%20Pixel%207%2C%20Pro%2B%2C"
        "%20Version%3A%20v1.4.2%29");
}

TEST_F(StartScreens, AGuestNameIsCheckedWhileTypedAndSentTrimmed) {
    TestFlow flow("OpenRegisterScreen: { onSubmit: SUBMIT, username: $name }", "name: string");
    const auto screen = Open<RegisterScreenController>(flow);
    const Ref<Node> input = screen->Item("[Input Field]");
    // Joining both icons into one string also checks that they exclude each other: with both shown
    // it would be "checkerror".
    const auto marks = [&] {
        return std::string(screen->Item("[Feedback Icon Check]")->ActiveSelf() ? "check" : "") +
               (screen->Item("[Feedback Icon Error]")->ActiveSelf() ? "error" : "");
    };
    EXPECT_EQ(marks(), "");
    Type(input, "Mo");
    EXPECT_EQ(marks(), "error");
    EXPECT_EQ(TextOf(screen->Item("[Error Prompt Label]")),
              Localizable::Localize("register.error.insufficientCharacters"));
    screen->SubmitBtnClicked();
    EXPECT_EQ(flow.Events(), "");

    // Leading spaces are allowed with a note and stripped on submit, so $name gets "Robin7".
    Type(input, "  Robin7");
    EXPECT_EQ(marks(), "check");
    EXPECT_EQ(TextOf(screen->Item("[Error Prompt Label]")), Localizable::Localize("register.note.leadTrailSpaces"));
    screen->SubmitBtnClicked();
    EXPECT_EQ(flow.Events(), "SUBMIT");
    EXPECT_EQ(flow.Text("name"), "Robin7");

    // The field itself cuts the 26 letters to the first 16, so no wait for the check is needed.
    input->GetComponent<TextInput>()->SetText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(input->GetComponent<TextInput>()->GetText(), "abcdefghijklmnop");
}

TEST_F(StartScreens, TheLanguageIsThePickedToggleAndEnglishUntouched) {
    // Each call opens the screen in a new flow and turns the toggles on in order, so the last one
    // decides the code. toggles.size() > 1 stands for [TH Toggle] being picked, which holds for
    // the two calls below; a call with other toggles needs another condition there.
    const auto pick = [](const std::vector<std::string>& toggles) {
        TestFlow flow("OpenLanguageSelectionScreen: { languageSelected: $code, onSelected: PICKED }", "code: string");
        const auto screen = Open<LanguageSelectionScreenController>(flow);
        for (const std::string& toggle : toggles) screen->Item(toggle)->GetComponent<Toggle>()->SetIsOn(true);
        const bool onlyItsItems = screen->Item("[Header th]")->ActiveSelf() == (toggles.size() > 1) &&
                                  !screen->Item("[Header tw]")->ActiveSelf() &&
                                  !screen->Item("[Confirm cn]")->ActiveSelf();
        screen->OnConfirmClick();
        RunFor(1);
        return flow.Text("code") + (onlyItsItems ? "" : " with other items shown");
    };
    EXPECT_EQ(pick({}), "loc_en");
    EXPECT_EQ(pick({"[CHT Toggle]", "[TH Toggle]"}), "loc_th");
}

TEST_F(StartScreens, ARatingAtTheThresholdIsHighAndFeedbackReportsBeforeItCloses) {
    // $least starts at 3 and the comparison includes it: 2 stars raise LOW, 3 raise HIGH.
    TestFlow flow(
        "OpenPromptRatingScreen: { starRating: $stars, starCountThreshold: $least, onHighRating: HIGH, "
        "onLowRating: LOW, onClose: CLOSED }",
        "stars: int, least: { int: 3 }");
    const auto rating = Open<PromptRatingScreenController>(flow);
    const Ref<Node> rate = rating->Item("[Rate Btn]");
    EXPECT_FALSE(rate->GetComponent<Button>()->Interactable());
    // A lower star after a higher one takes the rating back: 4 and then 2 leave star 2 lit and
    // star 3 dim.
    rating->onStarClicked(4);
    rating->onStarClicked(2);
    EXPECT_EQ(GetColor(rating->Item("[Star 2]")).r, 1);
    EXPECT_LT(GetColor(rating->Item("[Star 3]")).r, 0.5f);
    for (const int stars : {2, 3}) {
        rating->onStarClicked(stars);
        rate->GetComponent<Button>()->onClick.Raise();
    }
    EXPECT_EQ(flow.Events(), "LOW HIGH");

    TestFlow feedback("OpenPromptFeedbackScreen: { FsmFeedback: $text, onSubmit: SUBMIT, onClose: CLOSED }",
                      "text: string");
    const auto prompt = Open<PromptFeedbackScreenController>(feedback);
    const Ref<Node> input = prompt->Item("[User Input]");
    // Blanks alone do not count as feedback. A text with a letter does, and it is handed over with
    // its spaces, unlike the guest name.
    Type(input, "  ");
    EXPECT_FALSE(prompt->Item("[Submit Btn]")->GetComponent<Button>()->Interactable());
    Type(input, " a ");
    EXPECT_TRUE(prompt->Item("[Submit Btn]")->GetComponent<Button>()->Interactable());
    prompt->SubmitBtnClicked();
    EXPECT_EQ(feedback.Events(), "SUBMIT CLOSED");
    EXPECT_EQ(feedback.Text("text"), " a ");
}

TEST_F(StartScreens, TheNetworkLogKeepsTheLastTenEventsWithTheirKinds) {
    TestFlow flow("OpenNetworkLogScreen");
    const auto log = Open<NetworkLogScreenController>(flow);
    EXPECT_EQ(TextOf(log->Item("[Status]")), "Status: Connected");

    // The null status leaves responseStatus unset: such a reply is logged by its type name alone
    // and as a plain server log, while the ERR_ status puts its row among the errors.
    const std::pair<const char*, const char*> replies[] = {
        {nullptr, "[Server Log]"}, {"SUCCESS", "[Server Log]"}, {"ERR_PLAYER_NOT_FOUND", "[Server Error Log]"}};
    for (const auto& [status, row] : replies) {
        const auto reply = std::make_shared<model::ResponseSetName>();
        if (status) reply->responseStatus = status;
        server.Push(reply);
        ScriptedServer::Settle();
        const std::string text = TextOf(log->Rows().back());
        EXPECT_TRUE(text.ends_with(status ? std::string("ResponseSetName ") + status : "ResponseSetName")) << text;
        EXPECT_EQ(log->Rows().back()->Name().find(row), 0u) << text;
    }
    // With the three replies above, 15 events have come in, of which 10 rows are left.
    for (int i = 0; i < 12; ++i) server.Push(std::make_shared<model::ResponseSetName>());
    ScriptedServer::Settle();
    EXPECT_EQ(log->Rows().size(), 10u);
}

TEST_F(StartScreens, WithoutAConnectionThePingReadsNothingAndTheMarkKeepsItsVisibility) {
    TestFlow flow("OpenPingOverlayScreen");
    const auto ping = Open<PingOverlayController>(flow);
    const Ref<Node> icon = ping->Item("[Status Icon]");
    // One string holds text, visibility and colour. The colour tests run in order, so a red part
    // of 0 reads as green before the other parts are looked at.
    const auto shown = [&] {
        return TextOf(ping->Item("[Ping Label]")) + (icon->ActiveSelf() ? " shown " : " hidden ") +
               (GetColor(icon).r == 0      ? "green"
                : GetColor(icon).g == 0    ? "red"
                : GetColor(icon).b == 0.5f ? "grey"
                                           : "?");
    };
    EXPECT_EQ(shown(), "0ms hidden green");
    GameSocket::Current->Disconnect();
    // A full period is let pass before the lost connection is looked for; the icon was hidden and
    // stays so.
    RunFor(PingOverlayController::kPeriodSeconds);
    EXPECT_EQ(shown(), "-ms hidden grey");
}

TEST_F(StartScreens, TheTilesChoiceIsAppliedOnlyFromASuccessfulReplyWithAPlayer) {
    LogIn();
    // The reply is set before the flow is made, since making it sends the request, and Settle lets
    // the reply come in before events and player are read.
    const auto store = [&](ResponsePtr reply) {
        server.Answer<model::RequestSetCardDisplay>(std::move(reply));
        TestFlow flow("RequestSetCardOrTiles: { selected: TILES, OnSuccess: OK, OnFailed: FAILED }");
        ScriptedServer::Settle();
        return flow.Events() + (client->Player->PlayerIsTiles() ? " tiles" : "");
    };
    // The test's player record has the choice from the start, but the client shows it after the
    // third reply alone: a refusal and a success without a player both end in FAILED and no tiles.
    player->playerCardDisplay = "TILES";
    EXPECT_EQ(store(Refused<model::ResponseSetCardDisplay>("ERR_PROCESSING_ERROR")), "FAILED");
    EXPECT_EQ(store(Succeeded<model::ResponseSetCardDisplay>()), "FAILED");
    EXPECT_EQ(store(WithPlayer<model::ResponseSetCardDisplay>()), "OK tiles");
}

}  // namespace
}  // namespace Vantrel::Kestova
