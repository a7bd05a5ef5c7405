/*
 * Runs the overlay of a match: it lays out the badges, quick actions and notices, and turns
 * presses into option callbacks and requests to the plugged table. Initialize and Bind both pass
 * through InitializeOverlay, so the setup there has to bear being repeated. Bind then wires the
 * clicks and starts DelayedLayout, which measures the table's hand and places everything around
 * it. The visibility of the buttons is worked out from the current match whenever they are
 * refreshed. Other parts reach the overlay through IMatchHud::Plugged and ITableHud::Plugged,
 * which it fills in OnCreate and gives up in OnDestroy.
 */
#include "ui/match/hud/match_overlay_screen_controller.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/lobby.h"
#include "core/model/player.h"
#include "core/net/game_socket.h"
#include "match/base_match_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/device/preferences.h"
#include "platform/render/display.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/framework/effects/small_components.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/hud_table.h"
#include "ui/match/hud/player_badge_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using SoundDesigner::SoundManager;

constexpr double kPingPeriod = 5;
// In the buttons' own units; PlaceQuickActions converts it to world units for the emote button.
constexpr float kQuickActionGap = 24;
// Over tiles, the room kept between the human's rank line and the lower row.
constexpr float kRankLineGap = 10;
// Between the bottom of the meld area and a notice of the table.
constexpr float kNoticeGap = 16;
// The least room between a side seat's name plate and the window's edge, as a share of the window's height.
constexpr float kSideSeatMargin = 0.02f;

// Fetched anew on each call and possibly null, so callers test it before use.
Ref<AbBaseMatchController> TheMatch() { return AbBaseMatchController::Current; }

// Says nothing about whose turn it is: Hint and Sort stay available while others play, and
// TogglePlayBtn adds the test for the turn.
bool HumanCanAct(const AbBaseMatchController& match) {
    const SeatPtr& human = match.HumanPlayer;
    return !match.GameEnded() && human && !human->IsDead && !human->AutoplayOn;
}

}  // namespace

MatchOverlayScreenController::MatchOverlayScreenController() = default;

void MatchOverlayScreenController::OnCreate() {
    Screen::OnCreate();
    // An instance that is not the current one must not plug itself in over the one that is.
    if (Current != this) return;
    CurrentParticleHighlight = Item("[Current Highlight]");
    SetActive(CurrentParticleHighlight, false);
    IMatchHud::Plugged = Ref<MatchOverlayScreenController>(this);
    ITableHud::Plugged = Ref<MatchOverlayScreenController>(this);
}

void MatchOverlayScreenController::OnDestroy() {
    Screen::OnDestroy();
    // Cleared only while it still points here, so that a late destruction does not unplug an
    // overlay that has taken over. The cast makes both sides pointers to the same base.
    if (IMatchHud::Plugged.Get() == static_cast<IMatchHud*>(this)) IMatchHud::Plugged = nullptr;
    if (ITableHud::Plugged.Get() == static_cast<ITableHud*>(this)) ITableHud::Plugged = nullptr;
}

void MatchOverlayScreenController::Initialize(const MatchOverlayScreenOption& option) {
    option_ = option;
    InitializeOverlay();
}

// Safe to repeat for one match: the badges are rebuilt from nothing, the emote trigger is guarded
// by a flag, and BindMatch ignores a match that it already follows.
void MatchOverlayScreenController::InitializeOverlay() {
    const Ref<AbBaseMatchController> match = TheMatch();
    if (match) {
        // The label joins month and day with the last six characters of the id: "abcdefgh" created
        // on 7 March reads "0307 cdefgh". A shorter id is shown whole.
        const std::string id = match->Id.size() > 6 ? match->Id.substr(match->Id.size() - 6) : match->Id;
        SetText(
            Item("[Match ID Label]"),
            fmt::format("{} {}",
                        fmt::format("{:02}{:02}", match->MatchCreatedDate.Month(), match->MatchCreatedDate.Day()), id));
    }
    magnet = FlyingRewardMagnet::GetMagnet("FlyingRewardStar");
    if (magnet) {
        magnet->SetDestinationObject(Item("[Star]"));
        magnet->SetParticleImage("Resource Icons", "chips_icon");
        if (const Ref<Node> label = Item("[Multiplier Text]")) magnet->Label = label->GetComponent<Text>();
    }
    if (match) {
        // Comes before HumanBadge is asked below, which returns nothing until the badge has been
        // given its player.
        PopulatePlayerBadges(*match);
        RefreshZibMultiplier(match->ZibMultiplier);
        AnimatePlayerTitles();
        const Ref<PlayerBadgeViewController> human = HumanBadge();
        // A second trigger would report one tap twice. The flag is set only once the button was
        // found, so a later call can still bind it.
        if (human && !emoteButtonBound_) {
            if (const Ref<Node> button = human->Item("[Emoji Function Btn]")) {
                AddEventTrigger(button, PointerEventType::PointerClick, this, [this] { BtnEmoteClicked(); });
                emoteButtonBound_ = true;
            }
        }
        BindMatch(match);
    }
    RefreshButtons();
    _isFastForwarding = false;
    SetActive(Item("[Chickens]"), false);
    if (const Ref<Node> mic = Item("[Mute Yourself]")) micToggle = mic->GetComponent<Toggle>();
    if (const Ref<Node> speaker = Item("[Mute All]")) speakerToggle = speaker->GetComponent<Toggle>();
}

