/*
 * Keeps one player's badge up to date: name, rank, avatar, card count, turn timer, stamps, emotes,
 * bombs and rotating titles. A change of player or mask rebuilds it through
 * UpdatePlayerInformation, while Refresh covers what changes during play and starts the countdown
 * that OnUpdate runs down. Some titles depend on leaderboard replies that arrive later, so a
 * rebuild raises titleRequests_ to turn stale replies away. AnimateTitles and WaitForTitle then
 * call each other in a loop to play the title list.
 */
#include "ui/match/hud/player_badge_view_controller.h"

#include <cmath>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "client/title_badge_config.h"
#include "core/model/leaderboard.h"
#include "core/model/lobby.h"
#include "core/model/responses.h"
#include "core/model/table.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "events/leaderboard_controller.h"
#include "match/base_match_controller.h"
#include "match/match_plugs.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/image.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/widget.h"
#include "services/analytics/firebase_service.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/hud_table.h"
#include "ui/social/avatar/avatar_library.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using SoundDesigner::SoundManager;

constexpr Color kDeadGrey{0.3f, 0.3f, 0.3f, 1};
constexpr std::string_view kChampion = "Champion";
constexpr std::string_view kImmortal = "Immortal";
constexpr std::string_view kRichest = "Richest";
constexpr int kImmortalBoardLength = 99;

Ref<LeaderboardController> Leaderboards() { return GameClient::Current ? GameClient::Current->Leaderboard : nullptr; }
constexpr float kDeadFadeSeconds = 1.5f;

// Null when there is no client, no boss battle or no config, so callers check it before use.
Ref<BossAssetConfig> BattleLook() {
    const Ref<BossBattleController> boss = GameClient::Current ? GameClient::Current->BossBattle : nullptr;
    return boss ? boss->BossAssetConfig() : nullptr;
}

std::shared_ptr<model::Lobby> CurrentLobby() {
    return AbBaseMatchController::Current ? AbBaseMatchController::Current->Lobby() : nullptr;
}

void TintTo(const Ref<Node>& node, Color color, float seconds) {
    if (const Ref<Image> image = node ? node->GetComponent<Image>() : nullptr) Tweens::Tint(image, color, seconds);
}

}  // namespace

void PlayerBadgeViewController::Describe(Fields& f) {
    UIViewController::Describe(f);
    f("titledBadgeRotationDelay", titledBadgeRotationDelay)("nonTitledbadgeRotationDelay", nonTitledbadgeRotationDelay);
    f.Method("SetupEmoteToggles", this, &PlayerBadgeViewController::SetupEmoteToggles);
}

void PlayerBadgeViewController::OnCreate() {
    UIViewController::OnCreate();
    bombMultiplierContainer = Item("[Bomb Multipliers]");
    if (const Ref<Node> fx = Item("[Player Explosion FX]")) bombFXAnimator = fx->GetComponent<Animator>();
    if (const Ref<Node> toggle = Item("[Emoji Function Btn]")) emoteFunctionToggle = toggle->GetComponent<Toggle>();
}

void PlayerBadgeViewController::OnStart() {
    UIViewController::OnStart();
    if (const Ref<Node> ring = Item("[Timer Full]")) img = ring->GetComponent<Image>();
    // A badge that was filled before it started keeps the stamps that it was given.
    if (!stamped_) {
        for (const char* stamp : {"[Dead Stamp]", "[Out Stamp]", "[Game Stamp]"}) SetActive(Item(stamp), false);
    }
    BindAvatar();
}

void PlayerBadgeViewController::BindAvatar() {
    // Reached from OnStart and from rebuilds, because a badge can be given its player before it
    // has started; once found, the avatar is kept.
    if (playerAvatar) return;
    if (const Ref<Node> avatar = Item("[Player Frame Avatar]")) {
        playerAvatar = avatar->GetComponent<Kestova::UI::PlayerAvatarFrameViewController>();
    }
}

void PlayerBadgeViewController::SetPlayer(const SeatPtr& player) {
    // Compares the pointer, not the contents: handing over the same seat object again does
    // nothing, even if its fields have changed. Null is accepted and leaves the badge without a
    // player.
    if (player == _player) return;
    _player = player;
    UpdatePlayerInformation();
}

void PlayerBadgeViewController::SetMasked(bool masked) {
    if (masked == _isMasked) return;
    _isMasked = masked;
    UpdatePlayerInformation();
}

