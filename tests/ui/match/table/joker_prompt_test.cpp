/*
 * Checks the prompt that asks which place a joker takes: how its fans of cards are laid out and
 * drawn, and that it answers with one choice or one cancel. Show opens the prompt with callbacks
 * that count into the fixture, waits until it has started and lets it settle. The tests then read
 * the card groups or answer the prompt, and compare the counters.
 */
#include "ui/match/table/joker_prompt.h"

#include "platform/widgets/image.h"
#include "ui/match/table/table_test.h"

namespace Vantrel::Kestova::Match::UI::JokerSubstitutePrompt {
namespace {

using Prompt = JokerSubstitutionPromptScreenController;

TEST(JokerPromptGroups, TheMiddleGapsOfALongRunShrink) {
    // The result has one entry more than the number asked for, starting at 0; asking for 0 still
    // gives that first entry.
    EXPECT_EQ(CardGroupViewController::Offsets(4), (std::vector<float>{0, 20, 40, 60, 80}));
    const std::vector<float> long_run = CardGroupViewController::Offsets(10);
    ASSERT_EQ(long_run.size(), 11u);
    EXPECT_FLOAT_EQ(long_run[2], 40);
    // Ten gaps have to end at 100. Two of 20 reach 40, seven of 40/7 bring it to 80, and a last
    // one of 20 fits the end checked below.
    EXPECT_FLOAT_EQ(long_run[3] - long_run[2], 40.f / 7);
    EXPECT_NEAR(long_run[10], 100, 1e-3);
    EXPECT_EQ(CardGroupViewController::Offsets(0), (std::vector<float>{0}));
}

class JokerPrompt : public Table {
protected:
    explicit JokerPrompt(bool tiles = false) : Table(tiles) {}

    // Ace to five of hearts with the joker standing in for the three.
    const JokerSubstitutionOptionStruct run{
        CardNum::ACE, CardNum::FIVE, CardSuit::HEART, {{CardNum::THREE, CardSuit::HEART}}};
    // A set has no suit of its own, so JOKER fills the suit field. Only the joker's own card, a
    // seven, is shown for it.
    const JokerSubstitutionOptionStruct set{
        CardNum::SEVEN, CardNum::SEVEN, CardSuit::JOKER, {{CardNum::SEVEN, CardSuit::SPADE}}};
    // Counters and not flags, so a callback that fires twice would be noticed.
    int chosen = 0, cancelled = 0;
    JokerSubstitutionOptionStruct got;

    void Show(std::vector<JokerSubstitutionOptionStruct> options) {
        Prompt::Open({std::move(options),
                      [this](const JokerSubstitutionOptionStruct& option) {
                          ++chosen;
                          got = option;
                      },
                      [this] { ++cancelled; }});
        // A failed ASSERT leaves only Show, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Prompt::Current && Prompt::Current->Started(); }));
        RunFor(0.7);
    }
};

TEST_F(JokerPrompt, EachOptionShowsItsCardsWithTheJokersPlacesMarked) {
    Show({run, set});
    const auto& groups = Prompt::Current->cardGroups;
    ASSERT_EQ(groups.size(), 2u);
    std::vector<std::string> faces;
    for (const auto& card : groups[0]->Cards) faces.push_back(card->SpriteName());
    // The ace is drawn as 14 although it is low here, and the joker's place carries the J face
    // with the rank it stands for.
    EXPECT_EQ(faces, (std::vector<std::string>{"H14", "H2", "J3", "H4", "H5"}));
    ASSERT_EQ(groups[1]->Cards.size(), 1u);
    EXPECT_EQ(groups[1]->Cards[0]->SpriteName(), "J7");
    Shot("table_joker_prompt.png");

    Show({set});
    EXPECT_EQ(Prompt::Current->cardGroups.size(), 1u) << "a reopened prompt shows only its new options";
    // The index counts within the options now shown, so 0 is the set and no longer the run.
    Prompt::Current->OnOptionSelected(0);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(got, set);
    EXPECT_TRUE(RunUntil([] { return !Prompt::Current; }));
    EXPECT_EQ(cancelled, 0);
}

class JokerTilePrompt : public JokerPrompt {
protected:
    JokerTilePrompt() : JokerPrompt(true) {}
};

// Each card of a fan shows its rank whole beside the next one (the rank takes 70 of a face's 150 units), and its face
// lies on what the hand shows: a card's paper or a tile.
void ExpectReadableFansOn(const std::string& ground) {
    for (const auto& group : Prompt::Current->cardGroups) {
        ASSERT_FALSE(group->Cards.empty());
        for (size_t i = 0; i < group->Cards.size(); ++i) {
            const Ref<Node> card = group->Cards[i]->GetNode();
            // A missing sprite is compared as an empty name below, so it fails the check instead
            // of crashing it.
            const Ref<Sprite> sprite = group->Cards[i]->FaceBackground->GetComponent<Image>()->GetSprite();
            EXPECT_EQ(sprite ? sprite->Name() : "", ground);
            if (i + 1 == group->Cards.size()) continue;
            const float step = group->Cards[i + 1]->GetNode()->AnchoredPosition().x - card->AnchoredPosition().x;
            // The width is a float and is multiplied first; 70 / 150 on its own would be integer
            // division and give 0.
            EXPECT_GE(step, card->Size().x * 70 / 150) << "card " << i << " is covered past its rank";
        }
        // No card covers the last one, so it is checked only against the panel's right edge.
        const Ref<Node> last = group->Cards.back()->GetNode();
        EXPECT_LE(last->AnchoredPosition().x + last->Size().x, group->GetNode()->Size().x)
            << "the fan leaves its panel";
    }
}

TEST_F(JokerPrompt, TheFansShowEachRankWholeOnCardsAndOnTiles) {
    Show({run, set});
    ExpectReadableFansOn("cards/paper");
}

TEST_F(JokerTilePrompt, TheFansShowEachRankWholeOnCardsAndOnTiles) {
    Show({run, set});
    ExpectReadableFansOn("cards/tile");
    Shot("table_joker_prompt_tiles.png");
}

TEST_F(JokerPrompt, ATapBesideTheOptionsCancels) {
    Show({run});
    Prompt::Current->Cancel();
    EXPECT_TRUE(RunUntil([] { return !Prompt::Current; }));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(chosen, 0);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI::JokerSubstitutePrompt