void MatchOverlayScreenController::BindMatch(const Ref<AbBaseMatchController>& match) {
    // Returning here keeps repeated calls from adding the handlers twice. For a new match the
    // scope is reset first, so that the old match no longer calls this overlay.
    if (boundMatch_ == match) return;
    matchScope_.Reset();
    boundMatch_ = match;
    match->OnFastForwardMatchStartEvent.Add(&matchScope_, [this] { OnMatchFastForwardStart(); });
    match->OnFastForwardMatchEndEvent.Add(&matchScope_, [this] { OnMatchFastForwardEnd(); });
}

// Brings a standing overlay back in line with the match without wiring clicks or laying out again.
// It ends through OnMatchFastForwardEnd, which also refreshes the badges and their timers.
void MatchOverlayScreenController::Reinitialize() {
    const Ref<AbBaseMatchController> match = TheMatch();
    if (!match) return;
    BindMatch(match);
    PopulatePlayerBadges(*match);
    UpdateCardsLeft();
    RefreshZibMultiplier(match->ZibMultiplier);
    RefreshButtons();
    _isFastForwarding = false;
    OnMatchFastForwardEnd();
}

void MatchOverlayScreenController::Bind() {
    InitializeOverlay();
    if (const Ref<Node> glow = Item("[Hint Glow]")) _hintGlow = glow->GetComponent<Image>();
    if (const Ref<Node> play = Item("[Btn Play]")) {
        _playButton = play->GetComponent<Button>();
        // Applies what SetPlayBtnInteractable stored before there was a button to set.
        if (_playButton) _playButton->SetInteractable(_playBtnInteractable);
    }
    if (const Ref<Node> network = Item("[Network Indicator]")) networkAnim = network->GetComponent<Animator>();
    BindClick("[Btn Setting]", &MatchOverlayScreenController::BtnSettingClicked);
    BindClick("[Btn Hint]", &MatchOverlayScreenController::BtnHintClicked);
    BindClick("[Btn Sort]", &MatchOverlayScreenController::BtnSortClicked);
    BindClick("[Btn Play]", &MatchOverlayScreenController::BtnPlayClicked);
    // The text is built at the tap, so it shows the multiplier of that moment and not the one at
    // binding.
    BindClick("[Zib Tip Btn]", [this] {
        ShowTableNotice(Localizable::Localize("matchoverlay.zib.tip", {{"zib", std::to_string(currentZibMultiplier)}}));
    });
    BindClick("[Jokers Tip Btn]", [this] {
        const Ref<AbBaseMatchController> match = TheMatch();
        ShowTableNotice(Localizable::Localize("matchoverlay.jokers.tip",
                                              {{"played", std::to_string(match ? match->MatchJokersPlayed : 0)},
                                               {"total", std::to_string(matchTotalJokers)}}));
    });
    if (Item("[Btn Refresh]")) {
        BindClick("[Btn Refresh]", [] {
            if (IHudTable::Plugged) IHudTable::Plugged->ForceArrange();
        });
    }

    const Ref<AbBaseMatchController> match = TheMatch();
    const auto lobby = match ? match->Lobby() : nullptr;
    const bool voice = lobby && lobby->privateRoomVoiceChat;
    SetActive(Item("[Mute Yourself]"), voice);
    SetActive(Item("[Mute All]"), voice);
    if (voice) {
        // The toggles were looked up by InitializeOverlay above. They take the stored setting
        // without notifying, since showing a preference is not a press by the user.
        if (micToggle) micToggle->SetIsOnWithoutNotify(Preferences::GetInt("voiceChat.mute") == 1);
        if (speakerToggle) speakerToggle->SetIsOnWithoutNotify(Preferences::GetInt("voiceChat.deafen") == 1);
    }
    matchTotalJokers = lobby ? lobby->lobbyJokers : 0;
    UpdateJokersCounter();

    const bool tiles = UsesTiles();
    if (const Ref<Node> group = Item("[Player Badges Group]")) {
        const Vec3 at = group->LocalPosition();
        group->SetLocalPosition({at.x, at.y, tiles ? 50.f : 2.f});
        group->SetLocalScale(tiles ? 1.1f : 1.f);
        // The group grows from its centre over tiles, which would lift the seat across out of the top edge: it comes
        // down by as much, and stands where it stands over cards.
        const Ref<Node> across = Item("[Player Badge P3]");
        if (tiles && across && across->Parent() == group) {
            const Vec3 seat = across->LocalPosition();
            // Undoes the scale for this one seat. At y 330 a scale of 1.1 would carry it to 363;
            // it is set to 330 - 330 * 0.1 / 1.1 = 300, and 300 * 1.1 is 330 again.
            across->SetLocalPosition({seat.x, seat.y - seat.y * 0.1f / 1.1f, seat.z});
        }
    }
    if (CurrentParticleHighlight && CurrentParticleHighlight->ChildCount() > 0) {
        CurrentParticleHighlight->Child(0)->SetLocalScale(tiles ? 1.5f : 1.f);
    }
    StartRoutine(DelayedLayout());
    Timer::Every(this, 0, kPingPeriod, [this] { UpdatePing(); });
}

