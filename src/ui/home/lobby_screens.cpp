/*
 * Fills the three screens between a mode button and a table: a list of lobby cards, a boost picker
 * and a queue card. The list and the picker store their option at once but build only after the
 * start, so Bind calls Initialize again. Choices leave through the option's callbacks; none of the
 * three opens the next. The picker keeps its choice in three selected fields, which the toggles
 * write and the start button reads, and it counts event times down frame by frame.
 */
#include "ui/home/lobby_screens.h"

#include <cmath>

#include "client/chip_boost.h"
#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "core/net/game_socket.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/device/preferences.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/toggle.h"
#include "services/analytics/firebase_service.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/transitions.h"
#include "ui/home/animator_flags.h"
#include "ui/home/chip_boost_button.h"
#include "ui/home/info_screens.h"
#include "ui/home/lobby_info.h"

namespace Vantrel::Kestova::UI {
namespace {

using namespace UIToolKit::Transitions;

// Without a player the count is 0, which passes both new-player tests below: at most 2 for the
// sheen, exactly 0 for the guide.
int MatchesPlayed() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    return player ? player->MatchesPlayed() : 0;
}

std::string_view TemplateOf(ChipBoostTier tier) {
    switch (tier) {
        case ChipBoostTier::Free: return "[Free Boost Btn]";
        case ChipBoostTier::Gem: return "[Gem Boost Btn]";
        case ChipBoostTier::Rush: return "[Win Boost Rush Btn]";
        case ChipBoostTier::Token: return "[Max Boost Btn]";
        case ChipBoostTier::TokenRush: return "[Max Win Boost Rush Btn]";
    }
    return {};
}

/// Detaches the children first, so that a toggle group or a list built in the same frame never sees them.
void DestroyChildren(const Ref<Node>& parent) {
    if (!parent) return;
    for (const Ref<Node>& child : parent->Children()) {
        child->SetActive(false);
        child->SetParent(nullptr);
        child->Destroy();
    }
}

}  // namespace

// ---- LobbyScreenController

void LobbyScreenController::Initialize(const Option& option) {
    option_ = option;
    if (!Started()) return;
    std::string listType = option_.lobbyType;
    // A tile-swap request shows the normal list, and for four players the second call below adds
    // the tile-swap cards to it. Only this local copy changes: the title and the saved lobby in
    // Bind still go by the type asked for.
    if (listType == "TILESWAP_4P") listType = "NORMAL_4P";
    if (listType == "TILESWAP_3P") listType = "NORMAL_3P";
    SetupLobbies(listType, true);
    // Passing false keeps the cards just made. The lookup comes first because SetupLobbies logs an
    // error for a type without lobbies, which is an ordinary case here.
    if (listType == "NORMAL_4P" && GameClient::CurrentLobbies("TILESWAP_4P")) SetupLobbies("TILESWAP_4P", false);
    WriteTitle();
}

// With reset, the old cards go before the config is checked, so a failed lookup leaves an empty
// list and not the cards of an earlier type.
void LobbyScreenController::SetupLobbies(const std::string& lobbyType, bool reset) {
    const Ref<Node> container = Item("[Scroll Container]");
    if (reset) {
        DestroyChildren(container);
        lobbies_.clear();
    }
    if (!GameClient::Current || !GameClient::Current->GameConfig || !GameClient::Current->GameConfig->configLobby) {
        return Log::Error("Cannot find ConfigLobbyMap");
    }
    const auto* lobbies = GameClient::CurrentLobbies(lobbyType);
    if (!lobbies) return Log::Error("Cannot find lobby config {} in ConfigLobbyMap", lobbyType);
    const bool newPlayer = MatchesPlayed() <= 2;
    for (const auto& [number, lobby] : *lobbies) {
        const Ref<Node> card = CreateFromTemplate("[Lobby Button]", container);
        if (!card) return;
        const int lobbyNum = lobby->lobbyNum;
        // Each card reports the type of its own list, so a tile-swap card among the four-player
        // ones sends TILESWAP_4P even when the screen was opened for NORMAL_4P.
        OnClick(card, this, [this, lobbyType, lobbyNum] { OnLobbyButtonClicked(lobbyType, lobbyNum); });
        if (newPlayer && lobbyNum == 1) SetAnimatorFlag(card, "enable_sheen", true);
        const Ref<LobbyInfoViewController> info = card->GetComponent<LobbyInfoViewController>();
        if (!info) continue;
        info->SetLobbyType(lobbyType);
        info->SetLobbyId(lobbyNum);
        lobbies_.push_back(info);
    }
}

