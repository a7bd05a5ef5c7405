/*
 * Flow actions load a sequence template, set its fields while it is inactive and activate it; the
 * sequence then starts the boss's music and runs Loading as a coroutine. Loading hides the
 * ordinary badge, instantiates the intro screen and badge templates, swaps the badge through
 * ReplaceBadge, has the display rebuild its badges and only then flies the portrait to the new
 * badge. The flight must come last, since it aims at the new badge in its final place. A
 * tournament intro is simpler: one template, shown for the length of its first animation clip and
 * then destroyed.
 */
#include "ui/match/hud/boss_intros.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "core/model/lobby.h"
#include "core/model/table.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "events/event_mode_controller.h"
#include "events/tournament_assets.h"
#include "match/base_match_controller.h"
#include "match/match_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/content/layout.h"
#include "platform/tween/tweens.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/social/avatar/avatar_library.h"

namespace Vantrel::Kestova::Match {
namespace {

using SoundDesigner::SoundManager;
using UI::MatchOverlayScreenController;
using UI::PlayerBadgeViewController;

// kFlightEnd is counted from the start of the flight and must outlast kFlightSeconds, because the
// intro screen, portrait included, is destroyed when it is over. kBadgeScale also serves to
// measure the landing point of a challenge portrait, so the flight and the measurement must keep
// the same value.
constexpr float kJumpHeight = 200, kFlightSeconds = 0.5f, kBadgeScale = 0.36f, kFlightEnd = 2.04f;

Ref<MatchOverlayScreenController> Hud() { return MatchOverlayScreenController::Current; }

Ref<PlayerBadgeViewController> BadgeOf(int seat) {
    const auto hud = Hud();
    return hud ? hud->GetBadge(seat) : nullptr;
}

/// Rebuilds the display's badges from the match, as a new seat would.
void RepopulateBadges() {
    const auto hud = Hud();
    const Ref<AbBaseMatchController>& match = AbBaseMatchController::Current;
    if (!hud || !match) return;
    hud->PopulatePlayerBadges(*match);
    hud->RefreshAllBadges(match->PlayerActionableTime(), match->MaxTimerDuration());
}

/// The intro screen draws with the table; it stands over it.
void ShowIntro(const Ref<Node>& intro) {
    if (intro) intro->SetActive(true);
}

void Fly(const Ref<Node>& node, Vec3 target) {
    Tweens::Jump(node, target, kJumpHeight, 1, kFlightSeconds).SetEase(Ease::InOutQuart);
    Tweens::Scale(node, kBadgeScale, kFlightSeconds);
}

}  // namespace

// The name has to match the template's own node name, because Loading finds the instance by that
// name plus "(Clone)". The reference points into `look`, so the look must outlive the result; the
// sequences hold theirs in a member. Direction 0, passed when there is no display, gives the
// right-hand badge.
BossBadgeTemplate BossBadgeTemplate::ForBattle(int direction, const BossAssetConfig& look) {
    if (direction == 1) return {"BossBadge_Left", &look.BossBadgeLeft()};
    if (direction == 2) return {"BossBadge_Top", &look.BossBadgeTop()};
    return {"BossBadge", &look.BossBadgeRight()};
}

BossBadgeTemplate BossBadgeTemplate::ForChallenge(int direction, const BossChallengeAssetConfig& look) {
    if (direction == 1) return {"BossBadge_Left", &look.bossChallengeBadgeLeft};
    if (direction == 2) return {"BossBadge_Top", &look.bossChallengeBadgeTop};
    return {"BossBadge", &look.bossChallengeBadgeRight};
}

void ReplaceBadge(const Ref<Node>& oldBadge, const Ref<Node>& newBadge) {
    if (!oldBadge || !newBadge) return;
    // The parent is set first, since the sibling index and the anchored placement that follow are
    // relative to it.
    newBadge->SetParent(oldBadge->Parent(), KeepWorld::No);
    newBadge->SetSiblingIndex(oldBadge->SiblingIndex());
    newBadge->SetAnchors(oldBadge->AnchorMin(), oldBadge->AnchorMax());
    newBadge->SetPivot(oldBadge->Pivot());
    newBadge->SetAnchoredPosition3D(oldBadge->AnchoredPosition3D());
    // The slot's own size and scale: the seat across the table is drawn smaller. Both also tell the new badge's
    // canvas, which stood alone until now, that it has been placed.
    newBadge->SetSizeDelta(oldBadge->SizeDelta());
    newBadge->SetLocalScale(oldBadge->LocalScale());
    newBadge->SetActive(false);
    const auto hud = Hud();
    const Ref<PlayerBadgeViewController> before = oldBadge->GetComponent<PlayerBadgeViewController>();
    const Ref<PlayerBadgeViewController> after = newBadge->GetComponent<PlayerBadgeViewController>();
    // Replaces the entry in place, so the new badge takes the old one's position in the display's
    // list.
    if (hud && before && after) std::ranges::replace(hud->badges, before, after);
    newBadge->SetName(oldBadge->Name());
    // Its name is taken: the display finds the new one from now on.
    oldBadge->SetName(oldBadge->Name() + " (replaced)");
    oldBadge->Destroy();
}

// The boss battle

void BossBattleIntroSequence::Describe(Fields& f) {
    AssetLauncher::Describe(f);
    f("SeatToReplace", SeatToReplace)("Immediate", Immediate);
}

void BossBattleIntroSequence::OnStart() {
    AssetLauncher::OnStart();
    SoundManager::PostEvent("StopBGM", 1);
    const auto& boss = GameClient::Current ? GameClient::Current->BossBattle : nullptr;
    bossAssetConfig = boss ? boss->BossAssetConfig() : nullptr;
    if (bossAssetConfig && !bossAssetConfig->BossBgmEventName().empty()) {
        SoundManager::PostEvent(bossAssetConfig->BossBgmEventName(), 1);
    }
    StartRoutine(Loading());
}

Routine BossBattleIntroSequence::Loading() {
    const Ref<PlayerBadgeViewController> oldBadge = BadgeOf(SeatToReplace);
    // Hidden while the templates load; each exit below either shows it again or has replaced it.
    if (oldBadge) oldBadge->GetNode()->SetActive(false);
    const auto hud = Hud();
    const int direction = hud ? hud->GetPlayerBadgeDirection(SeatToReplace) : 0;
    if (!bossAssetConfig) {
        // Without the boss's look the ordinary badge stays.
        Log::Warning("The boss battle has no look for its intro");
        if (oldBadge) oldBadge->GetNode()->SetActive(true);
        // done_ is set on every way out of this routine, this one included, so Done() tells that
        // the sequence has ended even when no boss badge was placed.
        done_ = true;
        co_return;
    }
    const BossBadgeTemplate badge = BossBadgeTemplate::ForBattle(direction, *bossAssetConfig);
    WaitForLoaded.Wait();
    if (!Immediate && !bossAssetConfig->BossMatchIntro().key.empty()) {
        InstantiateAsset(bossAssetConfig->BossMatchIntro().key);
    }
    if (!badge.reference->key.empty()) InstantiateAsset(badge.reference->key);
    // Entered only while loads are pending: with empty keys, or loads already finished, the
    // routine goes straight on.
    if (ActiveLoads > 0) co_await WaitForLoaded;

    // From here a null intro stands for the immediate variant and for a missing intro screen
    // alike: both skip the flight and show the badge at once.
    const Ref<Node> intro = Immediate ? nullptr : GetInstantiatedAsset(kIntroScreen);
    if (intro) {
        ShowIntro(intro);
        co_await Seconds(1);
    }
    if (!bossAssetConfig->BossLaughEventName().empty()) SoundManager::PostEvent(bossAssetConfig->BossLaughEventName());
    const Ref<Node> newBadge = GetInstantiatedAsset(std::string(badge.name) + "(Clone)");
    // Without a boss badge, or without a place to put it, the ordinary badge returns and the intro
    // screen goes.
    if (!newBadge || !oldBadge) {
        if (intro) intro->Destroy();
        if (oldBadge) oldBadge->GetNode()->SetActive(true);
        done_ = true;
        co_return;
    }
    ReplaceBadge(oldBadge->GetNode(), newBadge);
    co_await NextFrame();
    RepopulateBadges();

    if (!intro) {
        newBadge->SetActive(true);
        done_ = true;
        co_return;
    }
    // Rebuilding the badges showed it: it appears when the portrait lands.
    newBadge->SetActive(false);
    const Ref<Node> portrait = FindChild(intro, "[Boss Frame Avatar]");
    const Ref<Node> target = FindChild(newBadge, "[Avatar]");
    if (portrait && target) Fly(portrait, target->Position());
    co_await Seconds(kFlightEnd);
    intro->Destroy();
    newBadge->SetActive(true);
    done_ = true;
}

// The boss challenge

void BossChallengeIntroSequence::Describe(Fields& f) {
    AssetLauncher::Describe(f);
    f("Immediate", Immediate);
}

void BossChallengeIntroSequence::OnStart() {
    AssetLauncher::OnStart();
    SoundManager::PostEvent("StopBGM", 1);
    const auto& challenge = GameClient::Current ? GameClient::Current->BossChallenge : nullptr;
    bossChallengeAssetConfig = challenge ? challenge->BossChallengeAssetConfig() : nullptr;
    if (bossChallengeAssetConfig && !bossChallengeAssetConfig->bossChallengeBgmEventName.empty()) {
        SoundManager::PostEvent(bossChallengeAssetConfig->bossChallengeBgmEventName, 1);
    }
    StartRoutine(Loading());
}

void BossChallengeIntroSequence::OnUpdate() {
    // Time runs only while portraits are outstanding, which gives Loading its limit: it goes on
    // once the count is zero or more than two seconds have passed.
    if (avatarsToLoad > 0) loadingTime += static_cast<float>(Time::Delta());
}

void BossChallengeIntroSequence::FillIntro(const Ref<Node>& intro) {
    const auto& look = *bossChallengeAssetConfig;
    SetText(FindChild(FindChild(intro, "[Screen Container]"), "[Label]"),
            Localizable::Localize(look.bossChallengeIntroKey, {}, ""));
    for (int n = 1; n <= 2; ++n) {
        const Ref<Node> group = FindChild(intro, fmt::format("[Boss Frame Avatar {}]", n));
        if (!group) continue;
        const BossChallengeData& data = look.GetBossDataBySeat(n);
        for (const auto& [child, sprite] :
             {std::pair{"[Avatar]", data.bossAvatarLarge}, {"[Frame]", data.bossFrameLarge}}) {
            const Ref<Node> node = FindChild(group, child);
            if (!node || sprite.empty()) continue;
            // Counted before the request, so a callback that comes at once cannot take the count
            // below zero. With both groups complete, up to four images are awaited.
            ++avatarsToLoad;
            SetImageFromSpriteLibrary(node, "Boss Challenge Icon", sprite, Guard(this, [this] { --avatarsToLoad; }));
        }
        // The first group shows the second boss, and the second the first, as the seats face them.
        const BossChallengeData& named = n == 1 ? look.MatchBoss2() : look.MatchBoss1();
        SetText(FindChild(FindChild(group, "[Banner]"), "[Boss Name]"), Localizable::Localize(named.bossName, {}, ""));
    }
}

Routine BossChallengeIntroSequence::Loading() {
    avatarsToLoad = 0;
    loadingTime = 0;
    if (!bossChallengeAssetConfig) {
        Log::Warning("The boss challenge has no look for its intro");
        done_ = true;
        co_return;
    }
    const auto& look = *bossChallengeAssetConfig;
    Ref<Node> intro;
    if (!Immediate && !look.bossChallengeMatchIntro.key.empty()) {
        WaitForLoaded.Wait();
        InstantiateAsset(look.bossChallengeMatchIntro.key);
        if (ActiveLoads > 0) co_await WaitForLoaded;
        intro = GetInstantiatedAsset(kIntroScreen);
        if (intro) FillIntro(intro);
        // Portraits that keep it waiting longer are left to come when they come.
        co_await Until([this] { return avatarsToLoad <= 0 || loadingTime > kLongestPortraitWait; });
    }

    // Read after the intro has loaded, so the seats and badges are those of the moment of the
    // swap, not of the moment the sequence started.
    const Ref<AbBaseMatchController>& match = AbBaseMatchController::Current;
    const auto hud = Hud();
    bosses_.clear();
    WaitForLoaded.Wait();
    if (match) {
        for (const SeatPtr& seat : match->Players) {
            if (!seat || !seat->matchPlayerBoss) continue;
            BossIntroDataStruct boss;
            boss.seatIndex = seat->Seat;
            // The size is read before the boss is added, so the first boss gets frame 1, the
            // second frame 2, and a third would share frame 1 again.
            boss.bossFrameName = fmt::format("[Boss Frame Avatar {}]", bosses_.size() % 2 + 1);
            boss.oldBadge = BadgeOf(seat->Seat);
            if (boss.oldBadge) boss.oldBadge->GetNode()->SetActive(false);
            const BossBadgeTemplate badge =
                BossBadgeTemplate::ForChallenge(hud ? hud->GetPlayerBadgeDirection(seat->Seat) : 0, look);
            boss.badgeTemplateName = std::string(badge.name);
            if (!badge.reference->key.empty()) InstantiateAsset(badge.reference->key);
            bosses_.push_back(std::move(boss));
        }
    }
    if (ActiveLoads > 0) co_await WaitForLoaded;
    // Also passes without an intro screen, so even an immediate swap comes a second after the
    // templates are ready.
    co_await Seconds(1);

    if (!look.bossChallengeLaughEventName.empty()) SoundManager::PostEvent(look.bossChallengeLaughEventName, 1);
    // Two bosses may share a template: each takes the next copy of its name.
    std::map<std::string, int> taken;
    for (BossIntroDataStruct& boss : bosses_) {
        const std::string name = boss.badgeTemplateName + "(Clone)";
        Ref<Node> copy;
        // With two bosses on "BossBadge", the first has skip 0 and takes the first
        // "BossBadge(Clone)"; the second has skip 1, passes over that one and takes the next. skip
        // goes down only at nodes whose name matches.
        int skip = taken[name]++;
        for (const Ref<Node>& node : Instantiated()) {
            if (node && node->Name() == name && skip-- == 0) {
                copy = node;
                break;
            }
        }
        // A boss without a copy gets its ordinary badge back, and its newBadge stays null, which
        // makes the loops below pass it over.
        if (!copy || !boss.oldBadge) {
            if (boss.oldBadge) boss.oldBadge->GetNode()->SetActive(true);
            continue;
        }
        ReplaceBadge(boss.oldBadge->GetNode(), copy);
        boss.newBadge = copy->GetComponent<PlayerBadgeViewController>();
    }
    co_await NextFrame();
    RepopulateBadges();

    if (!Immediate && intro) {
        for (const BossIntroDataStruct& boss : bosses_) {
            if (!boss.newBadge) continue;
            // Hidden again after the rebuild until the flights are over. A boss that lacks a node
            // for its flight stays hidden just as long and is shown with the others at the end.
            boss.newBadge->GetNode()->SetActive(false);
            const Ref<Node> group = FindChild(intro, boss.bossFrameName);
            const Ref<Node> banner = FindChild(group, "[Banner]");
            const Ref<Node> landing = FindChild(FindChild(boss.newBadge->GetNode(), "[Boss]"), "[Banner]");
            if (!group || !banner || !landing) continue;
            // Where the banner stands once the group has shrunk, so that the banner lands on the badge's.
            group->SetLocalScale(kBadgeScale);
            const Vec3 measured = banner->Position();
            // Back to full size, so that the flight has something to shrink from.
            group->SetLocalScale(1);
            // The difference between the measured banner and the group's position is the banner's
            // offset at badge scale. With the group at x 100, the measured banner at 136 and the
            // landing at 500, the group flies to 464, where its banner stands at 500.
            Fly(group, landing->Position() - measured + group->Position());
        }
        co_await Seconds(kFlightEnd);
        intro->Destroy();
    }
    for (const BossIntroDataStruct& boss : bosses_) {
        if (!boss.newBadge) continue;
        boss.newBadge->GetNode()->SetActive(true);
        SetActive(FindChild(boss.newBadge->GetNode(), "[Boss]"), true);
    }
    done_ = true;
}

}  // namespace Vantrel::Kestova::Match

