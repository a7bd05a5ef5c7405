/*
 * Runs one table from its queue to the settled match. Seat adds players until the lobby is full or
 * the fill timer runs out; Start then takes the stakes, fills the empty seats with bots and deals,
 * in that order, because the deal copies the seats as they stand. OnMatchEnded settles people and
 * then bots before it sends the results. Seats hold copies of the players, which Show must renew
 * after a change of balance.
 */
#include "localserver/game_table.h"

#include <algorithm>

#include "localserver/bosses.h"
#include "localserver/championships.h"
#include "localserver/event_scores.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

/// So long an ended match stays, for a player who lost the connection and comes back for the result.
constexpr double kMinutesKeptAfterEnd = 30;

}  // namespace

std::shared_ptr<Player> PublicCopy(const Player& player) {
    const auto copy = std::make_shared<Player>(player);
    copy->playerSecret = copy->playerFCMToken = copy->playerPromoCode = std::nullopt;
    copy->playerMails = kPresent;
    copy->playerQuestGroups = kPresent;
    copy->playerAchievements = kPresent;
    copy->playerTimeLimitedExchangePurchases = kPresent;
    return copy;
}

std::shared_ptr<MatchPlayer> MatchSeatOf(const TablePlayer& seated) {
    const Player& player = *seated.player;
    const auto seat = std::make_shared<MatchPlayer>();
    seat->matchPlayerID = player._id;
    seat->matchPlayerSeat = seated.playerSeat;
    seat->matchPlayerChipBoost = seated.playerChipBoost;
    seat->matchPlayerBoss = seated.IsBoss();
    seat->matchPlayerName = player.playerName;
    seat->matchPlayerAvatar = player.playerAvatar;
    seat->matchPlayerChips = player.playerChips;
    seat->matchPlayerLobbyChips = seated.playerLobbyChips;
    seat->matchPlayerLevel = player.playerLevel;
    seat->matchPlayerRating = player.playerRating;
    seat->matchPlayerRank = player.playerRank;
    seat->matchPlayerBorders = player.playerBorders;
    seat->matchPlayerEquippedBorder = player.playerEquippedBorder;
    seat->matchPlayerEquippedBorderLevel = player.playerBorders.ValueOr(player.playerEquippedBorder, 1);
    seat->matchPlayerEquippedSparkle = player.playerEquippedSparkle;
    seat->matchPlayerEquippedSparkleLevel = player.playerSparkles.ValueOr(player.playerEquippedSparkle, 1);
    seat->matchPlayerStaminaCapacity = player.playerStaminaCapacity;
    return seat;
}

std::unique_ptr<HostedMatch> DealAt(World& world, Dealing& dealing, const std::shared_ptr<Table>& table,
                                    MatchHost& host, const std::function<void(model::Match&)>& dress) {
    const Lobby& lobby = *table->tableLobby;
    // Runs once per attempt, so a second attempt gets a new match with its own id, seats and
    // random value, and tableMatchID moves on to that match.
    const auto setup = [&](OrderedMap<int, std::string> givenHands) {
        const auto match = std::make_shared<model::Match>();
        table->tableMatchID = match->_id = world.NewID();
        match->matchLobbyType = lobby.lobbyType;
        match->matchLobbyID = lobby.lobbyID;
        match->matchTableID = table->_id;
        match->matchCreatedDate = match->matchUpdatedDate = host.Now();
        match->matchPlayerSeats = table->tablePlayerSeats;
        for (const auto& [seat, seated] : table->tablePlayers) match->matchPlayers[seat] = MatchSeatOf(*seated);
        if (dress) dress(*match);
        return MatchSetup{match, table, world.random.Next(), std::move(givenHands)};
    };
    try {
        // The exchange empties givenHands before the deal is tried, so the hands serve one match
        // at most, even when they are refused.
        return HostedMatch::Deal(host, setup(std::exchange(dealing.givenHands, {})));
    } catch (const std::invalid_argument& error) {
        Log::Error("Local server: the given hands cannot be dealt: {}", error.what());
        return HostedMatch::Deal(host, setup({}));
    }
}

namespace {

void Show(TablePlayer& seated, const Player& player, const Lobby& lobby) {
    seated.player = PublicCopy(player);
    seated.playerLobbyChips = BalanceOf(player, lobby.lobbyChipCurrency.value());
}

}  // namespace

