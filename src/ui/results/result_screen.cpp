/*
 * Drives the screen shown over the table after a match. OnStart plugs it in as the match's result
 * screen, initialises it, and hands the result to the animation sequence on the same node;
 * OnResultScreenEndAnimation then decides on replay and refund. Taps are mostly passed on through
 * the callbacks of the option, with Exit and Replay both going through Leave. The emote panel is
 * rebuilt from sortedUsedEmotes, which is loaded on initialising and updated on every emote sent.
 */
#include "ui/results/result_screen.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/recent_emotes.h"
#include "client/result_rules.h"
#include "core/model/config_play.h"
#include "core/model/config_rewards.h"
#include "core/model/game_config.h"
#include "core/model/table.h"
#include "events/boss_assets.h"
#include "events/boss_battle_controller.h"
#include "events/private_room_controller.h"
#include "match/base_match_controller.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/preferences.h"
#include "platform/graph/flow_graph.h"
#include "platform/scene/input.h"
#include "platform/scene/routine.h"
#include "platform/widgets/image.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/match/hud/emoticons.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/results/result_animate_in.h"
#include "ui/results/result_player_panel.h"
#include "ui/results/result_popups.h"

namespace Vantrel::Kestova::Match::UI {

namespace {

using Kestova::UI::EmoticonResultViewController;

constexpr std::string_view kPrivateRoom = "PRIVATE_ROOM";
// Searched for inside the lobby type, so a longer type that contains it counts too.
constexpr std::string_view kBossChallenge = "BOSS_CHALLENGE";

Ref<MatchOverlayScreenController> Hud() { return MatchOverlayScreenController::Current; }

}  // namespace

// Puts the visibility and the leave guard back to their starting state, so a screen that is
// initialised again can be left again.
void ResultScreenController::Initialize(const ResultScreenOption& option) {
    Screen::Initialize(option);
    SetActive(Item("[Show Btn]"), false);
    resultVisible = true;
    left_ = false;
    if (const Ref<MatchOverlayScreenController> hud = Hud()) hud->ToggleEmoteButton();
    // Unreadable text counts as nothing stored, and keeps the list as it is.
    if (std::vector<std::string> used = RecentEmotes::Stored(); !used.empty()) {
        sortedUsedEmotes = std::move(used);
        Log::Info("INITALISE PLAYER PREFS EMOTES");
    }
    // Has to follow the loading above, because the tiles take their places from that list.
    SetupEmotes();
}

void ResultScreenController::GetSortedEmotes() {
    const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer();
    // The old list is moved in and replaced by the result. Without a player, the unlocked list
    // passed is empty.
    sortedUsedEmotes = RecentEmotes::Sorted(std::move(sortedUsedEmotes),
                                            player ? player->UnlockedEmotes() : std::vector<std::string>{});
}

// Builds one tile for each emote that is both in the price config and unlocked by the player. Old
// tiles are cleared first, so repeated calls don't pile them up, and a missing or empty config
// leaves the panel empty.
void ResultScreenController::SetupEmotes() {
    const Ref<Node> content = Item("[Content]");
    Clear(content);
    GetSortedEmotes();
    const Ref<GameClient> client = GameClient::Current;
    const auto& avatar = client && client->GameConfig ? client->GameConfig->configAvatar : nullptr;
    if (!avatar || avatar->configEmoteReplacementGems.empty()) return;
    const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer();
    // The conditional yields a temporary vector, which the const reference keeps alive until the
    // function ends.
    const auto& unlocked = player ? player->UnlockedEmotes() : std::vector<std::string>{};
    for (const auto& [emote, price] : avatar->configEmoteReplacementGems) {
        if (std::find(unlocked.begin(), unlocked.end(), emote) == unlocked.end()) continue;
        const Ref<Node> tile = CreateFromTemplate("[Emoticon]", content);
        if (!tile) continue;
        // The emote's name is added so that the tiles can be told apart from each other and from
        // their template.
        tile->SetName("[Emoticon " + emote + "]");
        SetImageFromSpriteLibrary(FindChild(tile, "[Emote Image]"), "Emote Icons", emote);
        if (const Ref<EmoticonResultViewController> view = tile->GetComponent<EmoticonResultViewController>();
            view && !sortedUsedEmotes.empty())
            view->SortUsedEmotes(RecentEmotes::PlaceOf(sortedUsedEmotes, emote));
        // The name is captured by copy, so a later tap does not depend on the loop's variables.
        OnClick(tile, this, [this, emote] { EmoteSent(emote); });
    }
}

void ResultScreenController::EmoteSent(const std::string& emote) {
    RecentEmotes::Sent(sortedUsedEmotes, emote);
    // The flag follows whether the rollout is open. Sending closes it, so true becomes false here,
    // and the next tap on the emote button turns it to true and opens the panel.
    isEmoteActive = !isEmoteActive;
    Log::Info("BOOL IS : {}", isEmoteActive);
    SetActive(Item("[Rollout]"), false);
    option_.onEmoteSend(emote);
    if (const Ref<Node> hand = FindChild(GetNode(), "[TutorialHand]")) SetActive(hand, false);
}

// A column's number is not the seat, so the seat is matched against the player data of each
// column. A seat that no column holds plays nothing.
void ResultScreenController::PlayResultEmote(int seat, const std::string& emote) {
    for (int i = 1; i <= 4; ++i) {
        const Ref<Node> node = FindChild(GetNode(), fmt::format("[Player Column {}]", i));
        const Ref<ResultScreenPlayerPanelViewController> column =
            node ? node->GetComponent<ResultScreenPlayerPanelViewController>() : nullptr;
        if (column && column->PlayerData.seatID == seat) column->PlayResultEmote(emote);
    }
}

void ResultScreenController::EnableEmotePanel(bool enabled) {
    SetActive(Item("[Rollout]"), enabled);
    if (const Ref<Node> arrow = Item("[Arrow]")) {
        Vec3 scale = arrow->LocalScale();
        // A negative x scale mirrors the arrow, while y and z are kept.
        scale.x = enabled ? 1.f : -1.f;
        arrow->SetLocalScale(scale);
    }
}

// The show button is the opposite of the rest, so that a hidden result can be tapped back. The
// stored flag is what the Escape key toggles from.
void ResultScreenController::setResultScreenVisibility(bool visible) {
    SetActive(Item("[Background]"), visible);
    SetActive(Item("[Screen Container]"), visible);
    SetActive(Item("[Show Btn]"), !visible);
    resultVisible = visible;
}

// A boss challenge broadcasts just its outro and leaves the replay button alone. Other matches
// broadcast their own event first, then settle the replay offer from the table. Both paths can
// reach the refund check.
void ResultScreenController::OnResultScreenEndAnimation() {
    const ResultScreenInfoStruct& info = option_.info;
    if (Strings::Contains(info.lobbyType, kBossChallenge)) {
        BroadcastFlowEvent("BOSS_CHALLENGE_OUTRO");
    } else {
        BroadcastFlowEvent("MATCH_POST_ANIMATION");
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        const auto table = GameClient::Current && match ? match->Table() : nullptr;
        // Without a table this ends the whole method, the refund check included.
        if (!table) return;
        const auto human = match->HumanPlayer ? SeatedPlayer(*table, match->HumanPlayer->Seat) : nullptr;
        SetActive(Item("[Btn Replay]"), OffersReplay(*table, human.get()));
        if (human && human->playerAttemptingWeekdayChampion) Preferences::SetString(kPrevModeKey, "WEEKDAY_CHAMPION");
    }
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    // The prompt needs a match that refunds, a human player who is not burnt, and a boost above 0,
    // since a boost of 0 leaves nothing to give back.
    if (match && match->HasRefund() && match->HumanPlayer && !match->HumanPlayer->IsBurnt() &&
        match->HumanPlayer->ChipBoost > 0)
        option_.onRefundPrompt();
}

void ResultScreenController::SetBossNotification() {
    const Ref<Node> notice = FindChild(GetNode(), "[Boss Notification]");
    if (!notice) return;
    const std::string& type = option_.info.lobbyType;
    const Ref<GameClient> client = GameClient::Current;
    const Ref<BossBattleController> boss = client ? client->BossBattle : nullptr;
    // Hidden in tournaments and boss challenges; elsewhere the boss event must be open with its
    // gauge full, so 99 hides the notice and 100 shows it. The null test has to come before the
    // calls on `boss`.
    const bool show = !Strings::Contains(type, "TOURNAMENT") && !Strings::Contains(type, kBossChallenge) && boss &&
                      boss->IsOpen() && boss->BossSpawnGauge() >= 100;
    SetActive(notice, show);
    if (!show) return;
    // `boss` cannot be null here, as `show` was true only with one present.
    const auto& assets = boss->BossAssetConfig();
    if (assets) {
        SetImageFromSpriteLibrary(FindChild(notice, "[Avatar]"), "Boss Icon", assets->IconBossAvatar());
        SetImageFromSpriteLibrary(FindChild(notice, "[Frame]"), "Boss Icon", assets->IconBossFrame());
    }
    // The localised name is put into the label's text below, with "Boss" standing in when there
    // are no assets.
    const std::string name = assets ? Localizable::Localize(assets->BossNameKey(), {}, "Boss") : "Boss";
    SetText(FindChild(notice, "[Notification Label]"),
            Localizable::Localize("chipboost.bossnotif.label", {{"boss_name", name}}, "Boss"));
}

void ResultScreenController::OnStart() {
    Screen::OnStart();
    IMatchResultScreen::Plugged = Ref<ResultScreenController>(this);
    Initialize(option_);
    if (const Ref<ResultScreenAnimateIn> sequence = GetNode()->GetComponent<ResultScreenAnimateIn>())
        sequence->AnimateIn(option_.info);
    SetBossNotification();
}

void ResultScreenController::Leave(const std::function<void()>& choice) {
    if (left_) return;
    // Set before the choice runs, so a tap that arrives while it is running is ignored as well.
    left_ = true;
    if (GameClient::Current) ++GameClient::Current->currentSessionMatchCount;
    // The choice's callback runs before the request to leave the table is sent, and already sees
    // the raised match count.
    choice();
    if (const Ref<AbBaseMatchController> match = AbBaseMatchController::Current) match->SubmitLeaveTableRequest();
}

void ResultScreenController::Bind() {
    BindClick("[Btn Exit]", [this] {
        Leave([this] {
            Close();
            option_.onExitBtnClicked();
        });
    });
    BindClick("[Btn Replay]", [this] { Leave([this] { option_.onTryAgainBtnClicked(); }); });
    // Sharing and saving don't leave the table, so they bypass Leave and can be repeated.
    BindClick("[Btn Share]", [this] { option_.onShareBtnClicked(); });
    BindClick("[Btn Save Screenshot]", [this] { option_.onSaveScreenshotBtnClicked(); });
    BindClick("[Private Room Results]", [this] {
        const Ref<GameClient> client = GameClient::Current;
        option_.onPrivateRoomResultClicked(client && client->PrivateRoom ? client->PrivateRoom->GetCachedRoomId()
                                                                         : std::string());
    });
    BindClick("[Show Btn]", [this] { setResultScreenVisibility(true); });
    BindClick("[Hide Btn]", [this] { setResultScreenVisibility(false); });
    BindClick("[Emoticons Btn]", [this] {
        isEmoteActive = !isEmoteActive;
        // Rebuilt on each toggle, so the panel opens in the order left by the last emote sent.
        SetupEmotes();
        EnableEmotePanel(isEmoteActive);
    });
}

void ResultScreenController::OnUpdate() {
    Screen::OnUpdate();
    if (Input::KeyDown(Key::Escape)) setResultScreenVisibility(!resultVisible);
}

void ResultScreenController::OnDestroy() {
    // A newer screen may have plugged itself in before this one is destroyed, and must not be
    // unplugged by it. The cast compares both as the same base type.
    if (IMatchResultScreen::Plugged.Get() == static_cast<IMatchResultScreen*>(this))
        IMatchResultScreen::Plugged = nullptr;
    Screen::OnDestroy();
}

}  // namespace Vantrel::Kestova::Match::UI
