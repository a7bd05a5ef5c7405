/*
 * Plays the stamps, number rolls, change labels and emotes of one player's column on child nodes
 * looked up by name. The methods share little: a caller picks which to run and staggers them
 * through their delays. The exception is the balance, which ChangeBalance carries from call to
 * call in CurrentBalance and its prefix, so each later change is measured from the amount that the
 * previous call aimed at. A child that is not found makes a method do nothing, or skip that part.
 */
#include "ui/results/result_player_panel.h"

#include "client/game_client.h"
#include "match/base_match_controller.h"
#include "match/match_plugs.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/framework/effects/procedural_animation.h"
#include "ui/framework/screens/place_colours.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/match_overlay_screen_controller.h"

namespace Vantrel::Kestova::Match::UI {

namespace {

using SoundDesigner::SoundManager;

}  // namespace

// The plus is added by hand, as the number's own text brings just the minus. Zero gets neither
// sign.
std::string ChangeText(int64_t change) { return (change > 0 ? "+" : "") + FormatNumber(change, "N0"); }

// The label is blanked at once, so its former text does not show during the delay. The text then
// appears, swells to 1.5 and shrinks back, a quarter of a second in all.
void ResultScreenPlayerPanelViewController::PopOutText(const std::string& child, std::string text, float delay) {
    const Ref<Node> node = Item(child);
    if (!node) return;
    SetText(node, "");
    Tweens::NewSequence(node)
        .AppendInterval(delay)
        .AppendCallback(node,
                        [node, text] {
                            SetText(node, text);
                            node->SetLocalScale(1);
                        })
        .Append(Tweens::Scale(node, 1.5f, 0.125f))
        .Append(Tweens::Scale(node, 1.f, 0.125f));
}

// The node's scale on entry is taken as its resting size, so call this while it is at rest: during
// a running punch the half-way scale would become the target. With scale 1 and startScale 3 it
// goes from 3 to 1.
void ResultScreenPlayerPanelViewController::PunchInNode(const std::string& child, float startScale, float duration,
                                                        float delay) {
    const Ref<Node> node = Item(child);
    if (!node) return;
    SetActive(node, true);
    const Vec3 size = node->LocalScale();
    // Applied before any delay, so the node waits in view at its start size.
    node->SetLocalScale(size * startScale);
    Tween back = Tweens::Scale(node, size, duration).SetEase(Ease::OutBack);
    if (delay > 0) back.SetDelay(delay);
}

void ResultScreenPlayerPanelViewController::DisplayRank(int place) {
    const PlaceColours colours = ColoursForPlace(place);
    const Ref<Node> label = Item("[Match Rank Label]");
    SetText(label, std::to_string(place));
    SetColor(label, colours.text);
    const Ref<Node> stamp = Item("[Match Rank]");
    if (!stamp) return;
    SetColor(stamp, colours.image);
    SetActive(stamp, false);
    // The resting place must be read before the sequence moves the stamp away, since the last
    // tween returns to it.
    const Vec3 home = stamp->LocalPosition();
    Ref<Node> screen = stamp;
    while (screen->Parent()) screen = screen->Parent();
    const ProceduralAnimation animation(stamp);
    // Staggers the columns by place: first place waits 0.25 s, fourth a full second.
    animation.Wait(place * 0.25f);
    animation.Sequence.AppendCallback(stamp, [stamp, screen] {
        // From the middle of the screen back to its place while the stamp lands.
        if (!screen) return;
        Vec3 middle = screen->Position();
        // Only x and y come from the topmost ancestor; the stamp keeps its own depth.
        middle.z = stamp->Position().z;
        stamp->SetPosition(middle);
        SoundManager::PostEvent("Stamp");
    });
    // Shown only after the callback has moved it, so the stamp is not seen at home first.
    animation.SetNodeActive(true);
    animation.Append(ProceduralAnimation::ScaleStampInActual(stamp, 5, 0.5f));
    animation.Join(Tweens::LocalMove(stamp, home, 0.25f));
}

// Start with fromZero, which resets the balance and picks the prefix that later rolls reuse. A
// first call with 500 rolls from 0; a second with 800 shows "+300" and rolls from 500.
Tween ResultScreenPlayerPanelViewController::ChangeBalance(const std::string& child, int64_t newAmount, float duration,
                                                           bool fromZero, float delay) {
    const Ref<Node> node = Item(child);
    if (!node) return {};
    if (fromZero) {
        SetActive(node, true);
        CurrentBalance = 0;
        CurrentBalance_Prefix = newAmount >= 0 ? "+" : "";
    } else if (newAmount != CurrentBalance) {
        ShowChangeBalanceIndicator("[MatchBalanceChange]", node, newAmount - CurrentBalance, ScreenHeight(node) * 0.05f,
                                   delay);
    }
    Tween roll = ProceduralAnimation::RollTextActual(node, CurrentBalance, newAmount, duration, CurrentBalance_Prefix,
                                                     {}, fromZero);
    if (delay > 0) roll.SetDelay(delay);
    // Stored at once while the digits still roll, so a call made meanwhile measures from the final
    // amount.
    CurrentBalance = newAmount;
    return roll;
}

// A gain floats up and a loss sinks. After the 0.75 s move a gain holds for 0.75 s and fades for
// 0.375 s, a loss 0.5 s and 0.25 s.
void ResultScreenPlayerPanelViewController::ShowChangeBalanceIndicator(const std::string& child,
                                                                       const Ref<Node>& numberNode, int64_t change,
                                                                       float verticalOffset, float delay) {
    const Ref<Node> node = Item(child);
    if (!node || !numberNode) return;
    const bool gain = change > 0;
    SetText(node, ChangeText(change));
    if (gain) {
        SetLabelColor(node, Color::Bytes(108, 255, 0), Color::Bytes(15, 47, 0));
    } else {
        SetLabelColor(node, Color::Bytes(255, 0, 0), Color::Bytes(74, 0, 0));
    }
    const float factor = gain ? 1.5f : 1.f;
    const Vec3 start = numberNode->Position();
    const Vec3 end = start + Vec3{0, gain ? verticalOffset : -verticalOffset, 0};
    const Ref<Text> text = node->GetComponent<Text>();
    const ProceduralAnimation animation(node);
    animation.Wait(delay);
    // A previous run leaves the label displaced and faded out, so each run restores both before
    // showing it.
    animation.Sequence.AppendCallback(node, [node, text, start] {
        node->SetPosition(start);
        if (text) text->SetAlpha(1);
    });
    animation.SetNodeActive(true);
    animation.Append(Tweens::Move(node, end, 0.75f));
    animation.Wait(factor * 0.5f);
    if (text) animation.Append(Tweens::Fade(text, 0, factor * 0.25f));
    animation.SetNodeActive(false);
}

void ResultScreenPlayerPanelViewController::SetLabelColor(const Ref<Node>& node, Color fill, Color outline) {
    const Ref<Text> text = node ? node->GetComponent<Text>() : nullptr;
    if (!text) return;
    text->SetColor(fill);
    text->SetOutlineColor(outline);
}

void ResultScreenPlayerPanelViewController::PlayResultEmote(const std::string& emote) {
    const Ref<Node> holder = Item("[Emoticon]");
    if (!holder) return;
    SetActive(holder, true);
    EmoteAnimator = holder->GetComponent<Animator>();
    SetImageFromSpriteLibrary(Item("[Emote Image]"), "Emote Icons", emote);
    if (EmoteAnimator) EmoteAnimator->SetTrigger("playEmote");
}

}  // namespace Vantrel::Kestova::Match::UI
