// The one owner of a match scene's card and tile views: it hands out views for card values from its pool and finds
// the view that shows a card id. The tile selector decides per scene whether cards or tiles are shown.
#pragma once

#include <functional>
#include <vector>

#include "core/pool/nodes/node_pool.h"
#include "match/rules/card_views.h"
#include "platform/content/layout.h"
#include "ui/framework/assets/sprite_library.h"

namespace Vantrel {
class Material;
}

namespace Vantrel::Kestova::Match::UI {

class Card;

class TileCardSelector final : public Component {
public:
    static inline Ref<TileCardSelector> Instance;
    static inline bool UseCards = true;
    static inline float ZOffset = 0;
    /// How far the table lies behind its plane while tiles are shown.
    static constexpr float kTileDepth = 120;

    bool SetUseCards = true;
    Ref<Material> TileNormal;
    Ref<Material> TileGreyed;
    Ref<Template> CardCard;
    Ref<Template> CardTile;

    [[nodiscard]] Ref<Template> GetCardTemplate() const { return UseCards ? CardCard : CardTile; }
    /// What a face lies on in a flat picture of the hand (a prompt, the result), in the faces' library: a card's paper
    /// or a tile, as at the table.
    [[nodiscard]] static std::string FaceGround() { return UseCards ? "paper" : "tile"; }

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

class CardSystem final : public Component, public ICardViews {
public:
    static constexpr std::string_view kAssetKey = "CardSystem";

    static inline Ref<CardSystem> Instance;

    Ref<UIToolKit::SpriteLibrary> SpriteLibrary;
    Ref<Template> CardTemplate;
    /// Width, height and depth of one card: the unit of every table layout.
    Vec3 CardSize;

    /// Null, with a warning and no completion, when there is no library of that name.
    static Ref<CardSystem> Create(std::string_view spriteLibraryName, std::function<void()> onComplete);
    /// The current instance, which is null while the system is still loading.
    static Ref<CardSystem> Create(const Ref<UIToolKit::SpriteLibrary>& spriteLibrary, std::function<void()> onComplete);

    Ref<Card> SpawnCard(const std::string& suit, int rank, int bombMultiplier, bool faceUp, int guid) override;
    Ref<Card> FindCardByGUID(int guid) override;
    void ResetAll();
    /// Every view made so far, in creation order.
    [[nodiscard]] std::vector<Ref<Card>> Cards() const;

    [[nodiscard]] static Ref<Card> FindLargestRank(const std::vector<Ref<Card>>& cards);
    [[nodiscard]] static bool CheckIfSingleSuit(const std::vector<Ref<Card>>& cards);
    [[nodiscard]] static int CountCardByRank(int rank, const std::vector<Ref<Card>>& cards);
    [[nodiscard]] static Ref<Card> FindCardByRank(int rank, const std::vector<Ref<Card>>& cards);

    void Describe(Fields& f) override;

private:
    void BindCard(Card& view, const CardController& card) override;
    void ShowSubstitute(Card& view, const std::string& suit, int rankValue, const std::string& sprite) override;
    void ShowBombValue(Card& view, int multiplier) override;

    void OnCreate() override;
    void OnDestroy() override;

    std::unique_ptr<NodeComponentPool<Card>> CardPool;
};

}  // namespace Vantrel::Kestova::Match::UI
