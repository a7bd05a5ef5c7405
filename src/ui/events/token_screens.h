// The token mode's screens: its lobby page with the player's tokens, the countdown, the three leaders and the wins to
// the next place; its board with the rewards of each place; the sparkles that its places win; and the dialog that
// tells a player who has won a token attempt what it won.
#pragma once

#include "events/rank_rewards.h"
#include "platform/base/date_time.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct LeaderboardPlayer;
struct ResponseLeaderboard;
}  // namespace Vantrel::model

namespace Vantrel::Kestova::UI {

/// Days, hours and minutes, each only when above 0 and followed by its unit and a blank; empty under a minute.
[[nodiscard]] std::string TokenCountdownText(TimeSpan left);

/// Lobby id, lobby type.
using BawangLobbySelectedDelegate = Callback<int, std::string>;

struct BawangScreenOption {
    Callback<> onClose, onInfoPagePressed, onLeaderboardPopUp, onRewardPopUp;
    BawangLobbySelectedDelegate onSelected;

    void Describe(Fields& f) {
        f("onClose", onClose)("onInfoPagePressed", onInfoPagePressed)("onLeaderboardPopUp", onLeaderboardPopUp);
        f("onRewardPopUp", onRewardPopUp)("onSelected", onSelected, "lobbyId", "lobbyType");
    }
};

class BawangScreenController final : public Screen<BawangScreenController, BawangScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Bawang Screen"};

    void OnButtonClicked(const std::string& lobbyType);

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }

    void DrawTokens();
    void DrawCountdown();
    void OnBoard(const std::shared_ptr<model::ResponseLeaderboard>& reply);
};

struct BawangLeaderboardScreenOption {
    std::string leaderboardType;
    Callback<> onClose;

    void Describe(Fields& f) { f("leaderboardType", leaderboardType)("onClose", onClose); }
};

/// One of the three leaders on the token mode's page: the portrait with the frame the player wears and, for the first
/// three places, the place's token sparkle; the name; and, where the card has them, the place and the wins. Each
/// entry is drawn from a clean state: what it does not supply is the default frame and no sparkle.
class BawangPlayerStatsViewController final : public UIToolKit::UIViewController {
public:
    std::string playerName, playerAvatarPath, playerFramePath, playerSparklePath;
    int playerFrameLevel = 0, playerSparkleLevel = 1;

    /// Without an entry, the local player with the frame the player wears.
    void Init(const std::shared_ptr<model::LeaderboardPlayer>& entry);
};

/// One row of the token board, over the shared ranked list's row: the player's own tag, the wins, and the rewards of
/// the place (chips as an amount, anything else as the place's sparkle), each drawn from a clean state. The first
/// three places' rows come from "[Grand Item Template]", the others' from "[Regular Item Template]".
class BawangLeaderboardViewController final : public UIToolKit::UIViewController {
public:
    void SetupEntry(const model::LeaderboardPlayer& entry, const model::CurrencyList* rewards);
    /// The reward cells of a row or, with `own`, of the own panel, for the rewards of `rank` (none: a dash).
    static void DrawRewards(const Ref<Node>& node, int rank, const model::CurrencyList* rewards, bool own);
};

class BawangLeaderboardScreenController final
    : public Screen<BawangLeaderboardScreenController, BawangLeaderboardScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Bawang Leaderboard Screen"};

    void RequestLeaderboard(bool force);
    void UpdateData(const model::ResponseLeaderboard& reply, const RankRewards& rewards);
    [[nodiscard]] const RankRewards& BawangRewardsConfig() const { return bawangRewardsConfig_; }

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }

    RankRewards bawangRewardsConfig_;
};

struct BawangRewardsScreenOption {
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

/// Each of the three places' sparkles on the player's own portrait, at the level held (none when not held) and at the
/// next level.
class BawangRewardsScreenController final : public Screen<BawangRewardsScreenController, BawangRewardsScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Rewards Popup"};

    void SetUp();
    void SetUpPlayerAvatarFrame(std::string_view child, const std::string& sparkleType, int sparkleLevel);

private:
    void Bind() override;
    void Redraw() override { SetUp(); }
    void OnScreenClosing() override { option_.onClose(); }
};

struct TokenPopUpScreenOption {
    float duration = 0;
    Callback<> onClose;

    void Describe(Fields& f) { f("duration", duration)("onClose", onClose); }
};

/// After a match: shown only to a player who won a token attempt, else closed at once.
class TokenPopUpScreenController final : public Screen<TokenPopUpScreenController, TokenPopUpScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Token Popup"};

    void Hide();

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }

    Scope selfDismiss_;
    bool hiding_ = false;
};

}  // namespace Vantrel::Kestova::UI