namespace Vantrel::Kestova::Match::Action {
namespace {

/// Makes a catalogue template; `ready` gets its node, inactive until it has been given what it needs.
void MakeSequence(FlowAction& action, const char* key, std::function<void(const Ref<Node>&)> ready) {
    // The key is captured as a bare pointer and read when the load completes, so callers must pass
    // a string that lives that long, such as a literal.
    Catalog::Load<Template>(key).OnCompleted(&action, [key, ready = std::move(ready)](const LoadHandle& load) {
        const auto layout = load.Result<Template>();
        const Ref<Node> node = layout ? layout->Instantiate() : nullptr;
        if (!node) return Log::Error("The intro {} cannot be shown", key);
        node->SetActive(false);
        ready(node);
        node->SetActive(true);
    });
}

void HideBadge(int seat) {
    if (const Ref<PlayerBadgeViewController> badge = BadgeOf(seat)) badge->GetNode()->SetActive(false);
}

}  // namespace

void AnimateBossIntro::Describe(Fields& f) { f("BossSeat", BossSeat)("Immedate", Immedate); }

void AnimateBossIntro::OnEnter() {
    // Finished before the template has loaded, so the flow does not wait for the intro.
    Finish();
    // The variables are copied to locals because the callback runs once the template has loaded,
    // when the flow may have changed them.
    const int seat = *BossSeat;
    const bool immediate = *Immedate;
    // Hidden already here, as the sequence's own hiding comes only after its template has loaded.
    HideBadge(seat);
    MakeSequence(*this, "BossBattleIntroSequence", [seat, immediate](const Ref<Node>& node) {
        if (const auto sequence = node->GetComponent<BossBattleIntroSequence>()) {
            // Both must be set before the node is activated, since Loading works from them.
            sequence->Immediate = immediate;
            sequence->SeatToReplace = seat;
        }
    });
}

void AnimateBossChallengeIntro::Describe(Fields& f) { f("BossSeats", BossSeats)("Immedate", Immedate); }

void AnimateBossChallengeIntro::OnEnter() {
    Finish();
    const bool immediate = *Immedate;
    for (const int seat : *BossSeats) HideBadge(seat);
    MakeSequence(*this, "BossChallengeIntroSequence", [immediate](const Ref<Node>& node) {
        if (const auto sequence = node->GetComponent<BossChallengeIntroSequence>()) sequence->Immediate = immediate;
    });
}

void AnimateMatchIntro::Describe(Fields& f) {
    f("AnimationDuration", AnimationDuration)("skipAnimation", skipAnimation);
}

// For a private room the rules pick the intro. Bombs are tested before tile swaps, so 2 bombs and
// 3 swaps give "TOURNAMENT_BOMB", while no bombs and 3 swaps give "TOURNAMENT_TILESWAP". Any other
// lobby type is returned as it is.
std::string AnimateMatchIntro::IntroModeName(const std::string& lobbyType, int64_t initialBombs, int64_t tileSwaps) {
    if (lobbyType != "PRIVATE_ROOM") return lobbyType;
    if (initialBombs >= 1) return "TOURNAMENT_BOMB";
    if (tileSwaps >= 1) return "TOURNAMENT_TILESWAP";
    return lobbyType;
}

void AnimateMatchIntro::OnEnter() {
    Finish();
    const Ref<GameClient>& client = GameClient::Current;
    const auto table = client && client->MatchController ? client->MatchController->Table() : nullptr;
    const auto& lobby = table ? table->tableLobby : nullptr;
    const std::string type = lobby && lobby->lobbyType ? std::string(NameOf(*lobby->lobbyType)) : std::string();
    const std::string name =
        IntroModeName(type, lobby ? lobby->lobbyInitialBombs : 0, lobby ? lobby->lobbyTileSwaps : 0);
    const auto* mode = client && !name.empty() ? client->EventModes.Find(name) : nullptr;
    const Ref<AssetConfig> config = mode && *mode ? (*mode)->EventAssetConfig() : nullptr;
    const auto tournament = config ? config.As<TournamentAssetConfig>() : nullptr;
    const std::string key = tournament ? tournament->TournamentIntroTemplateReference().key : std::string();
    // Every missing link above, from the client to the tournament's assets, ends as an empty key
    // here, so this one test covers them all.
    if (key.empty() || !Catalog::Contains(key)) return Send(skipAnimation);
    Catalog::Load<Template>(key).OnCompleted(this, [this, key](const LoadHandle& load) {
        const auto layout = load.Result<Template>();
        const Ref<Node> node = layout ? layout->Instantiate() : nullptr;
        if (!node) return Log::Error("The tournament intro {} cannot be shown", key);
        node->SetActive(true);
        const Ref<Animator> animator = node->GetComponentInChildren<Animator>(true);
        const float length = animator ? animator->FirstClipLength() : 0;
        AnimationDuration = length;
        // The timer belongs to the node it destroys rather than to the action, which finished on
        // entry. Without an animator the length is 0.
        Timer::After(node.Get(), length, [node] { node->Destroy(); });
    });
}

}  // namespace Vantrel::Kestova::Match::Action
