/*
 * Builds the opening and closing tweens of two banners that end themselves. Each opening sequence
 * waits for the option's duration and then calls Close, and both closing sequences share
 * ShrinkAway. The sequences belong to their screen and are set to run on real time.
 */
#include "ui/match/hud/match_end_banners.h"

#include "core/model/player.h"
#include "platform/base/time.h"
#include "platform/tween/tweens.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {

namespace {

constexpr float kPopSeconds = 0.3f;

/// The container shrinks away while the screen fades.
Tween ShrinkAway(UIToolKit::UIScreenController& screen, const Ref<Node>& container) {
    const Sequence sequence = Tweens::NewSequence(&screen);
    // Without a container the sequence still fades the canvas group, so the closing animation
    // keeps its 0.3 seconds.
    if (container) sequence.Append(Tweens::Scale(container, 0, kPopSeconds));
    sequence.Join(Tweens::Fade(screen.canvasGroup, 0, kPopSeconds));
    return sequence.SetRealTime();
}

}  // namespace

Tween AllPlayersFoldEndScreenController::GenerateOpenningSequence() {
    const Ref<Node> container = Item(UIToolKit::kScreenContainer);
    const Sequence sequence = Tweens::NewSequence(this);
    // Hidden before the sequence starts, so the fade has 0 to rise from.
    canvasGroup->SetAlpha(0);
    if (container) {
        container->SetLocalScale(0.5f);
        sequence.Append(Tweens::Scale(container, 1, kPopSeconds));
    }
    sequence.Join(Tweens::Fade(canvasGroup, 1, kPopSeconds));
    // The wait follows the pop: a duration of 2 closes the banner 2.3 seconds after it opens.
    sequence.AppendInterval(option_.duration).AppendCallback(this, [this] { Close(); });
    return sequence.SetRealTime();
}

Tween AllPlayersFoldEndScreenController::GenerateClosingSequence() {
    return ShrinkAway(*this, Item(UIToolKit::kScreenContainer));
}

void AnyPlayerGamedScreenController::Redraw() {
    SetText(Item("[Player Name]"), option_.playerName);
    // One flag picks the variant, so exactly one of the two Game nodes is active.
    SetActive(Item("[Confetti]"), option_.showConfetti);
    SetActive(Item("[You Game]"), option_.showConfetti);
    SetActive(Item("[They Game]"), !option_.showConfetti);
}

Tween AnyPlayerGamedScreenController::GenerateOpenningSequence() {
    return Tweens::NewSequence(this)
        .AppendInterval(option_.duration)
        .AppendCallback(this, [this] { Close(); })
        .SetRealTime();
}

Tween AnyPlayerGamedScreenController::GenerateClosingSequence() {
    return ShrinkAway(*this, Item(UIToolKit::kScreenContainer));
}

}  // namespace Vantrel::Kestova::Match::UI
