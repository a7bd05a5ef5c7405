/*
 * Runs a private room from invitation to expiry around one shared table: people and bots sit down,
 * get ready, play rounds and may vote to stop. Most requests check their conditions, alter the
 * table, tell the others and end in Changed, which may queue a start, plans the next bot step and
 * saves the room. Start deals a match, and OnMatchEnded books its result and returns the room to
 * waiting or ends it. Messages carry the live table itself. Saved rooms come back through ReadKept
 * and the second constructor, then ComeBack.
 */
#include "localserver/private_room.h"

#include <algorithm>

#include "core/codec/json_util.h"
#include "localserver/kept_tables.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

constexpr std::string_view kFolder = "rooms";

// No countdown gives no date. The callers choose what that means: the invitation then never
// expires, while End and Start fall back to one day.
std::optional<DateTime> After(DateTime now, const std::shared_ptr<Countdown>& countdown) {
    if (!countdown) return std::nullopt;
    return now.AddMilliseconds(static_cast<double>(countdown->GetDurationMillis()));
}

}  // namespace

// The creator is recorded but not seated; a seat comes from Join like anybody else's. The room is
// not saved until something calls Keep.
PrivateRoom::PrivateRoom(World& world, Dealing& dealing, RoomBots& bots, std::shared_ptr<model::Lobby> lobby,
                         const Player& creator, std::string code, int64_t keysPaid)
    : world_(world),
      dealing_(dealing),
      bots_(bots),
      table_(std::make_shared<Table>(std::move(lobby))),
      keysPaid_(keysPaid) {
    table_->_id = world.NewID();
    table_->tableCreatedDate = table_->tableUpdatedDate = Now();
    table_->privateRoomCode = std::move(code);
    table_->privateRoomCreator = PublicCopy(creator);
    table_->privateRoomInvitationExpiryDate = After(Now(), Lobby().privateRoomInvitationCountdown);
}

// These names are the keys of the saved room, so renaming one cuts off rooms that were saved
// before.
void KeptRoom::Describe(WireFields& f) {
    f("table", table);
    f("match", match);
    f("keysPaid", keysPaid);
}

// Throws when the saved room contradicts itself, before a match is resumed or a bot step is
// planned.
PrivateRoom::PrivateRoom(World& world, Dealing& dealing, RoomBots& bots, const KeptRoom& kept)
    : world_(world), dealing_(dealing), bots_(bots), table_(kept.table), keysPaid_(kept.keysPaid) {
    if (!table_ || table_->_id.empty() || !table_->tableLobby || !table_->privateRoomCreator ||
        table_->privateRoomCode.empty())
        throw std::invalid_argument("the room has no id, lobby, creator or code");
    for (const auto& [seat, seated] : table_->tablePlayers) {
        // The two maps must agree: a player found at seat 2 must also be listed with seat 2. A
        // player missing from the second map yields -1, which fails as well.
        if (!seated || !seated->player || table_->tablePlayerSeats.ValueOr(seated->player->_id, -1) != seat)
            throw std::invalid_argument("a seat has no player, or the player another seat");
        // Start and OnMatchEnded use a seated person's account without asking whether it exists.
        if (!seated->player->IsBot() && !world.accounts.Find(seated->player->_id))
            throw std::invalid_argument("a seated player has no account");
    }
    table_->privateRoomCreatorListening = false;
    // A saved match is taken up again just when it has not ended. Otherwise the room is between
    // rounds, and people have to get ready again while bots keep their state.
    if (kept.match && !kept.match->matchEndDate) {
        match_ = HostedMatch::Resume(*this, kept.match, table_, world.random.Next());
        playing_ = true;
    } else {
        for (const auto& [seat, seated] : table_->tablePlayers) {
            if (!seated->player->IsBot()) seated->playerReady = false;
        }
    }
    // People are unready here or a match is running, so no start can be due and planning the bots
    // is enough.
    ScheduleBots();
}

