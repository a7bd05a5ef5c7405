// The conductor of the match scene: it turns the current match's events into flow events for the scene's graphs and
// into calls on the heads-up display, the hand and the tile swap screen, and the player's taps into moves.
#pragma once

#include <optional>
#include <string>

#include "match/match_action.h"
#include "match/match_plugs.h"
#include "match/result_info.h"
#include "match/rules/request_action.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "ui/match/hud/hud_table.h"
#include "ui/match/table/table_plugs.h"

namespace Vantrel::Kestova::Match {
class AbBaseMatchController;
}

namespace Vantrel::Kestova::Match::UI {

class MatchUIController final : public Component, public ITableScreen, public IHudTable, public IMatchTable {
public:
    /// A second request of one kind within this many seconds is dropped.
    static constexpr double kThrottleSeconds = 1;

    static inline Ref<MatchUIController> Current;

    void Initialize();
    /// To every graph on this node, in their order.
    void SendFsmEvent(std::string_view name);
    [[nodiscard]] bool CheckPlayerTurn() const;

    // ITableScreen
    void PlayerSelectCard() override;
    void SelectMeld(CardRow& row) override;
    void OnSelectedCardsChanged() override;
    void RefreshAllBombCounts() override { RefreshAllPlayersBombCount(); }
    [[nodiscard]] std::shared_ptr<const MatchActionController> CurrentAction() const override { return currentAction; }

    void PlayerRequestsMove();
    void PlayerRequestsMove(std::optional<MoveKind> actionType, const MeldPtr& targetMeld);
    EPlayerPrompt HandlePlayerPrompt(EPlayerPrompt prompt, bool autoSelect);
    void PlayerRequestsHint();
    void PlayerRequestsTileSwapHint();
    void PlayerRequestsTileSwap();
    void RefreshAllPlayersBombCount();
    Routine RefreshFoldedPlayers(MatchActionPtr action);
    void OnTileSwapAnimationEnd();
    void RebuildScene();
    void InitializeScene();
    void ResetScene();

    // IHudTable
    void RequestHint(bool tileSwap) override;
    void SendPlay(bool tileSwap) override;
    bool PlayerRequestsLeaveTable() override;
    void ToggleHandSort() override;
    void LockHand() override;
    [[nodiscard]] std::optional<Vec3> HandHolderTop() const override;
    [[nodiscard]] std::optional<Vec3> RaisedCardTop() const override;
    [[nodiscard]] bool HandHasTwoRows() const override;
    void ResizeMeldArea(float left, float right, float top, float bottom) override;
    bool DoZibAnimation(int meldIndex, const std::string& text, float delay) override;
    void ForceArrange() override;
    void SetThreePlayerIndicators(bool threePlayers) override;
    void HideLastPlayedIndicator(int seat) override;
    [[nodiscard]] MatchActionPtr CurrentMatchAction() const override { return currentAction; }
    void RefreshFoldedPlayers(Owner host) override;

    // IMatchTable
    bool IsMeldsCardValid() override;

    // The match's events.
    void OnReconstructMatchEventHandler();
    void OnCancelAutoplayEventHandler();
    void OnTileSwapEventHandler();
    void OnNextTurnEventHandler(const MatchActionPtr& action);
    void OnGameEndEventHandler(const ResultScreenInfoStruct& result);
    void OnMatchInvalidatedEventHandler(const std::string& name);
    void OnFastForwardMatchStartHandler();
    void OnFastForwardMatchEndHandler();

    bool isActionDoneByPlayer = false;
    MatchActionPtr currentAction;
    ResultScreenInfoStruct resultInfo;
    bool isInitialized = false;
    /// Of the last move request, on the device's clock, in seconds; 0 means never.
    double _throttlePlayBtn = 0;
    std::string _throttlePlayBtnID;
    int hintIndex = 0;
    double _throttleLeaveTable = 0;

private:
    void RequestMove(std::optional<MoveKind> actionType, const MeldPtr& targetMeld, bool autoSelect);
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// True when the request may go: stamps it.
    bool PassThrottle(const char* kind, const char* log);
    /// Opens the first-meld hint when it is the human's turn and he has yet to lay his first meld, unless autoplay is
    /// on.
    void ShowPassportHint();
    Routine ShowPassportHintAfterAutoplay();
    Routine CompleteEndedMatch();
    void SubscribeTurnAndEnd(AbBaseMatchController& match);

    Ref<AbBaseMatchController> match_;
};

}  // namespace Vantrel::Kestova::Match::UI
