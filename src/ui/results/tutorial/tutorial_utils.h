// What every lesson shares: the cards named by their codes ("S12" the queen of spades, "J15" a joker), their raw
// points, the search of the hand for the cards that the script names, the highlight of those cards, a tap anywhere,
// and the pointing hand and the hole in the dimmer that lesson layouts carry.
#pragma once

#include <string>
#include <vector>

#include "match/rules/card_collection.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace Vantrel::Kestova::Match::UI {
class Card;
}

namespace Vantrel::Kestova::UI {

using CardViews = std::vector<Ref<Match::UI::Card>>;

namespace TutorialUtils {

/// "D", "C", "H" and "S"; any other letter is the joker's.
[[nodiscard]] Match::CardSuit ToSuit(std::string_view letter);
/// 1 and 14 are the ace, 15 the joker.
[[nodiscard]] Match::CardNum ToRank(std::string_view number);
[[nodiscard]] Match::CardCollection CreateCardCollection(const std::vector<std::string>& codes);
[[nodiscard]] std::vector<Match::CardStruct> CreateCardStructList(const std::vector<std::string>& codes);
[[nodiscard]] int CountJokers(const std::vector<std::string>& codes);
/// Two to nine at face value, ten to king 10, the ace 15, a joker 20.
[[nodiscard]] int CountRawScore(const std::vector<std::string>& codes);
[[nodiscard]] Match::CardCollection ToCollection(const CardViews& cards);
/// The views whose codes are asked for, in the order of `cards`; each code found is taken off `requested`.
[[nodiscard]] CardViews FindCards(std::vector<std::string>& requested, const CardViews& cards);
[[nodiscard]] std::vector<std::string> ToCardStringArray(const CardViews& cards);
/// The cards to play: unlocked, lit, and bouncing one after the other.
void HighlightCards(const CardViews& cards);
void GreyOutCards(const CardViews& cards, bool grey);

/// Whether the primary pointer button was let go in this frame.
[[nodiscard]] bool PointerReleased();

}  // namespace TutorialUtils

/// Finds a scene node by its name, at any depth; logs the warning of `component` when there is none.
Ref<Node> FindTutorialTarget(const std::string& name, std::string_view component);

/// A pointing hand over a named node, bobbing up and down.
class HandTarget final : public Component {
public:
    std::string TargetNodeName;
    /// Of the target's width and height.
    Vec2 PercentageOffset;

    void Describe(Fields& f) override { f("TargetNodeName", TargetNodeName)("PercentageOffset", PercentageOffset); }

private:
    void OnEnable() override;
    void OnDisable() override { bob_.Kill(); }

    Tween bob_;
};

/// The hole in a dimmer: this node takes the place and size of a named node, and its first child, the dark cover
/// around the hole, spreads over the whole screen.
class MaskTarget final : public Component {
public:
    std::string TargetNodeName;
    float HorizontalMultiplier = 1;
    float VerticalMultiplier = 1;
    Vec2 PercentageOffset;

    void Describe(Fields& f) override {
        f("TargetNodeName", TargetNodeName)("HorizontalMultiplier", HorizontalMultiplier)(
            "VerticalMultiplier", VerticalMultiplier)("PercentageOffset", PercentageOffset);
    }

private:
    void OnEnable() override;
};

/// A hand that bobs; with a child "TutorialHand" it shows that child after a while, over the bouncing card.
class HandAnimation final : public Component {
public:
    bool FindCardTarget = false;
    float VisibleAfterSeconds = 3;
    Ref<Node> HandNode;
    float CountDownTimer = 0;

    void Describe(Fields& f) override {
        f("FindCardTarget", FindCardTarget)("VisibleAfterSeconds", VisibleAfterSeconds);
    }

private:
    void OnEnable() override;
    void OnDisable() override { bob_.Kill(); }
    void OnUpdate() override;
    void PlaceOverCard();

    Tween bob_;
};

}  // namespace Vantrel::Kestova::UI