// Continuing is a step apart from construction. A room between rounds needs nothing here, since
// its bots were planned by the constructor.
void PrivateRoom::ComeBack() {
    if (IsPlaying()) match_->Continue();
}

// Saves the room, or deletes its file once it is gone. Since IsGone looks at the clock too, a call
// after the expiry date removes the file even though nobody closed the room.
void PrivateRoom::Keep() {
    if (IsGone()) {
        KeptFiles::Forget(kFolder, table_->_id);
        kept_.clear();
        return;
    }
    // Between rounds the match is saved as null, which tells the restoring constructor to wait for
    // players instead of resuming.
    KeptRoom kept{table_, IsPlaying() ? std::make_shared<model::Match>(match_->Record()) : nullptr, keysPaid_};
    KeptFiles::Save(kFolder, table_->_id, JsonUtil::ToJson(kept), kept_);
}

std::vector<KeptRoom> PrivateRoom::ReadKept() {
    std::vector<KeptRoom> all;
    KeptFiles::ReadAll(kFolder, "room", [&all](const std::string& text) {
        // Text that does not parse, or a table without an id, is answered with false and left out
        // of the list. The finer checks wait for the constructor.
        const auto kept = JsonUtil::FromJson<KeptRoom>(text);
        if (!kept || !kept->table || kept->table->_id.empty()) return false;
        all.push_back(*kept);
        return true;
    });
    return all;
}

void PrivateRoom::Forget(const std::string& tableID) { KeptFiles::Forget(kFolder, tableID); }

bool PrivateRoom::IsCreator(const std::string& playerID) const {
    return table_->privateRoomCreator && table_->privateRoomCreator->_id == playerID;
}

// A running match keeps the room whatever the dates say. An ended room lasts until its visible
// date. The invitation date counts just while no round is complete, so a room with one of three
// rounds played does not expire between rounds. A missing date never passes.
bool PrivateRoom::IsGone() const {
    if (closed_) return true;
    if (IsPlaying()) return false;
    const auto passed = [now = Now()](const std::optional<DateTime>& date) { return date && now > *date; };
    if (table_->tableEnded) return passed(table_->privateRoomVisibleExpiryDate);
    return table_->tableCompletedMatches == 0 && passed(table_->privateRoomInvitationExpiryDate);
}

std::shared_ptr<model::Match> PrivateRoom::ViewFor(const std::string& playerID) const {
    return IsPlaying() && Seats(playerID) ? match_->ViewFor(SeatOf(playerID)) : nullptr;
}

// The player must have a seat, which is why ViewFor asks Seats first.
int PrivateRoom::SeatOf(const std::string& playerID) const { return table_->tablePlayerSeats.at(playerID); }

std::optional<int> PrivateRoom::FreeSeat() const {
    // The lowest free seat wins, so a gap is filled first: with 0 and 2 taken, the answer is 1.
    for (int seat = 0; seat < Lobby().lobbyPlayerCount; ++seat) {
        if (!table_->tablePlayers.contains(seat)) return seat;
    }
    return std::nullopt;
}

void PrivateRoom::Join(const Player& player, ResponseJoinTable& reply) {
    Require(!closed_, Rummy::ERR_PRIVATE_ROOM_CANCELLED);
    // A player who already sits here skips the checks and the seating, so joining again works
    // during a match or after the end and simply returns the table.
    if (!Seats(player._id)) {
        Require(table_->tableOpen && !table_->tableEnded, Rummy::ERR_PRIVATE_ROOM_STARTED);
        Require(FreeSeat().has_value(), Rummy::ERR_PRIVATE_ROOM_FULL);
        Sit(player);
    }
    reply.responseTable = table_;
    Tell(player._id);
    Changed();
}

