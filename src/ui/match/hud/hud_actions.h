// The flow actions that read and drive the heads-up display. Each finishes as soon as it is entered.
#pragma once

#include "platform/graph/flow_action.h"

namespace Vantrel::Kestova::Match::UI {

class InitPlayerBadges final : public FlowAction {
    void OnEnter() override;
};

/// Shows the listed badges that have a player, and hides those that have none.
class ShowAllPlayerBadges final : public FlowAction {
    void OnEnter() override;
};

class UpdatePlayerBadges final : public FlowAction {
    void OnEnter() override;
};

/// Starts the table's folded-players routine on the graph's own node, so that it outlives the action.
class AnimateFoldedPlayers final : public FlowAction {
    void OnEnter() override;
};

/// Out means dead before the first meld; a dead human who had played it folded.
class CheckIfPlayerOut final : public FlowAction {
    void Describe(Fields& f) override;
    void OnEnter() override;

    FlowEvent OnPlayerOut;
    FlowEvent OnPlayerNotOut;
};

class HasPlayedPassport final : public FlowAction {
    void Describe(Fields& f) override;
    void OnEnter() override;

    Var<bool> hasPlayedPassport;
};

/// The multiplier that the overlay shows, or the one that it has just animated.
class ExtractCurrentZibMultiplier final : public FlowAction {
    void Describe(Fields& f) override;
    void OnEnter() override;

    Var<int> zibMultiplier;
};

/// The match's multiplier.
class ExtractUpdatedZibMultiplier final : public FlowAction {
    void Describe(Fields& f) override;
    void OnEnter() override;

    Var<int> ZibMultiplier;
};

/// The burst on the meld that raised the multiplier.
class AnimateZibMultiplier final : public FlowAction {
    void OnEnter() override;
};

class UpdateZibMultiplier final : public FlowAction {
    void Describe(Fields& f) override;
    void OnEnter() override;

    Var<int> ZibMultiplier;
};

/// The world position of the badge at `seatIndex`: 0 is the human's, at the bottom, and the rest count clockwise.
/// Without an overlay, or for an index that it has no badge at, the zero vector.
class GetMatchOverlayBadgePosition final : public FlowAction {
    void Describe(Fields& f) override;
    void OnEnter() override;

    Var<int> seatIndex;
    Var<Vec3> badgePosition;
};

}  // namespace Vantrel::Kestova::Match::UI