// The wait starts when the table is made. A table that fills earlier starts earlier, and this
// timer then finds a match and does nothing.
GameTable::GameTable(World& world, Dealing& dealing, std::shared_ptr<model::Lobby> lobby)
    : world_(world), dealing_(dealing), table_(std::make_shared<Table>(std::move(lobby))) {
    table_->_id = world.NewID();
    table_->tableCreatedDate = table_->tableUpdatedDate = Now();
    Timer::After(
        this, dealing.fillSeconds, [this] { Start(); }, Clock::Real);
}

// A running match, or a result that a guest who has not left still has to see, keeps the table for
// any length of time. Otherwise it is spent once all have left, which an emptied queue satisfies
// too, or when the time after the end has passed: a match that ended at 12:00 keeps its table
// until 12:30.
bool GameTable::IsSpent() const {
    const auto unseen = [](const auto& guest) { return guest.second.endUnseen && !guest.second.left; };
    if (IsPlaying() || std::ranges::any_of(guests_, unseen)) return false;
    const bool deserted = std::ranges::all_of(guests_, [](const auto& guest) { return guest.second.left; });
    return deserted || (table_->tableEnded && Now() > table_->tableLastMatchEndDate->AddMinutes(kMinutesKeptAfterEnd));
}

bool GameTable::Holds(const std::string& playerID) const {
    return guests_.contains(playerID) && !guests_.at(playerID).left;
}

std::shared_ptr<model::Match> GameTable::ViewFor(const std::string& playerID) const {
    return match_ ? match_->ViewFor(table_->tablePlayerSeats.at(playerID)) : nullptr;
}

void GameTable::Seat(Player& player, int boost, bool weekdayAttempt, bool tokenAttempt) {
    player.playerTableID = table_->_id;
    guests_[player._id] = {};
    AddSeat(player, boost);
    TablePlayer& seated = *table_->GetTablePlayer(player._id);
    seated.playerAttemptingWeekdayChampion = weekdayAttempt;
    seated.playerAttemptingBaWang = tokenAttempt;
    // With four places, the fourth player gets past this line; closing the table now ends its
    // queueing before the delayed start runs.
    if (table_->tablePlayerCount < Lobby().lobbyPlayerCount) return;
    // Not at once: the answer to the request goes first.
    table_->tableOpen = false;
    Timer::After(
        this, 0, [this] { Start(); }, Clock::Real);
}

void GameTable::AddSeat(const Player& player, int boost) {
    // Seats run without holes, so the count is the next free key: with three seated, the new one
    // gets seat 3.
    TablePlayer& seated = *(table_->tablePlayers[table_->tablePlayerCount] = std::make_shared<TablePlayer>());
    seated.playerChipBoost = boost;
    Show(seated, player, Lobby());
    NumberSeats();
}

/// Seats run from 0 without holes.
void GameTable::NumberSeats() {
    table_->tablePlayerSeats.clear();
    table_->tablePlayerCount = 0;
    // Overwrites the keys in place, in order: after seat 1 of four is removed, 0, 2, 3 become 0,
    // 1, 2. The id map is rebuilt along with them, so the two agree.
    for (auto& [seat, seated] : table_->tablePlayers) {
        table_->tablePlayerSeats[seated->player->_id] = seated->playerSeat = seat = table_->tablePlayerCount++;
    }
}

// Before the deal, the guest and the seat vanish. After it both stay, because OnMatchEnded still
// settles each guest. He is marked as left before Abandon, so that messages sent from then on pass
// him by and an end of the match does not count as unseen.
void GameTable::Leave(Player& player) {
    const int seat = table_->tablePlayerSeats.at(player._id);
    player.playerTableID = {};
    if (match_) {
        guests_.at(player._id).left = true;
        if (IsPlaying()) match_->Abandon(seat);
        Keep();
    } else {
        guests_.erase(player._id);
        table_->tablePlayers.erase(seat);
        NumberSeats();
    }
}