// Needs a free seat; the callers check. The seat map, the map from player to seat and the count
// have to change together, as the rest of the room looks players up both ways.
void PrivateRoom::Sit(const Player& player) {
    const int seat = *FreeSeat();
    TablePlayer& seated = *(table_->tablePlayers[seat] = std::make_shared<TablePlayer>());
    seated.player = PublicCopy(player);
    seated.playerSeat = seat;
    seated.playerReady = false;
    table_->tablePlayerSeats[player._id] = seat;
    table_->tablePlayerCount = static_cast<int>(table_->tablePlayers.size());
}

void PrivateRoom::SetReady(const Player& player, bool ready, ResponseJoinTable& reply) {
    Require(!closed_, Rummy::ERR_PRIVATE_ROOM_CANCELLED);
    Require(Seats(player._id), Rummy::ERR_PLAYER_NOT_IN_TABLE);
    Require(!IsPlaying() && !table_->tableEnded, Rummy::ERR_PRIVATE_ROOM_STARTED);
    // Readiness is frozen while a vote runs, or a round could become due in the middle of it.
    Require(table_->privateRoomAbandonInitiator < 0, Rummy::ERR_PLAYER_ALREADY_ABANDON);
    table_->tablePlayers.at(SeatOf(player._id))->playerReady = ready;
    reply.responseTable = table_;
    Tell(player._id);
    Changed();
}

// Votes are taken between rounds, one per player, and a vote cannot be taken back while it runs.
// The first one must be in favour, because it opens the vote; declining when none runs is an
// invalid request.
void PrivateRoom::VoteAbandon(const Player& player, bool abandon, ResponseMessage& reply) {
    Require(!closed_, Rummy::ERR_PRIVATE_ROOM_CANCELLED);
    Require(Seats(player._id), Rummy::ERR_PLAYER_NOT_IN_TABLE);
    Require(table_->tableCompletedMatches > 0, Rummy::ERR_PRIVATE_ROOM_NOT_STARTED);
    Require(!IsPlaying() && !table_->tableEnded, Rummy::ERR_PRIVATE_ROOM_STARTED);
    TablePlayer& seated = *table_->tablePlayers.at(SeatOf(player._id));
    Require(!seated.playerReady, Rummy::ERR_PLAYER_ALREADY_READY);
    const bool running = table_->privateRoomAbandonInitiator >= 0;
    Require(!seated.playerAbandon && !seated.playerDeclineAbandon, Rummy::ERR_PLAYER_ALREADY_ABANDON);
    Require(running || abandon, Common::ERR_INVALID_PARAMS);
    if (!running) {
        // A seat number of 0 or more marks a running vote, and -1 marks none.
        table_->privateRoomAbandonInitiator = seated.playerSeat;
        // The room waits for the vote: whoever was ready votes too.
        for (const auto& [seat, each] : table_->tablePlayers) each->playerReady = false;
    }
    (abandon ? seated.playerAbandon : seated.playerDeclineAbandon) = true;
    // The reply has to be a ResponseJoinTable; the cast throws on another type.
    dynamic_cast<ResponseJoinTable&>(reply).responseTable = table_;
    // The voter's reply goes first, then the outcome to everybody.
    Timer::After(
        this, 0, [this] { CountVotes(); }, Clock::Real);
}

