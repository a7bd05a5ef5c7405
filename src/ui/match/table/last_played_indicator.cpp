/*
 * Springs a seat's marker onto the highest card it just played and lays highlights in the seat's
 * colour on all of those cards. The system turns a seat index into a marker through
 * ActiveIndicators, which stays empty until Set3Players is called, and until then requests are
 * dropped. The marker then runs a routine that waits, attaches itself, bounces and takes
 * highlights from the system's shared pool. Each marker remembers its target card, which lets a
 * new marker find and hide others it would cover.
 */
#include "ui/match/table/last_played_indicator.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/render/world_renderers.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/image.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_system.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

constexpr float kRestingScale = 1.5f;
constexpr float kMarkerWidth = 60;   // the drawn width of a marker's picture, in the units of a card's face
constexpr float kLiftOverMeld = 20;  // world units nearer the camera than the marked card

Color SeatColour(const Node& marker) {
    // The seat's colour is whatever the marker's first child is drawn in, as an image or else as a
    // sprite; white stands in when neither is there.
    if (marker.ChildCount() == 0) return Color::White();
    if (const auto image = marker.Child(0)->GetComponent<Image>()) return image->GetColor();
    if (const auto sprite = marker.Child(0)->GetComponent<SpriteRenderer>()) return sprite->GetColor();
    return Color::White();
}

}  // namespace

void LastPlayedIndicator::MarkLastPlayed(std::vector<Ref<Card>> cards, float delay) {
    // A scale of zero keeps the active marker invisible during the delay, until the sequence makes
    // it grow.
    GetNode()->SetLocalScale(0);
    GetNode()->SetActive(true);
    StartRoutine(SetIndicatorPosition(std::move(cards), delay));
}

Routine LastPlayedIndicator::SetIndicatorPosition(std::vector<Ref<Card>> cards, float delay) {
    co_await Seconds(delay);
    // Cards can go during the wait, and FindLargestRank reads the rank of each entry, so the empty
    // ones are removed first.
    std::erase_if(cards, [](const Ref<Card>& card) { return !card; });
    const Ref<Card> target = CardSystem::FindLargestRank(cards);
    if (!target || !target->Face) co_return;
    target_ = target;
    const Vec3 size = CardSystem::Instance ? CardSystem::Instance->CardSize : Vec3{150, 210, 1};
    const Ref<Node> marker = GetNode();
    // As a child of the face, the marker moves and scales with the card; the position below is
    // therefore in the face's units.
    marker->SetParent(target->Face->GetNode(), KeepWorld::No);
    // In front of every card of its meld, and behind the cards of a move that fly over the table nearer the camera.
    const float faceScale = target->Face->GetNode()->WorldScale().z;
    // Dividing by the face's world scale keeps the lift at 20 world units: at a scale of 0.5 it is
    // 40 local units. A scale of zero or less cannot be divided by usefully, so a lift based on
    // the card's depth is used instead.
    const float lift = faceScale > 0 ? kLiftOverMeld / faceScale : 0.6f * size.z + 1;
    marker->SetLocalPosition({0, 0.55f * size.y, -lift});
    marker->SetLocalRotation({});
    marker->SetActive(true);
    // A seat can play again while its marker still bounces; the old tweens would pull against the
    // new ones.
    Tweens::Kill(marker);
    // The marker grows in 0.2 s, makes six moves of 0.25 s and settles in 0.1 s, 1.8 s in all. The
    // number of yoyo loops is even, so the marker ends at the height where it began.
    Tweens::NewSequence(marker)
        .Append(Tweens::Scale(marker, 2.5f, 0.2f).SetEase(Ease::OutBack))
        .Append(
            Tweens::LocalMoveY(marker, -10, 0.25f).SetRelative().SetLoops(6, LoopType::Yoyo).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(marker, kRestingScale, 0.1f));
    // TurnOff puts away the highlights of the seat's previous move, but it also clears target_ and
    // hides the marker, so both are restored right after it.
    TurnOff();
    target_ = target;
    marker->SetActive(true);
    const Ref<LastPlayedIndicatorSystem> system = LastPlayedIndicatorSystem::Instance;
    if (!system) co_return;
    HideMarkersBeneath();
    const Color colour = SeatColour(*marker);
    for (const Ref<Card>& card : cards) {
        const Ref<Node> highlight = system->CardHighlights.Spawn();
        // Without another highlight from the pool the remaining cards stay unmarked.
        if (!highlight) break;
        highlight->SetParent(card->GetNode(), KeepWorld::No);
        highlight->SetLocalPosition({});
        highlight->SetLocalRotation({});
        // A pooled highlight may still have the place, scale and colour of its last use, so these
        // are set before it is shown.
        highlight->SetLocalScale(Vec3::All(1.3f));
        if (const auto sprite = highlight->GetComponent<SpriteRenderer>()) sprite->SetColor(colour);
        CardHighlights.push_back(highlight);
        highlight->SetActive(true);
    }
}