bool MatchOverlayScreenController::UsesTiles() const {
    const auto player = GameClient::CurrentPlayer();
    return player && player->PlayerIsTiles();
}

Routine MatchOverlayScreenController::DelayedLayout() {
    // The measuring below happens after Bind has returned, so nothing may count on the final
    // places directly after it.
    co_await Seconds(0.07);
    const bool tiles = UsesTiles();
    const Ref<Node> play = Item("[Btn Play]");
    const std::optional<Vec3> holder = IHudTable::Plugged ? IHudTable::Plugged->HandHolderTop() : std::nullopt;
    // A holder top can only come from a plugged table, which is why the table is used without a
    // check inside this block. Without one, the badge and the buttons stay where they are.
    if (holder && play && play->Parent()) {
        // The badge is placed first: over tiles the emote button is set beside Play in the world, and moving its badge
        // afterwards would carry it off.
        if (const Ref<Node> p1 = Item("[Player Badge P1]"); p1 && p1->Parent()) {
            // The badge stands on the buttons' line, which is measured again in the badge's own parent. Over tiles
            // that line is the top of the lower row, which reaches under the badge: the badge stands a rank line
            // higher, so that its rank shows whole under the name.
            float line = p1->Parent()->InverseTransformPoint(*holder).y + 20 + (tiles ? 10.f : 0.f);
            if (tiles) {
                if (const Ref<Node> rank = FindChild(p1, "[Player Rank]")) line += rank->Size().y + kRankLineGap;
            }
            const Vec3 badge = p1->LocalPosition();
            // LocalRect().y is the lower edge as seen from the pivot. With the line at 100 and an
            // edge at -40 the badge goes to 135, which puts its lower edge at 95, 5 under the
            // line.
            p1->SetLocalPosition({badge.x, line - 5 - p1->LocalRect().y, badge.z});
        }
        if (const Ref<Node> buttons = play->Parent(); buttons->Parent()) {
            float line = buttons->Parent()->InverseTransformPoint(*holder).y + 20 + (tiles ? 10.f : 0.f);
            // Over cards the buttons stand above the hand's right end, where a raised card would slide under them.
            const std::optional<Vec3> raised = IHudTable::Plugged->RaisedCardTop();
            // The higher of the two wins: with the line at 120 and a raised card's top at 115, the
            // buttons go to 127.
            if (!tiles && raised) line = std::max(line, buttons->Parent()->InverseTransformPoint(*raised).y + 12);
            PlaceQuickActions(line, tiles);
        }
    }
    if (const Ref<PlayerBadgeViewController> human = HumanBadge()) {
        if (const Ref<Node> timer = human->Item("[Player Timer]")) {
            if (const auto stretch = timer->GetComponent<StretchToFillGap>()) stretch->DoResize();
            // ElevateForSecondRow does nothing until this is set, so it has to be stored before
            // the check for two rows below.
            PlayerTimerTransform = timer;
        }
    }
    // Over tiles the badges are scaled up about the middle of the window, which carries the seats at its sides
    // outward, the more so the wider the window.
    for (const char* side : {"[Player Badge P1]", "[Player Badge P2]", "[Player Badge P4]"})
        KeepInsideTheWindow(Item(side));
    if (IHudTable::Plugged) {
        if (IHudTable::Plugged->HandHasTwoRows()) ElevateForSecondRow(true);
        const Ref<Node> p2 = Item("[Player Badge P2]"), p4 = Item("[Player Badge P4]");
        if (p2 && p4) {
            const Camera& camera = Camera::Main();
            // Corners run from the lower left clockwise, so these are the right edge of P2 and the
            // left edge of P4, the inner sides of the two badges.
            float left = camera.WorldToScreen(p2->WorldCorners()[3]).x;
            float right = camera.WorldToScreen(p4->WorldCorners()[0]).x;
            // Both factors narrow the area over tiles: a left edge at 200 moves to 215, a right
            // edge at 1000 to 980.
            if (tiles) {
                left *= 1.075f;
                right *= 0.98f;
            }
            const float height = Display::Size().y;
            // The melds keep clear of the badge across the table and of the buttons over the hand.
            float top = height * 0.86f, bottom = height * 0.36f;
            if (const Ref<Node> p3 = Item("[Player Badge P3]"); p3 && p3->ActiveInHierarchy()) {
                // Lowers the top when the badge reaches further down: in a window 1000 high the
                // top starts at 860, and a badge ending at 820 brings it to 820.
                top = std::min(top, camera.WorldToScreen(p3->WorldCorners()[0]).y);
            }
            if (!tiles && play->Parent()) {
                bottom = std::max(bottom, camera.WorldToScreen(play->Parent()->WorldCorners()[1]).y + 8);
            }
            IHudTable::Plugged->ResizeMeldArea(left, right, top, bottom);
            // The table's notices stand at the bottom of the meld area, in its middle.
            if (const Ref<Node> notice = Item("[Table Notice]")) {
                // Turns window pixels, counted from the lower left, into canvas units counted
                // sideways from the middle. With a window of 1280 by 720, a canvas of 1920 by
                // 1080, edges at 200 and 1000 and a bottom of 260, the notice stands at x (600 -
                // 640) * 1.5 = -60 and y 260 * 1.5 + 16 = 406.
                const Vec2 canvas = Display::CanvasSize(), window = Display::Size();
                notice->SetAnchoredPosition({((left + right) * 0.5f - window.x * 0.5f) * canvas.x / window.x,
                                             bottom * canvas.y / window.y + kNoticeGap});
            }
        }
    }
}

