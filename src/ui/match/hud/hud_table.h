// What the heads-up display and the in-match dialogs ask of the table below them. The match screen implements it and
// plugs itself in (`IHudTable::Plugged = Ref(this);`); without it, those requests do nothing.
#pragma once

#include <optional>

#include "match/match_action.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace Vantrel::Kestova::Match::UI {

class IHudTable {
public:
    static inline Ref<IHudTable> Plugged;

    /// A hint for the tile swap, or for a move.
    virtual void RequestHint(bool tileSwap) = 0;
    /// Sends the chosen tiles of the swap, or the selected move.
    virtual void SendPlay(bool tileSwap) = 0;
    /// False when the request was refused: throttled, or no match.
    virtual bool PlayerRequestsLeaveTable() = 0;
    /// Switches the hand between suit and rank order.
    virtual void ToggleHandSort() = 0;
    /// Lowers every selected card of the hand at once, and locks the hand.
    virtual void LockHand() = 0;
    /// The world position of the top edge of the hand's card holder; none without a hand.
    [[nodiscard]] virtual std::optional<Vec3> HandHolderTop() const = 0;
    /// The world position of the top of a raised card of the hand, which the buttons over it keep clear of.
    [[nodiscard]] virtual std::optional<Vec3> RaisedCardTop() const = 0;
    [[nodiscard]] virtual bool HandHasTwoRows() const = 0;
    /// The screen pixels, from the bottom left, that the meld grid may fill.
    virtual void ResizeMeldArea(float left, float right, float top, float bottom) = 0;
    /// Starts the zib burst on the row of that meld; false while the row is not there.
    virtual bool DoZibAnimation(int meldIndex, const std::string& text, float delay) = 0;
    /// Re-arranges every card row at once.
    virtual void ForceArrange() = 0;
    virtual void SetThreePlayerIndicators(bool threePlayers) = 0;
    virtual void HideLastPlayedIndicator(int seat) = 0;
    /// The action that the table is animating; null before the first.
    [[nodiscard]] virtual MatchActionPtr CurrentMatchAction() const = 0;
    /// Starts the table's routine that stamps the seats that died with its current action; it runs on `host`.
    virtual void RefreshFoldedPlayers(Owner host) = 0;

protected:
    ~IHudTable() = default;
};

}  // namespace Vantrel::Kestova::Match::UI
