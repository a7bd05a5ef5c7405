/*
 * Turns short card codes into the game's cards and scores, picks out and marks card views for the
 * lessons, and sets hands and masks over the nodes that a lesson points at. PlaceOver and
 * CornersOnPlane do the placing by way of the screen: a world point is projected by the main
 * camera and brought back onto the plane of the moved node's parent. HandTarget and MaskTarget do
 * this each time they are enabled, while HandAnimation waits until its hidden hand is due.
 */
#include "ui/results/tutorial/tutorial_utils.h"

#include <charconv>

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/render/display.h"
#include "platform/scene/input.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"
#include "ui/match/table/card.h"

namespace Vantrel::Kestova::UI {

using Match::CardCollection;
using Match::CardController;
using Match::CardNum;
using Match::CardStruct;
using Match::CardSuit;

namespace {

// Skips the letter and reads the rest: "S12" gives 12. A code without a number gives 0, since
// from_chars leaves n alone when it fails.
int Number(std::string_view code) {
    int n = 0;
    if (code.size() > 1) std::from_chars(code.data() + 1, code.data() + code.size(), n);
    return n;
}

std::string_view Letter(std::string_view code) { return code.substr(0, std::min<size_t>(1, code.size())); }

/// Puts `node` where `world` is seen, on the plane of the node's parent.
void PlaceOver(const Ref<Node>& node, Vec3 world) {
    const Ref<Node> parent = node->Parent();
    if (!parent) {
        node->SetPosition(world);
        return;
    }
    // Going through the screen keeps node and target in line for the player even where they lie at
    // different depths. If the point cannot be brought onto the parent's plane, the node stays
    // where it was.
    const Vec3 screen = Camera::Main().WorldToScreen(world);
    if (const auto local = Camera::Main().ScreenToLocal(screen.XY(), parent->LocalToWorld())) {
        node->SetPosition(parent->TransformPoint(Vec3::From(*local, node->LocalPosition().z)));
    }
}

/// The target's corners as seen on the plane of `node`'s parent.
std::array<Vec2, 4> CornersOnPlane(const Ref<Node>& node, const Ref<Node>& target) {
    std::array<Vec2, 4> corners{};
    const auto world = target->WorldCorners();
    const Ref<Node> parent = node->Parent();
    for (size_t i = 0; i < world.size(); ++i) {
        const Vec3 screen = Camera::Main().WorldToScreen(world[i]);
        // Without a parent, or where the point cannot be brought onto its plane, the world x and y
        // are used instead.
        const auto local = parent ? Camera::Main().ScreenToLocal(screen.XY(), parent->LocalToWorld()) : std::nullopt;
        corners[i] = local ? *local : world[i].XY();
    }
    return corners;
}

}  // namespace

namespace TutorialUtils {

CardSuit ToSuit(std::string_view letter) {
    if (letter == "D") return CardSuit::DIAMOND;
    if (letter == "C") return CardSuit::CLUB;
    if (letter == "H") return CardSuit::HEART;
    if (letter == "S") return CardSuit::SPADE;
    // Any other letter, and an empty one too, counts as a joker.
    return CardSuit::JOKER;
}

CardNum ToRank(std::string_view number) {
    int n = 0;
    std::from_chars(number.data(), number.data() + number.size(), n);
    // 1 is the ace; other numbers are shifted down by two, so "2" gives 0, "12" gives 10 and "14"
    // gives 12. The text must start with a number: a failed read leaves n at 0, which would give
    // -2.
    return n == 1 ? CardNum::ACE : static_cast<CardNum>(n - 2);
}

CardCollection CreateCardCollection(const std::vector<std::string>& codes) {
    CardCollection cards = CardCollection::Create();
    for (const std::string& code : codes) {
        // A code must not be empty, here and in CreateCardStructList: substr(1) throws on an empty
        // view.
        cards.Add(CardController::Create(ToRank(std::string_view(code).substr(1)), ToSuit(Letter(code)), 0, false));
    }
    return cards;
}

std::vector<CardStruct> CreateCardStructList(const std::vector<std::string>& codes) {
    std::vector<CardStruct> cards;
    for (const std::string& code : codes) {
        cards.push_back({ToRank(std::string_view(code).substr(1)), ToSuit(Letter(code)), 0});
    }
    return cards;
}

int CountJokers(const std::vector<std::string>& codes) {
    return static_cast<int>(
        std::count_if(codes.begin(), codes.end(), [](const std::string& c) { return Letter(c) == "J"; }));
}

int CountRawScore(const std::vector<std::string>& codes) {
    int sum = 0;
    for (const std::string& code : codes) {
        // The number is tested before the letter, so a joker needs one outside 1 to 14, as "J15"
        // has; "J5" would score 5. The codes H5, S12, S1 and J15 make 5 + 10 + 15 + 20 = 50.
        const int n = Number(code);
        if (n >= 2 && n <= 9)
            sum += n;
        else if (n >= 10 && n <= 13)
            sum += 10;
        else if (n == 1 || n == 14)
            sum += 15;
        else if (Letter(code) == "J")
            sum += 20;
    }
    return sum;
}

CardCollection ToCollection(const CardViews& cards) {
    CardCollection collection = CardCollection::Create();
    for (const auto& card : cards) {
        if (card) collection.Add(card->GetCardController());
    }
    return collection;
}

// `requested` is used up on the way: each card found strikes out one code, so two "H5" codes need
// two such cards, and what is left names the cards not found. The result follows the order of
// `cards`.
CardViews FindCards(std::vector<std::string>& requested, const CardViews& cards) {
    CardViews found;
    for (const auto& card : cards) {
        if (requested.empty()) break;
        if (!card) continue;
        const auto match = std::find(requested.begin(), requested.end(), card->SuitRank);
        if (match == requested.end()) continue;
        requested.erase(match);
        found.push_back(card);
    }
    return found;
}

std::vector<std::string> ToCardStringArray(const CardViews& cards) {
    std::vector<std::string> codes;
    for (const auto& card : cards) {
        if (card) codes.push_back(card->SuitRank);
    }
    return codes;
}

void HighlightCards(const CardViews& cards) {
    float delay = 0;
    for (const auto& card : cards) {
        if (!card) continue;
        card->SetGrey(false).SetLocked(false).SetHighlighted(true).SetTutorialHighlight(true);
        card->SetTutorialBounce(true, delay);
        // The cards start one after another, at 0, 0.05, 0.1 and so on; a null view takes no turn.
        delay += 0.05f;
    }
}

void GreyOutCards(const CardViews& cards, bool grey) {
    for (const auto& card : cards) {
        if (card) card->SetGrey(grey);
    }
}

bool PointerReleased() {
    const auto& events = Input::Events();
    return std::any_of(events.begin(), events.end(),
                       [](const InputEvent& e) { return e.type == InputEvent::Type::PointerUp; });
}

}  // namespace TutorialUtils

Ref<Node> FindTutorialTarget(const std::string& name, std::string_view component) {
    const Ref<Node> target = name.empty() ? nullptr : World::Current().Find(name);
    if (!target) Log::Warning("****************************** WARNING: {} {} missing. ", component, name);
    return target;
}

// ---- HandTarget

void HandTarget::OnEnable() {
    const Ref<Node> target = FindTutorialTarget(TargetNodeName, "HandTarget");
    if (!target) return;
    const Ref<Node> self = GetNode();
    PlaceOver(self, target->Position());
    const auto corners = CornersOnPlane(self, target);
    const float width = std::abs(corners[0].x - corners[3].x), height = std::abs(corners[0].y - corners[1].y);
    // The offset is a share of the target's size: 0.5 of a width of 200 moves the hand by 100.
    self->SetLocalPosition(self->LocalPosition() + Vec3{PercentageOffset.x * width, PercentageOffset.y * height, 0});
    // On a second enabling the earlier endless tween would go on moving the node beside the new
    // one. The new one moves relative to the node's position, so it starts after the placing.
    bob_.Kill();
    bob_ = Tweens::MoveBy(self, self->Rotation() * Vec3{0, 10, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
}

// ---- MaskTarget

void MaskTarget::OnEnable() {
    const Ref<Node> target = FindTutorialTarget(TargetNodeName, "MaskTarget");
    if (!target) return;
    const Ref<Node> self = GetNode();
    const auto corners = CornersOnPlane(self, target);
    const float width = std::abs(corners[0].x - corners[3].x), height = std::abs(corners[0].y - corners[1].y);
    const Vec2 size{width * HorizontalMultiplier, height * VerticalMultiplier};
    self->SetSize(size);
    self->SetPivot(target->Pivot());
    PlaceOver(self, target->Position());
    // Here the share is of the enlarged size, not of the target's: a width of 200 with a
    // multiplier of 1.5 gives 300, and an offset of 0.1 moves the mask by 30.
    self->SetLocalPosition(self->LocalPosition() + Vec3{size.x * PercentageOffset.x, size.y * PercentageOffset.y, 0});
    // The cover stays still on the screen, whatever the hole does: its own size is taken back out by its anchors.
    if (const Ref<Node> cover = self->Child(0)) {
        const Vec2 canvas = Display::CanvasSize();
        cover->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        cover->SetSize(canvas * 2);
        // Size and scale multiply, so the cover spans four times the canvas size each way in its
        // own parent's units.
        cover->SetLocalScale(2);
        if (const Ref<Node> parent = self->Parent()) {
            const Vec3 centre = parent->TransformPoint({});
            cover->SetPosition({centre.x, centre.y, cover->Position().z});
        }
    }
}

// ---- HandAnimation

void HandAnimation::OnEnable() {
    const Ref<Node> self = GetNode();
    const Ref<Node> hand = self->Find("TutorialHand");
    HandNode = hand;
    // With no "TutorialHand" below it the node itself bobs; HandNode is then empty and OnUpdate
    // has nothing to reveal.
    const Ref<Node> moving = hand ? hand : self;
    bob_.Kill();
    bob_ = Tweens::MoveBy(moving, moving->Rotation() * Vec3{0, 8, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
}

void HandAnimation::OnUpdate() {
    // Time counts only while the hand is hidden. Once the timer has reached its limit this returns
    // at once, so hiding the hand later does not start the count again.
    if (!HandNode || HandNode->ActiveSelf() || CountDownTimer >= VisibleAfterSeconds) return;
    CountDownTimer += Time::Delta();
    if (CountDownTimer < VisibleAfterSeconds) return;
    // Placed before it is switched on, so that the hand does not show up at its old spot first.
    PlaceOverCard();
    HandNode->SetActive(true);
}

void HandAnimation::PlaceOverCard() {
    if (!FindCardTarget) return;
    const Ref<Node> hand = World::Current().Find("[PlayerHand]");
    if (!hand) return;
    for (const Ref<Node>& child : hand->Children()) {
        const Ref<Match::UI::Card> card = child->GetComponent<Match::UI::Card>();
        // The first bouncing card in child order is taken. If none bounces, the hand appears where
        // it stood.
        if (!card || !card->TutorialBounce) continue;
        PlaceOver(HandNode, card->GetNode()->Position());
        HandNode->SetLocalPosition(HandNode->LocalPosition() + Vec3{5, -15, 0});
        return;
    }
}

}  // namespace Vantrel::Kestova::UI
