// One seat's badge in the heads-up display: name, avatar, cards left, bombs, stamps, emote, turn highlight and timer.
#pragma once

#include "match/seat.h"
#include "ui/framework/screens/view_controller.h"

namespace Vantrel {
class Animator;
class Image;
class Toggle;
}  // namespace Vantrel

namespace Vantrel::Kestova {
class LeaderboardController;
}

namespace Vantrel::Kestova::UI {
class PlayerAvatarFrameViewController;
}

namespace Vantrel::Kestova::Match {
class AbBaseMatchController;
}

namespace Vantrel::Kestova::Match::UI {

/// A title plaque, the child "[<titleName> Title]" of "[Titles]".
struct TitleStruct {
    Ref<Animator> animator;
    std::string titleName;
    /// The leaderboard position for "Richest", the champion count for "Champion", 0 for "Immortal".
    int titleLevel = 0;
};

/// It reads the seat and the current match, and never changes them.
class PlayerBadgeViewController final : public UIToolKit::UIViewController {
public:
    static constexpr float kStampSeconds = 0.8f;

    /// The stamp lands on the badge: it turns, shrinks and fades in.
    static void StampIn(const Ref<Node>& stamp);
    /// The card count and the name plate of a badge dim as its seat folds.
    static void DimAsDead(const Ref<Node>& badge);

    [[nodiscard]] const SeatPtr& Player() const { return _player; }
    /// Another seat redraws the badge.
    void SetPlayer(const SeatPtr& player);
    [[nodiscard]] bool isMasked() const { return _isMasked; }
    void SetMasked(bool masked);

    void UpdatePlayerInformation();
    /// The counts, stamps and autoplay, then the highlight if it is this seat's turn or the swap's.
    void Refresh(double startTime, double totalTime);
    void HighlightPlayerBadge(bool on, double startTime, double totalTime);
    void UpdateCardLeft();
    void UpdatePlayerAutoplay();
    void SetPlayerFold();
    void SetOutStamp();
    void ShowDeadStamp();
    void ShowGameStamp();
    [[nodiscard]] bool IsOutStampVisible() const;
    [[nodiscard]] bool IsFoldStampVisible() const;
    void StopTimer() { timeLeft = 0; }
    void HideTimer();
    void SetPlayerStartingPosition(int position);
    void PlayEmote(const std::string& emote);
    void SetupEmoteToggles(bool on);
    void PlayBombFX();
    void UpdateBombsOnHand();
    /// At the end when `index` < 0.
    void AddAnimatedTitle(std::string_view titleName, int index, int titleLevel);
    void AnimateTitles();

    void Describe(Fields& f) override;

    float timeOriginal = 0;
    /// The timer runs while this is above 0.
    float timeLeft = 0;
    Ref<Image> img;
    /// The slot in the overlay: 0 for the human's, at the bottom.
    int direction = 0;
    Ref<Kestova::UI::PlayerAvatarFrameViewController> playerAvatar;
    bool isBoss = false;
    std::vector<TitleStruct> animatedTitles;
    int titledBadgeRotationDelay = 5;
    int nonTitledbadgeRotationDelay = 4;
    Ref<Toggle> emoteFunctionToggle;
    Ref<Node> bombMultiplierContainer;
    Ref<Animator> bombFXAnimator;
    Ref<Animator> EmoteAnimator;
    bool titleAnimating = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    [[nodiscard]] bool IsHuman() const;
    void BindAvatar();
    void ShowAvatar(const AbBaseMatchController& match, const PlayerController& seat);
    void AskForTitles(LeaderboardController& leaderboards, int rank);
    void AnimateStamp(const Ref<Node>& stamp);
    Routine WaitForTitle(Ref<Animator> animator);

    SeatPtr _player;
    bool _isMasked = false;
    bool stamped_ = false;
    RoutineHandle titleRotation_;
    /// Counts the rebuilds, so that a leaderboard's late answer to an earlier one is ignored.
    int titleRequests_ = 0;
};

}  // namespace Vantrel::Kestova::Match::UI