void MatchOverlayScreenController::KeepInsideTheWindow(const Ref<Node>& badge) {
    const Ref<Node> plate = badge ? FindChild(badge, "[Background]") : nullptr;
    if (!plate || !badge->ActiveInHierarchy()) return;
    const Camera& camera = Camera::Main();
    const std::array<Vec3, 4> corners = plate->WorldCorners();
    const float left = camera.WorldToScreen(corners[0]).x, right = camera.WorldToScreen(corners[2]).x;
    // A plate without width on the screen has no scale to convert by, and would divide by zero at
    // the end.
    if (right <= left) return;
    const float margin = Display::Size().y * kSideSeatMargin;
    // Positive moves right, negative left, and 0 means that the plate fits. In a window 1600 by
    // 1000 the margin is 20: a left edge at 5 gives 15, a right edge at 1630 gives -50.
    const float shift = std::max(0.f, margin - left) - std::max(0.f, right - (Display::Size().x - margin));
    if (shift == 0) return;
    // Pixels to the badge's own units, which its plate shares.
    const Vec3 at = badge->LocalPosition();
    // A plate 200 units wide that covers 250 pixels turns a shift of 15 pixels into 12 units.
    badge->SetLocalPosition({at.x + shift * plate->Size().x / (right - left), at.y, at.z});
}

