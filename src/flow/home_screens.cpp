// The rows of the main menu, the lobby list, the boost picker, the queue, the paged info and the pointing hand.
#include "flow/actions/screen_actions.h"
#include "flow/register.h"
#include "ui/home/background_screen.h"
#include "ui/home/info_screens.h"
#include "ui/home/lobby_screens.h"
#include "ui/home/main_screen.h"
#include "ui/home/main_screen_footer.h"
#include "ui/home/main_screen_header.h"

namespace Vantrel::Kestova {
namespace {

using namespace FlowActions;
using namespace UI;

void MainParameters(OpenParameters& p, MainScreenOption& option) {
    // The chosen lobby type is stored in the variable before the event is sent, so the next state
    // can read it.
    p("onLobbySelected", option.onGameModeSelected, "selectedLobbyType");
    // A callback tied without variable names simply sends its event; arguments it may carry are
    // not stored.
    p("onBackButtonClicked", option.onBackButtonClicked)("onDailyQuestClicked", option.onDailyQuestClicked);
    p("onDailySpinClicked", option.onDailySpinClicked)("onShopClicked", option.onShopClicked);
    p("onLeaderboardClicked", option.onLeaderboardClicked)("onBossBattleClicked", option.onBossBattleClicked);
    p("onWeekdayEventClicked", option.onWeekdayEventClicked)("onBawangEventClicked", option.onBawangClicked);
    p("onPrivateRoomClicked", option.onPrivateRoomClicked)("onYearInReviewClicked", option.onYearInReviewClicked);
    // `onBossChallengeClicked` stays empty: no event comes from it.
}

void HeaderParameters(OpenParameters& p, MainScreenHeaderOption& option) {
    // The quoted names are what the graph data uses, and they differ from the record's fields. A
    // field can be renamed freely here, but a changed string no longer matches existing graphs.
    p("mailboxSelected", option.onMailboxBtnClicked)("newsSelected", option.onNewsBtnClicked);
    p("settingSelected", option.onSettingBtnClicked)("avatarSelected", option.onPlayerProfileBtnClicked);
    p("addChipsSelected", option.onAddChipsBtnClicked)("addGemsSelected", option.onAddGemsBtnClicked);
    p("addStaminaSelected", option.onAddStaminaBtnClicked);
}

void FooterParameters(OpenParameters& p, MainScreenFooterOption& option) {
    p("onShopBtnClicked", option.onShopBtnClicked)("onCollectionBtnClicked", option.onCollectionBtnClicked);
    p("onLeaderboardBtnClicked", option.onLeaderboardBtnClicked)("onSocialBtnClicked", option.onSocialBtnClicked);
    p("onGameHistoryBtnClicked", option.onGameHistoryBtnClicked);
}

void LobbyParameters(OpenParameters& p, LobbyScreenOption& option) {
    // An input, copied into the record on each entering. The type that the player picks goes to
    // the separate variable `selectedLobbyType`, so the input is not overwritten.
    p("lobbyType", option.lobbyType);
    // Names match the callback's arguments by position, the first to the type and the second to
    // the id. Swapping them would swap the stored values; more names than arguments would not
    // compile.
    p("onSelected", option.onSelected, "selectedLobbyType", "selectedLobbyId")("onClose", option.onClose);
}

void ChipBoostParameters(OpenParameters& p, ChipBoostScreenOption& option) {
    p("lobbyType", option.lobbyType)("lobbyId", option.lobbyId);
    // Nothing is assigned to the record beforehand, so these default to what a newly made
    // ChipBoostScreenOption holds.
    p("isWeekdayEventAttempt", option.isWeekdayEventAttempt)("isBawangEventAttempt", option.isBawangEventAttempt);
    // The gem cost keeps its low 32 bits in the graph's int.
    p("onSelected", option.onSelected, "gemCost", "chipBoost")("onCancel", option.onCancel);
}

void QueueParameters(OpenParameters& p, QueueScreenOption& option) {
    // The field's type selects the form of the call: the first two are data copied in on entering,
    // while the Callback becomes an event.
    p("lobbyType", option.lobbyType)("lobbyId", option.lobbyId)("onClose", option.onClose);
}

void PointerParameters(OpenParameters& p, PointerScreenOption& option) {
    // Both are read at the moment of entering. A later change to the variables does not reach a
    // screen that is already open, since it was given a copy of the record.
    p("referenceObject", option.referenceObject)("offset", option.offset);
}

}  // namespace

void RegisterHomeScreens(Registry& registry) {
    // Without a row the screen still gets its six actions; it opens with a default record and the
    // common parameters.
    AddScreen<BackgroundScreenController>(registry, "BackgroundScreen");
    AddScreen<MainScreenController>(registry, "MainScreen", MainParameters);
    AddScreen<MainScreenHeaderController>(registry, "MainScreenHeader", HeaderParameters);
    AddScreen<MainScreenFooterController>(registry, "MainScreenFooter", FooterParameters);
    AddScreen<LobbyScreenController>(registry, "LobbyScreen", LobbyParameters);
    AddScreen<ChipBoostScreenController>(registry, "ChipBoostScreen", ChipBoostParameters);
    AddScreen<QueueScreenController>(registry, "QueueScreen", QueueParameters);
    // The lambda must stay without captures, because AddScreen takes the row as a plain function
    // pointer.
    AddScreen<GenericInfoScreenController>(registry, "GenericInfoScreen",
                                           [](OpenParameters& p, auto& option) { p("onClose", option.onClose); });
    AddScreen<PointerScreenController>(registry, "PointerScreen", PointerParameters);
}

}  // namespace Vantrel::Kestova
