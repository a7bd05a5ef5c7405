/*
 * Fills two developer panels with rows and passes taps on them to the console. InitMailbox reuses
 * the rows whose mail is still there, keyed by mail id, while InitShopItems discards its rows and
 * builds them anew. A row stores the id it was given, and its button handler, hooked up in
 * OnCreate, sends that id to the console as a claim or an exchange. Widgets, templates and the
 * console may be missing, in which case the step that needs them is skipped.
 */
#include "devtools/demo_lists.h"

#include <fmt/core.h>

#include "devtools/demo_rummy_controller.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace Vantrel::Kestova::DevTools {
namespace {

/// The console that the panels report to, when the scene has one.
Ref<DemoRummyController> Console() { return DemoRummyController::instance; }

void Print(const std::string& line) {
    if (const Ref<DemoRummyController> console = Console()) console->Print(line);
}

}  // namespace

// ---- Mail

void DemoMailItem::Describe(Fields& f) {
    f("mailIDText", mailIDText)("mailText", mailText)("claimMailButton", claimMailButton)("mailID", mailID);
}

void DemoMailItem::OnCreate() {
    if (claimMailButton) claimMailButton->onClick.Add(this, &DemoMailItem::ClaimMail);
}

// Runs again on a kept row at each refresh of the mailbox, so it replaces the texts and never adds
// to them.
void DemoMailItem::InitMailItem(const model::Mail& mail) {
    mailID = mail._id;
    if (mailIDText) mailIDText->SetText(mail._id);
    std::string items;
    // Rewards are joined without a separator, and one without a currency type keeps its colon: an
    // amount of 50 then shows as [:50].
    for (const auto& reward : mail.mailRewards) {
        if (!reward) continue;
        items += fmt::format("[{}:{}]", reward->currencyType ? std::string(NameOf(*reward->currencyType)) : "",
                             reward->currencyAmount);
    }
    const std::string expiry = mail.mailExpiryDate ? mail.mailExpiryDate->ToLocalTime().ToString("g") : "permanent";
    if (mailText) {
        mailText->SetText(fmt::format("{}: {} [items:{}] [expiry:{}] [claimed:{}]",
                                      std::string(mail.mailTitleDisplayID), std::string(mail.mailContentDisplayID),
                                      items, expiry, mail.mailRewardsClaimed ? "True" : "False"));
    }
    if (mail.mailRewardsClaimed && claimMailButton) claimMailButton->SetInteractable(false);
    Print("Mail [" + mailID + "] updated");
}

void DemoMailItem::ClaimMail() {
    if (const Ref<DemoRummyController> console = Console()) console->ClaimMail(mailID);
}

void DemoMailController::Describe(Fields& f) {
    f("mailItemTemplate", mailItemTemplate)("topOffset", topOffset)("verticalOffsetDistance", verticalOffsetDistance);
}

void DemoMailController::InitMailbox(const OrderedMap<std::string, std::shared_ptr<model::Mail>>& mails) {
    // A row goes when its mail has left the map, and so does an entry that holds no row, such as
    // one left behind while no template was set. Erasing answers the next position, which keeps
    // the walk valid.
    for (auto row = childrenMails_.begin(); row != childrenMails_.end();) {
        if (mails.contains(row->first) && row->second) {
            ++row;
            continue;
        }
        if (row->second) row->second->GetNode()->Destroy();
        row = childrenMails_.erase(row);
    }
    // Kept rows and new ones alike take their places in the map's order, so that no row lies over another.
    int offset = 0;
    for (const auto& [id, mail] : mails) {
        if (!mail) continue;
        // The lookup makes an empty entry for a new id, and the reference lets the new row be
        // stored straight into it.
        Ref<DemoMailItem>& row = childrenMails_[id];
        if (!row && mailItemTemplate) row = mailItemTemplate->Instantiate(GetNode())->GetComponent<DemoMailItem>();
        if (!row) continue;
        const Ref<Node> node = row->GetNode();
        // Rows run downwards as y falls. With a top offset of 160, a gap of 20 and rows 100 high,
        // they stand at 160, 40 and -80.
        node->SetLocalPosition({0, static_cast<float>(topOffset - offset), 0});
        node->SetLocalScale({1, 1, 1});
        offset += verticalOffsetDistance + static_cast<int>(node->Size().y);
        row->InitMailItem(*mail);
    }
}

void DemoMailController::ClaimAllMails() {
    // ALL stands where a single row sends its mail id, so both kinds of claim go through the same
    // console call.
    if (const Ref<DemoRummyController> console = Console()) console->ClaimMail("ALL");
}

void DemoMailController::Close() { GetNode()->SetActive(false); }

// ---- Shop

void DemoShopItem::Describe(Fields& f) {
    f("itemCode", itemCode)("cost", cost)("fromCurrency", fromCurrency)("amount", amount)("toCurrency", toCurrency)(
        "text", text)("exchangeID", exchangeID);
}

// The button is looked for among the item's own components; an item without one shows its offer
// but does not react to taps.
void DemoShopItem::OnCreate() {
    if (const Ref<Button> button = GetComponent<Button>()) button->onClick.Add(this, &DemoShopItem::OnClick);
}

void DemoShopItem::InitShopItem(const model::ConfigCurrency::Exchange& exchange) {
    exchangeID = exchange.exchangeID;
    if (itemCode) itemCode->SetText(exchangeID);
    GetNode()->SetName(exchangeID);
}

void DemoShopItem::OnClick() {
    if (const Ref<DemoRummyController> console = Console()) console->ExchangeCurrency(exchangeID);
}

void DemoShopController::Describe(Fields& f) {
    f("shopItemTemplate", shopItemTemplate)("leftOffset", leftOffset)("horizontalOffsetDistance",
                                                                      horizontalOffsetDistance);
}

void DemoShopController::InitShopItems(
    const OrderedMap<std::string, std::shared_ptr<model::ConfigCurrency::Exchange>>& exchanges) {
    // A later login replaces the offers rather than laying a second row over them.
    for (const Ref<DemoShopItem>& item : items_) {
        if (item) item->GetNode()->Destroy();
    }
    items_.clear();
    // The offers stand in the panel's "[Offer List]", which scrolls, when it has one.
    const Ref<Node> list = GetNode()->FindDescendant("[Offer List]");
    const Ref<Node> parent = list ? list : GetNode();
    int offset = 0;
    for (const auto& [id, exchange] : exchanges) {
        // Without a template no offer is placed, and a scrolling list then ends up with a width of
        // zero.
        if (!exchange || !shopItemTemplate) continue;
        const Ref<DemoShopItem> item = shopItemTemplate->Instantiate(parent)->GetComponent<DemoShopItem>();
        if (!item) continue;
        item->InitShopItem(*exchange);
        const Ref<Node> node = item->GetNode();
        // With a left offset of -300, a gap of 30 and offers 200 wide, they stand at -300, -70 and
        // 160.
        node->SetLocalPosition({static_cast<float>(offset + leftOffset), 0, 0});
        node->SetLocalScale({1, 1, 1});
        offset += horizontalOffsetDistance + static_cast<int>(node->Size().x);
        items_.push_back(item);
    }
    // By now the offset is the sum of the widths and gaps, with one gap after the last offer:
    // three offers 200 wide with gaps of 30 give 690. The left offset is not part of it. The panel
    // itself is not resized when it serves as the parent.
    if (list) list->SetSize({static_cast<float>(offset), list->Size().y});
}

}  // namespace Vantrel::Kestova::DevTools
