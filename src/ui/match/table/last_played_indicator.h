// The seat markers "P1" to "P4" that spring onto the highest of the cards a seat just played, and the highlights in
// that seat's colour on each of those cards.
#pragma once

#include <functional>

#include "core/pool/nodes/node_pool.h"
#include "platform/content/layout.h"

namespace Vantrel::Kestova::Match::UI {

class Card;

class LastPlayedIndicator final : public Component {
public:
    std::vector<Ref<Node>> CardHighlights;

    void MarkLastPlayed(std::vector<Ref<Card>> cards, float delay);
    void TurnOff();
    void SetText(const std::string& text);

private:
    Routine SetIndicatorPosition(std::vector<Ref<Card>> cards, float delay);
    /// Another seat's marker that would lie under this one, on a neighbouring card of the same meld, steps aside:
    /// it hides, and its highlights go on showing whose cards those are.
    void HideMarkersBeneath() const;

    Ref<Card> target_;
};

class LastPlayedIndicatorSystem final : public Component {
public:
    static constexpr std::string_view kAssetKey = "LastPlayedIndicatorSystem";

    static inline Ref<LastPlayedIndicatorSystem> Instance;

    std::vector<Ref<LastPlayedIndicator>> AllIndicators;
    std::vector<Ref<LastPlayedIndicator>> ActiveIndicators;
    NodePool CardHighlights;
    Ref<Template> CardHighlightTemplate;

    /// The current instance, which is null while the system is still loading.
    static Ref<LastPlayedIndicatorSystem> Create(std::function<void()> onComplete);

    void Set3Players(bool threePlayers);
    /// `seatIndex` is the seat's place at the table counted from the human's.
    void MarkLastPlayed(int seatIndex, const std::vector<Ref<Card>>& cards, float delay);
    void TurnOffIndicator(int seatIndex);
    void TurnOffAllIndicators();

    void Describe(Fields& f) override { f("CardHighlightTemplate", CardHighlightTemplate); }

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Vantrel::Kestova::Match::UI
