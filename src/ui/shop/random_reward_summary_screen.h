// One reward that was drawn for the player, such as the gift of a watched advertisement.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

struct RandomRewardSummaryScreenOption {
    /// A currency type's name.
    std::string itemId;
    int itemAmount = 0;
    std::string summaryTitle;
    std::string summaryMessage;
    Callback<> onClose;

    void Describe(Fields& f) { f("summaryTitle", summaryTitle)("summaryMessage", summaryMessage)("onClose", onClose); }
};

class RandomRewardSummaryScreenController final
    : public Screen<RandomRewardSummaryScreenController, RandomRewardSummaryScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Shop Purchase Summary"};

    void Initialize(const RandomRewardSummaryScreenOption& option) override;
    void OnConfirmPurchase() { Close(); }

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onClose(); }
    void Setup();
};

}  // namespace Vantrel::Kestova::UI
