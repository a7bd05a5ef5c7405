// The small views of the shop: a category's tab button, the paged grid that holds a category's tiles, and the price
// tag inside a tile.
#pragma once

#include "core/model/config_economy.h"
#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

class BaseShopItem;

class BaseShopCategoryBtn : public UIToolKit::UIViewController {
public:
    /// Set on the template; otherwise the label goes to "[Label]".
    Ref<Node> BtnLabel;

    [[nodiscard]] const std::string& Label() const { return _label; }
    /// Shown as the text under that key, from the button's first frame on.
    void Label(std::string label);
    void SelectBtn();
    void UnselectBtn();

    void Describe(Fields& f) override;

protected:
    void OnStart() override;

private:
    void UpdateLabel();

    std::string _label;
};

class DefaultCategoryBtn final : public BaseShopCategoryBtn {};

/// Holds a category's tiles; any number of changes within a frame are arranged once, in the next.
class BaseShopLayout : public UIToolKit::UIViewController {
public:
    [[nodiscard]] const std::vector<Ref<BaseShopItem>>& Items() const { return Items_; }
    void Add(const Ref<BaseShopItem>& item);
    void AddRange(const std::vector<Ref<BaseShopItem>>& items);
    bool Remove(const Ref<BaseShopItem>& item);
    void Clear();
    virtual void UpdateShopLayout() = 0;

protected:
    void OnUpdate() override;

    std::vector<Ref<BaseShopItem>> Items_;
    bool isDirty = false;
};

/// Pages of `RowPerPage` rows of `ItemPerRow`, in "[Item Holder {row}{column}]", with arrows between the pages.
class FixedGridShopLayout final : public BaseShopLayout {
public:
    int ItemPerRow = 3;
    int RowPerPage = 2;

    [[nodiscard]] int CurrentPage() const { return currentPage_; }
    [[nodiscard]] int ItemPerPage() const { return ItemPerRow * RowPerPage; }
    [[nodiscard]] int MaxPage() const;
    void UpdateShopLayout() override { UpdateShopLayout(currentPage_); }
    void UpdateShopLayout(int page);

    void Describe(Fields& f) override;

protected:
    void OnStart() override;

private:
    int currentPage_ = 0;
};

class PriceTagViewController final : public UIToolKit::UIViewController {
public:
    void SetupPriceTag(const model::ConfigCurrency::Exchange& exchange);
    void DisplayNotifyBadge(bool show);
    void SetCountDown(int seconds);
};

}  // namespace Vantrel::Kestova::UI
