// The prompt that asks how a move's jokers are to stand in, when they can take more than one place: each option is a
// fanned group of cards with the cards that the jokers take marked. Tapping outside the options cancels.
#pragma once

#include "match/rules/card_collection.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::Match::UI::JokerSubstitutePrompt {

struct JokerSubstitutionPromptScreenOption {
    std::vector<JokerSubstitutionOptionStruct> jokerOptions;
    Callback<JokerSubstitutionOptionStruct> selectedHandler;
    Callback<> cancelHandler;
};

/// One card of an option.
class CardViewController final : public UIToolKit::UIViewController {
public:
    [[nodiscard]] CardNum Rank() const { return _rank; }
    [[nodiscard]] CardSuit Suit() const { return _suit; }
    [[nodiscard]] bool IsSubstituted() const { return _substituted; }
    void SetRank(CardNum rank) { SetCard(rank, _suit, _substituted); }
    void SetSuit(CardSuit suit) { SetCard(_rank, suit, _substituted); }
    void SetSubstituted(bool substituted) { SetCard(_rank, _suit, substituted); }
    void SetCard(CardNum rank, CardSuit suit, bool substituted);
    /// "J" for a card that a joker takes, else the suit's letter, then the rank value: "H12", "J7".
    [[nodiscard]] std::string SpriteName() const;

    Ref<Node> CardFace;
    Ref<Node> FaceBackground;

private:
    void OnCreate() override;
    void OnStart() override;
    void Refresh();

    CardNum _rank{};
    CardSuit _suit{};
    bool _substituted = false;
    bool _ready = false;
};

/// One option, as a fanned group of cards.
class CardGroupViewController final : public UIToolKit::UIViewController {
public:
    /// Between neighbouring cards, and at most between the middle ones of a long run.
    static constexpr float kGap = 20;
    static constexpr float kMiddleRoom = 40;
    /// Between the group's edges and its fan.
    static constexpr float kMargin = 10;

    JokerSubstitutionOptionStruct Option;
    std::vector<Ref<CardViewController>> Cards;

    void SpawnCards();
    [[nodiscard]] bool IsJokerRank(CardNum rank) const;
    /// The offset of each card from the first, for c + 1 cards.
    [[nodiscard]] static std::vector<float> Offsets(int c);

private:
    void OnStart() override;
    void SlowUpdate() override;

    bool ready = false;
    bool doSpawnCards = false;
};

class JokerSubstitutionPromptScreenController final
    : public Screen<JokerSubstitutionPromptScreenController, JokerSubstitutionPromptScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Joker Substitute Prompt Screen", ScreenTransition::None};

    std::vector<Ref<CardGroupViewController>> cardGroups;

    void Initialize(const JokerSubstitutionPromptScreenOption& option) override;
    void OnOptionSelected(int index);
    /// The tap beside the options.
    void Cancel();

private:
    void OnStart() override;
    TransitionGroup GenerateOpenningTransition() override;
    TransitionGroup GenerateClosingTransition() override;
    void BuildGroups();
};

}  // namespace Vantrel::Kestova::Match::UI::JokerSubstitutePrompt