// Both timers may call this, and the second call finds match_ set. A queue that emptied during the
// wait is left undealt.
void GameTable::Start() {
    if (match_ || guests_.empty()) return;
    table_->tableOpen = false;
    TakeStakes();
    FillWithBots();
    Deal();
    for (auto& [id, guest] : guests_) {
        const int seat = table_->tablePlayerSeats.at(id);
        const CardList& hand = match_->Record().matchPlayers.at(seat)->matchPlayerCards;
        // Counted now because the hand changes during play and the settlement needs the number
        // dealt.
        guest.startingJokers = static_cast<int>(std::ranges::count(hand, Card::CardNum::JOKER, &Card::cardNum));

        ResponseJoinTable started;
        started.responsePlayer = world_.accounts.Find(id)->player;
        started.responseTable = table_;
        started.responseMatch = match_->ViewFor(seat);
        Send(seat, started);
    }
    Keep();
}

// Charges at the start, not at queueing, so a player who leaves the queue pays nothing here. A
// refused boost leaves boostPaid at its default and the seat plays without one; stamina and the
// attempt are charged all the same.
void GameTable::TakeStakes() {
    for (auto& [id, guest] : guests_) {
        Ledger ledger(world_, *world_.accounts.Find(id));
        TablePlayer& seated = *table_->GetTablePlayer(id);
        try {
            const Price price = PriceOfBoost(ledger, Lobby(), seated.playerChipBoost);
            ledger.Charge(price.type, price.amount);
            guest.boostPaid = price;
        } catch (const Refusal&) {
            seated.playerChipBoost = 0;  // the gems were spent, or the prices changed, during the wait
        }
        ledger.Add(Currency::STAMINA, -Lobby().lobbyStaminaCost);
        PayForAttempt(ledger, Lobby(), seated);
        ledger.Commit();
        Show(seated, ledger.player, Lobby());
    }
}

/// The bosses that are due sit down first; then bots from among those whose wealth is nearest to what the lobby asks.
void GameTable::FillWithBots() {
    constexpr size_t kCandidates = 12;
    const Player& first = *world_.accounts.Find(guests_.begin()->first)->player;
    for (const auto& boss :
         BossesFor(world_, Lobby(), first, Lobby().lobbyPlayerCount - table_->tablePlayerCount, table_->_id)) {
        AddSeat(*boss, 0);
    }
    const int64_t least = Lobby().lobbyChipRequirements->min;
    std::vector<Player*> candidates;
    // Walks from the back of the list, so the nearest in wealth come first as long as the bots are
    // listed from richest to poorest. rend minus bot is the bot's position counted from the front:
    // in a lobby for four, the first four bots qualify whatever they own, so a high requirement
    // does not leave the seats empty.
    for (auto bot = world_.bots.rbegin(); bot != world_.bots.rend() && candidates.size() < kCandidates; ++bot) {
        if (bot->player->playerChips >= least || world_.bots.rend() - bot <= Lobby().lobbyPlayerCount)
            candidates.push_back(bot->player.get());
    }
    world_.random.Shuffle(candidates);
    for (Player* bot : candidates) {
        if (table_->tablePlayerCount == Lobby().lobbyPlayerCount) break;
        // A bot's tournament chips are drawn when it first sits down, and move by its results from then on.
        if (bot->playerTournamentChips18Jokers == 0 && bot->playerTournamentChipsTileSwap == 0 &&
            bot->playerTournamentChipsBomb == 0) {
            // All three at zero mark a bot that has not sat down yet. One draw serves all three,
            // and since a full table is tested first, bots that get no seat keep zero.
            bot->playerTournamentChips18Jokers = bot->playerTournamentChipsTileSwap = bot->playerTournamentChipsBomb =
                world_.random.Range(30'000, 90'000);
        }
        AddSeat(*bot, 0);
    }
}

void GameTable::Deal() {
    // The boss mark comes from the seats, so bosses must be seated before this. The boss is shown
    // to people's seats alone.
    match_ = DealAt(world_, dealing_, table_, *this, [this](model::Match& match) {
        match.matchHasBoss = table_->HasBoss();
        if (!match.matchHasBoss) return;
        for (const auto& [seat, seated] : table_->tablePlayers) {
            if (guests_.contains(seated->player->_id)) ShowBossTo(*seated->player, Lobby(), *match.matchPlayers[seat]);
        }
    });
}