// Matches by seat number against the match's HumanPlayer, so it is false without a match, a human
// or a player on the badge. The countdown sounds and the autoplay entry in the crash log depend on
// it.
bool PlayerBadgeViewController::IsHuman() const {
    const auto& match = AbBaseMatchController::Current;
    return _player && match && match->HumanPlayer && match->HumanPlayer->Seat == _player->Seat;
}

void PlayerBadgeViewController::UpdatePlayerInformation() {
    const auto& match = AbBaseMatchController::Current;
    // Looked up by seat number, since rank, boss flag and avatar are read from the match's own
    // controller. It stays null without a match or a player, and the steps that need it are then
    // skipped.
    const SeatPtr seat = match && _player ? match->FindPlayerControllerBySeatId(_player->Seat) : nullptr;
    const auto lobby = CurrentLobby();
    isBoss = seat && seat->matchPlayerBoss;
    const bool challenge = lobby && lobby->lobbyType == model::Lobby::LobbyType::BOSS_CHALLENGE;

    std::string name;
    // The boss is tested ahead of the mask, so a boss keeps its own name on a masked badge; the
    // mask still takes away its rank and titles further down.
    if (isBoss && challenge && IMatchClient::Plugged) {
        name = IMatchClient::Plugged->LocalizedChallengeBossName(seat->Seat);
    } else if (isBoss) {
        const Ref<BossAssetConfig> look = BattleLook();
        name = Localizable::Localize(look ? look->BossNameKey() : std::string(), {}, "Boss");
    } else if (_isMasked) {
        name = Localizable::Localize("matchoverlay.mask.playername", {}, "Player");
    } else if (_player) {
        name = _player->Name;
    }
    // Catches a boss whose name came back empty. A masked badge is left out, so that the real name
    // cannot show through the mask.
    if (name.empty() && _player && !_isMasked) name = _player->Name;
    SetText(Item("[Player Name]"), name);

    // Without a match or its table only the name and isBoss are brought up to date; rank, avatar,
    // card count and titles stay as they were.
    if (!match || !match->Table()) return;
    BindAvatar();
    const auto leaderboards = Leaderboards();
    if (playerAvatar) {
        playerAvatar->isRichest = !isBoss && _player && leaderboards && !leaderboards->RichestPlayerIdCache.empty() &&
                                  leaderboards->RichestPlayerIdCache == _player->Id;
    }
    if (seat) {
        const int rank = static_cast<int>(seat->matchPlayerRank);
        SetActive(Item("[Player Rank Badge]"), true);
        SetImageFromSpriteLibrary(Item("[Player Rank Badge]"), "Rank Badge Icons",
                                  PlayerRankName::GetShortRankName(rank) + "_rank_icon");
        SetActive(Item("[Player Rank]"), true);
        SetText(Item("[Player Rank]"), LocalizePlayerRanks::GetLocalizedFullPlayerRank(rank));
        ShowAvatar(*match, *seat);
    }

    // Has to follow the seat's block, which switches the rank nodes on and gives the avatar its
    // real frame and sparkle; run earlier, the mask would be overwritten. Unmasking needs no
    // reverse step, as the rebuild skips this block and the seat's block restores the rest.
    if (_isMasked) {
        SetActive(Item("[Player Rank Badge]"), false);
        SetActive(Item("[Player Rank]"), false);
        if (playerAvatar) {
            playerAvatar->SetFrameLevel(1);
            playerAvatar->SetFrame("mask_cover");
            playerAvatar->SetSparkleType("");
        }
    }
    UpdateCardLeft();

    // A rebuilt badge starts its rotation afresh, and no longer hears what it asked for before.
    ++titleRequests_;
    animatedTitles.clear();
    titleRotation_.Stop();
    // Cleared by hand because the stopped routine no longer gets to do it; left set, it would make
    // AnimateTitles return at once and the rebuilt badge would not rotate.
    titleAnimating = false;
    if (const Ref<Node> titles = Item("[Titles]")) {
        for (const Ref<Node>& plaque : titles->Children()) plaque->SetActive(false);
    }
    if (_isMasked || !_player) return;
    if (seat && leaderboards) AskForTitles(*leaderboards, static_cast<int>(seat->matchPlayerRank));
    const auto tablePlayer = match->Table()->GetTablePlayer(_player->Id);
    const int champion = tablePlayer && tablePlayer->player ? tablePlayer->player->playerChampionCount : 0;
    const auto& tiers = TitleBadgeConfig::Instance;
    // Added but not started: the title waits in the list until a leaderboard reply or a caller
    // runs AnimateTitles. If the lowest tier asked for 5, a count of 4 would add nothing and 5
    // would add the plaque.
    if (tiers && champion >= tiers->GetMinTierRequirement(kChampion)) AddAnimatedTitle(kChampion, -1, champion);
}

