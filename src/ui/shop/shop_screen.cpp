/*
 * Builds the shop from templates that load asynchronously, then keeps its tiles in step with the
 * shop controller's catalogue. LoadTemplates counts the loads, and the last to end starts
 * SetupShop, which makes the layouts, then the tab buttons, then picks a tab. Refreshes and tab
 * taps go through RefreshShop, which ends in RenderShopWindow and the delayed reveal of
 * PopulateShopWindow. Template handles are keyed by category name, but built layouts and buttons
 * by category tag. TearDown undoes a build, both before a new opening and on destruction.
 */
#include "ui/shop/shop_screen.h"

#include <set>

#include "client/game_client.h"
#include "client/shop_controller.h"
#include "core/net/game_socket.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/graph/flow_action.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/firebase_service.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/shop/shop_items.h"
#include "ui/shop/shop_widgets.h"

namespace Vantrel::Kestova::UI {
namespace {

using Currency = model::GameCurrency::CurrencyType;

constexpr const char* kLimited = "Limited";
constexpr const char* kAdRewardId = "WATCH_AD_FOR_REWARDS";
constexpr const char* kRedemption = "Redemption";

Ref<ShopController> Shop() { return GameClient::Current ? GameClient::Current->Shop : nullptr; }

}  // namespace

// Opening

void ShopScreenController::Bind() {
    // The option may have arrived before the screen started, when Initialize could only store it.
    Initialize(option_);
    BindClick("[CloseBtn]", [this] { Close(); });
    if (const auto shop = Shop()) shop->ShopRefreshEvent.Add(this, [this] { RefreshShop(); });
}

void ShopScreenController::Initialize(const ShopScreenOption& option) {
    option_ = option;
    if (!Started()) return;
    // A second opening builds afresh: the tabs it asks for may not be those of the first.
    TearDown();
    if (option_.shopCategories.empty()) {
        Log::Warning("Shop Setting is missing. Close the Shop Screen");
        return Close();
    }
    LoadTemplates();
}

void ShopScreenController::LoadTemplates() {
    // Each load below keeps this number, so a completion can tell whether its opening is still the
    // current one.
    const int generation = ++generation_;
    const auto code = ShopSettings::GetCodeRedemptionTemplate(ShopSettings::kDefaultName);
    const bool withCode = code && code->RuntimeKeyIsValid();
    // The loads are counted in full before the first one starts. Were they counted as they start,
    // one that completes at once could bring the count to 0 and build the shop too early. Two
    // categories with three valid references each, and a code template, give 1 + 6 = 7.
    loadsLeft_ = withCode ? 1 : 0;
    for (const ShopCategory& category : option_.shopCategories) {
        for (const AssetReference* reference :
             {&category.categoryBtnRef, &category.shopItemRef, &category.shopLayoutRef})
            loadsLeft_ += reference->RuntimeKeyIsValid() ? 1 : 0;
    }
    // With nothing to load, no completion would call LoadEnded, so the shop is set up from here.
    if (loadsLeft_ == 0) return SetupShop();

    if (withCode) {
        Catalog::Load<Template>(*code).OnCompleted(this, [this, generation](const LoadHandle& load) {
            // A load of an earlier opening gives its template back and doesn't count down, as
            // loadsLeft_ now belongs to the newer opening.
            if (generation != generation_) return load.Release();
            if (load.Result<Template>()) {
                codeRedemptionTemplate_ = load;
            } else {
                Log::Error("Shop: the code redemption template failed to load");
                load.Release();
            }
            LoadEnded();
        });
    }
    for (const ShopCategory& category : option_.shopCategories) {
        // The completion copies the category's name, since a later opening replaces the option
        // that category refers to. The handle map is a member of the screen and can be captured by
        // reference.
        const auto start = [&](const AssetReference& reference, auto& handles, const char* what, auto hasView) {
            if (!reference.RuntimeKeyIsValid()) return;
            Catalog::Load<Template>(reference).OnCompleted(this, [this, generation, name = category.categoryName,
                                                                  &handles, what, hasView](const LoadHandle& load) {
                if (generation != generation_) return load.Release();
                const Ref<Template> layout = load.Result<Template>();
                if (!layout) {
                    Log::Error("Shop: the {} template of the category {} failed to load", what, name);
                    load.Release();
                } else if (!hasView(layout->Root())) {
                    Log::Error("Shop: the {} template of the category {} lacks its view", what, name);
                    load.Release();
                } else {
                    handles[name] = load;
                }
                LoadEnded();
            });
        };
        start(category.categoryBtnRef, catBtnOpHandles_, "button",
              [](const Ref<Node>& root) { return static_cast<bool>(root->GetComponent<BaseShopCategoryBtn>()); });
        start(category.shopItemRef, itemsOpHandles_, "tile",
              [](const Ref<Node>& root) { return static_cast<bool>(root->GetComponent<BaseShopItem>()); });
        start(category.shopLayoutRef, layoutsOpHandles_, "layout",
              [](const Ref<Node>& root) { return static_cast<bool>(root->GetComponent<BaseShopLayout>()); });
    }
}

/// The shop is built once every load has ended, whether or not each succeeded.
void ShopScreenController::LoadEnded() {
    if (--loadsLeft_ == 0) SetupShop();
}

void ShopScreenController::SetupShop() {
    // Layouts come first, because a button is made only for a tag that has a layout and is shown
    // only if that layout has tiles.
    SetupShopLayouts();
    // SetupShopLayouts closes the screen when there is no shop controller; built_ then stays false
    // and RefreshShop keeps out.
    if (Closing()) return;
    built_ = true;
    SetupCategoryBtns();
    SetupShopWindow();
}

Ref<BaseShopItem> ShopScreenController::MakeTile(const ShopCategory& category, const Ref<Node>& layout,
                                                 const ExchangePtr& entry) {
    const auto handle = itemsOpHandles_.find(category.categoryName);
    const Ref<Template> layoutOfTile = handle == itemsOpHandles_.end() ? nullptr : handle->second.Result<Template>();
    // Null tells the callers to leave the offer out, as the category has no tile template.
    if (!layoutOfTile) return nullptr;
    const Ref<Node> node = layoutOfTile->Instantiate(layout);
    node->SetName(entry->exchange->exchangeID);
    node->SetAnchoredPosition({0, 0});
    const Ref<BaseShopItem> tile = node->GetComponent<BaseShopItem>();
    // The click holds the tile rather than the offer, because RefreshShop can give the same tile a
    // newer entry.
    OnClick(node, this, [this, tile] { ShopItemBtnClicked(tile); });
    tile->Exchange(entry);
    return tile;
}

void ShopScreenController::SetupShopLayouts() {
    const auto shop = Shop();
    if (!shop) {
        Log::Warning("Cannot find list of currency exchanges. Close the shop");
        return Close();
    }
    const Ref<Node> categories = Item("[Categories Group]");
    // The layouts become siblings of the tab group, or children of the screen's own node if there
    // is no group.
    const Ref<Node> parent = categories ? categories->Parent() : GetNode();
    for (const ShopCategory& category : option_.shopCategories) {
        // Of several categories with the same tag only the first one built gets a layout, as
        // shopLayouts_ holds one per tag.
        const auto layoutHandle = layoutsOpHandles_.find(category.categoryName);
        // A category whose templates did not all load is left out.
        if (layoutHandle == layoutsOpHandles_.end() || !itemsOpHandles_.contains(category.categoryName) ||
            !catBtnOpHandles_.contains(category.categoryName) || shopLayouts_.contains(category.categoryTag))
            continue;
        const Ref<Node> layoutNode = layoutHandle->second.Result<Template>()->Instantiate(parent);
        layoutNode->SetName(category.categoryName + " Layout");
        layoutNode->SetAnchoredPosition({0, 0});
        // Each layout starts hidden; PopulateShopWindow shows the chosen one after its wait.
        layoutNode->SetActive(false);
        std::vector<Ref<BaseShopItem>> tiles;
        for (const auto& [id, entry] : shop->AllCurrencyExchanges) {
            if (!entry || !ShopRules::ListedIn(category.categoryTag, *entry)) continue;
            if (const auto tile = MakeTile(category, layoutNode, entry)) tiles.push_back(tile);
        }
        // The code redemption entry joins the tiles without an offer. It counts as a tile, so the
        // "Limited" tab can be shown with no offers at all, and RefreshShop leaves it in place.
        // Its tap goes straight to its own callback, since ShopItemBtnClicked ignores a tile
        // without an offer.
        if (const Ref<Template> code = codeRedemptionTemplate_.Result<Template>();
            category.categoryName == kLimited && code && GameClient::IsRedemptionCodeActive()) {
            const Ref<Node> node = code->Instantiate(layoutNode);
            node->SetName(kRedemption);
            node->SetAnchoredPosition({0, 0});
            OnClick(node, this, [this] { option_.onSelectedRedeemCode(); });
            if (const auto tile = node->GetComponent<BaseShopItem>()) tiles.push_back(tile);
        }
        const Ref<BaseShopLayout> layout = layoutNode->GetComponent<BaseShopLayout>();
        if (!tiles.empty()) layout->AddRange(tiles);
        // A layout without tiles is kept as well, so that a later refresh can fill it and bring up
        // its button.
        shopLayouts_[category.categoryTag] = layout;
    }
}

void ShopScreenController::SetupCategoryBtns() {
    const Ref<Node> group = Item("[Categories Group]");
    for (const ShopCategory& category : option_.shopCategories) {
        const Ref<BaseShopLayout> layout = LayoutOf(category.categoryTag);
        const auto handle = catBtnOpHandles_.find(category.categoryName);
        if (!layout || handle == catBtnOpHandles_.end() || buttonCategories_.contains(category.categoryTag)) continue;
        const Ref<Node> node = handle->second.Result<Template>()->Instantiate(group);
        node->SetAnchoredPosition({0, 0});
        // The button of an empty tab is made but hidden; RefreshShop shows it once the layout has
        // tiles.
        node->SetActive(!layout->Items().empty());
        // The name matters: GetFirstCategoryBtn searches it for the requested category, so it's
        // the button template's key and not the label that has to match.
        node->SetName(category.categoryBtnRef.key);
        OnClick(node, this, [this, category] { CategoryBtnClicked(category); });
        const Ref<BaseShopCategoryBtn> button = node->GetComponent<BaseShopCategoryBtn>();
        button->Label(category.categoryName);
        buttonCategories_[category.categoryTag] = button;
    }
}

void ShopScreenController::SetupShopWindow() {
    selectedCategory_ = GetFirstCategoryBtn();
    if (!selectedCategory_) return ShowNoItems();
    RenderShopWindow();
}

void ShopScreenController::ShowNoItems() {
    Log::Warning("No shop items available!");
    if (const Ref<Node> group = Item("[Categories Group]")) group->SetActive(false);
    // No reveal routine follows on this path, so the loading view has to be put away here.
    ShowLoading(false);
}

std::optional<ShopCategory> ShopScreenController::GetFirstCategoryBtn() const {
    const Ref<Node> group = Item("[Categories Group]");
    if (!group) return std::nullopt;
    Ref<BaseShopCategoryBtn> candidate;
    // Both sides are lowered and a part of the name is enough: "Gem" finds a button whose key is
    // "Btn_Gems". If nothing matches, the first usable button is taken.
    const std::string wanted = Strings::ToLower(option_.selectedCategory);
    for (const Ref<Node>& child : group->Children()) {
        const auto button = child->GetComponent<BaseShopCategoryBtn>();
        // A hidden button stands for a tab without tiles. Doomed nodes are passed over so that a
        // button given up by TearDown can't be chosen for the new build.
        if (!child->ActiveSelf() || child->Doomed() || !button) continue;
        if (!candidate) candidate = button;
        if (wanted.empty()) break;
        if (Strings::ToLower(child->Name()).find(wanted) != std::string::npos) {
            candidate = button;
            break;
        }
    }
    if (!candidate) return std::nullopt;
    // The button carries only its label, which SetupCategoryBtns set to the category's name, so
    // the category is found again by that name.
    for (const ShopCategory& category : option_.shopCategories) {
        if (category.categoryName == candidate->Label()) return category;
    }
    return std::nullopt;
}

void ShopScreenController::RenderShopWindow() {
    if (!selectedCategory_) return;
    const Ref<BaseShopLayout> layout = LayoutOf(selectedCategory_->categoryTag);
    if (!layout) {
        Log::Warning("Cannot find layout for category {}. Close the shop", selectedCategory_->categoryTag);
        return Close();
    }
    // An earlier wait is stopped first, or it could reveal its own tab after another one was
    // chosen. Stopping it leaves revealPending_ set, which PopulateShopWindow reads next.
    loadingRoutine_.Stop();
    loadingRoutine_ = StartRoutine(PopulateShopWindow(layout));
}

Routine ShopScreenController::PopulateShopWindow(Ref<BaseShopLayout> layout) {
    // A tab that is already on show stays; one whose wait was cut short by a refresh waits again and shows.
    if (layout == currentLayout_ && !revealPending_) co_return;
    // Only a real change of tab hides the old layout and marks the buttons; a repeated wait for
    // the same tab goes straight to the delay.
    if (layout != currentLayout_) {
        if (currentLayout_ && currentLayout_->GetNode()) currentLayout_->GetNode()->SetActive(false);
        currentLayout_ = layout;
        ShowLoading(true);
        for (const auto& [tag, button] : buttonCategories_) {
            if (!button) continue;
            if (button->Label() == selectedCategory_->categoryName) {
                button->SelectBtn();
            } else {
                button->UnselectBtn();
            }
        }
    }
    // Set across the wait and cleared only when it ends, so a stopped wait leaves it true. If a
    // refresh comes 0.6 s into the wait, the second starts over and the tab appears about 1.6 s
    // after it was chosen.
    revealPending_ = true;
    co_await Seconds(1);
    revealPending_ = false;
    // The layout's node may have gone during the wait, so it's tested again.
    if (layout && layout->GetNode()) layout->GetNode()->SetActive(true);
    ShowLoading(false);
}

void ShopScreenController::ShowLoading(bool shown) {
    if (const Ref<Node> loading = Item("[Loading]")) loading->SetActive(shown);
}

void ShopScreenController::CategoryBtnClicked(const ShopCategory& category) {
    if (selectedCategory_ && selectedCategory_->categoryName == category.categoryName) return;
    selectedCategory_ = category;
    // Refreshing rather than only rendering brings the tiles up to date before the tab shows, and
    // moves on to another tab if this one turns out empty.
    RefreshShop();
}

void ShopScreenController::RefreshShop() {
    const auto shop = Shop();
    // Until the templates have loaded there is nothing to update, and the build reads the
    // catalogue itself.
    if (!built_) {
        const std::string tag = option_.shopCategories.empty() ? "" : option_.shopCategories.front().categoryTag;
        return Log::Error("Tried to clear invalid shop layout {}!", tag);
    }
    if (!shop) return;
    for (const ShopCategory& category : option_.shopCategories) {
        const Ref<BaseShopLayout> layout = LayoutOf(category.categoryTag);
        // A category whose templates failed to load was never built, and the others go on.
        if (!layout) continue;
        // If the ad reward is cooling down, its cooldown entry is written into the controller's
        // catalogue under the same id, so the passes below work with that entry.
        if (const auto* cooling = shop->AllCurrencyCooldown.Find(kAdRewardId))
            shop->AllCurrencyExchanges[kAdRewardId] = *cooling;
        // Ids whose tiles stay, so that the second pass doesn't make them another tile. With tiles
        // for A and B and a catalogue of A and C, A takes its current entry, B's tile goes, and C
        // gets a tile if it's listed in this category.
        std::set<std::string> kept;
        // Tiles to drop are gathered first and removed after the loop, so the layout's list isn't
        // changed while it's being walked.
        std::vector<Ref<BaseShopItem>> gone;
        for (const Ref<BaseShopItem>& tile : layout->Items()) {
            if (!tile || !tile->GetNode() || tile->GetNode()->Doomed()) {
                gone.push_back(tile);
                continue;
            }
            // A tile without an offer, such as the code redemption entry, has nothing to compare
            // with the catalogue and stays.
            if (!tile->Exchange() || !tile->Exchange()->exchange) continue;
            const std::string id = tile->Exchange()->exchange->exchangeID;
            const ExchangePtr* entry = shop->AllCurrencyExchanges.Find(id);
            // A tile goes when its offer has left the catalogue or has exactly 0 purchases
            // remaining.
            if (entry && *entry && (*entry)->purchaseRemaining != 0) {
                tile->Exchange(*entry);
                kept.insert(id);
            } else {
                gone.push_back(tile);
            }
        }
        for (const Ref<BaseShopItem>& tile : gone) {
            layout->Remove(tile);
            ReleaseTile(tile);
        }
        for (const auto& [id, entry] : shop->AllCurrencyExchanges) {
            if (kept.contains(id) || !entry || !ShopRules::ListedIn(category.categoryTag, *entry)) continue;
            if (const auto tile = MakeTile(category, layout->GetNode(), entry)) layout->Add(tile);
        }
        const bool hasTiles = !layout->Items().empty();
        if (const Ref<BaseShopCategoryBtn>* button = buttonCategories_.Find(category.categoryTag); button && *button)
            (*button)->GetNode()->SetActive(hasTiles);
        // The chosen tab has just run empty. Its button was hidden above, so GetFirstCategoryBtn
        // has to settle on another tab or on none.
        if (!hasTiles && selectedCategory_ && selectedCategory_->categoryName == category.categoryName)
            selectedCategory_ = GetFirstCategoryBtn();
    }
    // The pick inside the loop may have found nothing while later tabs were still waiting for
    // their new tiles; now that all are updated it's worth trying again.
    if (!selectedCategory_) selectedCategory_ = GetFirstCategoryBtn();
    if (!selectedCategory_) return ShowNoItems();
    // ShowNoItems may have hidden the group on an earlier refresh, and offers have come back
    // since.
    if (const Ref<Node> group = Item("[Categories Group]")) group->SetActive(true);
    RenderShopWindow();
}

void ShopScreenController::ShopItemBtnClicked(const Ref<BaseShopItem>& tile) {
    // The offer as the tile shows it now, not as it was when the tile was made.
    if (!tile || !tile->Exchange() || !tile->Exchange()->exchange) return;
    // This holds the offer for the whole call, so the references below stay valid even if a
    // refresh gives the tile another entry.
    const ExchangePtr entry = tile->Exchange();
    const ExchangeDefinition& exchange = *entry->exchange;
    const std::string id = exchange.exchangeID;
    // The ad offer must have purchases left, an ad ready and its cooldown over; otherwise the tap
    // does nothing. Once past these checks it's reported through the same callbacks as other
    // offers.
    if (id == kAdRewardId) {
        if (entry->purchaseRemaining == 0) return;
        const auto inventory = Admob::AdmobManager::GetAdInventory("free_win_boost");
        if (!inventory || inventory->AvailableCount() < 1) return;
        // The cooldown is an end time on the server's clock. With an end of 1000, a tap at 940 is
        // ignored and one at 1000 goes through.
        if (entry->cooldown && *entry->cooldown > GameSocket::ServerTime()) return;
        if (const auto banner = tile.As<DefaultShopItem>()) banner->DisplayNotifyBadge(false);
        FirebaseIntegration::FirebaseService::LogEvent("ad_shop_open_banner");
    }
    // The store's own price text wins; the text made from the offer's cost is used only when the
    // store has none.
    const std::string itemCost =
        ShopDisplay::StorePrice(id).value_or(FormatCostString(exchange.costType, exchange.costAmount));
    // These offers are reported by pack name instead of contents. If the display record can't be
    // read or has no title, the name is empty and the callback still runs.
    if (ShopRules::HasCategory(exchange, "bundle") || ShopRules::HasCategory(exchange, "time_limited")) {
        const DisplayRecord record = ShopRules::Parse(exchange.displayJson);
        const auto title = record ? ShopRules::TitleKey(*record, id) : std::nullopt;
        const std::string packName = title ? ShopDisplay::ItemText(*title) : std::string();
        return option_.onSelectedBundle(id, packName, itemCost);
    }
    option_.onSelectedItem(id, FormatReturnString(exchange.currenciesObtained), itemCost);
}

std::string ShopScreenController::FormatCostString(std::optional<Currency> costType, int64_t costAmount) {
    // A missing cost type gives an empty text even for an amount of 0, as this test comes before
    // the one for free offers.
    if (!costType) return "";
    if (costAmount == 0) return Localizable::Localize("common.currency.free", {}, "FREE");
    switch (*costType) {
        // The amount is in cents: 499 is turned into 4.99 before it's formatted.
        case Currency::USCENTS: return "USD $" + FormatNumber(static_cast<double>(costAmount) * 0.01);
        case Currency::CHIPS:
            return std::to_string(costAmount) + " " + Localizable::Localize("common.currency.chips", {}, "Coins");
        case Currency::GEMS:
            return std::to_string(costAmount) + " " + Localizable::Localize("common.currency.gems", {}, "Gems");
        // Other currencies get no name, only the amount and a space: 250 gives "250 ".
        default: return std::to_string(costAmount) + " ";
    }
}

std::string ShopScreenController::FormatReturnString(const WireMap<std::string, int64_t>& currenciesObtained) {
    std::string text;
    for (const auto& [currency, amount] : currenciesObtained) {
        // Assigning, not appending, drops the text of the entry before. Entries of 500 CHIPS and
        // then 20 CASH_GEMS leave just the 20 with the word for gems. An unknown currency leaves
        // its amount and a space, and an empty map gives an empty text.
        text = std::to_string(amount) + " ";
        if (currency == "CASH_GEMS") text += Localizable::Localize("common.currency.gems", {}, "Gems");
        if (currency == "CHIPS") text += Localizable::Localize("common.currency.chips", {}, "Coins");
    }
    return text;
}

const ShopCategory* ShopScreenController::SelectedCategory() const {
    // The pointer leads into selectedCategory_, so it's good only until the selection changes or
    // is reset; don't keep it.
    return selectedCategory_ ? &*selectedCategory_ : nullptr;
}

Ref<BaseShopLayout> ShopScreenController::LayoutOf(std::string_view tag) const {
    const Ref<BaseShopLayout>* layout = shopLayouts_.Find(std::string(tag));
    return layout ? *layout : nullptr;
}

// Closing

void ShopScreenController::ReleaseTile(const Ref<BaseShopItem>& tile) {
    if (!tile || !tile->GetNode()) return;
    // Hidden first, so the tile is out of sight even if its node lingers after Destroy.
    tile->GetNode()->SetActive(false);
    tile->GetNode()->Destroy();
}

void ShopScreenController::TearDown() {
    // Raising the number first makes loads still under way count as outdated: their completions
    // release their handles and touch nothing of the next build.
    ++generation_;
    // The reveal must not wake up to a layout that is destroyed below.
    loadingRoutine_.Stop();
    revealPending_ = false;
    built_ = false;
    currentLayout_ = nullptr;
    selectedCategory_.reset();
    for (const auto& [tag, layout] : shopLayouts_) {
        if (!layout) continue;
        for (const Ref<BaseShopItem>& tile : layout->Items()) ReleaseTile(tile);
        layout->Clear();
        if (layout->GetNode()) layout->GetNode()->Destroy();
    }
    shopLayouts_.clear();
    for (const auto& [tag, button] : buttonCategories_) {
        if (button && button->GetNode()) button->GetNode()->Destroy();
    }
    buttonCategories_.clear();
    // The templates are released only after the tiles, layouts and buttons made from them have
    // been given up.
    for (auto* handles : {&itemsOpHandles_, &layoutsOpHandles_, &catBtnOpHandles_}) {
        for (const auto& [name, handle] : *handles) handle.Release();
        handles->clear();
    }
    codeRedemptionTemplate_.Release();
    // An empty handle keeps the next build from using the released template, should that opening
    // load none, and the next TearDown from releasing it twice.
    codeRedemptionTemplate_ = {};
    // An opening that ended in ShowNoItems left the group hidden, which would hide the tabs of the
    // next one.
    if (const Ref<Node> group = Item("[Categories Group]")) group->SetActive(true);
}

void ShopScreenController::OnDestroy() {
    Screen::OnDestroy();
    // The event holds a callback into this screen, which must not be called once the screen is
    // gone.
    if (const auto shop = Shop()) shop->ShopRefreshEvent.RemoveAll(this);
    TearDown();
}

/// Brings the open shop up to date with the catalogue; nothing without one.
class RefreshShopScreen final : public FlowAction {
    void OnEnter() override {
        // The action finishes in the same step whether or not a shop is open, so the flow isn't
        // held up.
        if (ShopScreenController::Current) ShopScreenController::Current->RefreshShop();
        Finish();
    }
};

void RegisterShopScreenActions(Registry& registry) { registry.Add<RefreshShopScreen>(); }

}  // namespace Vantrel::Kestova::UI
