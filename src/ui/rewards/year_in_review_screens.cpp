/*
 * Fills the year-in-review card and the referral page from the player's record, and registers the
 * flow actions that drive the card. Initialize leads to DisplayYearInReviewStats, which draws the
 * personality first and then writes the statistics; the two leaderboard texts are written by reply
 * handlers. The personality is kept in Preferences as an index: AssignNewCharacter writes it and
 * UpdateCharacter reads it back. UpdateCharacter also hides the card's buttons, which a flow
 * action can show again.
 */
#include "ui/rewards/year_in_review_screens.h"

#include <cmath>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "core/model/leaderboard.h"
#include "core/model/player.h"
#include "core/model/responses.h"
#include "events/leaderboard_controller.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/device/preferences.h"
#include "platform/graph/flow_action.h"
#include "services/social/facebook_utilities.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/shop/currency_sprite.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

using Board = LeaderboardController::LeaderboardType;
// Tried from best to worst: the first bound found in the year's tournamentRankCounts decides the
// title and the number shown, so the order has to stay ascending.
constexpr int kRankBounds[] = {1, 10, 50, 100};
// In percent. A share of exactly 50 still counts as the top half.
constexpr float kMostForShare = 50;

std::string ShareText(float share) { return fmt::format("{}", share); }

}  // namespace

void YearInReviewPopupScreenController::Bind() {
    // Passes the stored option back in, so that a card whose option came before Started() held is
    // filled now.
    Initialize(option_);
    BindClick("[Share Btn]", [this] {
        // Sharing needs both a Facebook login and the installed app; failing either, the same
        // button saves the screenshot.
        if (FacebookSDK::Utilities::IsLoggedIn() && FacebookSDK::Utilities::IsFacebookAppInstalled()) {
            option_.onShare();
        } else {
            option_.saveScreenshot();
        }
    });
    BindClick("[Refresh Btn]", [this] { option_.onBuyItem(std::string(kRefreshExchange)); });
    BindClick("[Info Btn]", [this] { option_.onInfoClicked(); });
    BindClick("[Exit Btn]", [this] { option_.onClose(); });
}

void YearInReviewPopupScreenController::Initialize(const YearInReviewPopupScreenOption& option) {
    // Stored even when the card cannot be drawn yet, since the button handlers read option_ at the
    // time of the tap.
    option_ = option;
    if (!Started()) return;
    const Ref<PlayerController> player = GameClient::Current ? GameClient::CurrentPlayer() : nullptr;
    // DisplayYearInReviewStats uses GameClient::Current without a test of its own; getting past
    // this line is what makes the call below valid.
    if (!player || !player->Model()) return;
    if (const auto avatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]")) {
        avatar->SetAvatar(player->Avatar());
        avatar->SetSparkleType(player->EquippedSparkle());
        avatar->SetFrame(player->EquippedBorder());
    }
    DisplayYearInReviewStats(*player->Model());
}

// Gives the unrounded percentage: rank 3 of 200 gives 1.5. Rounding and the lower limit of 0.1 are
// applied by the caller. A total of 0, which stands for an unknown number of players, gives none
// and so never becomes a divisor.
std::optional<float> YearInReviewPopupScreenController::ShareOf(int rank, float totalPlayers) {
    if (rank <= 0 || totalPlayers <= 0) return std::nullopt;
    const float share = static_cast<float>(rank) / totalPlayers * 100;
    return share;
}

