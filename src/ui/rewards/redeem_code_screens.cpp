/*
 * Wires the buttons of the code dialog and fills the summary of the last redemption. The dialog
 * only hands the typed text to its option. The summary reads GameClient's
 * LastClaimedRedemptionRewards whenever it is bound or redrawn, so that list must be set before
 * the summary opens.
 */
#include "ui/rewards/redeem_code_screens.h"

#include "client/game_client.h"
#include "platform/widgets/text_input.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/rewards/reward_flight.h"
#include "ui/shop/currency_sprite.h"
#include "ui/shop/pack_resource.h"

namespace Vantrel::Kestova::UI {

void RedeemCodeScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Redeem Btn]", [this] {
        // Nothing here closes the dialog. Without an input node the callback gets an empty text.
        const Ref<TextInput> input = Item<TextInput>("[Redemption Code Input]");
        option_.onRedeem(input ? input->GetText() : "");
    });
}

void RewardRedemptionSummaryScreenController::Bind() {
    Redraw();
    BindClick("[Ok Btn]", [this] { Close(); });
}

void RewardRedemptionSummaryScreenController::PopulateRewards() {
    using Sprites = CurrencyTypeToCurrencySprite;
    // Comes before the client check, so that a redraw neither doubles the lines nor leaves old
    // ones when there is no client.
    Vantrel::Clear(Item("[Pack Resources]"));
    if (!GameClient::Current) return;
    for (const auto& reward : GameClient::Current->LastClaimedRedemptionRewards) {
        if (!reward) continue;
        const auto line = AddPackLine(*this);
        if (!line) continue;
        // A sparkle is a template, which the line's picture cannot take.
        if (reward->currencyType == model::GameCurrency::CurrencyType::SPARKLE) {
            ShowRewardPicture(line->Item("[Item Icon]"), *reward);
            SetText(line->Item("[Amount Label]"),
                    PackResourceViewController::ShortenLargeNumber(reward->currencyAmount));
            continue;
        }
        // A currency without a picture gives no name; its line is still set up with the amount.
        line->SetupPackResource(Sprites::GetSpriteName(reward->currencyType, reward->currencyTypeDetail).value_or(""),
                                reward->currencyAmount, Sprites::GetLibraryName(reward->currencyType));
    }
}

}  // namespace Vantrel::Kestova::UI
