// The two small screens after a tournament match, over the table: the milestone screen rolls the winnings towards the
// next milestone and shows its reward; the rank screen rolls the place and names the player just ahead (or, for the
// leader, the runner-up). Each closes on a tap or by itself after its time.
#pragma once

#include "events/event_mode_controller.h"
#include "platform/base/loop.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::Match::UI {

struct TournamentEndMilestoneScreenOption {
    /// Empty for the current match's.
    std::string lobbyType;
    /// Seconds until the screen closes by itself; 0 or less: until tapped.
    float duration = 0;
    Callback<> onClose;

    void Describe(Fields& f) { f("lobbyType", lobbyType)("duration", duration)("onClose", onClose); }
};
using TournamentEndRankScreenOption = TournamentEndMilestoneScreenOption;

/// What both screens share: the record to show, the tap on "[Background]" and the closing by time.
class TournamentEndScreens {
public:
    using Changes = Logic::PostEventMatchChangesStruct;

    /// The changes of the match just played, or none: then the screen closes. A record that one of these screens has
    /// shown already belongs to an earlier match.
    [[nodiscard]] static std::optional<Changes> ChangesFor(const std::string& lobbyType);
    /// Remembers that the lobby type's cached record has been shown, for both screens.
    static void Shown(const std::string& lobbyType);

    [[nodiscard]] static std::string LobbyTypeOf(const TournamentEndMilestoneScreenOption& option);
};

class TournamentEndMilestoneScreenController final
    : public Screen<TournamentEndMilestoneScreenController, TournamentEndMilestoneScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Tournament Milestone Result"};
    static constexpr float kRollSeconds = 2, kRollDelay = 0.3f;

    void AnimateMilestone(const TournamentEndScreens::Changes& changes);
    /// The bar's fill at the end of the roll.
    [[nodiscard]] float EndFill() const { return endFill_; }

private:
    void Bind() override;
    /// At the start and at each later opening, which also starts its closing by time anew.
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }
    void SetRewardDisplay(std::string_view childName, const TournamentEndScreens::Changes& changes);

    Timer selfDismiss_;
    float endFill_ = 0;
};

class TournamentEndRankScreenController final
    : public Screen<TournamentEndRankScreenController, TournamentEndRankScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Tournament Rank Result"};

    void AnimateRanking(const TournamentEndScreens::Changes& changes);
    /// "Tournament Rank Up_anim", "Tournament Rank Down_anim" or "Tournament Top 1 anim".
    [[nodiscard]] const std::string& AnimationState() const { return state_; }

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }

    Timer selfDismiss_;
    std::string state_;
};

}  // namespace Vantrel::Kestova::Match::UI
