/*
 * Plays the outro after a boss match, in which the boss's hit points run down by the damage dealt.
 * Both sequences take the same course: OnStart starts a routine that loads the outro named by the
 * asset config, fills its texts, rolls the hit points through the stages BossHpRoll works out, and
 * only then listens for a tap. OutroElements finds the outro's children, which needs ElementRoot
 * set first. GiveUp and the tap both raise the end event before the sequence's node is destroyed,
 * so its listeners hear of the end even when no outro loaded.
 */
#include "ui/results/boss_result_sequences.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "core/model/player.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/image.h"
#include "ui/framework/effects/procedural_animation.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/shop/currency_sprite.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using SoundDesigner::SoundManager;

// The sequences wait Seconds(1) after each roll, so a longer roll here needs longer waits there,
// or the next step overlaps it.
constexpr float kRollSeconds = 1;

std::string N0(int64_t value) { return FormatNumber(value, "N0"); }

/// The gauge's fill for some hit points of the boss's full health.
float HealthShare(int64_t hp, int64_t maxHp) {
    if (maxHp <= 0) return 0;
    // Divided as double, since a float holds whole numbers exactly only up to 2^24. 250 of 1,000
    // gives 0.25, and the clamp turns -50 of 1,000 into 0.
    return std::clamp(static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp)), 0.f, 1.f);
}

/// Rolls the hit points on their label, and the gauge "[HP Bar]" with them when the outro has one.
void RollHp(OutroElements& outro, std::string_view label, int64_t from, int64_t to, int64_t maxHp) {
    if (const Ref<Node> text = outro.Get(label)) {
        ProceduralAnimation::RollTextActual(text, from, to, kRollSeconds, {}, {}, true);
    }
    const Ref<Node> gauge = outro.Get("[HP Bar]");
    if (const Ref<Image> bar = gauge ? gauge->GetComponent<Image>() : nullptr) {
        // Set outright first, so that the tween starts at this stage's value whatever the gauge
        // showed before.
        bar->SetFillAmount(HealthShare(from, maxHp));
        Tweens::FillAmount(bar, HealthShare(to, maxHp), kRollSeconds);
    }
}

/// The damage's sound: coins when the boss lost hit points, its laugh when it did not.
void PlayDamageSound(OutroElements& outro, const BossDamage& damage, const std::string& laugh) {
    if (damage.remainingHp < damage.originalHp) {
        SetActive(outro.Get("CoinShower"), true);
        SoundManager::PostEvent("EarnMoney", 1);
    } else if (!laugh.empty()) {
        SoundManager::PostEvent(laugh, 1);
    }
}

/// The gauge's fill before anything rolls.
void ShowHealth(OutroElements& outro, const BossDamage& damage) {
    const Ref<Node> node = outro.Get("[HP Bar]");
    if (const Ref<Image> bar = node ? node->GetComponent<Image>() : nullptr) {
        bar->SetFillAmount(HealthShare(damage.originalHp, damage.maxHp));
    }
}

}  // namespace

// Splits the fall into the damage without the boost and the boost's part. From 1,000 with 300
// dealt without the boost and 550 remaining, intermediate is 700 and final 550, so the last 150
// are the boost's.
BossHpRoll BossHpRoll::Of(const BossDamage& damage) {
    BossHpRoll roll;
    roll.final = std::max<int64_t>(damage.remainingHp, 0);
    roll.intermediate = damage.originalHp - static_cast<int64_t>(damage.damageDealtWithoutChipBoost);
    // Damage beyond what was left: 200 less 300 gives -100, which is raised to the final 0, and
    // the two stages become one.
    if (roll.intermediate < roll.final) roll.intermediate = roll.final;
    if (roll.intermediate > damage.maxHp) roll.intermediate = damage.maxHp;
    return roll;
}

// The outro's children

Ref<Node> OutroElements::Get(std::string_view childName) {
    // An entry whose Ref tests false is looked up anew, and a miss is not kept, so a child that
    // turns up later is still found.
    if (const auto cached = ElementDict.find(childName); cached != ElementDict.end() && cached->second) {
        return cached->second;
    }
    const Ref<Node> found = ElementRoot ? FindChild(ElementRoot, childName) : nullptr;
    if (found) ElementDict[std::string(childName)] = found;
    return found;
}

// Starts the state at once and returns a wait of its length; only a co_await on the result holds
// the caller back. Without an animator the wait is 0 and the sequence runs on.
RoutineWait OutroElements::PlayAnimation(const std::string& state) const {
    if (!Animator) return Seconds(0);
    Animator->Play(state);
    return Seconds(Animator->StateLength(state));
}

