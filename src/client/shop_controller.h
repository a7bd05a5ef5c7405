// The client's copy of the player's shop catalogue, asked for every minute outside matches, and the player record of
// the last purchase, held until its summary has been shown.
#pragma once

#include <limits>

#include "core/model/responses.h"
#include "core/net/messages_fwd.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"

namespace Vantrel::Kestova {

class GameClient;

class ShopController final : public Component {
public:
    using PlayerExchange = model::ResponsePlayerCurrencyExchanges::PlayerExchange;
    using ExchangePtr = std::shared_ptr<PlayerExchange>;
    using ShopRefreshDelegate = Signal<>;

    static constexpr float SHOP_REFRESH_TIME = 60;

    /// On a node of its own under the client's. None, with a warning, without a client.
    static Ref<ShopController> Create(const Ref<Kestova::GameClient>& gameClient);
    void Initialize(const Ref<Kestova::GameClient>& gameClient);

    [[nodiscard]] bool Initialized() const { return initialized_; }
    [[nodiscard]] const Ref<Kestova::GameClient>& GameClient() const { return client_; }

    /// Real time of the last request or reply, in seconds since the start.
    float CurrencyExchangeLastUpdate = std::numeric_limits<float>::lowest();
    /// Every offer of the last reply, by exchange id.
    OrderedMap<std::string, ExchangePtr> AllCurrencyExchanges;
    /// Time-limited offers that can still be bought.
    std::vector<ExchangePtr> LimitedCurrencyExchanges;
    /// The pop-up offers waiting to be made, highest priority first; each is taken once.
    std::vector<ExchangePtr> MultiplePopupCurrencyExchanges;
    std::vector<ExchangePtr> DailyPopupCurrencyExchanges;
    OrderedMap<std::string, ExchangePtr> AllCurrencyCooldown;
    bool demotionPackSeen = false;
    bool recoveryPackSeen = false;
    /// The record of the last successful purchase, until the summary is confirmed or a newer record is applied.
    std::shared_ptr<model::Player> updatedPlayerAfterPurchase;
    /// The lists have been rebuilt.
    ShopRefreshDelegate ShopRefreshEvent;

    /// Without callbacks: the answer is heard like a pushed catalogue. False when it could not be sent.
    bool RequestCurrencyExchanges();
    void OnCurrencyExchange(const ResponsePtr& message);
    void OnBuyItem(const ResponsePtr& message);
    /// Applies the held purchase record, if any; the purchase summary calls it once the player has seen the rewards.
    void UpdateWithPurchasedItem();

    /// Each pack is handed out once in the process; empty when there is none, or it has been.
    [[nodiscard]] std::string GetDemotionPackId();
    [[nodiscard]] std::string GetRecoveryPackId();
    [[nodiscard]] bool PlayerHasMysteryGiftUnopened() const;
    /// Each takes its offer off its list; null when there is none.
    ExchangePtr GetHighestPopupPriorityPopupPacks();
    ExchangePtr GetHighestPopupPriorityNormalBundles();
    /// The better of the two heads; a pop-up pack wins a tie.
    ExchangePtr GetHighestPopupPriorityIAP();

    void Dispose();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPlayerUpdated();
    /// Empties every list of offers.
    void ClearExchanges();
    [[nodiscard]] std::string TakePackId(std::string_view category, bool& seen);

    Ref<Kestova::GameClient> client_;
    bool initialized_ = false;
};

}  // namespace Vantrel::Kestova
