/*
 * Checks the private rooms' screens, from the texts for time left, ranks and countdown to the
 * entry of a room code. The figures come from static functions and need no screen, so they are
 * tested by plain calls; the code entry runs in a flow that receives the typed code and the event.
 */
#include "platform/animation/register.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_input.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/home/screens_test.h"
#include "ui/social/avatar/register.h"
#include "ui/social/rooms/private_room_info_screen.h"
#include "ui/social/rooms/private_room_main_screen.h"
#include "ui/social/rooms/register.h"
#include "ui/social/rooms/room_code_screens.h"
#include "ui/social/rooms/room_result_popup.h"
#include "ui/social/rooms/room_vote_screens.h"

namespace Vantrel::Kestova::UI {
namespace {

class RoomScreens : public ScreensTest {
protected:
    RoomScreens() : ScreensTest({RegisterAnimation, RegisterEffects, RegisterAvatar, RegisterRooms}) {}
};

TEST(RoomFigures, TimeLeftShowsOneUnitAndPlacesShareTheBetterRank) {
    // Only the largest unit that fits is shown and the rest is cut off: 29 hours read as 1 day,
    // and 330 minutes, which are 5.5 hours, as "05h". Hours are padded to two digits, days are
    // not.
    const std::pair<TimeSpan, const char*> left[] = {{TimeSpan::FromHours(29), "1D"},
                                                     {TimeSpan::FromMinutes(330), "05h"},
                                                     {TimeSpan::FromSeconds(45 * 60 + 30), "45m"},
                                                     {TimeSpan::FromSeconds(59), "59s"}};
    for (const auto& [span, shown] : left) EXPECT_EQ(PrivateRoomTableEntryViewController::TimeLeft(span), shown);

    // Equal scores share a rank and the next one skips: two players with 500 are both 1st, so the
    // one with 200 is 3rd, not 2nd.
    EXPECT_EQ(PrivateRoomResultPopupScreenController::Ranks({{0, 500}, {1, 200}, {2, 500}}),
              (std::map<int, int>{{0, 1}, {1, 3}, {2, 1}}));
    // The last frame of the countdown may overshoot.
    EXPECT_EQ(AbandonPrivateRoomScreenController::TimerText(-1.5f), "0:00");
    // Fractions are cut, not rounded, or 59.9 would read as a full minute.
    EXPECT_EQ(AbandonPrivateRoomScreenController::TimerText(59.9f), "0:59");
}

TEST_F(RoomScreens, TimeLeftIsWrittenInTheUnitsOfThePlayersLanguage) {
    // The fixture does not register localisation, so this test does it itself, and loads the texts
    // before it chooses a language.
    RegisterLocalisation(Registry::Current());
    Localizable::RegisterAllLocalizables();
    Step();
    // The rules of the plain figures hold in each language; only the unit and the space before it
    // change, so 330 minutes keep their leading zero in Thai.
    const std::tuple<const char*, TimeSpan, std::string> cases[] = {
        {"loc_en", TimeSpan::FromHours(29), "1D"},
        {"loc_en", TimeSpan::FromMinutes(330), "05h"},
        {"loc_th", TimeSpan::FromHours(29), "1 วัน"},
        {"loc_th", TimeSpan::FromMinutes(330), "05 ชม."},
        {"loc_th", TimeSpan::FromSeconds(59), "59 วิ"},
        {"loc_cn", TimeSpan::FromHours(29), "1天"},
        {"loc_cn", TimeSpan::FromSeconds(45 * 60 + 30), "45分"},
    };
    for (const auto& [language, left, shown] : cases) {
        // The new language must count at once, as no step is taken before the text is read.
        Localizable::SetLanguage(language);
        EXPECT_EQ(PrivateRoomTableEntryViewController::TimeLeft(left), shown) << language;
    }
}

TEST_F(RoomScreens, ACodeIsCheckedWhileTypedAndSentAsItStands) {
    TestFlow flow("OpenJoinPrivateRoomScreen: { onJoin: JOIN, onClose: CLOSED, roomCode: $code }", "code: string");
    const auto screen = Open<JoinPrivateRoomScreenController>(flow);
    const Ref<TextInput> input = screen->Item<TextInput>("[Input Field]");
    // Joins the two icons and the button into one text, so a wrong mixture, such as both icons at
    // once, fails the comparison as well.
    const auto state = [&] {
        return std::string(screen->Item("[Feedback Icon Check]")->ActiveSelf() ? "check" : "") +
               (screen->Item("[Feedback Icon Error]")->ActiveSelf() ? "error" : "") +
               (screen->Item<Button>("[Enter Btn]")->Interactable() ? "+enter" : "");
    };
    EXPECT_EQ(state(), "");
    // Five characters make a code, with blanks and punctuation counting: "ab c" has 4, "ab c!" has
    // 5 and "ab c!x" has 6. An empty field shows neither icon, since nothing has been typed
    // wrongly yet.
    const std::pair<const char*, const char*> typed[] = {
        {"ab c", "error"}, {"ab c!", "check+enter"}, {"ab c!x", "error"}, {"", ""}};
    for (const auto& [text, shown] : typed) {
        input->SetText(text);
        EXPECT_EQ(state(), shown) << text;
    }
    // Five characters only if both outer blanks count; trimmed, it would be three and too short.
    input->SetText(" a1? ");
    screen->Enter();
    EXPECT_EQ(flow.Events(), "JOIN");
    EXPECT_EQ(flow.Text("code"), " a1? ") << "no trimming";
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