// The line is a height in the coordinates of the buttons' parent, on which their group is stood
// with its lower edge.
void MatchOverlayScreenController::PlaceQuickActions(float line, bool tiles) {
    const Ref<Node> play = Item("[Btn Play]");
    const Ref<Node> buttons = play ? play->Parent() : nullptr;
    if (!buttons) return;
    const Vec3 at = buttons->LocalPosition();
    if (!tiles) {
        // Side by side on the line above the hand, spaced by their own row, so that none covers another or the cards.
        buttons->SetLocalPosition({at.x, line - buttons->LocalRect().y, at.z});
        return;
    }
    // Beside a hand of tiles, whose upper row leaves room only at the right, the buttons stand one above the other:
    // Play on the line, Hint over it, Sort over Hint.
    if (const auto row = buttons->GetComponent<RowLayout>()) row->SetEnabled(false);
    // The row layout is off by now; left on, it would arrange the buttons side by side again.
    buttons->SetLocalPosition({at.x, line - buttons->LocalRect().y, at.z});
    const Rect box = buttons->LocalRect();
    float y = box.y;
    for (const char* name : {"[Btn Play]", "[Btn Hint]", "[Btn Sort]"}) {
        const Ref<Node> button = Item(name);
        if (!button) continue;
        const Vec2 size = button->Size();
        // Right-aligned in the group, placed by their middles from the bottom up. With the group's
        // lower edge at -40 and buttons 80 high, Play's middle is at 0 and Hint's at 104. A
        // missing button leaves no hole.
        button->SetLocalPosition({box.x + box.width - size.x / 2, y + size.y / 2, button->LocalPosition().z});
        y += size.y + kQuickActionGap;
    }
    // The upper row starts right beside the human's badge, where the emote button stands over cards: over tiles it
    // stands under Play, at its right end, clear of the hand's lower row. It stays the badge's child, whose toggle
    // answers to the badge.
    const Ref<PlayerBadgeViewController> human = HumanBadge();
    const Ref<Node> emote = human ? human->Item("[Emoji Function Btn]") : nullptr;
    if (!emote || !play) return;
    const std::array<Vec3, 4> under = play->WorldCorners(), own = emote->WorldCorners();
    const Vec3 half = (own[2] - own[0]) * 0.5f;
    // The emote button has another parent, so it is placed in world units, and Play's height gives
    // the scale: 80 units that measure 0.8 in the world make the gap of 24 into 0.24.
    const float gap = (under[1].y - under[0].y) * kQuickActionGap / play->Size().y;
    emote->SetPosition({under[3].x - half.x, under[3].y - gap - half.y, emote->Position().z});
}

bool MatchOverlayScreenController::PlayBtnInteractable() const {
    return _playButton ? _playButton->Interactable() : _playBtnInteractable;
}

void MatchOverlayScreenController::SetPlayBtnInteractable(bool interactable) {
    // Kept even without a button, so that Bind can apply it and PlayBtnInteractable can answer
    // before then.
    _playBtnInteractable = interactable;
    if (_playButton) _playButton->SetInteractable(interactable);
}

void MatchOverlayScreenController::RefreshButtons() {
    TogglePlayBtn();
    ToggleHintBtn();
    ToggleSortBtn();
}

void MatchOverlayScreenController::TogglePlayBtn() {
    const Ref<AbBaseMatchController> match = TheMatch();
    if (!match) return;
    const bool yourTurn = HumanCanAct(*match) && match->IsHumanActive();
    SetText(Item("[Btn Play Label]"), match->TileSwapPrompt
                                          ? Localizable::Localize("matchoverlay.quickaction.swap.label", {}, "SWAP")
                                          : Localizable::Localize("matchoverlay.quickaction.play.label", {}, "PLAY"));
    // A swap prompt shows the button out of turn too, under the label SWAP. The sound and the glow
    // below follow the turn alone.
    SetActive(Item("[Btn Play]"), match->TileSwapPrompt || yourTurn);
    if (yourTurn) {
        // Posted on each call during the human's turn, so this method suits changes of state, not
        // every frame.
        SoundManager::PostEventDelay("PlayerTurn", 0.3f);
        HighlightHint();
    } else {
        StopHintHighlight();
    }
}

void MatchOverlayScreenController::ToggleHintBtn() {
    const Ref<AbBaseMatchController> match = TheMatch();
    if (match) SetActive(Item("[Btn Hint]"), HumanCanAct(*match));
}