void YearInReviewPopupScreenController::DisplayYearInReviewStats(const model::Player& player) {
    // Has to come first because it hides all three buttons. Refresh is then turned on again, while
    // Share and Exit stay hidden until ShowButtons(true).
    UpdateCharacter();
    SetActive(Item("[Refresh Btn]"), true);
    const auto& config = GameClient::Current->GameConfig;
    // Without a configuration the total is 0, so ShareOf gives none and the placings fall back to
    // the plain rank or score.
    const float totalPlayers = config && config->configMain ? static_cast<float>(config->configMain->totalPlayers) : 0;
    const model::PlayerMatchStats stats =
        player.playerOverallMatchStats ? *player.playerOverallMatchStats : model::PlayerMatchStats();

    SetText(Item("[Player Name]"), player.playerName);
    SetText(Item("[Description]"),
            Localizable::Localize("yearInReview.summary.label",
                                  {{"jokerAmount", std::to_string(stats.highestStartingJokers)}}));

    // A placing shows its share of all players to one decimal, at least 0.1; past the top half, the rank itself.
    const auto placing = [totalPlayers](int rank, std::string_view key) -> std::optional<std::string> {
        // With 1000 players, rank 37 shows 3.7, while rank 600 is at 60 percent and gives none.
        // Rank 1 of 5000 is 0.02, which rounds to 0 and is raised to 0.1.
        const auto share = ShareOf(rank, totalPlayers);
        if (!share) return std::nullopt;
        if (*share > kMostForShare) return std::nullopt;
        const float shown = std::max(0.1f, std::nearbyint(*share * 10) / 10);
        return Localizable::Localize(key, {{"ranking", ShareText(shown)}});
    };
    const auto fail = [this](const std::string&) { SetText(Item("[Highest Rank]"), "-"); };
    // Copied out for the reply handlers below, which capture values and no reference to `player`,
    // so they do not depend on the record still being there.
    const int64_t highestChips = player.playerHighestChips;
    // Without a LeaderboardController both texts stay as they were.
    if (const Ref<LeaderboardController>& boards = GameClient::Current->Leaderboard) {
        boards->GetLeaderboardData(Board::LEADERBOARD_PLAYER_RATING, 1, 0,
                                   Guard(this,
                                         [this, placing, totalPlayers](const LeaderboardController::Reply& reply) {
                                             const auto& own = reply ? reply->responseLeaderboardPlayer : nullptr;
                                             // A missing reply or a missing entry counts as rank 0
                                             // and shows "-", just as a failed request does.
                                             const int rank = own ? own->leaderboardRank : 0;
                                             if (rank <= 0) {
                                                 SetText(Item("[Highest Rank]"), "-");
                                                 return;
                                             }
                                             const auto text = placing(rank, "yearInReview.rank.highest");
                                             SetText(Item("[Highest Rank]"), text ? *text : "#" + std::to_string(rank));
                                         }),
                                   Guard(this, fail), true, true, false, false);
        // An unranked entry counts as no entry: the player's best is shown instead.
        boards->GetLeaderboardData(
            Board::LEADERBOARD_PLAYER_CHIPS, 1, 0,
            Guard(this,
                  [this, placing, highestChips](const LeaderboardController::Reply& reply) {
                      const auto& own = reply ? reply->responseLeaderboardPlayer : nullptr;
                      if (!own || own->leaderboardRank <= 0) {
                          SetText(Item("[Highest Wealth]"), std::to_string(highestChips));
                          return;
                      }
                      const auto text = placing(own->leaderboardRank, "yearInReview.wealth.highest");
                      // Past the top half the board's score stands in for the share, in full
                      // digits and without K, M or B.
                      SetText(Item("[Highest Wealth]"), text ? *text : std::to_string(own->leaderboardScore));
                  }),
            Guard(this, [this, highestChips](
                            const std::string&) { SetText(Item("[Highest Wealth]"), std::to_string(highestChips)); }),
            true, true, false, false);
    }

    const auto& year = player.playerYearInReview;
    // These stand when no rank bound matches: the number of participations, or 0 without a year.
    std::string title = Localizable::Localize("yearInReview.tournament.participation");
    std::string value = year ? std::to_string(year->tournamentParticipations) : "0";
    if (year) {
        // With counts for 10 and 100 only, 10 wins: the title gets a rankRange of 10, and a count
        // of 3 shows as "#3".
        for (const int bound : kRankBounds) {
            const int* count = year->tournamentRankCounts.Find(bound);
            if (!count) continue;
            title =
                Localizable::Localize(bound == 1 ? "yearInReview.championships.title" : "yearInReview.ranking.count",
                                      {{"rankRange", std::to_string(bound)}});
            value = "#" + std::to_string(*count);
            break;
        }
    }
    SetText(Item("[Championships Won Title]"), title);
    SetText(Item("[Championships Won]"), value);
    SetText(Item("[Highest Amount Won]"), FormatNumber(stats.biggestWin));
    SetText(Item("[Highest Loss]"), FormatLoss(stats.biggestLoss));
    SetText(Item("[Highest Zib]"), std::to_string(stats.highestZibPlayed));
    SetText(Item("[Highest Tournament Rank]"),
            year && year->highestTournamentRank > 0 ? std::to_string(year->highestTournamentRank) : "0");
    SetText(Item("[Longest Run Played]"), std::to_string(stats.longestRunPlayed));
    SetText(Item("[Longest Set Played]"), std::to_string(stats.longestSetPlayed));
    // A null code leaves the label untouched.
    if (!player.playerPromoCode.IsNull()) SetText(Item("[Code]"), player.playerPromoCode);
}

