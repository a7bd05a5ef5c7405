// How card values reach their views without knowing the table.
#pragma once

#include <string>

#include "match/rules/card.h"

namespace Vantrel::Kestova::Match {

/// The card system implements this and plugs itself in: `ICardViews::Current = Ref(this);`
class ICardViews {
public:
    static inline Ref<ICardViews> Current;

    virtual Ref<UI::Card> FindCardByGUID(int id) = 0;
    virtual Ref<UI::Card> SpawnCard(const std::string& suit, int rankValue, int bombMultiplier, bool faceUp,
                                    int id) = 0;
    /// Stores the value in the view's `cardController`, and its id in the view's `GUID`.
    virtual void BindCard(UI::Card& view, const CardController& card) = 0;
    /// The view's `SetSuitRankOnly` and `SetSpriteOnly`.
    virtual void ShowSubstitute(UI::Card& view, const std::string& suit, int rankValue, const std::string& sprite) = 0;
    /// The view's `UpdateBombValue`, with no forced refresh.
    virtual void ShowBombValue(UI::Card& view, int multiplier) = 0;

protected:
    ~ICardViews() = default;
};

}  // namespace Vantrel::Kestova::Match
