// The outros over the table after a boss match: the boss's hit points roll down by the damage of the match, the chip
// boost's share apart, and the boss is shown beaten or still standing. Each sits on the node of its catalogue
// template ("BossBattleResultSequence", "BossChallengeResultSequence"), which the flow fills with the match's damage,
// and makes the event's own outro from the boss look; the outro's layout puts it over the result screen.
#pragma once

#include <map>

#include "events/boss_result_sequences.h"
#include "platform/scene/routine.h"

namespace Vantrel {
class Animator;
}

namespace Vantrel::Kestova::Match::UI {

/// The hit points that a roll passes: first the damage without the boost, then the boost's share.
struct BossHpRoll {
    int64_t intermediate = 0;
    int64_t final = 0;

    /// From a record whose negative `remainingHp` counts as 0. The first stop lies between the final value and the
    /// boss's full health, so that a boss that won chips climbs no higher than that.
    [[nodiscard]] static BossHpRoll Of(const BossDamage& damage);
    /// Whether anything moves at all.
    [[nodiscard]] bool Rolls(int64_t originalHp) const { return !(intermediate == final && final == originalHp); }
};

/// The children of an outro, looked up once by name.
class OutroElements {
public:
    Ref<Node> ElementRoot;
    std::map<std::string, Ref<Node>, std::less<>> ElementDict;
    Ref<Vantrel::Animator> Animator;

    [[nodiscard]] Ref<Node> Get(std::string_view childName);
    /// Starts the state on the outro's animator and waits its length; without an animator it waits for nothing.
    [[nodiscard]] RoutineWait PlayAnimation(const std::string& state) const;
    /// Shows a child and pops it from its own size.
    void ShowAndPop(std::string_view childName, float maxScale, float seconds);
};

class BossBattleResultSequence final : public BossBattleResultSequenceBase, public OutroElements {
public:
    static constexpr std::string_view kOutroRoot = "Boss Loses(Clone)";

    [[nodiscard]] const BossHpRoll& Roll() const { return roll_; }
    /// Whether the routine has come to the wait for the player's tap.
    [[nodiscard]] bool Dismissable() const { return dismissable_; }

    Routine LoadingSequence();
    /// Reports the end once, plays the exit and takes both nodes away.
    Routine HideAnimation();

private:
    void OnStart() override;
    /// Without an outro to show: the flow goes on at once.
    void GiveUp();

    BossHpRoll roll_;
    bool dismissable_ = false;
    bool hiding_ = false;
};

class BossChallengeResultSequence final : public BossChallengeResultSequenceBase, public OutroElements {
public:
    static constexpr std::string_view kOutroRoot = "Boss Challenge Loses(Clone)";

    [[nodiscard]] const BossHpRoll& Roll() const { return roll_; }
    [[nodiscard]] bool Dismissable() const { return dismissable_; }

    Routine LoadingSequence();
    /// The end once, and both nodes away.
    void Dismiss();

private:
    void OnStart() override;
    void GiveUp();

    BossHpRoll roll_;
    bool dismissable_ = false;
    bool dismissed_ = false;
};

}  // namespace Vantrel::Kestova::Match::UI