void GameTable::Handle(const Player& player, const RequestMessage& request) {
    const int seat = table_->tablePlayerSeats.at(player._id);
    if (const auto* emote = request.As<RequestMatchEmote>()) return Emote(seat, player, *emote);
    match_->Handle(seat, request);
}

void GameTable::Emote(int seat, const Player& player, const RequestMatchEmote& request) {
    Require(std::ranges::count(player.playerUnlockedEmotes, std::string(request.requestEmote)) > 0,
            Rummy::ERR_EMOTE_NOT_UNLOCKED);
    for (const auto& [listener, seated] : table_->tablePlayers) {
        ResponseMatchEmote emote;
        emote.responseSeat = seat;
        emote.responseEmote = request.requestEmote;
        // Each seat gets a message of its own, and the sender's alone carries the request id,
        // which ties it to his request.
        if (listener == seat) emote.requestID = request.requestID;
        Send(listener, emote);
    }
}

void GameTable::Send(int seat, ResponseMessage& message) {
    // Holds is false for bots and for players who have left, so callers may address any seat.
    const std::string& id = table_->tablePlayers.at(seat)->player->_id;
    if (Holds(id)) world_.send(id, message);
}

/// The chips that people win or lose are the bots' to lose or win.
void GameTable::SettleBots() {
    const Currency chips = Lobby().lobbyChipCurrency.value();
    for (const auto& [seat, seated] : table_->tablePlayers) {
        const auto bot =
            std::ranges::find(world_.bots, seated->player->_id, [](const Account& each) { return each.player->_id; });
        if (bot == world_.bots.end() || guests_.contains(bot->player->_id)) continue;
        const auto& score = match_->Record().matchPlayers.at(seat)->matchPlayerScore;
        const int64_t winnings = score ? score->matchPlayerTotalWinnings : 0;
        AddToBalance(*bot->player, chips, winnings);
        // Counts gains alone: a loss of 500 lowers the balance above but adds 0 here. The event
        // score below is handed the loss as it is.
        if (chips == Currency::CHIPS) bot->chipsWon += std::max<int64_t>(winnings, 0);
        if (!Lobby().lobbyEventType.empty())
            (void)AddToEventScore(world_, *bot, Lobby().lobbyEventType, winnings, Now());
        Show(*seated, *bot->player, Lobby());
    }
}

void GameTable::OnMatchEnded() {
    const model::Match& match = match_->Record();
    table_->tableEnded = true;
    table_->tableLastMatchEndDate = table_->tableUpdatedDate = Now();
    ++table_->tableCompletedMatches;
    for (const auto& [seat, played] : match.matchPlayers) {
        const auto& score = played->matchPlayerScore;
        if (!score) continue;
        // Written into the record first, so that the settlements and results below are given
        // scores with the gain in them.
        score->matchPlayerTotalRatingGain = RatingGainOf(world_, Lobby(), *score);
        if (score->matchPlayerRank == 1) table_->tablePreviousMatchWinnerSeat = seat;
    }
    for (const auto& [id, guest] : guests_) {
        TablePlayer& seated = *table_->GetTablePlayer(id);
        Ledger ledger(world_, *world_.accounts.Find(id));
        // Guests who left are settled too. The boost is the one paid in TakeStakes, and the jokers
        // are those dealt.
        const SeatOutcome outcome{Lobby(), match, *match.matchPlayers.at(seated.playerSeat), guest.boostPaid,
                                  guest.startingJokers};
        Settle(ledger, outcome);
        SettleAttempt(ledger, outcome, seated);
        ledger.Commit();
        Show(seated, ledger.player, Lobby());
    }
    SettleBots();
    // Must come before Keep, which drops the stored table unless some guest still has an end to
    // see.
    for (auto& [id, guest] : guests_) guest.endUnseen = guest.away && !guest.left;
    Keep();
    // A loop of its own after all settling, since each result carries the whole table and so shows
    // the other seats' new balances too.
    for (const auto& [id, guest] : guests_) {
        const int seat = table_->tablePlayerSeats.at(id);
        const auto end = match_->EndFor(seat);
        end->responsePlayer = world_.accounts.Find(id)->player;
        end->responseTable = table_;
        end->responseConfigVersion = world_.config.configMain->configVersion;
        Send(seat, *end);
    }
}

}  // namespace Vantrel::Kestova::LocalServer
