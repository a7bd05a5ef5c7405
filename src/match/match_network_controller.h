// The network part of an online match. It hands the server's numbered actions to the match strictly in order, and
// fetches what is missing when there is a gap or the server stays silent for too long.
#pragma once

#include <optional>
#include <vector>

#include "core/model/match.h"
#include "platform/base/ref.h"

namespace Vantrel::model {
struct ResponseMatchActionHistory;
struct ResponseMatchCancelTimedout;
struct ResponseMatchEnd;
struct ResponsePlayerGameData;
struct Table;
}  // namespace Vantrel::model

namespace Vantrel::Kestova::Match {

class AbBaseMatchController;

class MatchNetworkController final : public Object {
public:
    /// Without a `GameSocket` it logs an error and only keeps the table.
    [[nodiscard]] static std::unique_ptr<MatchNetworkController> Create(AbBaseMatchController& match,
                                                                        int expectedSequence,
                                                                        const std::shared_ptr<model::Table>& table);
    /// The number of the first action that the record does not hold.
    [[nodiscard]] static int SequenceAfter(const model::Match& match);

    /// For good: drops the queue, stops the watchdog and ignores the replies that are still to come.
    void UnbindEvents();
    /// Asks for the actions after the last one applied, unless such a request is under way.
    void FastForward();

    /// The latest record, and the one from the start that the result compares it with.
    std::shared_ptr<model::Table> Table;
    std::shared_ptr<model::Table> TableModelAtStart;

private:
    using ActionPtr = std::shared_ptr<model::ResponseMatchAction>;

    void BindEvents();
    void Update();
    void ConsumeNext();
    void CheckForSilence();
    void ClearQueue();
    void EndReplay();

    void OnMessage(const std::shared_ptr<model::ResponseMessage>& message);
    void OnMatchTileSwap(const model::ResponseTileSwap& swap);
    void OnMatchReconstruct(const model::ResponsePlayerGameData& data);
    void OnMatchEnd(const model::ResponseMatchEnd& end);
    void OnCancelAutoplayResponse(const model::ResponseMatchCancelTimedout& reply);
    void OnMatchActionHistoryReceived(const model::ResponseMatchActionHistory& history);
    void RequestReconstruction();
    void RevealHands(const model::Match& ended);

    Ref<AbBaseMatchController> match_;
    bool isGameDisconnected_ = false;
    bool isPlayerAuthorised_ = true;
    bool isFastForwarding_ = false;
    bool isReconstructing_ = false;
    /// The number of the next action to apply.
    int sequenceNumber_ = 1;
    /// While a history is replayed, the number of its last action.
    std::optional<int> replayUntil_;
    std::vector<ActionPtr> queueMessages_;
    /// In real time: the queue rests until then, so that the table can animate the last action.
    double resumeTime_ = 0;
    /// What the watchdog measures from; none once the match has ended.
    std::optional<DateTime> lastPacketConsumeTimestamp_;
    /// A swap ended the match, and the final hands have not come yet.
    bool awaitsEnd_ = false;
};

}  // namespace Vantrel::Kestova::Match