void PlayerBadgeViewController::AskForTitles(LeaderboardController& leaderboards, int rank) {
    // The number and the id are copied now, because _player may be someone else when a reply
    // comes; the caller has checked that it is not null. If a rebuild raises titleRequests_ from 3
    // to 4, a reply asked for at 3 is dropped.
    const int asked = titleRequests_;
    const std::string id = _player->Id;
    // Only an answer to the badge as it is now, while it is on the table, counts.
    const auto current = [this, asked] { return asked == titleRequests_ && GetNode()->ActiveInHierarchy(); };
    // Only this rank asks for the rating board. A player found there gets the title at index 0,
    // ahead of those already listed; the board position goes to the level text, while the title's
    // own level stays 0.
    if (PlayerRankName::GetShortRankName(rank) == "IMMORTAL") {
        leaderboards.GetLeaderboardData(model::RummyLeaderboard::LeaderboardType::LEADERBOARD_PLAYER_RATING,
                                        kImmortalBoardLength, 0,
                                        Guard(this,
                                              [this, current, id](const LeaderboardController::Reply& reply) {
                                                  if (!reply || !current()) return;
                                                  for (const auto& row : reply->responseLeaderboard) {
                                                      if (!row || row->_id != id) continue;
                                                      SetText(Item("[Level]"), std::to_string(row->leaderboardRank));
                                                      AddAnimatedTitle(kImmortal, 0, 0);
                                                      AnimateTitles();
                                                      break;
                                                  }
                                              }),
                                        nullptr, false, false, false, false);
    }
    leaderboards.GetTopRichestPlayers(
        Guard(this,
              [this, current, id](const WireList<std::shared_ptr<model::LeaderboardPlayer>>& players) {
                  if (!current()) return;
                  for (const auto& row : players) {
                      if (!row || row->_id != id) continue;
                      // Appended behind the titles already listed. The position on the board is
                      // stored as the level, which AnimateTitles later turns into a tier.
                      AddAnimatedTitle(kRichest, -1, row->leaderboardRank);
                      AnimateTitles();
                      break;
                  }
              }),
        nullptr);
}

// Takes one of three paths. A challenge boss is drawn on its own portrait nodes without touching
// playerAvatar, any other boss gets the battle config's frame and picture in the avatar widget,
// and the rest get their equipped border, sparkle and picture. When the node or config for a path
// is missing, the old picture stays.
void PlayerBadgeViewController::ShowAvatar(const AbBaseMatchController& match, const PlayerController& seat) {
    const auto lobby = match.Lobby();
    const bool challenge = lobby && lobby->lobbyType == model::Lobby::LobbyType::BOSS_CHALLENGE;
    if (seat.matchPlayerBoss && challenge) {
        // The challenge's bosses have their own large portrait, outside the avatar widget.
        const Ref<Node> boss = Item("[Boss]");
        const Ref<BossChallengeController> controller =
            GameClient::Current ? GameClient::Current->BossChallenge : nullptr;
        const Ref<BossChallengeAssetConfig> look = controller ? controller->BossChallengeAssetConfig() : nullptr;
        if (!boss || !look) return;
        const BossChallengeData& data = look->GetBossDataBySeat(seat.Seat);
        if (const Ref<Node> avatar = FindChild(boss, "[Avatar]")) {
            SetImageFromSpriteLibrary(avatar, "Boss Challenge Icon", data.bossAvatarLarge);
        }
        AvatarLibrary::SetBorderImage(FindChild(boss, "[Frame]"), data.bossFrameLarge + "_1");
        return;
    }
    if (!playerAvatar) return;
    if (seat.matchPlayerBoss) {
        const Ref<BossAssetConfig> look = BattleLook();
        playerAvatar->SetFrameLevel(1);
        if (look) {
            playerAvatar->SetFrame(look->MatchBossFrame());
            playerAvatar->SetAvatar(look->MatchBossAvatar());
        }
        playerAvatar->SetSparkleType("");
        return;
    }
    playerAvatar->SetCustomDictionary(seat.matchPlayerBorders);
    playerAvatar->SetFrame(seat.matchPlayerEquippedBorder.empty() ? "default" : seat.matchPlayerEquippedBorder);
    const int sparkleLevel = static_cast<int>(seat.matchPlayerEquippedSparkleLevel);
    // A level of 0 or below is not passed on, nor is the one already shown; the sparkle type is
    // set in either case.
    if (sparkleLevel > 0 && sparkleLevel != playerAvatar->SparkleLevel()) playerAvatar->SetSparkleLevel(sparkleLevel);
    playerAvatar->SetSparkleType(seat.matchPlayerEquippedSparkle);
    playerAvatar->SetAvatar(seat.Avatar);
}

