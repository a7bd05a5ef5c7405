// Code redemption: the dialog where a code is typed, and the summary of what the last code gave. Neither talks to
// the server; the graph redeems the typed code and opens the summary.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

struct RedeemCodeScreenOption {
    /// The code exactly as typed.
    Callback<std::string> onRedeem;
    Callback<> onClose;

    void Describe(Fields& f) { f("onRedeem", onRedeem, "redemptionCode")("onClose", onClose); }
};

/// Opened again, it keeps what was typed and takes only the new callbacks.
class RedeemCodeScreenController final : public Screen<RedeemCodeScreenController, RedeemCodeScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Redeem Code Screen", ScreenTransition::Fade, Reopen::OptionOnly};

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onClose(); }
};

struct RewardRedemptionSummaryScreenOption {
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

/// A line for each reward of the last successful redemption, in the reply's order.
class RewardRedemptionSummaryScreenController final
    : public Screen<RewardRedemptionSummaryScreenController, RewardRedemptionSummaryScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Reward Redemption Summary"};

    void PopulateRewards();

private:
    void Bind() override;
    void Redraw() override { PopulateRewards(); }
    void OnScreenClosing() override { option_.onClose(); }
};

}  // namespace Vantrel::Kestova::UI