void MatchOverlayScreenController::ToggleSortBtn() {
    const Ref<AbBaseMatchController> match = TheMatch();
    if (match) SetActive(Item("[Btn Sort]"), HumanCanAct(*match));
}

void MatchOverlayScreenController::HighlightHint() {
    const auto player = GameClient::CurrentPlayer();
    const auto& record = player ? player->Model() : nullptr;
    // The glow is for beginners: it still shows at 3 matches played and stops at 4. A player
    // without statistics gets it as well.
    if (record && record->playerOverallMatchStats && record->playerOverallMatchStats->matchesPlayed > 3) return;
    // The glow loops until it is killed, so a refresh within the same turn must not start a second
    // one over it.
    if (!_hintGlow || Tweens::IsTweening(_hintGlow)) return;
    _hintGlow->SetAlpha(0);
    Tweens::Fade(_hintGlow, 0.8f, 0.5f).SetLoops(kForever, LoopType::Yoyo).SetDelay(2);
}

void MatchOverlayScreenController::StopHintHighlight() {
    if (!_hintGlow) return;
    Tweens::Kill(_hintGlow);
    // Killing the tween leaves the glow at whatever strength it had reached, so it is cleared by
    // hand.
    _hintGlow->SetAlpha(0);
}

// The buttons are worked out from the match again, so the match must already know that the human
// is out of play when this is called.
void MatchOverlayScreenController::DeactivateHumanPlayer() {
    if (IHudTable::Plugged) IHudTable::Plugged->LockHand();
    ToggleHintBtn();
    TogglePlayBtn();
    ToggleSortBtn();
}

// Sets the buttons without asking the match; the next RefreshButtons decides anew.
void MatchOverlayScreenController::SetOverlayButtonsActive(bool active) {
    for (const char* button : {"[Btn Sort]", "[Btn Hint]", "[Btn Play]"}) SetActive(Item(button), active);
}

void MatchOverlayScreenController::ShowTableNotice(const std::string& text, float seconds) {
    const Ref<Node> notice = Item("[Table Notice]");
    if (!notice) return;
    SetText(Item("[Table Notice Label]"), text);
    // Ties the timer to this notice. If a second one comes 2 seconds into a notice of 3, the first
    // timer finds a newer serial and leaves the second notice standing.
    const int serial = ++noticeSerial_;
    // A notice that is already up just changes its text, without popping again.
    if (!notice->ActiveSelf()) {
        notice->SetActive(true);
        notice->SetLocalScale(0.85f);
        Tweens::Scale(notice, 1, 0.15f);
    }
    Timer::After(this, seconds, [this, serial] {
        if (serial == noticeSerial_) HideTableNotice();
    });
}

void MatchOverlayScreenController::HideTableNotice() {
    // Makes pending timers stale, so that one left from a notice hidden early cannot cut short the
    // next.
    ++noticeSerial_;
    SetActive(Item("[Table Notice]"), false);
}

void MatchOverlayScreenController::HidePlayButton() {
    if (const Ref<Node> play = Item("[Btn Play]")) play->SetActive(false);
}

void MatchOverlayScreenController::OnMatchFastForwardStart() {
    // While this is set, RefreshAllBadges keeps the human's timer hidden too.
    _isFastForwarding = true;
    SetActive(Item("[Chickens]"), true);
    SetInteractable(Item("[Btn Play]"), false);
    if (const Ref<PlayerBadgeViewController> human = HumanBadge()) human->HideTimer();
}

void MatchOverlayScreenController::OnMatchFastForwardEnd() {
    // Cleared before the badges are refreshed below, or the human's timer would be hidden again at
    // once.
    _isFastForwarding = false;
    SetActive(Item("[Chickens]"), false);
    SetInteractable(Item("[Btn Play]"), true);
    const Ref<AbBaseMatchController> match = TheMatch();
    if (match) RefreshAllBadges(match->PlayerActionableTime(), match->MaxTimerDuration());
}

void MatchOverlayScreenController::ElevateForSecondRow(bool elevate) {
    if (!PlayerTimerTransform) return;
    const Vec2 at = PlayerTimerTransform->AnchoredPosition();
    // The offsets are absolute, so repeated calls do not add up. A canvas 1080 high lifts the
    // timer by 81.
    PlayerTimerTransform->SetAnchoredPosition({at.x, elevate ? Display::CanvasSize().y * 0.075f : 0.f});
    // Read after the lift, so that setting the depth keeps the new height.
    const Vec3 world = PlayerTimerTransform->Position();
    PlayerTimerTransform->SetPosition({world.x, world.y, elevate ? -25.f : 0.f});
}