void PlayerBadgeViewController::Refresh(double startTime, double totalTime) {
    UpdateCardLeft();
    // Death is checked on each refresh, so a badge that missed the moment still gets its stamp. A
    // stamp that is already visible is not played again, which lets this run repeatedly.
    if (_player && _player->IsDead) {
        if (_player->HasPlayedPassport) {
            SetPlayerFold();
        } else {
            SetOutStamp();
        }
    }
    UpdatePlayerAutoplay();
    const auto& match = AbBaseMatchController::Current;
    // While a tile swap is prompted, a refreshed badge lights up whoever's turn it is; otherwise
    // only the active seat's does.
    const bool on = match && (match->TileSwapPrompt ||
                              (_player && match->ActivePlayer && match->ActivePlayer->Seat == _player->Seat));
    HighlightPlayerBadge(on, startTime, totalTime);
}

void PlayerBadgeViewController::HighlightPlayerBadge(bool on, double startTime, double totalTime) {
    SetActive(Item("[Player Highlight]"), on);
    SetActive(Item("[Active Background]"), on);
    // A dead player's badge still follows the highlight, but no new countdown is started for it.
    if (_player && _player->IsDead) return;
    SetActive(Item("[Player Timer]"), on);
    if (!on) return;
    // Halves go to the even second.
    const auto seconds = static_cast<float>(std::nearbyint(startTime));
    timeLeft = seconds;
    // Taking the larger value keeps the ring's share at 1 or below. With startTime 12.5 and
    // totalTime 30.9, seconds is 12 and timeOriginal 30, so the ring starts at 12 / 30 = 0.4; with
    // 20 and 15 both are 20 and it starts full.
    timeOriginal = std::max(seconds, std::floor(static_cast<float>(totalTime)));
}

void PlayerBadgeViewController::OnUpdate() {
    UIViewController::OnUpdate();
    // Zero or less means that no countdown is running, which is also how SetPlayerFold stops one.
    if (timeLeft <= 0) return;
    const float old = timeLeft;
    const float now = old - Time::Delta();
    timeLeft = now;
    if (img && timeOriginal > 0) img->SetFillAmount(now / timeOriginal);
    if (IsHuman()) {
        // Sounds as the time reaches each whole second from 7 down to 1. One side is strict and
        // the other inclusive, so landing on exactly 5 counts in one frame only. After a slow
        // frame from 6.2 to 3.9 only the highest, 6, is heard.
        for (int tick = 7; tick >= 1; --tick) {
            if (old > static_cast<float>(tick) && static_cast<float>(tick) >= now) {
                SoundManager::PostEvent("TimerCount");
                break;
            }
        }
        if (old > 0.01f && 0.01f >= now) SoundManager::PostEvent("TimerCountEnd");
    }
    if (now < 0) HideTimer();
}

void PlayerBadgeViewController::UpdateCardLeft() {
    // An opponent's hand is not revealed, so the count is the server's.
    SetText(Item("[Card Left]"), _player ? std::to_string(_player->RemainingCards) : "--");
}

void PlayerBadgeViewController::UpdatePlayerAutoplay() {
    const bool autoplay = _player && _player->AutoplayOn && !_player->IsDead;
    SetActive(Item("[Autoplay Stamp]"), autoplay);
    // Only the human's badge writes this key; with all badges writing it, the value would be that
    // of whichever was refreshed last.
    if (IsHuman())
        FirebaseIntegration::FirebaseService::LogCrashlyticsCustom("is_autoplay", autoplay ? "True" : "False");
}

void PlayerBadgeViewController::SetPlayerFold() {
    timeLeft = 0;
    UpdatePlayerAutoplay();
    ShowDeadStamp();
    if (_player && IHudTable::Plugged) IHudTable::Plugged->HideLastPlayedIndicator(_player->Seat);
}