void OutroElements::ShowAndPop(std::string_view childName, float maxScale, float seconds) {
    const Ref<Node> node = Get(childName);
    if (!node) return;
    node->SetActive(true);
    ProceduralAnimation::PopScaleActual(node, 1, maxScale, seconds, 0);
}

// The boss battle

void BossBattleResultSequence::OnStart() {
    BossBattleResultSequenceBase::OnStart();
    StartRoutine(LoadingSequence());
}

// The event is raised here as well, so that the end is reported though nothing was shown. The
// callers co_return right after, since the node has been destroyed.
void BossBattleResultSequence::GiveUp() {
    hiding_ = true;
    BossResultSequenceEndEvent.Raise();
    GetNode()->Destroy();
}

Routine BossBattleResultSequence::LoadingSequence() {
    const GameClient* client = GameClient::Current.Get();
    const Ref<BossAssetConfig> look = client && client->BossBattle ? client->BossBattle->BossAssetConfig() : nullptr;
    if (!look || look->BossMatchOutro().key.empty()) {
        Log::Warning("The boss battle has no outro to show");
        GiveUp();
        co_return;
    }
    WaitForLoaded.Wait();
    InstantiateAsset(look->BossMatchOutro().key);
    // The load may be over when InstantiateAsset returns; then ActiveLoads is 0 and there is
    // nothing to wait for.
    if (ActiveLoads > 0) co_await WaitForLoaded;
    ElementRoot = GetInstantiatedAsset(kOutroRoot);
    if (!ElementRoot) {
        Log::Warning("The boss battle's outro {} did not load", look->BossMatchOutro().key);
        GiveUp();
        co_return;
    }
    // The member Animator hides the class of the same name here, hence the qualified type.
    if (const Ref<Node> aspect = Get("Aspect Ratio")) Animator = aspect->GetComponent<Vantrel::Animator>();

    SetText(Get("[Level]"), std::to_string(Result.bossLevel));
    // Despite its name the label holds the boss's hit points, and it starts at the value the first
    // roll counts from.
    SetText(Get("[Winnings]"), N0(Result.originalHp));
    ShowHealth(*this, Result);
    SetText(Get("[WinBoost]"), Rovavivu::PercentageString(Result.chipBoostMultiplier - 1, 0));
    // Three of these pop up later, each at its own step; the button stays hidden throughout the
    // sequence.
    for (const char* hidden :
         {"[Win Boost Container]", "[Collect Reward Btn]", "Rewards Notification", "Dismiss Label"})
        SetActive(Get(hidden), false);
    if (const auto& reward = Result.currentReward) {
        SetText(Get("[Rewards]"), N0(reward->currencyAmount));
        using Sprites = Kestova::UI::CurrencyTypeToCurrencySprite;
        const auto sprite = Sprites::GetSpriteName(reward->currencyType, reward->currencyTypeDetail);
        if (const Ref<Node> icon = Get("[Icon]"); icon && sprite) {
            SetImageFromSpriteLibrary(icon, Sprites::GetLibraryName(reward->currencyType), *sprite);
        }
    }

    co_await PlayAnimation("Boss Postgame Intro");
    co_await Seconds(1);
    PlayDamageSound(*this, Result, look->BossLaughEventName());

    Result.remainingHp = std::max<int64_t>(Result.remainingHp, 0);
    roll_ = BossHpRoll::Of(Result);
    // Equal stages mean that the boost changed nothing visible, so one roll does; otherwise its
    // part follows as a second. When Rolls says no, the label keeps its number and neither branch
    // waits.
    if (roll_.intermediate == roll_.final && roll_.Rolls(Result.originalHp)) {
        RollHp(*this, "[Winnings]", Result.originalHp, roll_.final, Result.maxHp);
        co_await Seconds(1);
    } else if (roll_.Rolls(Result.originalHp)) {
        RollHp(*this, "[Winnings]", Result.originalHp, roll_.intermediate, Result.maxHp);
        co_await Seconds(1);
        // What lies between is the damage that the chip boost added.
        ShowAndPop("[Win Boost Container]", 1.3f, 0.5f);
        co_await Seconds(1);
        RollHp(*this, "[Winnings]", roll_.intermediate, roll_.final, Result.maxHp);
        co_await Seconds(1);
    }

    if (roll_.final <= 0) {
        co_await PlayAnimation("Boss Postgame Defeated");
        ShowAndPop("Rewards Notification", 1.2f, 0.3f);
        co_await Seconds(0.2f);
    }

    // Attached only now, so that a tap during the rolls cannot cut them short.
    OnClick(Get("Background"), this, [this] {
        // Only the first tap counts: the end is reported once.
        if (hiding_) return;
        hiding_ = true;
        StartRoutine(HideAnimation());
    });
    ShowAndPop("Dismiss Label", 1.1f, 0.3f);
    co_await Seconds(0.2f);
    dismissable_ = true;
}