/// A vote passes with as many agreeing as the lobby asks, out of those seated; it fails once that cannot be.
void PrivateRoom::CountVotes() {
    // Each vote queues its own count, so a later one may find the matter settled or the room
    // closed.
    if (closed_ || table_->privateRoomAbandonInitiator < 0) return;
    const int seated = static_cast<int>(table_->tablePlayers.size());
    // A requirement of 0 asks for everybody seated, and one above the number seated is cut to it:
    // 5 asked with 4 seated needs 4.
    const int needed =
        Lobby().privateRoomAbandonRequirement > 0 ? std::min(Lobby().privateRoomAbandonRequirement, seated) : seated;
    int agreed = 0, declined = 0;
    for (const auto& [seat, each] : table_->tablePlayers) {
        agreed += each->playerAbandon ? 1 : 0;
        declined += each->playerDeclineAbandon ? 1 : 0;
    }
    if (agreed >= needed) {
        // The rounds played stay on the room's score sheet.
        table_->privateRoomAbandonInitiator = -1;
        // The room is ended, not closed, so it stays visible until its date. Keep is used instead
        // of Changed because no start or bot step can follow.
        End();
        botTimer_.Cancel();
        TellCancelled("");
        Keep();
        return;
    }
    // With four seated and three needed, one refusal still leaves three possible votes, but a
    // second makes success impossible. The flags are then cleared so that a new vote can be
    // opened, and everybody has to get ready again.
    if (declined > seated - needed) {
        table_->privateRoomAbandonInitiator = -1;
        for (const auto& [seat, each] : table_->tablePlayers) each->playerAbandon = each->playerDeclineAbandon = false;
    }
    Tell("");
    Changed();
}

// Possible until the first round is complete, and not during a match. Afterwards the seats are
// fixed for the remaining rounds.
void PrivateRoom::Leave(const Player& player, ResponseLeaveTable&) {
    Require(Seats(player._id), Rummy::ERR_PLAYER_NOT_IN_TABLE);
    Require(!IsPlaying() && table_->tableCompletedMatches == 0, Rummy::ERR_PRIVATE_ROOM_STARTED);
    // The seat number is read from the second map, so that map's entry must be erased last.
    table_->tablePlayers.erase(SeatOf(player._id));
    table_->tablePlayerSeats.erase(player._id);
    // Bots do not keep a room that no person sits in.
    const bool people =
        std::ranges::any_of(table_->tablePlayers, [](const auto& each) { return !each.second->player->IsBot(); });
    // The room itself stays open with no one in it, and can be joined until the invitation
    // expires.
    if (!people) {
        table_->tablePlayers.clear();
        table_->tablePlayerSeats.clear();
    }
    table_->tablePlayerCount = static_cast<int>(table_->tablePlayers.size());
    for (const auto& [seat, seated] : table_->tablePlayers) {
        if (seated->player->IsBot()) continue;
        ResponseLeaveTable left;
        left.responseTable = table_;
        world_.send(seated->player->_id, left);
    }
    if (table_->privateRoomCreatorListening && !IsCreator(player._id)) {
        ResponseLeaveTable left;
        left.responseTable = table_;
        world_.send(table_->privateRoomCreator->_id, left);
    }
    Changed();
}

void PrivateRoom::Listen(const Player& player, bool listen, ResponseListenPrivateRoom& reply) {
    Require(!closed_, Rummy::ERR_PRIVATE_ROOM_CANCELLED);
    Require(IsCreator(player._id), Rummy::ERR_NOT_PRIVATE_ROOM_CREATOR);
    // Turning listening off is allowed at any time before the room closes. Turning it on during a
    // match is refused unless the creator has a seat.
    Require(!listen || Seats(player._id) || !IsPlaying(), Rummy::ERR_PRIVATE_ROOM_STARTED);
    table_->privateRoomCreatorListening = listen;
    reply.responseTable = table_;
    Keep();
}

void PrivateRoom::Cancel(const Player& player, ResponseCancelPrivateRoom& reply) {
    Require(!closed_, Rummy::ERR_PRIVATE_ROOM_CANCELLED);
    Require(IsCreator(player._id), Rummy::ERR_NOT_PRIVATE_ROOM_CREATOR);
    Require(table_->tableOpen && table_->tableCompletedMatches == 0 && !IsPlaying(), Rummy::ERR_PRIVATE_ROOM_STARTED);
    reply.responseTable = table_;
    // The others are told first; the caller is skipped because the reply answers that request.
    // Close then deletes the saved room.
    TellCancelled(player._id);
    Close();
}

