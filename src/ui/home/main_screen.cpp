/*
 * Runs the main menu: it gathers the mode buttons of the layout, adds buttons for event modes
 * whose template is loaded, orders them and turns taps into option callbacks. Initialize fills
 * buttonOrders_ first, because the emphasis and the ordering read it. Spawned nodes are tracked by
 * mode name and by lobby type, so that a newer button can replace an older one. The updates then
 * handle the back key, the notice counters, the place of the base buttons and the reading ahead.
 */
#include "ui/home/main_screen.h"

#include "client/game_client.h"
#include "client/lobby_configs.h"
#include "client/mail_controller.h"
#include "client/player_controller.h"
#include "client/quest_controllers.h"
#include "client/shop_controller.h"
#include "core/model/game_config.h"
#include "core/net/game_socket.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "events/event_mode_controller.h"
#include "events/weekday_champion_controller.h"
#include "platform/content/layout.h"
#include "platform/device/preferences.h"
#include "platform/render/theme.h"
#include "platform/scene/input.h"
#include "services/ads/ad_inventory.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/firebase_service.h"
#include "ui/framework/screens/screen_actions.h"
#include "ui/framework/screens/screen_stack.h"
#include "ui/home/animator_flags.h"
#include "ui/home/event_button.h"
#include "ui/home/lobby_button.h"
#include "ui/home/main_screen_footer.h"
#include "ui/home/main_screen_header.h"
#include "ui/home/notify_counter.h"

namespace Vantrel::Kestova::UI {

namespace {

constexpr std::string_view kPlayerModes = "[Player Modes]";
/// Half a second at sixty frames a second: the menu's own entrance is over.
constexpr int kFramesBeforeReadingAhead = 30;

int MatchesPlayed() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    return player ? player->MatchesPlayed() : 0;
}

}  // namespace

void MainScreenController::Initialize(const Option& option) {
    option_ = option;
    if (!Started()) return;
    event1Counter_ = Item<NotifyCounterViewController>("[Event 1]");
    event2Counter_ = Item<NotifyCounterViewController>("[Event 2]");
    event3Counter_ = Item<NotifyCounterViewController>("[Event 3]");
    event4Counter_ = Item<NotifyCounterViewController>("[Event 4]");
    SetupModeButtons();
    if (MatchesPlayed() <= kNewPlayerMatches) {
        SetAnimatorFlag(Item("[3P Mode]"), "enable_sheen", true);
        SetAnimatorFlag(Item("[4P Mode]"), "enable_sheen", true);
    }
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // OnFixedUpdate goes by this copy, so a level gained while the menu is open has no effect
    // there until the next initialisation.
    playerLevel_ = player ? player->Level() : 0;
    EmphasiseFirstTime();
    OrderButtons();
    // Comes after OrderButtons, since both set sibling indexes and the later call wins.
    if (playerLevel_ <= kNewPlayerLevel) BringBaseButtonsToFront();
}

void MainScreenController::Bind() {
    Initialize(option_);
    BindClick("[3P Mode]", [this] { GameModeSelected(model::Lobby::LobbyType::NORMAL_3P); });
    BindClick("[4P Mode]", [this] { GameModeSelected(model::Lobby::LobbyType::NORMAL_4P); });
    if (Item("[Private Room]")) BindClick("[Private Room]", [this] { option_.onPrivateRoomClicked(); });
    BindClick("[Event 1]", [this] { option_.onDailySpinClicked(); });
    BindClick("[Event 2]", [this] { option_.onDailyQuestClicked(); });
    BindClick("[Event 3]", &MainScreenController::ShopClicked);
    BindClick("[Event 4]", [this] { option_.onLeaderboardClicked(); });
    // Scheduled here and not in Initialize, so that initialising the open menu again adds no
    // second timer.
    ScheduleWeekdayStart();
}

void MainScreenController::SetupModeButtons() {
    // The nodes are detached as well as destroyed, or the loop over the container's children below
    // could collect the outgoing buttons again.
    for (const auto& [lobbyType, node] : GeneratedLobbies) {
        if (!node) continue;
        node->SetParent(nullptr);
        node->Destroy();
    }
    GeneratedLobbies.clear();
    buttonOrders_.clear();
    const Ref<Node> modes = Item(kPlayerModes);
    if (!modes) return;
    for (const Ref<Node>& child : modes->Children()) {
        if (const auto button = child->GetComponent<LobbyButtonViewController>()) buttonOrders_.push_back(button);
    }
    // A template that arrives later makes its button then; one subscription per event mode and initialisation, which
    // ends with the next initialisation and with the screen.
    spawning_.Reset();
    spawnedByMode_.clear();
    if (!GameClient::Current) return;
    // A mode without an asset config gets no button. One with its template loaded gets it now; the
    // others wait for the load, which tests the template again because it may bring none.
    for (const auto& [name, controller] : GameClient::Current->EventModes) {
        if (!controller || !controller->EventAssetConfig()) continue;
        if (controller->EventModeButton()) {
            SpawnEventButton(name, controller);
            continue;
        }
        controller->onAssetLoadedEvent.Add(&spawning_, [this, name, controller](const Ref<Template>& loaded) {
            if (loaded && controller && controller->EventModeButton()) SpawnEventButton(name, controller);
        });
    }
}