void LastPlayedIndicator::HideMarkersBeneath() const {
    const Ref<LastPlayedIndicatorSystem> system = LastPlayedIndicatorSystem::Instance;
    const Ref<CardRow> row = target_ ? target_->ParentRow() : nullptr;
    if (!system || !row) return;
    // The markers rest at 1.5 times their drawn width, on faces as large as the row's cards.
    const float markerWidth = kRestingScale * kMarkerWidth * row->CardAreaScale;
    for (const Ref<LastPlayedIndicator>& other : system->AllIndicators) {
        if (!other || other.Get() == this || !other->GetNode()->ActiveSelf() || !other->target_) continue;
        if (other->target_->ParentRow() != row) continue;
        const int apart = std::abs(other->target_->OrderInRow - target_->OrderInRow);
        // At a CardAreaScale of 1 a marker is 1.5 * 60 = 90 wide. With a separation of 40, a
        // marker two cards away (80) is hidden and one three cards away (120) stays.
        if (static_cast<float>(apart) * row->CardSeparation < markerWidth) other->GetNode()->SetActive(false);
    }
}

void LastPlayedIndicator::TurnOff() {
    for (const Ref<Node>& highlight : CardHighlights) {
        // Highlights hang under cards and may have gone with them. Those left are only hidden,
        // since they belong to the system's pool.
        if (highlight) highlight->SetActive(false);
    }
    CardHighlights.clear();
    target_ = nullptr;
    GetNode()->SetActive(false);
}

void LastPlayedIndicator::SetText(const std::string& text) {
    Vantrel::SetText(GetNode()->FindDescendant("lastplayerindicator"), text);
}

Ref<LastPlayedIndicatorSystem> LastPlayedIndicatorSystem::Create(std::function<void()> onComplete) {
    if (const Ref<LastPlayedIndicatorSystem> current = Instance) {
        if (onComplete) onComplete();
        return current;
    }
    Catalog::Load<Template>(kAssetKey).OnCompleted(&World::Current(), [onComplete](const LoadHandle& load) {
        // Another request may have finished while this one was loading; its system makes way, so
        // that only the one loaded last remains.
        if (const Ref<LastPlayedIndicatorSystem> early = Instance) {
            early->Destroy();
            Instance = nullptr;
        }
        if (!load.Succeeded()) {
            Log::Error("LastPlayedIndicatorSystem: unable to load {}: {}", kAssetKey, load.Error());
            load.Release();
            return;
        }
        Instance = load.Result<Template>()->Instantiate()->GetComponent<LastPlayedIndicatorSystem>();
        load.Release();
        if (onComplete) onComplete();
    });
    return Instance;
}

void LastPlayedIndicatorSystem::OnCreate() {
    Instance = Ref(this);
    for (const Ref<Node>& child : GetNode()->Children()) {
        // The order of the children becomes the order of the seats. Every child is hidden, whether
        // it is a marker or not, until a move calls for it.
        if (const auto marker = child->GetComponent<LastPlayedIndicator>()) AllIndicators.push_back(marker);
        child->SetActive(false);
    }
    CardHighlights = NodePool(CardHighlightTemplate ? CardHighlightTemplate->Root() : nullptr);
}

void LastPlayedIndicatorSystem::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void LastPlayedIndicatorSystem::Set3Players(bool threePlayers) {
    const size_t wanted = threePlayers ? 3 : 4;
    if (ActiveIndicators.size() == wanted && (threePlayers || AllIndicators.size() == 4)) return;
    ActiveIndicators.clear();
    for (size_t i = 0; i < AllIndicators.size(); ++i) {
        // Of three seats, the one across the table is left out.
        if (threePlayers && i == 2) continue;
        ActiveIndicators.push_back(AllIndicators[i]);
    }
    // Labels follow the place among the active markers, not among all of them: with three seats,
    // AllIndicators[3] becomes "P3" and answers to seat index 2.
    for (size_t i = 0; i < ActiveIndicators.size(); ++i) ActiveIndicators[i]->SetText(fmt::format("P{}", i + 1));
}

void LastPlayedIndicatorSystem::MarkLastPlayed(int seatIndex, const std::vector<Ref<Card>>& cards, float delay) {
    if (seatIndex < 0 || seatIndex >= static_cast<int>(ActiveIndicators.size())) return;
    ActiveIndicators[seatIndex]->MarkLastPlayed(cards, delay);
}

void LastPlayedIndicatorSystem::TurnOffIndicator(int seatIndex) {
    if (ActiveIndicators.empty() || seatIndex < 0 || seatIndex >= static_cast<int>(ActiveIndicators.size())) return;
    ActiveIndicators[seatIndex]->TurnOff();
}

void LastPlayedIndicatorSystem::TurnOffAllIndicators() {
    // This goes through all markers, so one that Set3Players has left out of the active list is
    // turned off as well.
    for (const Ref<LastPlayedIndicator>& marker : AllIndicators) {
        if (marker) marker->TurnOff();
    }
}

}  // namespace Vantrel::Kestova::Match::UI