void PrivateRoom::TellCancelled(const std::string& except) {
    std::vector<std::string> told;
    for (const auto& [seat, seated] : table_->tablePlayers) {
        if (!seated->player->IsBot()) told.push_back(seated->player->_id);
    }
    // The creator is added just when listening without a seat, so nobody is told twice.
    if (table_->privateRoomCreatorListening && !Seats(table_->privateRoomCreator->_id))
        told.push_back(table_->privateRoomCreator->_id);
    for (const std::string& id : told) {
        if (id == except) continue;
        ResponseCancelPrivateRoom cancelled;
        cancelled.responseTable = table_;
        // Without an account the message still goes out, but carries no player.
        if (const Account* account = world_.accounts.Find(id)) cancelled.responsePlayer = account->player;
        world_.send(id, cancelled);
    }
}

void PrivateRoom::End() {
    table_->tableEnded = true;
    table_->tableOpen = false;
    table_->privateRoomVisibleExpiryDate = After(Now(), Lobby().privateRoomVisibleCountdown);
    // The date must exist: IsGone treats a missing one as not passed, and the ended room would be
    // kept for good.
    if (!table_->privateRoomVisibleExpiryDate) table_->privateRoomVisibleExpiryDate = Now().AddDays(1);
}

void PrivateRoom::Close() {
    // Set before Keep, which then sees a room that is gone and deletes its file instead of saving
    // it.
    closed_ = true;
    table_->tableOpen = false;
    botTimer_.Cancel();
    Keep();
}

// Sends the table to the seated people except the one named, usually the player whose request is
// answered by a reply. A listening creator without a seat gets a table update instead of a join
// message.
void PrivateRoom::Tell(const std::string& except) {
    for (const auto& [seat, seated] : table_->tablePlayers) {
        if (seated->player->IsBot() || seated->player->_id == except) continue;
        ResponseJoinTable joined;
        joined.responseTable = table_;
        world_.send(seated->player->_id, joined);
    }
    const std::string& creator = table_->privateRoomCreator->_id;
    if (table_->privateRoomCreatorListening && !Seats(creator) && creator != except) {
        ResponseTableUpdate update;
        update.responseTable = table_;
        world_.send(creator, update);
    }
}

// StartIfAllReady just queues the start, so the bots are planned and the room is saved in its
// state before the match. Saving comes last to include the new date.
void PrivateRoom::Changed() {
    table_->tableUpdatedDate = Now();
    StartIfAllReady();
    ScheduleBots();
    Keep();
}

void PrivateRoom::ScheduleBots() {
    // Cancelling first means that at most one bot step is pending, and that a step planned for an
    // earlier state does not run.
    botTimer_.Cancel();
    if (closed_ || IsPlaying() || table_->tableEnded) return;
    const bool people =
        std::ranges::any_of(table_->tablePlayers, [](const auto& each) { return !each.second->player->IsBot(); });
    if (!people) return;
    const bool voting = table_->privateRoomAbandonInitiator >= 0;
    const bool botsToAct = std::ranges::any_of(table_->tablePlayers, [voting](const auto& each) {
        const TablePlayer& seated = *each.second;
        if (!seated.player->IsBot()) return false;
        return voting ? !seated.playerAbandon && !seated.playerDeclineAbandon : !seated.playerReady;
    });
    // Bots come only once the people who sit here are ready, so that they take no seat that a friend is coming for.
    const bool peopleReady = std::ranges::all_of(table_->tablePlayers, [](const auto& each) {
        return each.second->player->IsBot() || each.second->playerReady;
    });
    // No bot sits down during a vote or after the first start, which closes the table to
    // newcomers.
    const bool seatToFill = !voting && table_->tableOpen && peopleReady && FreeSeat();
    if (!botsToAct && !seatToFill) return;
    // A bot that still has to vote or get ready comes before a free seat and uses the thinking
    // delay; filling a seat uses the other one.
    botTimer_ = Timer::After(
        this, botsToAct ? bots_.thinkSeconds : dealing_.fillSeconds, [this] { BotsAct(); }, Clock::Real);
}

