/*
 * Decides whether the scene shows cards or tiles and keeps the pool that supplies their views.
 * TileCardSelector settles UseCards and the template, and CardSystem reads both once in its own
 * OnCreate, so a selector that arrives later no longer changes the pool. Create either reuses the
 * current system or loads its template and calls back once the sprite library is set. Views are
 * found again by GUID, and ResetAll hides and detaches them instead of destroying them.
 */
#include "ui/match/table/card_system.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/render/world_renderers.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_rows_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

/// Direct children first, then depth-first.
Ref<Node> FindByName(const Ref<Node>& node, std::string_view name) {
    for (const Ref<Node>& child : node->Children()) {
        if (child->Name() == name) return child;
    }
    for (const Ref<Node>& child : node->Children()) {
        if (const Ref<Node> found = FindByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void TileCardSelector::Describe(Fields& f) {
    f("SetUseCards", SetUseCards)("TileNormal", TileNormal)("TileGreyed", TileGreyed);
    f("CardCard", CardCard)("CardTile", CardTile);
}

void TileCardSelector::OnCreate() {
    // The newer selector wins here, whereas a newer CardSystem gives way to the older one.
    // OnDestroy clears Instance only when it still points to the selector being destroyed, so the
    // older one cannot wipe out this entry.
    if (const Ref<TileCardSelector> older = Instance; older && older.Get() != this) older->Destroy();
    Instance = Ref(this);
    UseCards = SetUseCards;
    // The player's own choice overrides the scene's SetUseCards, which counts only while there is
    // no current player.
    if (const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer()) UseCards = !player->PlayerIsTiles();
    // ZOffset is static and outlives the selector, so it is written in both cases: 0 for cards,
    // 120 for tiles.
    ZOffset = UseCards ? 0 : kTileDepth;
}

void TileCardSelector::OnStart() {
    if (!UseCards) return;
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (child->Name() == "Directional Light") child->SetActive(false);
    }
}

void TileCardSelector::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void CardSystem::Describe(Fields& f) { f("SpriteLibrary", SpriteLibrary)("CardTemplate", CardTemplate); }

Ref<CardSystem> CardSystem::Create(std::string_view spriteLibraryName, std::function<void()> onComplete) {
    const Ref<UIToolKit::SpriteLibrary> library = UIToolKit::SpriteLibrary::GetLibrary(spriteLibraryName);
    if (!library) {
        Log::Warning("NO LIBRARY!!!!!");
        return nullptr;
    }
    return Create(library, std::move(onComplete));
}

Ref<CardSystem> CardSystem::Create(const Ref<UIToolKit::SpriteLibrary>& spriteLibrary,
                                   std::function<void()> onComplete) {
    // With a system already there nothing is loaded: only the library is swapped, and onComplete
    // runs before this call returns.
    if (const Ref<CardSystem> current = Instance) {
        current->SpriteLibrary = spriteLibrary;
        if (onComplete) onComplete();
        return current;
    }
    Catalog::Load<Template>(kAssetKey).OnCompleted(
        &World::Current(), [spriteLibrary, onComplete](const LoadHandle& load) {
            // Two requests can be loading at once, and then the second finds the first one's
            // system here. Instance is cleared by hand right after Destroy, because OnCreate of
            // the new system would otherwise see another owner and destroy its own node.
            if (const Ref<CardSystem> early = Instance) {
                early->GetNode()->Destroy();
                Instance = nullptr;
            }
            if (!load.Succeeded()) {
                Log::Error("CardSystem: unable to load {}: {}", kAssetKey, load.Error());
                return;
            }
            const Ref<Node> made = load.Result<Template>()->Instantiate();
            Instance = made->GetComponent<CardSystem>();
            // The library is set after OnCreate has run but before onComplete, so the callback can
            // already draw faces from it.
            if (Instance) Instance->SpriteLibrary = spriteLibrary;
            load.Release();
            if (onComplete) onComplete();
        });
    return Instance;
}

void CardSystem::OnCreate() {
    // A second system removes its whole node and returns early, so it never gets a pool. The check
    // in OnDestroy then keeps it from clearing the first one's Instance and ICardViews::Current.
    if (const Ref<CardSystem> other = Instance; other && other.Get() != this) {
        GetNode()->Destroy();
        return;
    }
    Instance = Ref(this);
    ICardViews::Current = Ref<CardSystem>(this);
    // A selector's template replaces the one described for this component, and it must do so
    // before the size is measured and the pool is built from it.
    if (TileCardSelector::Instance) CardTemplate = TileCardSelector::Instance->GetCardTemplate();
    if (CardTemplate) {
        const Ref<Node> root = CardTemplate->Root();
        if (TileCardSelector::UseCards) {
            // The size is read from the template itself, from the sprite of "Face" or the box of
            // "TileMesh". If that node or its renderer is not found, CardSize keeps its earlier
            // value.
            if (const Ref<Node> face = FindByName(root, "Face")) {
                if (const auto sprite = face->GetComponent<SpriteRenderer>()) CardSize = sprite->BoundsSize();
            }
        } else if (const Ref<Node> tile = FindByName(root, "TileMesh")) {
            if (const auto box = tile->GetComponent<BoxRenderer>()) CardSize = box->BoundsSize();
        }
    }
    CardPool = std::make_unique<NodeComponentPool<Card>>(CardTemplate ? CardTemplate->Root() : nullptr);
}

void CardSystem::OnDestroy() {
    if (Instance.Get() != this) return;
    Instance = nullptr;
    ICardViews::Current = nullptr;
}

Ref<Card> CardSystem::SpawnCard(const std::string& suit, int rank, int bombMultiplier, bool faceUp, int guid) {
    // A pooled view may carry the values of an earlier use, so its rank, side, clickability and id
    // are all written anew. It leaves its parent but keeps its place in the world, from where it
    // can be animated.
    const Ref<Card> card = CardPool->Spawn();
    if (!card) return nullptr;
    card->SetSuitRank(suit, rank, bombMultiplier);
    card->SetFaceUp(faceUp);
    card->SetClickable(false);
    card->GUID = guid;
    card->GetNode()->SetParent(nullptr, KeepWorld::Yes);
    return card;
}

Ref<Card> CardSystem::FindCardByGUID(int guid) {
    for (const Ref<Card>& card : CardPool->Pool()) {
        // Hidden views keep their last GUID, so without the check for activity a view put away by
        // ResetAll could be returned for a card that is no longer shown.
        if (card->GUID == guid && card->GetNode()->ActiveSelf()) return card;
    }
    return nullptr;
}

std::vector<Ref<Card>> CardSystem::Cards() const { return CardPool->Pool(); }

void CardSystem::ResetAll() {
    // Running tweens are brought to their end first, as they would otherwise go on changing views
    // that have just been reset.
    Tweens::CompleteAll();
    for (const Ref<Card>& card : CardPool->Pool()) {
        card->GetNode()->SetActive(false);
        card->GetNode()->SetParent(nullptr, KeepWorld::Yes);
        card->SetHighlighted(false);
        card->ToggleOffInstantly(false);
    }
    if (const Ref<CardRowsController> grid = CardRowsController::instance) {
        for (const Ref<CardRow>& row : grid->TableMeldList) {
            if (row) row->Reset();
        }
    }
}

void CardSystem::BindCard(Card& view, const CardController& card) { view.SetCardController(card); }

void CardSystem::ShowSubstitute(Card& view, const std::string& suit, int rankValue, const std::string& sprite) {
    view.SetSuitRankOnly(suit, rankValue);
    view.SetSpriteOnly(sprite);
}

void CardSystem::ShowBombValue(Card& view, int multiplier) { view.UpdateBombValue(multiplier, false); }

Ref<Card> CardSystem::FindLargestRank(const std::vector<Ref<Card>>& cards) {
    Ref<Card> largest;
    for (const Ref<Card>& card : cards) {
        // Only a strictly higher rank replaces the choice, so the first of equals wins: ranks 9,
        // 12, 12 give the second card. An empty list gives null. The list must hold no null
        // entries, because Rank is read from each card.
        if (!largest || card->Rank > largest->Rank) largest = card;
    }
    return largest;
}

bool CardSystem::CheckIfSingleSuit(const std::vector<Ref<Card>>& cards) {
    // all_of is true for an empty range, so an empty list is turned down here first.
    if (cards.empty()) return false;
    return std::ranges::all_of(cards, [&](const Ref<Card>& card) { return card->Suit == cards.front()->Suit; });
}

int CardSystem::CountCardByRank(int rank, const std::vector<Ref<Card>>& cards) {
    return static_cast<int>(std::ranges::count_if(cards, [rank](const Ref<Card>& card) { return card->Rank == rank; }));
}

Ref<Card> CardSystem::FindCardByRank(int rank, const std::vector<Ref<Card>>& cards) {
    const auto found = std::ranges::find_if(cards, [rank](const Ref<Card>& card) { return card->Rank == rank; });
    return found == cards.end() ? nullptr : *found;
}

}  // namespace Vantrel::Kestova::Match::UI
