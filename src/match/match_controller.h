// The match that is played: the mirror of a match on the server, or a lesson's local one that only judges moves.
#pragma once

#include "match/base_match_controller.h"

namespace Vantrel::Kestova::Match {

class MatchController final : public AbBaseMatchController {
public:
    /// Both dispose the current match and make the new one current.
    static Ref<MatchController> Create(const std::string& playerId, const std::shared_ptr<model::Match>& match,
                                       const std::shared_ptr<model::Table>& table);
    static Ref<MatchController> Create(const SeatList& seats, const MeldList& melds, SeatPtr human = nullptr,
                                       SeatPtr active = nullptr);

    [[nodiscard]] ResultScreenInfoStruct CreateResultInfo() const override;

    EPlayerPrompt CreateNewRequestAction(const CardCollection& cards, std::optional<MoveKind> actionType = {},
                                         const MeldPtr& targetMeld = nullptr, const JokerOption& jokers = {}) override;
    bool SubmitRequestAction() override;
    bool SubmitRequestTileSwap(const CardCollection& selected) override;
    bool RequestCancelAutoplay() override;
    bool SubmitLeaveTableRequest() override;

    void Reinitialize(const std::string& playerId, const std::shared_ptr<model::Match>& match,
                      const std::shared_ptr<model::Table>& table) override;
    void ReconstructMatch(const std::string& playerId, const std::shared_ptr<model::Match>& match) override;
    /// Throws, having changed nothing, for an action that the match cannot take.
    void OnMatchActionResponse(const std::shared_ptr<model::ResponseMatchAction>& response) override;
    void OnMatchEmoteResponse(const model::ResponseMatchEmote& emote) override;
    void OnCancelAutoplay() override;
    void OnGameEnd() override;

private:
    void Connect(const model::Match& match, const std::shared_ptr<model::Table>& table);
    void Load(const std::string& playerId, const model::Match& match);
    void PlayCards(const MatchActionController& action);
    void UpdateSeats(const MatchActionController& action, const model::ResponseMatchAction& response);
    /// Also remembers the actor for the next call.
    bool IsPlayerTurnInSequence(const PlayerController& actor);
    void CheckForRefresh();

    int previousPlayerSeat_ = -1;
};

}  // namespace Vantrel::Kestova::Match