/// One step: the bots vote, else get ready, else one sits down.
void PrivateRoom::BotsAct() {
    if (table_->privateRoomAbandonInitiator >= 0) {
        for (const auto& [seat, seated] : table_->tablePlayers) {
            if (!seated->player->IsBot() || seated->playerAbandon || seated->playerDeclineAbandon) continue;
            (bots_.agreeToAbandon ? seated->playerAbandon : seated->playerDeclineAbandon) = true;
        }
        // An undecided vote ends in Changed, which would plan the next step if one were left.
        return CountVotes();
    }
    bool readied = false;
    for (const auto& [seat, seated] : table_->tablePlayers) {
        if (!seated->player->IsBot() || seated->playerReady) continue;
        seated->playerReady = readied = true;
    }
    // Getting ready and sitting down are separate steps, joined by Changed. In a room for four
    // with one ready person, each of three bots first sits and later gets ready, which makes six
    // steps before the start.
    if (!readied && FreeSeat()) {
        std::vector<const Player*> free;
        for (const Account& bot : world_.bots) {
            if (!Seats(bot.player->_id)) free.push_back(bot.player.get());
        }
        // With no bot to spare the chain stops here; the next change to the room plans a new step.
        if (free.empty()) return;
        Sit(*world_.Pick(free));
    }
    Tell("");
    Changed();
}

// A match needs a full table, everybody ready, no running vote and at least one person, so bots
// never play among themselves.
void PrivateRoom::StartIfAllReady() {
    if (IsPlaying() || closed_ || table_->tableEnded || FreeSeat()) return;
    if (table_->privateRoomAbandonInitiator >= 0) return;
    const bool ready =
        std::ranges::all_of(table_->tablePlayers, [](const auto& each) { return each.second->playerReady; });
    const bool people =
        std::ranges::any_of(table_->tablePlayers, [](const auto& each) { return !each.second->player->IsBot(); });
    if (!ready || !people) return;
    // Not at once: the answer to the request goes first.
    Timer::After(
        this, 0, [this] { Start(); }, Clock::Real);
}

void PrivateRoom::Start() {
    // Asked again because the start was queued: two changes in a row can queue it twice, and the
    // second must not deal over a running match.
    if (IsPlaying() || closed_ || table_->tableEnded || FreeSeat()) return;
    botTimer_.Cancel();
    // The table is open just until the first start, so this tells the first round from later ones.
    // The expiry date for the rounds is set once, from the countdown listed for the lobby's number
    // of rounds.
    const bool first = table_->tableOpen;
    table_->tableOpen = false;
    if (first) {
        const auto& countdowns = Lobby().privateRoomRoundsMatchesCountdown;
        table_->privateRoomMatchesExpiryDate =
            After(Now(), countdowns.ValueOr(Lobby().privateRoomRounds, std::shared_ptr<Countdown>()));
        if (!table_->privateRoomMatchesExpiryDate) table_->privateRoomMatchesExpiryDate = Now().AddDays(1);
    }
    table_->tablePlayerCount = static_cast<int>(table_->tablePlayers.size());

    match_ = DealAt(world_, dealing_, table_, *this);
    // Set once match_ holds the new match, because Keep and ViewFor use match_ as soon as the room
    // counts as playing.
    playing_ = true;
    Keep();
    for (const auto& [seat, seated] : table_->tablePlayers) {
        if (seated->player->IsBot()) continue;
        ResponseJoinTable started;
        started.responsePlayer = world_.accounts.Find(seated->player->_id)->player;
        started.responseTable = table_;
        started.responseMatch = match_->ViewFor(seat);
        Send(seat, started);
    }
    const std::string& creator = table_->privateRoomCreator->_id;
    if (table_->privateRoomCreatorListening && !Seats(creator)) {
        // A creator who listens without a seat cannot follow a running match, so listening is
        // switched off and the refusal that Listen would give is sent unasked.
        table_->privateRoomCreatorListening = false;
        ResponseListenPrivateRoom refused;
        refused.responseTable = table_;
        refused.responseStatus = NameOf(Rummy::ERR_PRIVATE_ROOM_STARTED);
        world_.send(creator, refused);
    }
}