Routine BossBattleResultSequence::HideAnimation() {
    // Raised before the exit animation, so the listeners need not wait for it to finish.
    BossResultSequenceEndEvent.Raise();
    co_await PlayAnimation(Result.remainingHp <= 0 ? "Boss Defeated Postgame Exit" : "Boss Normal Postgame Exit");
    if (ElementRoot) ElementRoot->Destroy();
    GetNode()->Destroy();
}

// The boss challenge

void BossChallengeResultSequence::OnStart() {
    BossChallengeResultSequenceBase::OnStart();
    StartRoutine(LoadingSequence());
}

void BossChallengeResultSequence::GiveUp() {
    dismissed_ = true;
    BossChallengeResultSequenceEndEvent.Raise();
    GetNode()->Destroy();
}

// Removes the outro at once, with no exit animation, unlike the boss battle. The flag is set
// before the event is raised, so a second call, even one made from within the event, does nothing.
void BossChallengeResultSequence::Dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    BossChallengeResultSequenceEndEvent.Raise();
    if (ElementRoot) ElementRoot->Destroy();
    GetNode()->Destroy();
}

Routine BossChallengeResultSequence::LoadingSequence() {
    const GameClient* client = GameClient::Current.Get();
    const Ref<BossChallengeAssetConfig> look =
        client && client->BossChallenge ? client->BossChallenge->BossChallengeAssetConfig() : nullptr;
    if (!look || look->bossChallengeMatchOutro.key.empty()) {
        Log::Warning("The boss challenge has no outro to show");
        GiveUp();
        co_return;
    }
    WaitForLoaded.Wait();
    InstantiateAsset(look->bossChallengeMatchOutro.key);
    if (ActiveLoads > 0) co_await WaitForLoaded;
    ElementRoot = GetInstantiatedAsset(kOutroRoot);
    if (!ElementRoot) {
        Log::Warning("The boss challenge's outro {} did not load", look->bossChallengeMatchOutro.key);
        GiveUp();
        co_return;
    }
    if (const Ref<Node> container = Get("[Boss Container]")) Animator = container->GetComponent<Vantrel::Animator>();

    SetText(Get("[Loss Amount]"), N0(Result.originalHp));
    ShowHealth(*this, Result);
    PlayDamageSound(*this, Result, look->bossChallengeLaughEventName);

    roll_ = BossHpRoll::Of(Result);
    const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer();
    const int level = player && player->Model() ? player->Model()->playerBossChallengeLevel : 0;
    const int64_t progress = player && player->Model() ? player->Model()->playerBossChallengeProgress : 0;
    const auto& config = client->GameConfig;
    const auto milestone =
        config && config->configBoss ? config->configBoss->GetBossChallengeProperties(level) : nullptr;
    // The optional keeps a missing milestone apart from 0 points: without one the label is left
    // blank. A requirement of 500 and a progress of 320 give 180.
    const std::optional<int64_t> points =
        milestone ? std::optional<int64_t>(milestone->bossRequirement - progress) : std::nullopt;
    Log::Info("BOSS HP {}", roll_.final);
    Log::Info("BOSS HP {}", points ? std::to_string(*points) : std::string("-"));
    Log::Info("BOSS HP {}", milestone ? std::to_string(milestone->bossRequirement) : std::string("no milestone"));

    if (roll_.intermediate == roll_.final && roll_.Rolls(Result.originalHp)) {
        RollHp(*this, "[Loss Amount]", Result.originalHp, roll_.final, Result.maxHp);
        co_await Seconds(1);
    } else if (roll_.Rolls(Result.originalHp)) {
        RollHp(*this, "[Loss Amount]", Result.originalHp, roll_.intermediate, Result.maxHp);
        co_await Seconds(1);
        RollHp(*this, "[Loss Amount]", roll_.intermediate, roll_.final, Result.maxHp);
        co_await Seconds(1);
    }

    SetText(Get("[Next Level Points]"), points ? N0(*points) : std::string());
    SetText(Get("[Next Level]"), std::to_string(level));
    // Tests the floored final stage, since this sequence leaves Result.remainingHp as it came,
    // possibly below 0.
    co_await PlayAnimation(roll_.final <= 0 ? "Boss Loses" : "Boss Wins");

    // The player's tap ends it, once.
    OnClick(Get("Background"), this, [this] { Dismiss(); });
    SetActive(Get("Dismiss Label"), true);
    dismissable_ = true;
}

}  // namespace Vantrel::Kestova::Match::UI