void LobbyScreenController::WriteTitle() {
    // Written at every initialisation: the open screen may be reopened for another type.
    SetText(Item("[Game Mode Title]"), Localizable::Localize("lobby.lobbytype." + Strings::ToLower(option_.lobbyType)));
}

void LobbyScreenController::Bind() {
    Initialize(option_);
    BindClick("[Close Btn]", [this] { Close(); });
    // A saved number other than 0 acts like a tap on that lobby: the callback runs at once, while
    // the screen is still being bound.
    if (const int saved = Preferences::GetInt("lobby.lobbyId"); saved != 0)
        option_.onSelected(option_.lobbyType, saved);
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // With 75001 chips the content starts 1000 units to the left, which brings later cards into
    // view; with 75000 it stays as laid out. Tournament lists keep their start.
    if (option_.lobbyType.find("TOURNAMENT") == std::string::npos && player && player->Chips() >= kScrollFromChips) {
        scrollRect_ = Item<ScrollView>("[Screen Container]");
        if (scrollRect_) {
            if (const Ref<Node> content = scrollRect_->Content()) content->SetLocalPosition({kScrolledX, 0, 0});
        }
    }
}

// Both directions share the same offsets: half the list's width sideways, the footer's height down
// and the header's height up. A list 1200 wide moves the container by 600. A missing node gives an
// offset of 0. Parts slow down as they arrive and speed up as they leave.
LobbyScreenController::TransitionGroup LobbyScreenController::Slide(bool opening) {
    const auto group = ScreenTransitionGroup::Create(GetNode(), 0.3f);
    const Ref<Node> list = Item("[Scroll Container]");
    const Ref<Node> header = Item("[Header Container]"), footer = Item("[Footer Container]");
    const Vec3 right{list ? list->Size().x / 2 : 0, 0, 0};
    const Vec3 below{0, footer ? -footer->Size().y : 0, 0}, above{0, header ? header->Size().y : 0, 0};
    // The background stands from the first frame to the last, over the screen below: only what it holds fades.
    const Ref<Node> container = Item("[Screen Container]");
    if (opening) {
        group->AddMove<MoveInTransition>(container, right, Ease::OutCubic);
        group->AddMove<MoveInTransition>(footer, below, Ease::OutCubic);
        group->AddMove<MoveInTransition>(header, above, Ease::OutCubic);
        for (const Ref<Node>& part : {container, header, footer}) group->Add<FadeInTransition>(part);
    } else {
        group->AddMove<MoveOutTransition>(container, right, Ease::InCubic);
        group->AddMove<MoveOutTransition>(footer, below, Ease::InCubic);
        group->AddMove<MoveOutTransition>(header, above, Ease::InCubic);
        for (const Ref<Node>& part : {container, header, footer}) group->Add<FadeOutTransition>(part);
    }
    return group;
}

// ---- ChipBoostScreenController

void ChipBoostScreenController::Initialize(const Option& option) {
    option_ = option;
    if (!Started()) return;
    // The guide runs only in lobby 1 of a four-player type, before the first match. It is settled
    // before the buttons are built, because SetupBoostBtns reads it to place the pointer.
    newPlayerGuideOn_ =
        option_.lobbyId == 1 && option_.lobbyType.find("4P") != std::string::npos && MatchesPlayed() == 0;
    SetupBoostBtns();
}