// Takes the loss as a positive amount: 12345 becomes "-12.3K". Zero is handled apart so that it
// gets no minus sign.
std::string YearInReviewPopupScreenController::FormatLoss(int64_t loss) {
    return loss == 0 ? "0" : "-" + FormatNumber(loss);
}

std::string YearInReviewPopupScreenController::FormatNumber(int64_t n) {
    // Cuts to three leading digits without rounding up. For 1234567 the log10 is about 6.09, so f
    // is about 4.09, k is 10000 and n becomes 1230000, shown as "1.23M". Below 1000, k is 1 and
    // nothing is cut. Zero and negative numbers skip this, as they have no logarithm.
    if (n > 0) {
        const float f = std::max(0.f, std::log10(static_cast<float>(n)) - 2);
        const auto k = static_cast<int64_t>(std::pow(10.0, std::floor(f)));
        n = n / k * k;
    }
    const auto scaled = [n](double unit, std::string_view suffix) {
        return Vantrel::FormatNumber(static_cast<double>(n) / unit, "0.##") + std::string(suffix);
    };
    // Tested from the largest unit down, on the number already cut: 999900 has become 999000 by
    // now and shows as "999K".
    if (n >= 1'000'000'000) return scaled(1e9, "B");
    if (n >= 1'000'000) return scaled(1e6, "M");
    if (n >= 1'000) return scaled(1e3, "K");
    return Vantrel::FormatNumber(n, "#,0");
}

void YearInReviewPopupScreenController::AssignNewCharacter() {
    // The position in `personalities` is stored, not the name, so reordering that array would
    // change the character a player already has. The card itself changes only when UpdateCharacter
    // runs.
    Preferences::SetInt(kCharacter, Random::Shared().Range(0, static_cast<int>(personalities.size())));
}

void YearInReviewPopupScreenController::UpdateCharacter() {
    // This method does not show them again; after a refresh that takes
    // ShowYearInReviewPopupScreenButtons.
    ShowButtons(false);
    const int stored = Preferences::GetInt(kCharacter, -1);
    // A stored index that names no personality is drawn again.
    if (!Preferences::HasKey(kCharacter) || stored < 0 || stored >= static_cast<int>(personalities.size()))
        AssignNewCharacter();
    // Read again because a new draw may just have replaced it. One index picks texts and picture
    // alike: 3 gives "yearInReview.character.3.name" and the picture "cat". The at() below throws
    // for an index outside the array, which the check above rules out for a stored value.
    const int index = Preferences::GetInt(kCharacter);
    SetText(Item("[Name]"), Localizable::Localize(fmt::format("yearInReview.character.{}.name", index)));
    SetText(Item("[Abstract]"), Localizable::Localize(fmt::format("yearInReview.character.{}.abstract", index)));
    SetText(Item("[Info]"), Localizable::Localize(fmt::format("yearInReview.character.{}.info", index)));
    if (const Ref<Node> picture = Item("[Character]")) {
        SetImageFromSpriteLibrary(picture, "Profile Pictures", std::string(personalities.at(index)));
        // Set for a card that is not on screen yet, whose capture is left to OnScreenAppeared. A
        // card that has already appeared, as on a refresh, asks for it at once, after the new
        // picture is set.
        pendingScreenshot_ = true;
        if (State() == UIToolKit::UIScreenState::Appeared) option_.takeScreenshot();
    }
    const auto& config = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
    const auto exchange = config && config->configCurrency
                              ? config->configCurrency->configCurrencyExchanges.ValueOr(std::string(kRefreshExchange))
                              : nullptr;
    // Without this exchange in the configuration, the price and its icon stay as they were.
    if (exchange) {
        SetText(Item("[Cost]"), std::to_string(exchange->costAmount));
        SetImageFromSpriteLibrary(Item("[Currency Icon]"), std::string(CurrencyTypeToCurrencySprite::LibraryName),
                                  CurrencyTypeToCurrencySprite::GetSpriteName(exchange->costType, "").value_or(""));
    }
}

void YearInReviewPopupScreenController::OnScreenAppeared() {
    Screen::OnScreenAppeared();
    if (pendingScreenshot_) option_.takeScreenshot();
}

void YearInReviewPopupScreenController::ShowButtons(bool isShow) {
    SetActive(Item("[Refresh Btn]"), isShow);
    SetActive(Item("[Share Btn]"), isShow);
    SetActive(Item("[Exit Btn]"), isShow);
}

void YearInReviewRedemptionScreenController::Bind() {
    BindClick("[Close Btn]", [this] { option_.onClose(); });
    const Ref<PlayerController> player = GameClient::Current ? GameClient::CurrentPlayer() : nullptr;
    // A missing client, player or record counts as 0 referrals.
    const int referrals = player && player->Model() ? player->Model()->playerPromoCodeReferrals : 0;
    Log::Info("REFFERALS {}", referrals);
    // The number shown stops at kMostReferrals: 14 referrals read as 10.
    SetText(Item("[Share Counter]"),
            Localizable::Localize("yearInReview.redemption.code.shared",
                                  {{"shared", std::to_string(std::min(referrals, kMostReferrals))}}));
}

namespace {

// With no card open it changes nothing but still finishes, so that the flow is not held up.
class ShowYearInReviewPopupScreenButtons final : public FlowAction {
    Var<bool> isShow;

    void Describe(Fields& f) override { f("isShow", isShow); }
    void OnEnter() override {
        if (YearInReviewPopupScreenController::Current)
            YearInReviewPopupScreenController::Current->ShowButtons(*isShow);
        Finish();
    }
};

class RefreshYearInReviewCharacter final : public FlowAction {
    void OnEnter() override {
        if (const auto& card = YearInReviewPopupScreenController::Current) {
            // Must come before UpdateCharacter, which reads the index from Preferences and would
            // otherwise show the old personality. With no card open, the stored index is left
            // alone.
            YearInReviewPopupScreenController::AssignNewCharacter();
            card->UpdateCharacter();
        }
        Finish();
    }
};

/// Whether the server offers the player a review of the year: it sends one in the player's record.
class CheckYearInReviewOffered final : public FlowAction {
    FlowEvent offered, notOffered;

    void Describe(Fields& f) override { f("offered", offered)("notOffered", notOffered); }
    void OnEnter() override {
        Finish();
        const Ref<PlayerController> player = GameClient::Current ? GameClient::CurrentPlayer() : nullptr;
        // A missing client, player or record goes the notOffered way too, so the flow gets one of
        // the two events in each case.
        Send(player && player->Model() && player->Model()->playerYearInReview ? offered : notOffered);
    }
};

}  // namespace

void RegisterYearInReviewActions(Registry& registry) {
    registry.Add<ShowYearInReviewPopupScreenButtons>()
        .Add<RefreshYearInReviewCharacter>()
        .Add<CheckYearInReviewOffered>();
}

}  // namespace Vantrel::Kestova::UI