void PlayerBadgeViewController::SetOutStamp() {
    if (!IsOutStampVisible()) AnimateStamp(Item("[Out Stamp]"));
}

void PlayerBadgeViewController::ShowDeadStamp() {
    // Either stamp blocks this one, so a player already marked is not stamped or dimmed again, and
    // the explosion is not heard on every refresh.
    if (IsOutStampVisible() || IsFoldStampVisible()) return;
    AnimateStamp(Item("[Dead Stamp]"));
    DimAsDead(GetNode());
    if (_player && !_player->MatchPlayerBombs.empty()) SoundManager::PostEvent("BombExplode");
}

void PlayerBadgeViewController::ShowGameStamp() {
    const Ref<Node> stamp = Item("[Game Stamp]");
    if (!stamp || !stamp->ActiveSelf()) AnimateStamp(stamp);
}

bool PlayerBadgeViewController::IsOutStampVisible() const {
    const Ref<Node> stamp = Item("[Out Stamp]");
    return stamp && stamp->ActiveSelf();
}

bool PlayerBadgeViewController::IsFoldStampVisible() const {
    const Ref<Node> stamp = Item("[Dead Stamp]");
    return stamp && stamp->ActiveSelf();
}

void PlayerBadgeViewController::DimAsDead(const Ref<Node>& badge) {
    TintTo(FindChild(badge, "[cardcount_front_back]"), kDeadGrey, kDeadFadeSeconds);
    TintTo(FindChild(badge, "[cardcount_front]"), kDeadGrey, kDeadFadeSeconds);
    TintTo(FindChild(badge, "[Background]"), kDeadGrey.WithAlpha(0.6f), kDeadFadeSeconds);
}

void PlayerBadgeViewController::AnimateStamp(const Ref<Node>& stamp) {
    if (!RequireNode(stamp, "AnimateStamp")) return;
    // Tells a later OnStart not to hide the stamp again. It is set only once the node is known to
    // exist.
    stamped_ = true;
    StampIn(stamp);
}

// Starts the stamp at four times its size, turned by 60 degrees and transparent, and brings all
// three to rest over the same kStampSeconds. The start values are set on each call, so a stamp
// used before plays in full again. The tweens run on real time, not game time.
void PlayerBadgeViewController::StampIn(const Ref<Node>& stamp) {
    if (!stamp) return;
    stamp->SetActive(true);
    stamp->SetLocalEulerAngles({0, 0, 60});
    Tweens::LocalRotate(stamp, {0, 0, 0}, kStampSeconds).SetEase(Ease::InCubic).SetRealTime();
    stamp->SetLocalScale(4);
    Tweens::Scale(stamp, 1, kStampSeconds).SetEase(Ease::InCubic).SetRealTime();
    const Ref<CanvasGroup> group = stamp->GetOrAddComponent<CanvasGroup>();
    group->SetAlpha(0);
    Tweens::Fade(group, 1, kStampSeconds).SetRealTime();
}

void PlayerBadgeViewController::HideTimer() { SetActive(Item("[Player Timer]"), false); }

void PlayerBadgeViewController::SetPlayerStartingPosition(int position) {
    SetText(Item("[Player Position]"), "P" + std::to_string(position));
}

void PlayerBadgeViewController::PlayEmote(const std::string& emote) {
    const Ref<Node> bubble = Item("[Emoticon]");
    if (!RequireNode(bubble, "PlayEmote")) return;
    EmoteAnimator = bubble->GetComponent<Animator>();
    // The picture is changed before the trigger, so that the bubble does not open with the
    // previous emote.
    SetImageFromSpriteLibrary(FindChild(bubble, "[Emote Image]"), "Emote Icons", emote);
    if (EmoteAnimator) EmoteAnimator->SetTrigger("playEmote");
}

// Ignores its argument and reads the toggle itself, a missing toggle counting as off. The mute
// node is only ever hidden here, not shown.
void PlayerBadgeViewController::SetupEmoteToggles(bool /*on*/) {
    const bool on = emoteFunctionToggle && emoteFunctionToggle->IsOn();
    Log::Info("Emote toggle is {}", on ? "on" : "off");
    if (IsHuman() && on) SetActive(Item("[Mute]"), false);
}

