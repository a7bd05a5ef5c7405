/*
 * Shows one leaderboard at a time and fetches it on a tab press, on a redraw and again after a
 * fixed interval. A press records the chosen type and calls Request; the reply then fills that
 * tab's container. Since replies come later, each is compared with the recorded type and ignored
 * if the player has moved on.
 */
#include "ui/social/leaderboard/leaderboard_screen.h"

#include "client/game_client.h"
#include "core/model/responses.h"
#include "events/leaderboard_controller.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "ui/events/ranked_list.h"

namespace Vantrel::Kestova::UI {
namespace {

using Type = model::RummyLeaderboard::LeaderboardType;

struct Tab {
    std::string_view button, mark, container;
    Type type;
};

// Binding, highlighting and filling all walk this table, so a new board needs a row here. A type
// without one gets no container, and its reply ends in the error log.
constexpr Tab kTabs[] = {
    {"[Wallet Btn]", "[Wallet Selected]", "[Wallet Leaderboard Container]", Type::LEADERBOARD_PLAYER_CHIPS},
    {"[Rank Btn]", "[Rank Selected]", "[Rank Leaderboard Container]", Type::LEADERBOARD_PLAYER_RATING},
    {"[Total Winnings Btn]", "[Total Winnings Selected]", "[Total Winnings Leaderboard Container]",
     Type::LEADERBOARD_CHIPS_WON},
    {"[Biggest Win Btn]", "[Biggest Win Selected]", "[Biggest Win Leaderboard Container]",
     Type::LEADERBOARD_SINGLE_MATCH_CHIPS_WON},
    {"[Win Rate Btn]", "[Win Rate Selected]", "[Win Rate Leaderboard Container]", Type::LEADERBOARD_WIN_RATE},
};

}  // namespace

void LeaderboardScreenController::Bind() {
    for (const Tab& tab : kTabs) BindClick(tab.button, [this, type = tab.type] { OnCategoryButtonPressed(type); });
    BindClick("[Back Btn]", &LeaderboardScreenController::OnBackBtnClicked);
    // Holds back the timed refresh in OnUpdate until the buttons are bound.
    ready_ = true;
}

void LeaderboardScreenController::Redraw() {
    // A name that doesn't parse falls back to the chips board.
    const auto type = ParseEnum<Type>(option_.leaderboardType);
    OnCategoryButtonPressed(type ? *type : Type::LEADERBOARD_PLAYER_CHIPS);
}

void LeaderboardScreenController::OnCategoryButtonPressed(LeaderboardType type) {
    for (const Tab& tab : kTabs) {
        // The chosen container is hidden too, and comes back when its reply is filled in. A timed
        // refresh calls Request directly, so the current board stays visible while it loads.
        SetActive(Item(tab.container), false);
        SetActive(Item(tab.mark), tab.type == type);
    }
    currLeaderboardType_ = type;
    Request(type);
}

void LeaderboardScreenController::Request(LeaderboardType type) {
    SetActive(Item("[Error Container]"), false);
    ShowLoading();
    // Counted from the request, not the reply, so a failed request also waits a full interval
    // before the timed retry.
    timeLastUpdated_ = Time::RealNow();
    const Ref<GameClient> client = GameClient::Current;
    // The loading sign stays up here. OnUpdate asks again once a client exists and the interval
    // has passed.
    if (!client || !client->Leaderboard) return;
    // Shared by a failed call and by a reply that reports failure. A failure for a tab that the
    // player has left doesn't touch the current one.
    const auto failed = Guard(this, [this, type](const std::string&) {
        if (type != currLeaderboardType_) return;
        HideLoading();
        SetActive(Item("[Error Container]"), true);
    });
    client->Leaderboard->GetLeaderboardData(
        type, kBoardLength, kNearbyLength,
        Guard(this,
              [this, type, failed](const LeaderboardController::Reply& reply) {
                  // A board that the player has left by now is not shown over the chosen one.
                  if (type != currLeaderboardType_) return;
                  // A missing reply counts as a failure with an empty status.
                  if (!reply || !reply->isResponseSuccess()) return failed(reply ? reply->responseStatus : "");
                  HideLoading();
                  PopulateLeaderboardContainer(type, *reply);
                  if (type == Type::LEADERBOARD_PLAYER_CHIPS && !reply->responseLeaderboard.empty() &&
                      reply->responseLeaderboard.front() && GameClient::Current && GameClient::Current->Leaderboard) {
                      // The first entry of the chips board is taken as the richest player. The
                      // client is looked up afresh, because it may have gone or changed since the
                      // request was sent.
                      GameClient::Current->Leaderboard->RichestPlayerIdCache = reply->responseLeaderboard.front()->_id;
                  }
              }),
        failed, true, true, false, false);
}

void LeaderboardScreenController::PopulateLeaderboardContainer(LeaderboardType type,
                                                               const model::ResponseLeaderboard& reply) {
    for (const Tab& tab : kTabs) {
        if (tab.type != type) continue;
        const Ref<Node> container = Item(tab.container);
        SetActive(container, true);
        // A container without the board component is still shown, but gets no data.
        if (const auto board = container ? container->GetComponent<LeaderboardCategoryViewController>() : nullptr) {
            board->UpdateData(reply);
        }
        return;
    }
    Log::Error("Invalid leaderboardtype somehow selected: {0}", NameOf(type));
}

void LeaderboardScreenController::ShowLoading() { SetActive(Item("[Loading]"), true); }

void LeaderboardScreenController::HideLoading() { SetActive(Item("[Loading]"), false); }

void LeaderboardScreenController::OnUpdate() {
    Screen::OnUpdate();
    // The interval must be exceeded, not just reached. Request resets the time, so a slow reply
    // doesn't cause a new request every frame.
    if (!Started() || !ready_ || Time::RealNow() - timeLastUpdated_ <= PASSIVE_REFRESH_FREQUENCY) return;
    const Ref<GameClient> client = GameClient::Current;
    if (!client || !client->Leaderboard) return;
    Request(currLeaderboardType_);
}

void LeaderboardScreenController::OnDestroy() {
    Screen::OnDestroy();
    // The option's callback runs on destruction, after the base class has done its part.
    option_.onClose();
}

}  // namespace Vantrel::Kestova::UI
