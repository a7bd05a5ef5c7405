// The small card of a player that opens over a badge at the table.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::Match::UI {

struct PlayerProfilePopUpScreenOption {
    /// A place in the overlay's list of badges: 0 is the human's.
    int seatId = 0;
    Callback<> onAddFriendBtnClicked;

    void Describe(Fields& f) { f("seatId", seatId); }
};

/// A small card over a badge; a tap on it closes it.
class PlayerProfilePopUpScreenController final
    : public Screen<PlayerProfilePopUpScreenController, PlayerProfilePopUpScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Player Profile Mini"};

    /// Friends are not kept by this game: nothing is bound to it.
    void OnAddFriendBtnClicked() {}

private:
    void Redraw() override;

    bool closeBound_ = false;
};

}  // namespace Vantrel::Kestova::Match::UI
