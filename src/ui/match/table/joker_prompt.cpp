/*
 * Shows each way a move's jokers can stand in as a tappable fan of cards. The screen builds one
 * group per entry of jokerOptions and hands it its Option; the group spawns its cards in a later
 * SlowUpdate, and each card draws itself when it starts. A tap on a group passes its option to
 * selectedHandler, a tap on the background runs cancelHandler, and both close the screen.
 */
#include "ui/match/table/joker_prompt.h"

#include <fmt/core.h>

#include "platform/widgets/event_trigger.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/framework/screens/transitions.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/table_plugs.h"

namespace Vantrel::Kestova::Match::UI::JokerSubstitutePrompt {
namespace {

constexpr float kTransitionSeconds = 0.3f;

std::string LibraryName() {
    const Ref<CardSystem> system = CardSystem::Instance;
    // The prompt uses the same face library as the table; the fixed name serves only when there is
    // no card system or it has no library yet.
    return system && system->SpriteLibrary ? system->SpriteLibrary->LibraryName() : "Card Sprites Classical";
}

}  // namespace

void CardViewController::OnCreate() {
    UIViewController::OnCreate();
    CardFace = GetNode()->Find("Face");
    FaceBackground = GetNode()->Find("FaceBackground");
}

void CardViewController::OnStart() {
    UIViewController::OnStart();
    Refresh();
    _ready = true;
}

void CardViewController::SetCard(CardNum rank, CardSuit suit, bool substituted) {
    // Values equal to the initial ones return here without a redraw, which loses nothing because
    // OnStart calls Refresh anyway. Before the start the values are only stored.
    if (rank == _rank && suit == _suit && substituted == _substituted) return;
    _rank = rank;
    _suit = suit;
    _substituted = substituted;
    if (Started()) Refresh();
}

std::string CardViewController::SpriteName() const {
    const std::string letter = _substituted ? "J" : std::string(NameOf(_suit).substr(0, 1));
    return fmt::format("{}{}", letter, CardController::GetRankValue(_rank));
}

void CardViewController::Refresh() {
    SetImageFromSpriteLibrary(CardFace, LibraryName(), SpriteName());
    SetImageFromSpriteLibrary(FaceBackground, LibraryName(), TileCardSelector::FaceGround());
    SetActive(CardFace, true);
    SetActive(FaceBackground, true);
}

std::vector<float> CardGroupViewController::Offsets(int c) {
    std::vector<float> offsets;
    float x = 0;
    for (int i = 0; i <= c; ++i) {
        offsets.push_back(x);
        // The first two steps and the last one are always kGap wide; the c - 3 steps between them
        // share kMiddleRoom. For seven cards (c = 6) the middle steps are 40 / 3 = 13.3, giving 0,
        // 20, 40, 53.3, 66.7, 80, 100. From six cards on, each fan is therefore 100 wide. A middle
        // step exists only when c > 3, so the division never meets zero.
        const bool middle = i >= 2 && i < c - 1;
        x += middle ? std::min(kMiddleRoom / static_cast<float>(c - 3), kGap) : kGap;
    }
    return offsets;
}

bool CardGroupViewController::IsJokerRank(CardNum rank) const {
    // Comparing ranks is enough, since all cards of a group are drawn in the one suit of its
    // Option.
    return std::ranges::any_of(Option.Jokers, [rank](const CardStruct& joker) { return joker.Rank == rank; });
}

void CardGroupViewController::OnStart() {
    UIViewController::OnStart();
    ready = true;
    // BuildGroups assigns Option only after the node has been created, so the spawning is left to
    // SlowUpdate, when Option is in place.
    doSpawnCards = true;
}

void CardGroupViewController::SlowUpdate() {
    // The flag is cleared before the call, not after it, so that SpawnCards can set it again when
    // it has to wait for another round.
    if (std::exchange(doSpawnCards, false)) SpawnCards();
}

void CardGroupViewController::SpawnCards() {
    if (!Started()) {
        doSpawnCards = true;
        return;
    }
    // An ace at the start counts low and an ace at the end keeps its normal value, so the ace can
    // open or close a run. The group then holds e - s + 1 cards.
    const int s = Option.Start == CardNum::ACE ? kLowAce : CardController::GetRankValue(Option.Start);
    const int e = CardController::GetRankValue(Option.End);
    const int c = e - s;
    const std::vector<float> offsets = Offsets(c);
    for (int i = 0; i <= c; ++i) {
        const Ref<Node> node = CreateFromTemplate("[Card]", GetNode());
        if (!node) return;
        // The group is as wide as its fan, with a margin at each end.
        if (i == 0) GetNode()->SetSize({2 * kMargin + offsets.back() + node->Size().x, GetNode()->Size().y});
        // With anchors and pivot at the left middle, positions count from the group's left edge:
        // the third card stands at 10 + 40 = 50.
        node->SetAnchors({0, 0.5f}, {0, 0.5f});
        node->SetPivot({0, 0.5f});
        node->SetAnchoredPosition({kMargin + offsets[i], 0});
        const auto card = node->GetComponent<CardViewController>();
        if (!card) continue;
        Cards.push_back(card);
        const int v = s + i;
        // The low ace's value is turned back into ACE here; higher values go through GetRank.
        const CardNum rank = v <= kLowAce ? CardNum::ACE : CardController::GetRank(v);
        card->SetCard(rank, Option.Suit, IsJokerRank(rank));
    }
}

void JokerSubstitutionPromptScreenController::Initialize(const JokerSubstitutionPromptScreenOption& option) {
    Screen::Initialize(option);
    // An open prompt shows the options it is given, not the ones it was opened with.
    if (Started()) BuildGroups();
}

void JokerSubstitutionPromptScreenController::OnStart() {
    // The opening transition runs over cardGroups, so the groups are built before the base class
    // starts the screen.
    BuildGroups();
    if (const auto trigger = Item("[Background]")) {
        trigger->GetOrAddComponent<EventTrigger>()->Add(PointerEventType::PointerClick, this,
                                                        [this](const PointerEvent&) { Cancel(); });
    }
    Screen::OnStart();
}

void JokerSubstitutionPromptScreenController::BuildGroups() {
    for (const Ref<CardGroupViewController>& group : cardGroups) {
        if (group) group->GetNode()->Destroy();
    }
    cardGroups.clear();
    for (int i = 0; i < static_cast<int>(option_.jokerOptions.size()); ++i) {
        const Ref<Node> node = CreateFromTemplate("[Card Group]", "[Screen Container]");
        if (!node) return;
        const auto group = node->GetComponent<CardGroupViewController>();
        if (!group) continue;
        // The lambda keeps the option's index, not the group's place in cardGroups; the two differ
        // as soon as a node without a controller has been skipped.
        OnClick(node, this, [this, i] { OnOptionSelected(i); });
        group->Option = option_.jokerOptions[i];
        cardGroups.push_back(group);
    }
}

void JokerSubstitutionPromptScreenController::Cancel() {
    option_.cancelHandler();
    // The table hears of the change only after cancelHandler has run, so it sees the state which
    // the handler leaves behind.
    if (const Ref<ITableScreen> screen = ITableScreen::Plugged) screen->OnSelectedCardsChanged();
    Close();
}

void JokerSubstitutionPromptScreenController::OnOptionSelected(int index) {
    // An index out of range still closes the prompt, but calls neither handler.
    if (index >= 0 && index < static_cast<int>(option_.jokerOptions.size())) {
        option_.selectedHandler(option_.jokerOptions[index]);
    }
    Close();
}

UIToolKit::UIScreenController::TransitionGroup JokerSubstitutionPromptScreenController::GenerateOpenningTransition() {
    using namespace UIToolKit::Transitions;
    const auto group = ScreenTransitionGroup::Create(GetNode(), kTransitionSeconds);
    for (const Ref<CardGroupViewController>& card : cardGroups) {
        group->Add<FadeInTransition>(card->GetNode());
        group->Add<ZoomInTransition>(card->GetNode());
    }
    return group;
}

UIToolKit::UIScreenController::TransitionGroup JokerSubstitutionPromptScreenController::GenerateClosingTransition() {
    using namespace UIToolKit::Transitions;
    const auto group = ScreenTransitionGroup::Create(GetNode(), kTransitionSeconds);
    for (const Ref<CardGroupViewController>& card : cardGroups) {
        // A group may have been destroyed while the prompt was open, and is then left out of the
        // closing transition.
        if (!card) continue;
        group->Add<FadeOutTransition>(card->GetNode());
        group->Add<ZoomOutTransition>(card->GetNode());
    }
    return group;
}

}  // namespace Vantrel::Kestova::Match::UI::JokerSubstitutePrompt