void ChipBoostScreenController::Bind() {
    Initialize(option_);
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Start Btn]", &ChipBoostScreenController::StartBtnClicked);
    BindClick("[Question Mark Btn]", &ChipBoostScreenController::InfoBtnClicked);
}

// The toggle reaches BoostBtnClicked only with reportsChoice. The handler copies the offer, since
// the list it comes from is local to SetupBoostBtns. It ignores switching off: choosing another
// button of the group turns this one off, and that must not overwrite the new choice.
Ref<Node> ChipBoostScreenController::CreateBoostButton(const ChipBoostOffer& offer, bool reportsChoice) {
    const Ref<Node> button = CreateFromTemplate(TemplateOf(offer.tier), "[Chip Boosts]");
    if (!button) return nullptr;
    if (const auto view = button->GetComponent<ChipBoostButtonViewController>()) {
        view->SetMultiplier(offer.choice.chipBoost);
        view->SetGemCost(offer.label);
        view->SetEnableSheen(offer.tier == ChipBoostTier::Free && offer.enabled);
    }
    if (const auto toggle = button->GetComponent<Toggle>(); toggle && reportsChoice) {
        toggle->onValueChanged.Add(this, [this, offer](bool on) {
            if (on) BoostBtnClicked(offer.gemCost, offer.choice.chipBoost, offer.choice.chipBoostIndex);
        });
    }
    return button;
}