// Removes the node that this mode made before, then instantiates the template under the mode
// container. The template is used without a test, so callers must check that EventModeButton gives
// one.
void MainScreenController::SpawnEventButton(const std::string& name,
                                            const Ref<Logic::EventModeController>& controller) {
    const Ref<Node> modes = Item(kPlayerModes);
    if (!modes) return;
    if (const Ref<Node>* earlier = spawnedByMode_.Find(name); earlier && *earlier) {
        (*earlier)->SetParent(nullptr);
        (*earlier)->Destroy();
    }
    const Ref<Node> node = controller->EventModeButton()->Instantiate(modes);
    node->SetPosition({});
    node->SetRotation(Quaternion());
    spawnedByMode_[name] = node;
    const Ref<AssetConfig> config = controller->EventAssetConfig();
    if (config && !config->LobbyType().empty()) {
        // The config is read at the tap, so the lobby type sent is the one valid then, not the one
        // at spawning.
        OnClick(node, this, [this, controller] {
            if (const Ref<AssetConfig> current = controller ? controller->EventAssetConfig() : nullptr) {
                option_.onGameModeSelected(current->LobbyType());
            }
        });
        // One node is kept per lobby type: when two event modes name the same type, the later
        // takes over and the earlier node leaves the menu.
        if (const Ref<Node>* replaced = GeneratedLobbies.Find(config->LobbyType());
            replaced && *replaced && *replaced != node) {
            (*replaced)->SetParent(nullptr);
            (*replaced)->Destroy();
        }
        GeneratedLobbies[config->LobbyType()] = node;
    }
    if (const auto button = node->GetComponent<EventButtonViewController>()) {
        button->SetupDisplay(controller, name);
        buttonOrders_.push_back(button);
    }
    if (MatchesPlayed() <= kNewPlayerMatches &&
        (node->Name().find("3P Mode") != std::string::npos || node->Name().find("4P Mode") != std::string::npos)) {
        SetAnimatorFlag(node, "enable_sheen", true);
    }
}

// Plays each emphasis once and notes it in the preferences. The note is written right after the
// trigger, so of two open tournaments only the first in buttonOrders_ plays it. The tournament
// test reads the lobby type and the boss tests the event type, so one does not rule out the other.
void MainScreenController::EmphasiseFirstTime() {
    for (const auto& entry : buttonOrders_) {
        const auto button = entry ? entry->GetNode()->GetComponent<EventButtonViewController>() : nullptr;
        const auto& controller = button ? button->Controller() : nullptr;
        const Ref<AssetConfig> config = controller ? controller->EventAssetConfig() : nullptr;
        if (!config) continue;
        if (config->LobbyType().find("TOURNAMENT") != std::string::npos &&
            controller->CurrentEventState() == EventState::OPEN && Preferences::GetInt(kTournamentSeen) != 1) {
            FireAnimatorTrigger(button->GetNode(), "Emphasize");
            Preferences::SetInt(kTournamentSeen, 1);
        }
        const std::string type = controller->Event() ? std::string(controller->Event()->eventType) : "";
        const auto& client = GameClient::Current;
        // BOSS is compared whole in the other branch, because a search for it would also match
        // BOSS_CHALLENGE.
        if (!type.empty() && type.find("BOSS_CHALLENGE") != std::string::npos) {
            if (client->BossChallenge && client->BossChallenge->IsOpen() &&
                Preferences::GetInt(kBossChallengeSeen) != 1) {
                FireAnimatorTrigger(button->GetNode(), "Emphasize");
                Preferences::SetInt(kBossChallengeSeen, 1);
            }
        } else if (type == "BOSS" && client->BossBattle && client->BossBattle->IsOpen() &&
                   Preferences::GetInt(kBossSeen) != 1) {
            FireAnimatorTrigger(button->GetNode(), "Emphasize");
            Preferences::SetInt(kBossSeen, 1);
        }
    }
}

// Asks for new weekday data when the event starts. With the start at 18:00:00 and a server time of
// 17:58:30 the timer runs for 90 seconds; a start already reached sets none.
void MainScreenController::ScheduleWeekdayStart() {
    const auto& weekday = GameClient::Current ? GameClient::Current->WeekdayChampion : nullptr;
    if (!weekday) return;
    const TimeSpan untilStart = weekday->EventStartTime - GameSocket::ServerTime();
    if (untilStart <= TimeSpan::Zero()) return;
    // The timer ends with this screen, which is the cancelling that its destruction asks for.
    CallAfter(untilStart.TotalSeconds(), [weekday] {
        if (weekday) weekday->RequestUpdatedWeekdayData();
    });
}

void MainScreenController::OrderButtons() {
    // Buttons of equal order stay as they were collected, and an empty entry counts as order 0.
    std::stable_sort(buttonOrders_.begin(), buttonOrders_.end(),
                     [](const auto& a, const auto& b) { return (a ? a->GetOrder() : 0) < (b ? b->GetOrder() : 0); });
    // In a container of just these buttons, going from last to first leaves the places already set
    // alone. For children B, A, C and the order A, B, C: C stays at 2, B moves to 1, and A is then
    // at 0.
    for (int index = static_cast<int>(buttonOrders_.size()) - 1; index >= 0; --index) {
        if (const auto& button = buttonOrders_[static_cast<size_t>(index)]) button->GetNode()->SetSiblingIndex(index);
    }
}