void PlayerBadgeViewController::PlayBombFX() {
    if (bombFXAnimator) bombFXAnimator->SetTrigger("ExplosionTrigger");
}

void PlayerBadgeViewController::UpdateBombsOnHand() {
    const auto lobby = CurrentLobby();
    if (!lobby || !lobby->IsBomb() || !bombMultiplierContainer || !_player) return;
    const auto account = GameClient::CurrentPlayer();
    // The account's own badge is left alone, so its bomb slots keep the state they have.
    if (account && account->Id() == _player->Id) return;
    const std::vector<int>& bombs = _player->MatchPlayerBombs;
    const auto children = bombMultiplierContainer->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        // Slots are filled in order and the rest switched off: with bombs {2, 12} the first reads
        // 2x, the second 12, and a third is hidden. Bombs beyond the number of slots are not
        // shown.
        const bool shown = i < bombs.size();
        children[i]->SetActive(shown);
        if (!shown || children[i]->ChildCount() == 0) continue;
        const int multiplier = bombs[i];
        SetText(children[i]->Child(0), multiplier <= 9 ? fmt::format("{}x", multiplier) : std::to_string(multiplier));
    }
}

void PlayerBadgeViewController::AddAnimatedTitle(std::string_view titleName, int index, int titleLevel) {
    const Ref<Node> plaque = Item(fmt::format("[{} Title]", titleName));
    const Ref<Animator> animator = plaque ? plaque->GetComponent<Animator>() : nullptr;
    if (!animator) return;
    // The plaques are switched off between their turns, and the PlayCount held in the animator has
    // to outlast that.
    animator->keepStateOnDisable = true;
    TitleStruct title{animator, std::string(titleName), titleLevel};
    // An index outside the present list means the end, so -1 appends, and so does 0 on an empty
    // list. Titles without an animator were turned away above, which lets AnimateTitles use the
    // stored ones unchecked.
    if (index < 0 || index >= static_cast<int>(animatedTitles.size())) {
        animatedTitles.push_back(std::move(title));
    } else {
        animatedTitles.insert(animatedTitles.begin() + index, std::move(title));
    }
}

void PlayerBadgeViewController::AnimateTitles() {
    // A reply that adds a title during a showing only lengthens the list; the running routine
    // comes to it in turn.
    if (titleAnimating || animatedTitles.empty()) return;
    const TitleStruct& first = animatedTitles.front();
    // The last is hidden before the first is shown. After a rotation the last is the title just
    // shown, and with a single title both are the same plaque, which the reverse order would leave
    // hidden.
    SetActive(animatedTitles.back().animator->GetNode(), false);
    SetActive(first.animator->GetNode(), true);
    const auto& tiers = TitleBadgeConfig::Instance;
    // Counts and board positions are turned into a tier, but the Immortal title passes its stored
    // level straight through, as does any title when there is no tier config.
    const int level = first.titleName == kImmortal || !tiers
                          ? first.titleLevel
                          : tiers->GetTierFromTitleCount(first.titleName, first.titleLevel);
    first.animator->SetInteger("Level", level);
    first.animator->Update(0);
    first.animator->SetTrigger("Animate");
    titleAnimating = true;
    titleRotation_ = StartRoutine(WaitForTitle(first.animator));
}

Routine PlayerBadgeViewController::WaitForTitle(Ref<Animator> animator) {
    // A plaque's first showing adds titledBadgeRotationDelay to the wait, and its later ones
    // nonTitledbadgeRotationDelay.
    const int hold = animator->GetInteger("PlayCount") == 0 ? titledBadgeRotationDelay : nonTitledbadgeRotationDelay;
    co_await Seconds(animator->CurrentStateLength() + animator->NormalizedTime() + static_cast<float>(hold));
    if (!animator) co_return;
    animator->SetInteger("PlayCount", animator->GetInteger("PlayCount") + 1);
    if (animatedTitles.size() > 1) {
        // With A on show, {A, B, C} becomes {B, C, A}, so AnimateTitles next shows B and switches
        // off A. The short wait gives the Hide trigger time to act before that. A sole title skips
        // this and is simply played again.
        std::rotate(animatedTitles.begin(), animatedTitles.begin() + 1, animatedTitles.end());
        animator->SetTrigger("Hide");
        co_await Seconds(0.1);
    }
    // Must be cleared before the call that follows, which returns at once while it is set.
    titleAnimating = false;
    AnimateTitles();
}

}  // namespace Vantrel::Kestova::Match::UI
