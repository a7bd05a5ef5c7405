/*
 * Implements the shop's tab button, its tile layouts and the price tag. Changes to a layout's
 * tiles only set a dirty flag, and the next OnUpdate arranges them. The grid works out its page
 * from the current tile count each time, then moves tiles between its own node and the numbered
 * holders. The button and the price tag write straight to their named child nodes.
 */
#include "ui/shop/shop_widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/base/fields.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/shop/currency_sprite.h"
#include "ui/shop/shop_display.h"
#include "ui/shop/shop_items.h"

namespace Vantrel::Kestova::UI {

// The tab button

void BaseShopCategoryBtn::Label(std::string label) {
    if (label == _label) return;
    _label = std::move(label);
    UpdateLabel();
}

void BaseShopCategoryBtn::SelectBtn() { SetActive(Item("[Unselected]"), false); }

void BaseShopCategoryBtn::UnselectBtn() { SetActive(Item("[Unselected]"), true); }

void BaseShopCategoryBtn::Describe(Fields& f) {
    UIViewController::Describe(f);
    f("BtnLabel", BtnLabel);
}

void BaseShopCategoryBtn::OnStart() {
    UIViewController::OnStart();
    UpdateLabel();
}

void BaseShopCategoryBtn::UpdateLabel() {
    // Before the start the label is only stored; OnStart calls this again to show it.
    if (!Started()) return;
    const std::string text = Localizable::Localize(_label, {}, _label);
    SetText(BtnLabel ? BtnLabel : Item("[Label]"), text);
}

// The layouts

void BaseShopLayout::Add(const Ref<BaseShopItem>& item) {
    Items_.push_back(item);
    isDirty = true;
}

void BaseShopLayout::AddRange(const std::vector<Ref<BaseShopItem>>& items) {
    Items_.insert(Items_.end(), items.begin(), items.end());
    isDirty = true;
}

// Takes out the first match only, so a tile that was added twice needs two calls. The layout is
// marked dirty even if nothing was found.
bool BaseShopLayout::Remove(const Ref<BaseShopItem>& item) {
    isDirty = true;
    const auto found = std::ranges::find(Items_, item);
    if (found == Items_.end()) return false;
    Items_.erase(found);
    return true;
}

void BaseShopLayout::Clear() {
    Items_.clear();
    isDirty = true;
}

void BaseShopLayout::OnUpdate() {
    UIViewController::OnUpdate();
    if (!isDirty) return;
    // Cleared before arranging, so a change made during UpdateShopLayout sets it again and is
    // handled in the next frame.
    isDirty = false;
    UpdateShopLayout();
    GetNode()->SetActive(false);
    GetNode()->SetActive(true);
}

// Rounds up: 7 tiles at 6 per page make 2 pages, and no tiles make 0. The lower bound of 1 avoids
// a division by zero when a page has no room.
int FixedGridShopLayout::MaxPage() const {
    const int perPage = std::max(ItemPerPage(), 1);
    return static_cast<int>(std::ceil(static_cast<float>(Items_.size()) / static_cast<float>(perPage)));
}

void FixedGridShopLayout::Describe(Fields& f) {
    BaseShopLayout::Describe(f);
    f("ItemPerRow", ItemPerRow)("RowPerPage", RowPerPage);
}

void FixedGridShopLayout::OnStart() {
    BaseShopLayout::OnStart();
    BindClick("[Back Arrow]", [this] {
        if (currentPage_ <= 0) return;
        // The page turns at once; the dirty flag then has OnUpdate arrange the same page again and
        // switch the node off and on.
        UpdateShopLayout(currentPage_ - 1);
        isDirty = true;
    });
    BindClick("[Next Arrow]", [this] {
        if (currentPage_ >= MaxPage() - 1) return;
        UpdateShopLayout(currentPage_ + 1);
        isDirty = true;
    });
    currentPage_ = 0;
    UpdateShopLayout(0);
}

// Shows one page, clamped to those that exist: if page 1 is open and the tiles shrink from 7 to 6,
// page 0 is shown. With 7 tiles, page 1 runs from first = 6 to end = min(12, 7) = 7, so a single
// tile is visible.
void FixedGridShopLayout::UpdateShopLayout(int page) {
    const int pages = MaxPage();
    currentPage_ = pages == 0 ? 0 : std::clamp(page, 0, pages - 1);
    if (const Ref<Node> back = Item("[Back Arrow]")) back->SetActive(currentPage_ > 0);
    // With no pages this compares 0 with -1, so the arrow is hidden as well.
    if (const Ref<Node> next = Item("[Next Arrow]")) next->SetActive(currentPage_ < pages - 1);
    const int first = ItemPerPage() * currentPage_;
    const int end = std::min(first + ItemPerPage(), static_cast<int>(Items_.size()));
    for (int index = 0; index < static_cast<int>(Items_.size()); ++index) {
        const Ref<BaseShopItem>& item = Items_[index];
        if (!item || !item->GetNode()) continue;
        // Each tile first returns to the layout's own node, which frees the holders of the
        // previous page's tiles before the loop below fills them.
        item->GetNode()->SetParent(GetNode());
        item->GetNode()->SetActive(index >= first && index < end);
    }
    for (int k = 0; first + k < end; ++k) {
        const Ref<BaseShopItem>& item = Items_[first + k];
        // With 3 per row, k = 4 gives row 1, column 1: "[Item Holder 11]". If ItemPerRow is 0,
        // first and end are both 0 and the loop never divides. A tile without a holder stays under
        // the layout's node.
        const Ref<Node> holder = Item(fmt::format("[Item Holder {}{}]", k / ItemPerRow, k % ItemPerRow));
        if (item && item->GetNode() && holder) item->GetNode()->SetParent(holder);
    }
}

// The price tag

void PriceTagViewController::SetupPriceTag(const model::ConfigCurrency::Exchange& exchange) {
    using Currency = model::GameCurrency::CurrencyType;
    const Ref<Node> label = Item("[Price Label]"), graphic = Item("[Currency Graphic]");
    // An exchange without a cost type hides the whole tag. The next line shows it again, since one
    // tag can be set up repeatedly.
    if (!exchange.costType) return GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    // Tested before the cents case, so an offer of 0 cents reads as free instead of asking for a
    // store price.
    if (exchange.costAmount == 0 || exchange.costType == Currency::ADS_WATCHED) {
        if (graphic) graphic->SetActive(false);
        if (label) SetText(label, Localizable::Localize("common.currency.free", {}, "FREE"));
        return;
    }
    if (exchange.costType == Currency::USCENTS) {
        if (graphic) graphic->SetActive(false);
        // The store's own price text wins; without one, the price is made from the amount in
        // cents.
        if (label)
            SetText(
                label,
                ShopDisplay::StorePrice(exchange.exchangeID).value_or(ShopDisplay::DollarPrice(exchange.costAmount)));
        return;
    }
    if (graphic) {
        // An earlier setup with a free or cents price may have hidden the graphic.
        graphic->SetActive(true);
        const std::string picture = exchange.costType == Currency::GEMS    ? "gems_icon"
                                    : exchange.costType == Currency::CHIPS ? "chips_icon"
                                                                           : "";
        SetImageFromSpriteLibrary(graphic, std::string(CurrencyTypeToCurrencySprite::LibraryName), picture);
    }
    if (label) SetText(label, std::to_string(exchange.costAmount));
}

void PriceTagViewController::DisplayNotifyBadge(bool show) {
    if (const Ref<Node> dot = Item("[Notification Dot]")) dot->SetActive(show);
}

// Overwrites the price, as both use the same label; SetupPriceTag has to run again to bring the
// price back.
void PriceTagViewController::SetCountDown(int seconds) {
    if (const Ref<Node> label = Item("[Price Label]")) SetText(label, std::to_string(seconds));
}

}  // namespace Vantrel::Kestova::UI