void MatchOverlayScreenController::CloseEmotePanel() {
    const Ref<PlayerBadgeViewController> human = HumanBadge();
    if (!human) return;
    SetActive(human->Item("[Emoji Function Panel]"), false);
    // Switched off without notifying, as the panel has already been closed above.
    if (human->emoteFunctionToggle) human->emoteFunctionToggle->SetIsOnWithoutNotify(false);
}

// Hides the button whatever its state; it does not bring it back.
void MatchOverlayScreenController::ToggleEmoteButton() {
    if (const Ref<PlayerBadgeViewController> human = HumanBadge())
        SetActive(human->Item("[Emoji Function Btn]"), false);
}

void MatchOverlayScreenController::OnUpdate() {
    Screen::OnUpdate();
    // Runs down from 6 at most; a larger value stands still here. The flag drops once the time
    // reaches 0 or less, and the next frame sets a negative rest back to 0.
    if (isEmoteOnCooldown && emoteCooldown > 0 && emoteCooldown <= 6) emoteCooldown -= Time::Delta();
    if (!isEmoteOnCooldown) emoteCooldown = 0;
    isEmoteOnCooldown = emoteCooldown > 0;
}

void MatchOverlayScreenController::SlowUpdate() {
    Screen::SlowUpdate();
    // The badges move when the display changes its size; the highlight stays on the active one.
    const Ref<Node>& highlight = CurrentParticleHighlight;
    const Ref<AbBaseMatchController> match = TheMatch();
    // A highlight on its way is left alone, since setting its position here would fight the
    // running tween.
    if (!highlight || !highlight->ActiveSelf() || !match || !match->ActivePlayer || Tweens::IsTweening(highlight))
        return;
    const Ref<PlayerBadgeViewController> badge = GetBadge(match->ActivePlayer->Seat);
    if (badge && badge->GetNode()->ChildCount() > 0) highlight->SetPosition(badge->GetNode()->Child(0)->Position());
}

void MatchOverlayScreenController::UpdatePing() {
    const Ref<Node> indicator = Item("[Network Indicator]");
    const auto show = [&](bool shown, const char* trigger) {
        SetActive(indicator, shown);
        if (shown && networkAnim) networkAnim->SetTrigger(trigger);
    };
    const Ref<GameSocket>& socket = GameSocket::Current;
    // No socket, or one that is not connected, counts as a bad connection and needs no ping.
    if (!socket || !socket->Connected()) return show(true, "Bad Connection");
    const int64_t ping = socket->Ping();
    // Tested from the worst down: 600 and more is bad, 300 to 599 weak, and up to 299 hides the
    // indicator.
    if (ping >= 600) return show(true, "Bad Connection");
    if (ping >= 300) return show(true, "Weak Connection");
    // The trigger goes out before the indicator is hidden, while its animator is still active to
    // take it.
    if (networkAnim && networkAnim->GetNode()->ActiveInHierarchy() && networkAnim->Enabled()) {
        networkAnim->SetTrigger("Good Connection");
    }
    SetActive(indicator, false);
}

void MatchOverlayScreenController::BtnSettingClicked() { option_.onSettingBtnClicked(); }

void MatchOverlayScreenController::BtnHintClicked() {
    option_.onHintBtnClicked();
    const Ref<AbBaseMatchController> match = TheMatch();
    // The same button serves the swap prompt and the normal turn; the flag, read at the press,
    // tells the table which one is meant.
    if (IHudTable::Plugged) IHudTable::Plugged->RequestHint(match && match->TileSwapPrompt);
}

void MatchOverlayScreenController::BtnSortClicked() {
    option_.onSortBtnClicked();
    if (IHudTable::Plugged) IHudTable::Plugged->ToggleHandSort();
}

void MatchOverlayScreenController::BtnPlayClicked() {
    // The listener hears of the press before the table is asked to send the play.
    option_.onPlayBtnClicked();
    const Ref<AbBaseMatchController> match = TheMatch();
    if (IHudTable::Plugged) IHudTable::Plugged->SendPlay(match && match->TileSwapPrompt);
}

void MatchOverlayScreenController::BtnEmoteClicked() { option_.onEmoteBtnClicked(); }

}  // namespace Vantrel::Kestova::Match::UI