// Rebuilds the picker for the stored lobby: card, event times, prices, then the buttons with one
// preselected. Toggles are switched on without notice and the selected fields written beside them,
// because a notified change would run BoostBtnClicked and could move the guide on before the
// player taps.
void ChipBoostScreenController::SetupBoostBtns() {
    if (const auto card = Item<LobbyInfoViewController>("[Lobby Info]")) {
        card->SetLobbyId(option_.lobbyId);
        card->SetLobbyType(option_.lobbyType);
        card->SetIsWeekdayEventAttempt(option_.isWeekdayEventAttempt);
        card->SetIsBawangEventAttempt(option_.isBawangEventAttempt);
    }
    const auto lobby = GameClient::FindCurrentLobby(option_.lobbyType, option_.lobbyId);
    const WinBoostRush found =
        lobby ? FindWinBoostRush(*lobby, GameClient::Current ? GameClient::Current->GameConfig.get() : nullptr,
                                 GameSocket::ServerTime())
              : WinBoostRush{};
    // Set anew for each lobby: a countdown of an earlier lobby must not close this one's picker.
    durationToFrenzyEnd_ = found.millisToEnd;
    durationToFrenzyStart_ = found.millisToStart;
    frameRemainder_ = 0;
    const bool rush = found.on;
    const WireMap<int, int64_t> none;
    // The map is borrowed, not copied; without a lobby the empty local one stands in, so the code
    // below needs no null test.
    const WireMap<int, int64_t>* prices = lobby ? &ChipBoostPrices(*lobby, found) : &none;
    SetActive(Item("[Winboost Rush]"), rush);
    ShowTimer();

    DestroyChildren(Item("[Chip Boosts]"));
    selectedGemCost_ = selectedChipBoost_ = selectedChipBoostIndex_ = 0;
    const std::optional<ChipBoostChoice> saved = RememberedChipBoost::For({option_.lobbyType, option_.lobbyId});
    const bool thisLobby = saved.has_value();
    const int savedIndex = saved ? saved->chipBoostIndex : 0;
    const int savedBoost = saved ? saved->chipBoost : 0;
    selectedChipBoost_ = savedBoost;

    const Ref<ToggleGroup> group = Item<ToggleGroup>("[Chip Boosts]");
    // While the buttons are being built none of them may be on for a moment; the end of the method
    // requires one again.
    if (group) group->allowSwitchOff = true;
    const Ref<Node> noBoost = CreateFromTemplate("[No Boost Btn]", "[Chip Boosts]");
    const Ref<Toggle> noBoostToggle = noBoost ? noBoost->GetComponent<Toggle>() : nullptr;
    if (noBoostToggle) {
        noBoostToggle->onValueChanged.Add(this, [this](bool on) {
            if (on) BoostBtnClicked(0, 0, 0);
        });
        const bool startsOn = !thisLobby || savedBoost == 0;
        noBoostToggle->SetIsOnWithoutNotify(startsOn);
        if (startsOn) selectedChipBoost_ = 0;
    }
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    const int64_t tokens = player ? player->WinBoostTokens() : 0;
    SetText(Item("[Token Amount]"), std::to_string(tokens));

    const std::vector<ChipBoostOffer> offers = ChipBoostOffers(*prices, rush, tokens);
    const bool byToken = !offers.empty() &&
                         (offers.back().tier == ChipBoostTier::Token || offers.back().tier == ChipBoostTier::TokenRush);
    if (!byToken) {
        for (const ChipBoostOffer& offer : offers) {
            const Ref<Node> button = CreateBoostButton(offer, true);
            const Ref<Toggle> toggle = button ? button->GetComponent<Toggle>() : nullptr;
            // The remembered choice is matched by index, but price and boost come from the current
            // offer. If index 2 was saved and only index 1 is offered now, nothing matches, the
            // selected index stays 0 and the last step falls back to no boost.
            if (thisLobby && savedIndex == offer.choice.chipBoostIndex) {
                if (toggle) toggle->SetIsOnWithoutNotify(true);
                selectedGemCost_ = offer.gemCost;
                selectedChipBoost_ = offer.choice.chipBoost;
                selectedChipBoostIndex_ = offer.choice.chipBoostIndex;
                FireAnimatorTrigger(button, "Highlighted");
            } else if (toggle) {
                toggle->SetIsOnWithoutNotify(false);
            }
            if (offer.gemCost <= 0 && newPlayerGuideOn_) PointAt(button, {10, -20, 0}, true);
        }
    } else {
        // The token pays for the largest boost; the others are shown, but cannot be chosen.
        if (group) {
            for (const Ref<Toggle>& toggle : group->Toggles()) toggle->SetIsOn(false);
        }
        const ChipBoostOffer& largest = offers.back();
        // Only the rush's button reports a tap; the other is the choice from the start, and stays it.
        const Ref<Node> maxButton = CreateBoostButton(largest, largest.tier == ChipBoostTier::TokenRush);
        if (const auto toggle = maxButton ? maxButton->GetComponent<Toggle>() : nullptr) {
            toggle->SetIsOnWithoutNotify(true);
        }
        // Written directly, because a plain token button reports nothing; the remembered choice
        // plays no part in this branch.
        selectedGemCost_ = largest.gemCost;
        selectedChipBoost_ = largest.choice.chipBoost;
        selectedChipBoostIndex_ = largest.choice.chipBoostIndex;
        const auto feedback = [maxButton] { FireAnimatorTrigger(maxButton, "enable_feedback"); };
        SetInteractable(noBoost, false);
        AddEventTrigger(noBoost, PointerEventType::PointerClick, this, feedback);
        // Stops before the last offer, whose button is already made. A tap on one of these
        // disabled buttons plays the feedback on the largest boost instead.
        for (size_t i = 0; i + 1 < offers.size(); ++i) {
            const Ref<Node> button = CreateBoostButton(offers[i], false);
            SetInteractable(button, false);
            AddEventTrigger(button, PointerEventType::PointerClick, this, feedback);
        }
        // The largest button was made right after the no-boost one. With index 3 and two smaller
        // offers, this moves it from second place to last, behind both.
        if (maxButton) maxButton->SetSiblingIndex(largest.choice.chipBoostIndex);
    }
    if (group) group->allowSwitchOff = false;
    if (noBoostToggle) {
        // Index 0 here means that no offer was taken. Clearing all three fields also drops the
        // remembered boost put into selectedChipBoost_ earlier, which the start button would
        // otherwise send although no button shows it.
        const bool on = !byToken && (!thisLobby || selectedChipBoostIndex_ == 0);
        noBoostToggle->SetIsOnWithoutNotify(on);
        if (on) selectedGemCost_ = selectedChipBoost_ = selectedChipBoostIndex_ = 0;
    }
}

