// The fixture of the shop's screen tests: a logged-in client whose catalogue the test pushes, the shop's settings and
// libraries loaded.
#pragma once

#include "client/shop_controller.h"
#include "core/json/json.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/content/catalog.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "support/client/client_test.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/shop/register.h"
#include "ui/shop/shop_display.h"

namespace Vantrel::Kestova::UI {

using Currency = model::GameCurrency::CurrencyType;

// Tests derive from this or alias it, make offers with Offer and publish them with Catalogue. The
// constructor's order matters: types are registered first, then texts and assets are loaded, and
// the login comes last, so the client meets a shop that is ready.
class ShopScreens : public ClientTest {
protected:
    ShopScreens() {
        for (const auto add :
             {RegisterRender, RegisterWidgets, RegisterAudio, RegisterAnimation, RegisterAssets,
              RegisterScreenFramework, RegisterLocalisation, RegisterSound, RegisterEffects, RegisterShop})
            add(Registry::Current());
        Localizable::RegisterAllLocalizables();
        // The expected texts, such as "20 Gems" and "FREE", are the English ones, so the language
        // is fixed here.
        Localizable::SetLanguage("loc_en");
        (void)Catalog::Get<Asset>("Shop Settings");
        (void)Catalog::Get<Asset>("Resource Icons");
        (void)Catalog::Get<Asset>("Shop Items");
        LogIn();
    }

    /// An offer in the display record's style of the game's own.
    static ExchangePtr Offer(
        std::string id, std::vector<std::string> categories, Currency cost, int64_t amount,
        std::string record = R"({"displayName": true, "spriteInfo": {"spriteName": "chips_few"}})") {
        // The caller gets an offer it may still change before pushing it, for instance to mark it
        // sold out or give it a cooldown.
        auto offer = std::make_shared<PlayerExchange>();
        offer->exchange = std::make_shared<ExchangeDefinition>();
        offer->exchange->exchangeID = std::move(id);
        offer->exchange->categories = std::move(categories);
        offer->exchange->costType = cost;
        offer->exchange->costAmount = amount;
        // Every offer grants 1000 chips whatever its id says, which is why a tap on CHIPS_1
        // reports "1000 Chips"; tests about amounts replace this map.
        offer->exchange->currenciesObtained = OrderedMap<std::string, int64_t>{{"CHIPS", 1000}};
        offer->exchange->displayJson = std::move(record);
        // A negative count stands for no purchase limit; 0 would make the offer sold out.
        offer->purchaseRemaining = -1;
        return offer;
    }
    void Catalogue(std::vector<ExchangePtr> offers) {
        // The list is the whole catalogue, so an offer left out of it disappears from the shop.
        // Settling before the return lets a test look at the tiles at once.
        const auto reply = Succeeded<model::ResponsePlayerCurrencyExchanges>();
        reply->responsePlayerExchanges = std::move(offers);
        server.Push(reply);
        server.Settle();
    }
};

}  // namespace Vantrel::Kestova::UI
