/*
 * Shows a single drawn reward with the title and message given in the option. Initialize keeps the
 * option and draws only once the screen has started, so Bind calls it again for an option that
 * came earlier.
 */
#include "ui/shop/random_reward_summary_screen.h"

#include "core/model/game_currency.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/shop/currency_sprite.h"
#include "ui/shop/pack_resource.h"

namespace Vantrel::Kestova::UI {

void RandomRewardSummaryScreenController::Bind() {
    Initialize(option_);
    BindClick("[Confirm Btn]", [this] { OnConfirmPurchase(); });
}

void RandomRewardSummaryScreenController::Initialize(const RandomRewardSummaryScreenOption& option) {
    option_ = option;
    if (Started()) Setup();
}

void RandomRewardSummaryScreenController::Setup() {
    using Sprites = CurrencyTypeToCurrencySprite;
    if (const Ref<Node> title = Item("[Banner Label]")) SetText(title, option_.summaryTitle);
    if (const Ref<Node> message = Item("[Description Label]")) SetText(message, option_.summaryMessage);
    // Setup runs for every later Initialize too, and without this the lines would pile up.
    if (const Ref<Node> lines = Item("[Pack Resources]")) Vantrel::Clear(lines);
    const auto line = AddPackLine(*this);
    if (!line) return;
    // An itemId that names no currency type still gets its line, with the amount and an empty
    // picture name.
    const auto type = ParseEnum<model::GameCurrency::CurrencyType>(option_.itemId);
    line->SetupPackResource(Sprites::GetSpriteName(type, "").value_or(""), option_.itemAmount,
                            std::string(Sprites::LibraryName));
}

}  // namespace Vantrel::Kestova::UI