void ChipBoostScreenController::BoostBtnClicked(int64_t gemCost, int chipBoost, int chipBoostIndex) {
    selectedGemCost_ = gemCost;
    selectedChipBoost_ = chipBoost;
    selectedChipBoostIndex_ = chipBoostIndex;
    if (chipBoost == kGuidedBoost && gemCost <= 0 && newPlayerGuideOn_) {
        FirebaseIntegration::FirebaseService::LogEvent("new_player_guide_chip_boost");
        PointAt(Item("[Start Btn]"), {10, -10, 0}, false);
    }
}

void ChipBoostScreenController::StartBtnClicked() {
    if (newPlayerGuideOn_) FirebaseIntegration::FirebaseService::LogEvent("new_player_guide_start_match");
    // No boost is remembered too, as 0 and 0. The callback comes last, so this method touches
    // nothing of the screen after the owner has reacted.
    RememberedChipBoost::Remember({option_.lobbyType, option_.lobbyId}, {selectedChipBoost_, selectedChipBoostIndex_});
    option_.onSelected(selectedGemCost_, selectedChipBoost_);
}

void ChipBoostScreenController::InfoBtnClicked() {
    InfoPanelScreenController::Open({"infopanel.maxboost.title.label", "infopanel.maxboost.msg.label"});
}

void ChipBoostScreenController::PointAt(const Ref<Node>& node, Vec3 offset, bool forceReopen) {
    PointerScreenController::Open({node, offset}, forceReopen);
}

void ChipBoostScreenController::OnUpdate() {
    Screen::OnUpdate();
    if (durationToFrenzyStart_ <= 0 && durationToFrenzyEnd_ <= 0) return;
    // Whole milliseconds are counted off, and the fraction waits for the next frame.
    const double elapsed = static_cast<double>(Time::Delta()) * 1000 + frameRemainder_;
    // At 16.7 ms a frame, the first counts 16 and keeps 0.7; the next has 17.4, counts 17 and
    // keeps 0.4. Without the remainder the countdown would run slow.
    const auto whole = static_cast<int64_t>(std::floor(elapsed));
    frameRemainder_ = elapsed - static_cast<double>(whole);
    if (durationToFrenzyEnd_ >= 0) {
        durationToFrenzyEnd_ = std::max<int64_t>(0, durationToFrenzyEnd_ - whole);
        ShowTimer();
    }
    if (durationToFrenzyStart_ > 0) {
        durationToFrenzyStart_ -= whole;
        // The picker closes as the frenzy starts, since its buttons carry the prices read in
        // SetupBoostBtns and nothing here reads them again.
        if (durationToFrenzyStart_ <= 0) Close();
    }
}

void ChipBoostScreenController::ShowTimer() {
    if (durationToFrenzyEnd_ <= 0) return;
    const TimeSpan left = TimeSpan::FromMilliseconds(static_cast<double>(durationToFrenzyEnd_));
    // The units follow the time left: 90000000 ms (25 hours) reads 1D 01h 00m, 3725000 ms reads
    // 01:02:05 and 65000 ms reads 01:05. A backslash marks a character that is shown as it stands.
    const char* pattern = left.TotalDays() >= 1    ? R"(d\D\ hh\h\ mm\m)"
                          : left.TotalHours() >= 1 ? R"(hh\:mm\:ss)"
                                                   : R"(mm\:ss)";
    SetText(Item("[Timer]"), left.ToString(pattern));
}

// ---- QueueScreenController

void QueueScreenController::Initialize(const Option& option) {
    // Without a test for the start, the card is written on opening and once more from Bind, with
    // the same values.
    option_ = option;
    if (const auto card = Item<LobbyInfoViewController>("[Lobby Info]")) {
        card->SetLobbyType(option_.lobbyType);
        card->SetLobbyId(option_.lobbyId);
    }
}

}  // namespace Vantrel::Kestova::UI
