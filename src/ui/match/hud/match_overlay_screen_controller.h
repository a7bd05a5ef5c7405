// The heads-up display over the card table: a badge per seat, the turn highlight, the quick-action buttons, the zib
// multiplier, the jokers counter, the match id, the connection indicator and the replay curtain.
// Its definitions are in three sources by concern: match_overlay_screen_controller.cpp (the screen, its layout and
// buttons), match_overlay_badges.cpp (a badge per seat) and match_overlay_zib.cpp (the zib multiplier and jokers).
#pragma once

#include "match/match_action.h"
#include "match/match_plugs.h"
#include "ui/framework/screens/screen.h"
#include "ui/match/table/table_plugs.h"

namespace Vantrel {
class Animator;
class Button;
class FlyingRewardMagnet;
class Image;
class Toggle;
}  // namespace Vantrel

namespace Vantrel::Kestova::Match {
class AbBaseMatchController;
}

namespace Vantrel::Kestova::Match::UI {

class PlayerBadgeViewController;

/// Each runs when its button is tapped; the overlay itself never calls `onEmoteMuteClicked`.
struct MatchOverlayScreenOption {
    Callback<> onSettingBtnClicked;
    /// Before the hint is asked for.
    Callback<> onHintBtnClicked;
    /// Before the hand is sorted again.
    Callback<> onSortBtnClicked;
    /// Before the move or the swap is sent.
    Callback<> onPlayBtnClicked;
    Callback<> onEmoteBtnClicked;
    Callback<> onEmoteMuteClicked;

    void Describe(Fields& f) {
        f("onSettingBtnClicked", onSettingBtnClicked)("onHintBtnClicked", onHintBtnClicked);
        f("onSortBtnClicked", onSortBtnClicked)("onPlayBtnClicked", onPlayBtnClicked);
        f("onEmoteBtnClicked", onEmoteBtnClicked)("onEmoteMuteClicked", onEmoteMuteClicked);
    }
};

class MatchOverlayScreenController final : public Screen<MatchOverlayScreenController, MatchOverlayScreenOption>,
                                           public IMatchHud,
                                           public ITableHud {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Match Overlay Screen";
    static constexpr int PLAYER_COUNT_3P = 3;
    static constexpr ScreenSpec kSpec{TEMPLATE_NAME, ScreenTransition::Fade, Reopen::Initialize, 0, false};
    /// The own emote's cooldown, in seconds of game time.
    static constexpr float kEmoteCooldown = 5;

    MatchOverlayScreenController();

    void Initialize(const MatchOverlayScreenOption& option) override;
    /// When the match scene is set up again.
    void Reinitialize();

    [[nodiscard]] bool PlayBtnInteractable() const;
    void SetPlayBtnInteractable(bool interactable);

    // IMatchHud
    void PlayEmote(int seat, const std::string& emote) override;
    void RefreshBadge(const PlayerController& seat) override;
    void StopTimers() override;

    // ITableHud
    [[nodiscard]] int BadgeDirection(int seat) const override { return GetPlayerBadgeDirection(seat); }
    void PlayBombFX(int seat) override;
    void StopHumanTurnTimer() override;

    [[nodiscard]] Ref<PlayerBadgeViewController> GetBadge(int seat) const;
    /// Of the badge at that place in `badges`, the human's being 0.
    [[nodiscard]] Vec3 GetBadgePosition(int index) const;
    [[nodiscard]] Vec3 GetBadgeBombPosition(int seat) const override;
    [[nodiscard]] int GetPlayerBadgeDirection(int seat) const;
    void PopulatePlayerBadges(const AbBaseMatchController& match);
    void RefreshAllBadges(double startTime, double totalTime);
    void UpdateCardsLeft();
    void RefreshAllPlayersBombCount();
    void HideAllTimers();
    void UnmaskPlayerBadges();
    void AnimatePlayerTitles();
    void SetPlayerOut(int seat);
    void SetPlayerGame(int seat);
    void SetPlayerFold(int seat);
    void RefreshButtons();
    void TogglePlayBtn();
    void ToggleHintBtn();
    void ToggleSortBtn();
    void DeactivateHumanPlayer();
    void SetOverlayButtonsActive(bool active);
    void HidePlayButton();
    /// A short word to the player over the bottom of the meld area, such as why a selection cannot be played; it goes
    /// after `seconds`, or when another takes its place or it is hidden.
    void ShowTableNotice(const std::string& text, float seconds = kNoticeSeconds);
    void HideTableNotice();
    static constexpr float kNoticeSeconds = 3.5f;
    void OnMatchFastForwardStart();
    void OnMatchFastForwardEnd();
    void RefreshZibMultiplier(int multiplier);
    [[nodiscard]] int GetCurrentZibMultiplier() const { return currentZibMultiplier; }
    void AnimateZibMultiplier(const MatchActionPtr& action);
    /// Waits for the meld's row to appear before the burst.
    Routine AnimateZibMultiplier_WaitForMeldsToExpand(int meldIndex);
    void UpdateJokersCounter();
    void ElevateForSecondRow(bool elevate) override;
    void CloseEmotePanel();
    void ToggleEmoteButton();
    [[nodiscard]] bool GetCooldownActive() const { return isEmoteOnCooldown; }
    [[nodiscard]] float GetEmoteCooldown() const { return emoteCooldown; }
    void MoveCurrentPlayerParticleHighlight(Vec3 target);
    void UpdatePing();

    void BtnSettingClicked();
    void BtnHintClicked();
    void BtnSortClicked();
    void BtnPlayClicked();
    void BtnEmoteClicked();

    /// The seat that is being given a badge; it starts at the human's.
    int selfSeatID = 0;
    Ref<Node> CurrentParticleHighlight;
    int currentZibMultiplier = 0;
    Ref<Image> _hintGlow;
    Ref<FlyingRewardMagnet> magnet;
    bool _isFastForwarding = false;
    Ref<Animator> networkAnim;
    int matchTotalJokers = 0;
    float emoteCooldown = 6;
    bool isEmoteOnCooldown = false;
    /// The human's first, then the following seats in turn.
    std::vector<Ref<PlayerBadgeViewController>> badges;
    Ref<Toggle> micToggle, speakerToggle;
    Ref<Node> PlayerTimerTransform;

private:
    void OnCreate() override;
    void Bind() override;
    void OnUpdate() override;
    void SlowUpdate() override;
    void OnDestroy() override;

    void InitializeOverlay();
    void HighlightHint();
    void StopHintHighlight();
    void BindMatch(const Ref<AbBaseMatchController>& match);
    [[nodiscard]] bool UsesTiles() const;
    [[nodiscard]] Ref<PlayerBadgeViewController> HumanBadge() const;
    Routine DelayedLayout();
    /// Puts the quick action buttons on the line over the hand, `line` being in the space of their group's parent.
    void PlaceQuickActions(float line, bool tiles);
    /// Moves a side seat's badge inward until its name plate lies a margin inside the window.
    static void KeepInsideTheWindow(const Ref<Node>& badge);

    int noticeSerial_ = 0;
    bool _playBtnInteractable = true;
    Ref<Button> _playButton;
    bool emoteButtonBound_ = false;
    Ref<AbBaseMatchController> boundMatch_;
    Scope matchScope_;
};

}  // namespace Vantrel::Kestova::Match::UI
