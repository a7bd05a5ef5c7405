// What the boss outcome sequences take from the flow: the damage of the match, and a signal when they are dismissed.
// The sequences themselves are drawn by the result screens, whose components derive from these; as asset launchers,
// they release the outro that they made when their node goes.
#pragma once

#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "ui/framework/assets/asset_launcher.h"

namespace Vantrel::Kestova {

/// Raised when the player has dismissed a sequence.
using BossResultSequenceEnd = Signal<>;
using BossChallengeResultSequenceEnd = Signal<>;

/// The root component of the catalogue template "BossBattleResultSequence".
class BossBattleResultSequenceBase : public AssetLauncher {
public:
    /// Set before the sequence starts.
    BossBattleResult Result;
    BossResultSequenceEnd BossResultSequenceEndEvent;
};

/// The root component of the catalogue template "BossChallengeResultSequence".
class BossChallengeResultSequenceBase : public AssetLauncher {
public:
    BossChallengeResult Result;
    BossChallengeResultSequenceEnd BossChallengeResultSequenceEndEvent;
};

}  // namespace Vantrel::Kestova
