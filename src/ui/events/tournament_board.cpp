/*
 * Fetches a tournament's leaderboard and lays it out as three fixed cards and a list of made ones.
 * Redraw checks the board type and hands it to RequestLeaderboard, whose reply ends either in
 * Populate or in the error container, with the loading sign taken down in both cases. The cards
 * made for the list are remembered in listed_, so that the next reply can remove them before it
 * adds its own.
 */
#include "ui/events/tournament_board.h"

#include "client/game_client.h"
#include "core/model/responses.h"
#include "events/leaderboard_controller.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "ui/events/player_card.h"

namespace Vantrel::Kestova::UI {
namespace {

using Type = model::RummyLeaderboard::LeaderboardType;

}  // namespace

void TournamentLeaderboardScreenController::Bind() {
    BindClick("[Close Btn]", [this] {
        option_.onClose();
        Close();
    });
    BindClick("[Btn HallofFame]", [this] {
        option_.onHallOfFameClicked();
        Close();
    });
}

void TournamentLeaderboardScreenController::Redraw() {
    if (option_.leaderboardType.empty()) return Log::Error("LeaderboardType cannot be null!");
    if (!ParseEnum<Type>(option_.leaderboardType)) {
        return Log::Error("Invalid leaderboard type: {0}", option_.leaderboardType);
    }
    RequestLeaderboard(option_.leaderboardType, false);
}

void TournamentLeaderboardScreenController::RequestLeaderboard(const std::string& leaderboardType, bool force) {
    // The type is parsed again because this method is public and can be called without Redraw's
    // checks; an unknown type returns before the loading sign goes up.
    const auto type = ParseEnum<Type>(leaderboardType);
    if (!type) return;
    ShowLoading();
    // Takes down the error that an earlier failed request may have left, so that it does not stand
    // beside the loading sign.
    SetActive(Item("[Error Container]"), false);
    const Ref<GameClient> client = GameClient::Current;
    if (!client || !client->Leaderboard) return;
    // One handler for both ways to fail: the controller's own error callback, and a reply that
    // arrives but is null or reports no success.
    const auto failed = Guard(this, [this](const std::string&) {
        HideLoading();
        SetActive(Item("[Error Container]"), true);
    });
    client->Leaderboard->GetLeaderboardData(
        *type, kLength, kNearbyLength,
        Guard(this,
              [this, leaderboardType, failed](const LeaderboardController::Reply& reply) {
                  if (!reply || !reply->isResponseSuccess()) return failed(reply ? reply->responseStatus : "");
                  HideLoading();
                  Populate(leaderboardType, *reply);
              }),
        failed, true, true, true, force);
}

void TournamentLeaderboardScreenController::Populate(const std::string&, const model::ResponseLeaderboard& reply) {
    // Only the cards made from the template are destroyed; the three fixed ones belong to the
    // screen and are filled again in place.
    for (const Ref<Node>& card : listed_) {
        if (card) card->Destroy();
    }
    listed_.clear();
    const auto& top = reply.responseLeaderboard;
    for (size_t place = 0; place < 3 && place < top.size(); ++place) {
        const Ref<Node> card = Item(fmt::format("[Player {}]", place + 1));
        if (!card || !top[place]) continue;
        SetActive(card, true);
        if (const auto stats = card->GetComponent<TournamentPlayerStatsViewController>()) {
            stats->Init(top[place], option_.frameSuffix, true);
        }
    }
    // Without neighbours the list shows the top players from the first place on, so the leaders
    // then appear both on the cards and in the list.
    const auto& rows = reply.responseNearbyLeaderboard.empty() ? top : reply.responseNearbyLeaderboard;
    for (const auto& entry : rows) {
        if (!entry) continue;
        const Ref<Node> card = CreateFromTemplate("[Player]", "[Players List]");
        if (!card) continue;
        listed_.push_back(card);
        card->GetOrAddComponent<TournamentPlayerStatsViewController>()->Init(entry, option_.frameSuffix, false);
    }
}

void TournamentLeaderboardScreenController::ShowLoading() { SetActive(Item("[Loading]"), true); }

void TournamentLeaderboardScreenController::HideLoading() { SetActive(Item("[Loading]"), false); }

void TournamentLeaderboardScreenController::OnDestroy() {
    Screen::OnDestroy();
    option_.onClose();
}

}  // namespace Vantrel::Kestova::UI
