/*
 * Presents an offer before it is bought and hands it to onConfirm on a tap. Initialize finds the
 * offer by its id once the screen has started, and Setup gives it to the embedded tile, then
 * writes the texts, the pack lines and, for a mystery gift, the weekly quest. The same screen can
 * be set up again for another offer, so the old lines and the quest group are cleared on the way.
 * An id without an offer closes the screen.
 */
#include "ui/shop/shop_item_popup_screen.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/quest_controllers.h"
#include "core/model/game_config.h"
#include "platform/base/log.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/shop/currency_sprite.h"
#include "ui/shop/pack_resource.h"
#include "ui/shop/shop_items.h"

namespace Vantrel::Kestova::UI {
namespace {

using Currency = model::GameCurrency::CurrencyType;
using Sprites = CurrencyTypeToCurrencySprite;

// A currency without a picture gives an empty name, so its line still appears with its amount.
std::string Picture(Currency type) { return Sprites::CurrencyPicture(type).value_or(""); }

/// The first child of the confirm button holds its text.
Ref<Node> ConfirmText(const Ref<Node>& button) {
    // A missing button and one without children both give null, and Setup then leaves the text
    // alone.
    if (!button || button->ChildCount() == 0) return nullptr;
    return button->Children().front();
}

}  // namespace

void ShopItemPopupScreenController::Bind() {
    // An Initialize from before the start only stored its option; this call does the lookup and
    // the drawing.
    Initialize(option_);
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Confirm Btn]", [this] { OnConfirmPurchase(); });
}

void ShopItemPopupScreenController::Initialize(const ShopItemPopupScreenOption& option) {
    option_ = option;
    if (!Started()) return;
    exchange_ = ShopRules::FindOffer(option_.itemId);
    if (!exchange_) {
        Log::Warning("No such item available. Close the Screen");
        return Close();
    }
    Setup();
}

// Passes on the offer that is shown. The handler in register.cpp writes its id back to exchangeId
// before it sends the flow's event.
void ShopItemPopupScreenController::OnConfirmPurchase() { option_.onConfirm(exchange_); }

void ShopItemPopupScreenController::Setup() {
    const ExchangeDefinition& exchange = *exchange_->exchange;
    // The tile ignores an offer that it already holds, and sets itself up later if it has not
    // started yet.
    if (const auto tile = Item<BaseShopItem>("[Item Group]")) tile->Exchange(exchange_);
    // The tile parses the same record once it has started; the popup does not wait for it.
    const DisplayRecord record = ShopRules::Parse(exchange.displayJson);
    if (!record) return;
    // What an earlier offer showed goes first.
    if (const Ref<Node> quest = Item("[Quest Group]")) quest->SetActive(false);
    const Ref<Node> confirmText = ConfirmText(Item("[Confirm Btn]"));
    // An offer paid for by watching an advertisement says "Watch" on its button instead of "Buy".
    const bool watch = ShopRules::HasCategory(exchange, "watch_ad");
    if (confirmText)
        SetText(confirmText, watch ? Localizable::Localize("common.watch.ads.label", {}, "Watch")
                                   : Localizable::Localize("shop.popup.buy", {}, "Buy"));

    // The title needs both a key and a label; without either, the label keeps what it had.
    if (const auto title = ShopRules::TitleKey(*record, exchange.exchangeID); title && Item("[Banner Label]"))
        SetText(Item("[Banner Label]"), ShopDisplay::PopupText(*title));
    if (const Ref<Node> description = Item("[Description Label]"))
        SetText(description, ShopDisplay::PopupText(ShopRules::DescriptionKey(*record, exchange.exchangeID)));
    ShowPackLines();
    // The quest group was hidden above, so only a mystery gift can bring it back.
    if (ShopRules::HasCategory(exchange, "mystery_gift")) ShowMysteryGiftQuest();
}