// The player must have a seat, and a request other than an emote needs a match to pass it to.
void PrivateRoom::Handle(const Player& player, const RequestMessage& request) {
    const int seat = SeatOf(player._id);
    if (const auto* emote = request.As<RequestMatchEmote>()) {
        Require(std::ranges::count(player.playerUnlockedEmotes, std::string(emote->requestEmote)) > 0,
                Rummy::ERR_EMOTE_NOT_UNLOCKED);
        for (const auto& [listener, seated] : table_->tablePlayers) {
            ResponseMatchEmote shown;
            shown.responseSeat = seat;
            shown.responseEmote = emote->requestEmote;
            // The sender's copy alone carries the request id, which makes it the answer to the
            // request; the other seats see a plain event.
            if (listener == seat) shown.requestID = emote->requestID;
            Send(listener, shown);
        }
        return;
    }
    match_->Handle(seat, request);
}

// Takes back readiness between rounds, so that no round starts on the word of a player who has
// gone. The seat is kept, and during a match nothing changes here.
void PrivateRoom::OnDisconnected(const Player& player) {
    if (!Seats(player._id) || IsPlaying()) return;
    TablePlayer& seated = *table_->tablePlayers.at(SeatOf(player._id));
    if (!seated.playerReady) return;
    seated.playerReady = false;
    Tell(player._id);
    Keep();
}

// An empty seat or a bot is skipped silently, so callers may pass any seat.
void PrivateRoom::Send(int seat, ResponseMessage& message) {
    const auto seated = table_->tablePlayers.find(seat);
    if (seated == table_->tablePlayers.end() || seated->second->player->IsBot()) return;
    world_.send(seated->second->player->_id, message);
}

void PrivateRoom::OnMatchEnded() {
    const model::Match& match = match_->Record();
    const auto result = std::make_shared<Table::PrivateRoomMatchResult>();
    result->matchID = match._id;
    for (const auto& [seat, played] : match.matchPlayers) {
        const auto& score = played->matchPlayerScore;
        // A burnt seat has no score and so gets no entry in the round's results.
        if (!score) continue;
        const auto& seatResult = result->playerResults[seat] = std::make_shared<Table::PrivateRoomPlayerResult>();
        seatResult->winnings = score->matchPlayerTotalWinnings;
        seatResult->scoreRank = score->matchPlayerRank;
        // When seats tie for first place, the one visited last is kept as the winner.
        if (score->matchPlayerRank == 1) table_->tablePreviousMatchWinnerSeat = seat;
    }
    table_->privateRoomMatchResults.push_back(result);
    ++table_->tableCompletedMatches;
    table_->tableLastMatchEndDate = table_->tableUpdatedDate = Now();
    // Bots are reset too, so each round needs a fresh round of getting ready.
    for (const auto& [seat, seated] : table_->tablePlayers) seated->playerReady = false;
    if (table_->tableCompletedMatches >= Lobby().privateRoomRounds) End();
    // Cleared before ScheduleBots and Keep: the first would plan nothing and the second would save
    // the finished match as a running one. The match object stays, since EndFor still reads it
    // below.
    playing_ = false;
    for (const auto& [seat, seated] : table_->tablePlayers) {
        if (seated->player->IsBot()) continue;
        const auto end = match_->EndFor(seat);
        end->responsePlayer = world_.accounts.Find(seated->player->_id)->player;
        end->responseTable = table_;
        end->responseConfigVersion = world_.config.configMain->configVersion;
        Send(seat, *end);
    }
    ScheduleBots();
    Keep();
}

}  // namespace Vantrel::Kestova::LocalServer
