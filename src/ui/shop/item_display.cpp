/*
 * Draws a reward tile from a stored amount and a picture; the setter and OnStart both go through
 * UpdateAmount, so the label follows one rule.
 */
#include "ui/shop/item_display.h"

#include "platform/base/format.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Kestova::UI {

void ItemDisplayViewController::amount(int64_t value) {
    if (value == amount_) return;
    amount_ = value;
    UpdateAmount();
}

void ItemDisplayViewController::SetImage(std::string libraryName, std::string spriteName) {
    const Ref<Node> graphic = Item("[Graphic]");
    if (!graphic) return;
    SetImageFromSpriteLibrary(graphic, std::move(libraryName), std::move(spriteName));
}

void ItemDisplayViewController::OnStart() {
    UIViewController::OnStart();
    // The setter skips an unchanged value, so a tile left at 0 depends on this call to hide its
    // label.
    UpdateAmount();
}

void ItemDisplayViewController::UpdateAmount() {
    const Ref<Node> label = Item("[Amount]");
    if (!label) return;
    // Only 0 hides the label; a negative amount is shown.
    SetActive(label, amount_ != 0);
    if (amount_ != 0) SetText(label, FormatNumber(amount_, "N0"));
}

}  // namespace Vantrel::Kestova::UI
