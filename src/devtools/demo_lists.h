// The console's demo mailbox and demo shop: panels that list the player's mails and the configuration's exchanges,
// and pass a tap back to the console as a claim or an exchange.
#pragma once

#include "core/model/config_economy.h"
#include "core/model/inbox.h"
#include "platform/content/layout.h"
#include "platform/scene/component.h"

namespace Vantrel {
class Button;
class Text;
}  // namespace Vantrel

namespace Vantrel::Kestova::DevTools {

class DemoMailItem final : public Component {
public:
    Ref<Text> mailIDText;
    Ref<Text> mailText;
    Ref<Button> claimMailButton;
    std::string mailID;

    void Describe(Fields& f) override;
    void InitMailItem(const model::Mail& mail);
    void ClaimMail();

private:
    void OnCreate() override;
};

class DemoMailController final : public Component {
public:
    Ref<Template> mailItemTemplate;
    int topOffset = 160;
    int verticalOffsetDistance = 20;

    void Describe(Fields& f) override;
    /// Brings the rows in line with the mails: rows of mails that are gone go, and every row is laid out anew from
    /// `topOffset` down, in the map's order.
    void InitMailbox(const OrderedMap<std::string, std::shared_ptr<model::Mail>>& mails);
    void ClaimAllMails();
    void Close();

    [[nodiscard]] const std::map<std::string, Ref<DemoMailItem>>& Rows() const { return childrenMails_; }

private:
    std::map<std::string, Ref<DemoMailItem>> childrenMails_;
};

class DemoShopItem final : public Component {
public:
    /// Only the code is filled; the others are there for a layout that wants them.
    Ref<Text> itemCode;
    Ref<Text> cost;
    Ref<Text> fromCurrency;
    Ref<Text> amount;
    Ref<Text> toCurrency;
    Ref<Text> text;
    std::string exchangeID;

    void Describe(Fields& f) override;
    void InitShopItem(const model::ConfigCurrency::Exchange& exchange);
    void OnClick();

private:
    void OnCreate() override;
};

class DemoShopController final : public Component {
public:
    Ref<Template> shopItemTemplate;
    int leftOffset = -300;
    int horizontalOffsetDistance = 30;

    void Describe(Fields& f) override;
    /// Replaces the offers by one a exchange, laid out from `leftOffset` rightwards in the map's order.
    void InitShopItems(const OrderedMap<std::string, std::shared_ptr<model::ConfigCurrency::Exchange>>& exchanges);

    [[nodiscard]] int Offers() const { return static_cast<int>(items_.size()); }

private:
    std::vector<Ref<DemoShopItem>> items_;
};

}  // namespace Vantrel::Kestova::DevTools
