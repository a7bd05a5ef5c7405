// The year in review: a card that sums up the player's year, with the placings of two leaderboards and a personality
// that the player may draw again by buying it, and the page that explains the referral code. Buying, capturing,
// saving, sharing and closing are the graph's.
#pragma once

#include <array>

#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct Player;
}

namespace Vantrel::Kestova::UI {

struct YearInReviewPopupScreenOption {
    Callback<> onClose, onShare, takeScreenshot, saveScreenshot;
    /// Always with "REFRESH_PERSONALITY".
    Callback<std::string> onBuyItem;
    Callback<> onInfoClicked;

    void Describe(Fields& f) {
        f("onClose", onClose)("onShare", onShare)("onBuyItem", onBuyItem, "exchangeId")("takeScreenshot",
                                                                                        takeScreenshot);
        f("saveScreenshot", saveScreenshot)("onInfoClicked", onInfoClicked);
    }
};

class YearInReviewPopupScreenController final
    : public Screen<YearInReviewPopupScreenController, YearInReviewPopupScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Year In Review Screen"};
    /// The personality index, 0 to 11.
    static constexpr std::string_view kCharacter = "yearInReview.character";
    static constexpr std::string_view kRefreshExchange = "REFRESH_PERSONALITY";
    static constexpr std::array<std::string_view, 12> personalities{
        "bear", "dog", "rabbit", "cat", "fox", "cow", "horse", "monkey", "sheep", "snake", "tiger", "dragon"};

    void Initialize(const YearInReviewPopupScreenOption& option) override;
    void DisplayYearInReviewStats(const model::Player& player);
    void UpdateCharacter();
    static void AssignNewCharacter();
    /// The three leading digits, with K, M or B.
    [[nodiscard]] static std::string FormatNumber(int64_t n);
    /// A loss, with its minus sign; no loss is a plain 0.
    [[nodiscard]] static std::string FormatLoss(int64_t loss);
    /// A share of all players, from a rank: at least 0.1, to one decimal; none for no rank.
    [[nodiscard]] static std::optional<float> ShareOf(int rank, float totalPlayers);
    /// "[Refresh Btn]", "[Share Btn]" and "[Exit Btn]" together.
    void ShowButtons(bool isShow);

private:
    void Bind() override;
    void OnScreenAppeared() override;
    /// A card closed by the back key is reported as by its Exit, so that the graph knows it is gone.
    void OnScreenClosing() override { option_.onClose(); }

    bool pendingScreenshot_ = false;
};

struct YearInReviewRedemptionScreenOption {
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

/// Opened again, it keeps its texts and takes only the new callback.
class YearInReviewRedemptionScreenController final
    : public Screen<YearInReviewRedemptionScreenController, YearInReviewRedemptionScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Year In Review Redemption Info Screen", ScreenTransition::Fade,
                                      Reopen::OptionOnly};
    static constexpr int kMostReferrals = 10;

private:
    void Bind() override;
};

void RegisterYearInReviewActions(Registry& registry);

}  // namespace Vantrel::Kestova::UI