void ShopItemPopupScreenController::ShowPackLines() {
    const ExchangeDefinition& exchange = *exchange_->exchange;
    if (const Ref<Node> lines = Item("[Pack Resources]")) Vantrel::Clear(lines);
    // Without a client or its config the random rewards get no lines; everything else in the pack
    // is still listed.
    const auto config = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
    const std::string library(Sprites::LibraryName);
    // Two levels: a currency type's name, then an amount for each detail. These lines come before
    // the plain currencies below.
    for (const auto& [name, details] : exchange.detailedCurrenciesObtained) {
        const auto type = ParseEnum<Currency>(name);
        if (!type) continue;
        if (*type == Currency::AVATAR || *type == Currency::RANDOM_AVATAR) {
            for (const auto& [detail, amount] : details) {
                // An avatar's detail is itself the picture's name, so the library is chosen by
                // type instead of the common icon library.
                if (const auto line = AddPackLine(*this))
                    line->SetupPackResource(detail, amount, Sprites::GetLibraryName(type));
            }
            continue;
        }
        // Other types with details get no line from this loop.
        if (*type != Currency::RANDOM_REWARD) continue;
        for (const auto& [group, amount] : details) {
            // The detail of a random reward names a group, and the config knows what can be drawn
            // from it.
            const auto properties =
                config && config->configAvatar ? config->configAvatar->GetRandomRewardProperties(group) : nullptr;
            if (!properties) continue;
            if (exchange.exchangeID.find("WATCH_AD_FOR_REWARDS") != std::string::npos) {
                // An advertisement's reward shows what may come, not how much: each type gets one
                // "?" line, in order of first appearance. Entries of types A, B and A make two
                // lines, A and B.
                std::vector<Currency> types;
                for (const auto& entry : properties->randomRewards) {
                    if (!entry || !entry->reward || !entry->reward->currencyType) continue;
                    if (std::ranges::count(types, *entry->reward->currencyType) == 0)
                        types.push_back(*entry->reward->currencyType);
                }
                for (const Currency kind : types) {
                    if (const auto line = AddPackLine(*this))
                        line->SetupPackResourceWithMysteryAmount(Picture(kind), library);
                }
            } else {
                // Elsewhere each possible reward gets its own line with its amount, so a type that
                // occurs twice is listed twice.
                for (const auto& entry : properties->randomRewards) {
                    if (!entry || !entry->reward || !entry->reward->currencyType) continue;
                    if (const auto line = AddPackLine(*this))
                        line->SetupPackResource(Picture(*entry->reward->currencyType), entry->reward->currencyAmount,
                                                library);
                }
            }
        }
    }
    for (const auto& [name, amount] : exchange.currenciesObtained) {
        // A currency that this client does not know is left out.
        const auto type = ParseEnum<Currency>(name);
        if (!type) continue;
        if (const auto line = AddPackLine(*this)) line->SetupPackResource(Picture(*type), amount, library);
    }
}

// Each early return leaves the group hidden, as Setup left it; it is switched on only after its
// icon and label are filled.
void ShopItemPopupScreenController::ShowMysteryGiftQuest() {
    const auto player = GameClient::CurrentPlayer();
    const auto quests = player ? player->Quests : nullptr;
    if (!quests) return Log::Warning("Cannot find any quests");
    const auto quest = quests->GetQuestById("WEEKLY_QUESTS", "COLLECT_MYSTERY_GIFT");
    if (!quest) return;
    std::string rewardAmount;
    // Only the quest's first reward is shown. Without one, the icon is left as it is and the label
    // gets an empty rewardAmount.
    if (!quest->questRewards.empty() && quest->questRewards.front()) {
        const model::GameCurrency& reward = *quest->questRewards.front();
        if (const Ref<Node> icon = Item("[Reward Icon]")) {
            // A reward without a picture of its own leaves the icon unchanged.
            if (const auto picture = Sprites::GetSpriteName(reward.currencyType, reward.currencyTypeDetail))
                SetImageFromSpriteLibrary(icon, Sprites::GetLibraryName(reward.currencyType), *picture);
        }
        rewardAmount = std::to_string(reward.currencyAmount);
    }
    if (const Ref<Node> label = Item("[Quest Label]")) {
        SetText(label, Localizable::Localize("free_reward.quest.detail.label",
                                             {{"progress", std::to_string(quest->questProgress)},
                                              {"req", std::to_string(quest->questRequirement)},
                                              {"rewardAmount", rewardAmount}},
                                             "free_reward.quest.detail.label"));
    }
    if (const Ref<Node> group = Item("[Quest Group]")) group->SetActive(true);
}

}  // namespace Vantrel::Kestova::UI
