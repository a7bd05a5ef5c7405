// Where the human picks the three cards that pass to the next seat before the first turn, and where the exchange is
// shown once the server has answered. It only shows and collects: the match screen sends the swap.
#pragma once

#include <vector>

#include "platform/scene/routine.h"
#include "ui/framework/screens/screen.h"
#include "ui/framework/screens/ui_screen_controller.h"
#include "ui/match/table/table_plugs.h"

namespace Vantrel::Kestova::Match::UI {

class Card;

struct TileSwapSelectionScreenOption {};

class TileSwapSelectionScreenController final
    : public Screen<TileSwapSelectionScreenController, TileSwapSelectionScreenOption>,
      public ITileSwapSelection {
public:
    static constexpr ScreenSpec kSpec{"Tile Swap Selection Screen", ScreenTransition::Fade, Reopen::Initialize, 0.5f,
                                      false};
    static constexpr float kSlotScale = 0.6f;

    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }
    void Initialize(const TileSwapSelectionScreenOption& option) override;

    // ITileSwapSelection
    [[nodiscard]] bool IsOpen() const override { return State() != UIToolKit::UIScreenState::Disappearing; }
    void SelectCard(Card& card) override;
    [[nodiscard]] std::vector<int> SelectedGuids() const override;

    void DeselectCard(Card& slotCard);
    /// The hand cards in the slots, in slot order.
    [[nodiscard]] std::vector<Ref<Card>> GetSelectedCards() const;
    [[nodiscard]] bool HoldsCard(int guid) const;
    void onSubmitTileSwap();
    /// Starts the exchange on this screen.
    void StartSwap(bool fourPlayers);
    Routine ExecuteSwap(bool fourPlayers);
    void SetSwappedCardInteractable(bool on);
    void SetCardsGrey(bool on);
    void SetCardsClickable(bool on);
    void FlyCompleted(Card& flying, Card& target);

    std::vector<Ref<Card>> SwapCards;
    std::vector<Ref<Card>> OriginalCards;
    std::vector<Ref<Node>> XButtons;
    std::vector<Ref<Card>> FlyingCards;

private:
    void Bind() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void SetUpSlots();
    void ShowPrompt();
    void UpdatePlayButton() const;
    void NoJokers();
    Ref<Card> SpawnFlying();
    /// Where a slot sits on the table's plane.
    [[nodiscard]] Vec3 SlotPoint(int slot) const;
    [[nodiscard]] static Vec3 SeatPoint(float x, float y);
    Routine onTimeUp();

    RoutineHandle timer_;
    bool started_ = false;
};

}  // namespace Vantrel::Kestova::Match::UI
