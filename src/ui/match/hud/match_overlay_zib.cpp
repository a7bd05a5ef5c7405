/*
 * Shows the zib multiplier and the jokers count on the overlay, and asks the table, through
 * IHudTable, for the burst over a meld. The currentZibMultiplier field keeps the last value taken
 * from the caller or the match. The burst is asked for once, or by a routine that retries until
 * the table accepts it.
 */
#include "ui/match/hud/match_overlay_screen_controller.h"

#include "match/base_match_controller.h"
#include "platform/base/log.h"
#include "platform/widgets/text.h"
#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/match/hud/hud_table.h"
#include "ui/match/hud/player_badge_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

constexpr float kZibDelay = 1.45f;
// With kZibLooks this bounds the wait: 500 looks at 0.03 seconds come to about 15 seconds, then
// the routine gives up with a warning.
constexpr double kZibPoll = 0.03;
constexpr int kZibLooks = 500;

Ref<AbBaseMatchController> TheMatch() { return AbBaseMatchController::Current; }

}  // namespace

void MatchOverlayScreenController::RefreshZibMultiplier(int multiplier) {
    currentZibMultiplier = multiplier;
    const std::string text = fmt::format("{}x", multiplier);
    if (magnet) {
        magnet->Label_SetTextImmediately(text);
    } else {
        SetText(Item("[Multiplier Text]"), text);
    }
}

void MatchOverlayScreenController::AnimateZibMultiplier(const MatchActionPtr& action) {
    const Ref<AbBaseMatchController> match = TheMatch();
    if (!match || !action) return;
    const MeldPtr meld = match->FindMeldControllerByIndex(action->MeldIndex);
    // Taken before the meld is checked, so the stored multiplier is current even when no burst can
    // be shown.
    currentZibMultiplier = match->ZibMultiplier;
    if (meld && IHudTable::Plugged) {
        IHudTable::Plugged->DoZibAnimation(meld->Index, fmt::format("{}x", currentZibMultiplier), kZibDelay);
    }
}

Routine MatchOverlayScreenController::AnimateZibMultiplier_WaitForMeldsToExpand(int meldIndex) {
    for (int failed = 0; failed < kZibLooks; ++failed) {
        co_await Seconds(kZibPoll);
        // Fetched again after each wait, as the match can change meanwhile; a missing match or
        // table uses up a look without ending the routine.
        const Ref<AbBaseMatchController> match = TheMatch();
        if (!match || !IHudTable::Plugged) continue;
        if (IHudTable::Plugged->DoZibAnimation(meldIndex, fmt::format("{}x", match->ZibMultiplier), kZibDelay)) {
            currentZibMultiplier = match->ZibMultiplier;
            Log::Info("Found CardRow after waiting till {}", failed);
            co_return;
        }
    }
    Log::Warning("Could not find CardRow Meld {}", meldIndex);
}

void MatchOverlayScreenController::UpdateJokersCounter() {
    const Ref<AbBaseMatchController> match = TheMatch();
    SetText(Item("[Counter]"), fmt::format("{}/{}", match ? match->MatchJokersPlayed : 0, matchTotalJokers));
}

}  // namespace Vantrel::Kestova::Match::UI
