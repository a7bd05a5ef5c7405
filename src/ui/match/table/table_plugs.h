// What the cards and rows ask of the screens that stand on them: the match screen, the heads-up display, the tile swap
// screen and a running lesson. Each plugs itself in (`ITableScreen::Plugged = Ref(this);`); what is missing is skipped.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace Vantrel::Kestova::Match {
class MatchActionController;
}

namespace Vantrel::Kestova::Match::UI {

class Card;
class CardRow;

/// The match screen.
class ITableScreen {
public:
    static inline Ref<ITableScreen> Plugged;

    /// A hand card was tapped: re-evaluate the selection.
    virtual void PlayerSelectCard() = 0;
    /// An offered meld row was tapped.
    virtual void SelectMeld(CardRow& row) = 0;
    /// The joker prompt was cancelled.
    virtual void OnSelectedCardsChanged() = 0;
    /// Brings every card's bomb count in line with its seat.
    virtual void RefreshAllBombCounts() = 0;
    /// The last applied action, which the flight to a meld animates.
    [[nodiscard]] virtual std::shared_ptr<const MatchActionController> CurrentAction() const = 0;

protected:
    ~ITableScreen() = default;
};

/// The heads-up display.
class ITableHud {
public:
    static inline Ref<ITableHud> Plugged;

    /// A tile hand that needs two rows lifts the buttons above it.
    virtual void ElevateForSecondRow(bool elevate) = 0;
    /// 0 for the human's badge; 1, 2 and 3 for the seats whose cards come from the left, the top and the right.
    [[nodiscard]] virtual int BadgeDirection(int seat) const = 0;
    /// In the world.
    [[nodiscard]] virtual Vec3 GetBadgeBombPosition(int seat) const = 0;
    virtual void PlayBombFX(int seat) = 0;
    virtual void StopHumanTurnTimer() = 0;

protected:
    ~ITableHud() = default;
};

/// The tile swap selection screen.
class ITileSwapSelection {
public:
    static inline Ref<ITileSwapSelection> Plugged;

    [[nodiscard]] virtual bool IsOpen() const = 0;
    virtual void SelectCard(Card& card) = 0;
    [[nodiscard]] virtual std::vector<int> SelectedGuids() const = 0;

protected:
    ~ITileSwapSelection() = default;
};

/// A lesson that follows the player's taps.
class ITableLesson {
public:
    static inline Ref<ITableLesson> Plugged;

    virtual void PlayerSelectCard(Card& card) = 0;
    virtual void SelectMeld(CardRow& row) = 0;

protected:
    ~ITableLesson() = default;
};

}  // namespace Vantrel::Kestova::Match::UI