void MainScreenController::ShopClicked() {
    if (event3Counter_ && event3Counter_->Counter > 0) {
        FirebaseIntegration::FirebaseService::LogEvent("ad_shop_openshop_reddot");
    }
    // With both values at 1 the last test of PlayerCurrencyConfigHasMysteryGift fails, so the next
    // SlowUpdate takes the notice off the shop button.
    Preferences::SetInt(kDailyGiftShown, 1);
    Preferences::SetInt(kShopAdsCooldown, 1);
    option_.onShopClicked();
}

Ref<Node> MainScreenController::GetSpawnedLobby(std::string_view lobbyName) const {
    Ref<Node> found;
    // The search runs to the end: of two nodes with the same name the later is returned, and
    // without a match the result is null.
    for (const auto& button : buttonOrders_) {
        if (button && button->GetNode()->Name() == lobbyName) found = button->GetNode();
    }
    return found;
}

void MainScreenController::BringBaseButtonsToFront() {
    // The four-seat button, then the three-seat one. Moving only what is out of place keeps a settled menu still.
    const Ref<Node> four = GetSpawnedLobby("[4P Mode]"), three = GetSpawnedLobby("[3P Mode]");
    if (four) four->SetSiblingIndex(0);
    // Index 1 is right only behind a four-seat button under the same parent; otherwise the
    // three-seat button goes to the front itself.
    if (three) three->SetSiblingIndex(four && four->Parent() == three->Parent() ? 1 : 0);
}

void MainScreenController::GameModeSelected(model::Lobby::LobbyType lobbyType) {
    option_.onGameModeSelected(std::string(NameOf(lobbyType)));
}

void MainScreenController::OnUpdate() {
    // Decided before the base update, so that nothing done there alters the answer, and acted on
    // after it. Escape counts only while this screen itself is on top.
    const bool back = UseScreenStack && CloseOnEscape && UIToolKit::UIScreenStack::Current &&
                      UIToolKit::UIScreenStack::Top() == this && Input::KeyDown(Key::Escape);
    Screen::OnUpdate();
    if (back) option_.onBackButtonClicked();
    // Once the menu has stood alone for a moment, each of its frames, which leave time to spare, reads one screen's
    // layout, so that the screens that it leads to open without reading theirs; then makes the outlines of a few
    // letters, which their texts would otherwise make as they are first painted.
    const auto top = UIToolKit::UIScreenStack::Top();
    const bool alone = top && (top == this || top == MainScreenHeaderController::ScreenKind().current() ||
                               top == MainScreenFooterController::ScreenKind().current());
    // Another screen on top, or the back key, starts the count again. Frames 1 to 30 read nothing
    // and the 31st is the first that does; outlines wait for a frame in which ReadLayoutAhead
    // returns false.
    framesOnTop_ = alone && !back ? framesOnTop_ + 1 : 0;
    if (framesOnTop_ > kFramesBeforeReadingAhead && !ReadLayoutAhead()) (void)Theme::MakeOutlinesAhead();
}

// Needs an available free_win_boost ad, an unopened gift, and either a cooldown of 0 or a shown
// value other than 1. A missing inventory or shop counts as no.
bool MainScreenController::PlayerCurrencyConfigHasMysteryGift() const {
    const auto inventory = Admob::AdmobManager::GetAdInventory("free_win_boost");
    const int available = inventory ? inventory->AvailableCount() : 0;
    const bool unopened =
        GameClient::Current && GameClient::Current->Shop && GameClient::Current->Shop->PlayerHasMysteryGiftUnopened();
    const int cooldown = Preferences::GetInt(kShopAdsCooldown), shown = Preferences::GetInt(kDailyGiftShown);
    return available >= 1 && unopened && (cooldown == 0 || shown != 1);
}

// A counter whose source is absent keeps its value. Two unclaimed quests and one unclaimed
// achievement give 3; the shop's counter is only 0 or 1, and ShopClicked reads it as a flag.
void MainScreenController::SlowUpdate() {
    if (!GameClient::Current) return;
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (player && player->Quests && player->Achievements && event2Counter_) {
        event2Counter_->Counter =
            player->Quests->unclaimedTotalQuests() + player->Achievements->unclaimedAchievements();
    }
    if (GameClient::Current->Shop && event3Counter_)
        event3Counter_->Counter = PlayerCurrencyConfigHasMysteryGift() ? 1 : 0;
}

void MainScreenController::OnFixedUpdate() {
    // Repeated at each fixed step because event buttons can join the container late, and for a new
    // player the base buttons must stay in front. Before the start, playerLevel_ has not yet been
    // read from the player.
    if (Started() && playerLevel_ <= kNewPlayerLevel) BringBaseButtonsToFront();
}

}  // namespace Vantrel::Kestova::UI
