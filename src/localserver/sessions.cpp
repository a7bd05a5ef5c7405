/*
 * Ties network connections to accounts, and carries messages to them in a way that lets a repeated
 * request get its first answer again. `LogIn` proves the login, finds, creates or binds the
 * account, notes the login, and then makes the connection the player's own in `connections_`. A
 * message goes through `Pack`, which stamps it and stores it as an answer, into the outbox, which
 * `SendDue` empties as packets fall due. `Repeats` has to see a request before its answer is
 * packed, since `Pack` fills in just the ids that are already remembered.
 */
#include "localserver/sessions.h"

#include <algorithm>

#include "core/codec/json_util.h"
#include "localserver/limits.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/device/device.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

/// A guest proves an id with its digest. The platforms' logins are the stand-ins', whose tokens follow from the id too.
template <class Request>
void RequireToken(const Request& request) {
    // Platform and id are checked before the token, so a malformed request is told apart from a
    // well-formed one with the wrong token.
    const std::string &platform = request.requestLoginPlatform, &id = request.requestLoginUserID;
    Require(!id.empty() && (platform == "GUEST" || platform == "FB" || platform == "APPLE"),
            Common::ERR_INVALID_PARAMS);
    const std::string token = platform == "GUEST" ? CodecUtil::Sha1(id) : "test-token-" + id;
    Require(request.requestLoginAccessToken == token, Common::ERR_AUTHENTICATION_FAILED);
}

// Changes the player through the ledger, and `LogIn` commits it afterwards. Without `data` the
// language and the tracking status stay as they were.
void NoteLogin(Ledger& ledger, const RequestLoginData* data) {
    Player& player = ledger.player;
    player.playerLastLoginDate = player.playerUpdatedDate = ledger.now;
    player.playerRetentionDay = (ledger.now - player.playerCreatedDate).Days();
    if (data) player.playerLanguage = data->requestLanguage;
    if (data) player.playerAdsTrackingStatus = data->requestAdsTrackingStatus;
    // A bind has already been applied by now, so adding the FB login counts within the same
    // request.
    ledger.Reach(AchievementType::LINK_TO_FACEBOOK, ledger.account.logins.contains("FB"));
}

}  // namespace

Sessions::Sessions(World& world, Lounge& lounge, PrivateRooms& rooms) : world_(world), lounge_(lounge), rooms_(rooms) {
    // Other parts of the server send by player id through this. A message for a player without a
    // live connection is dropped. `contains` comes first because `[]` would add an entry for the
    // player.
    world.send = Guard(this, [this](const std::string& playerID, ResponseMessage& message) {
        if (connections_.contains(playerID) && connections_[playerID]) Send(*connections_[playerID], message);
    });
    // Packets that are held back by a delay leave from here, once the loop finds them due.
    Loop::On(Phase::Posted).Add(this, &Sessions::SendDue);
}

Account* Sessions::AccountOn(const NetConnection& connection) const {
    // The map is kept by player, so finding the player of a connection means going through it.
    for (const auto& [playerID, used] : connections_) {
        if (used == &connection) return world_.accounts.Find(playerID);
    }
    return nullptr;
}

void Sessions::LogIn(NetConnection& connection, const RequestLogin& request, ResponseLogin& reply) {
    RequireToken(request);
    // The size is bounded while unpacking, since a small compressed text can unfold into a very
    // large one.
    const auto data = JsonUtil::DecompressJsonAtMost<RequestLoginData>(request.requestLoginData, kMostRequestBytes);
    Require(!data || data->requestLanguage.size() <= kLongestLanguage, Rummy::ERR_INPUT_TOO_LONG);
    const auto* bind = request.As<RequestBindLogin>();
    // A bind works on the account that is logged in, while a plain login looks its account up or
    // creates it.
    Ledger ledger(world_, bind ? Bind(connection, *bind) : Identify(request));
    const std::string id = ledger.player._id;

    NoteLogin(ledger, data.get());
    // A login that cannot be noted still reaches the account as it was saved; a new login or account is refused.
    if (!ledger.Commit()) {
        world_.accounts.Forget(id);
        Require(!bind && world_.accounts.Find(id), Common::ERR_DB_UPDATE_FAILED);
    }
    // If another player was logged in on this connection, that one leaves first, while `AccountOn`
    // can still find them by it.
    if (AccountOn(connection) != &ledger.account) LogOut(connection);
    // The new connection is entered before the old one is kicked, so that a `LogOut` for the old
    // one finds no account and leaves the player logged in. Logging in again on the same
    // connection kicks nobody.
    const Ref<NetConnection> previous = std::exchange(connections_[id], &connection);
    if (previous && previous != &connection) previous->Kick();

    reply.responsePlayerData = JsonUtil::CompressJsonAsString(ledger.player);
    reply.responseGameConfigData = JsonUtil::CompressJsonAsString(world_.config);
    // An ended match is mentioned only to a player who has not seen its end: a table alone would make the client
    // leave before it has fetched the result.
    const Ref<GameTable> table = lounge_.TableOf(id);
    const bool endUnseen = table && table->ComeBack(id);
    if (table && (!table->Record()->tableEnded || endUnseen))
        reply.responseReconnectTableData = JsonUtil::CompressJsonAsString(table->Record());
    if (table && (table->IsPlaying() || endUnseen))
        reply.responseReconnectMatchData = JsonUtil::CompressJsonAsString(table->ViewFor(id));
    // A seated player comes back to the room, and to its match while one runs.
    if (const Ref<PrivateRoom> room = rooms_.RoomOf(id)) {
        room->ComeBack();
        // Set after the lounge's table, so a room's record replaces that of a table.
        reply.responseReconnectTableData = JsonUtil::CompressJsonAsString(room->Record());
        if (const auto match = room->ViewFor(id))
            reply.responseReconnectMatchData = JsonUtil::CompressJsonAsString(match);
    }
}

Account& Sessions::Identify(const RequestLogin& request) {
    if (Account* known = world_.accounts.FindByLogin(request.requestLoginPlatform, request.requestLoginUserID))
        return *known;
    // Until every save has been read, a login that nobody has might be in one of them.
    Require(world_.accounts.Complete(), Common::ERR_PROCESSING_ERROR);
    // Both refusals come before `Enrol`, so a refused login leaves no account behind.
    Require(!world_.accounts.Full(), Common::ERR_NO_PERMISSION);
    Account& account = Ledger::Enrol(world_);
    account.Bind(request.requestLoginPlatform, request.requestLoginUserID);
    // Raised after `Bind`, so that listeners find the account with its login.
    enrolled.Raise(account);
    return account;
}

/// The request carries no proof of the existing login, so that must be the connection's own.
Account& Sessions::Bind(NetConnection& connection, const RequestBindLogin& request) {
    Account* account = AccountOn(connection);
    Require(account && account->IsBoundTo(request.requestExistingPlatform, request.requestExistingUserID),
            Common::ERR_UNAUTHORIZED);
    const Account* holder = world_.accounts.FindByLogin(request.requestLoginPlatform, request.requestLoginUserID);
    // A login that this account holds already passes again, and one held by another account is
    // refused. A login that nobody holds passes if the account has none for that platform: with FB
    // login "a" bound, FB login "b" is refused.
    Require(holder ? holder == account : !account->logins.contains(request.requestLoginPlatform),
            Common::ERR_PLATFORM_ALREADY_BOUND);
    account->Bind(request.requestLoginPlatform, request.requestLoginUserID);
    return *account;
}

void Sessions::Unbind(NetConnection& connection, const RequestUnbindLogin& request) {
    Account* account = AccountOn(connection);
    Require(account != nullptr, Common::ERR_UNAUTHORIZED);
    RequireToken(request);
    Require(account->IsBoundTo(request.requestLoginPlatform, request.requestLoginUserID), Common::ERR_PLAYER_NOT_FOUND);
    account->Unbind(request.requestLoginPlatform);
    Require(world_.accounts.Save(*account), Common::ERR_DB_UPDATE_FAILED);
    // An account without logins can no longer be found by one, so its connection does not stay
    // logged in.
    if (account->logins.empty()) LogOut(connection);
}

void Sessions::LogOut(const NetConnection& connection) {
    if (Account* account = AccountOn(connection)) {
        const std::string id = account->player->_id;
        // Removed first, so that what the lounge and the rooms send on account of the departure no
        // longer goes to this connection.
        connections_.erase(id);
        lounge_.OnDisconnected(*account->player);
        rooms_.OnDisconnected(*account->player);
        // A player who is gone and seated nowhere no longer needs the copies that make the next request quick.
        if (!lounge_.TableOf(id) && !rooms_.RoomOf(id)) world_.accounts.LetGo(id);
    }
}

namespace {

std::string PackedMessage(const ResponseMessage& message, const CodecUtil::CompressedPart* packedPlayer) {
    auto* withPlayer = dynamic_cast<const PlayerResponse*>(&message);
    // Without a compressed record, or with a message that carries no player, the whole message is
    // written in the usual way.
    if (!packedPlayer || !withPlayer || !withPlayer->responsePlayer) return ResponsePacket(message).ToData();
    // The record is the most of the message: the rest is written around a mark where it goes, which no JSON holds
    // (a control character stands in a text only escaped), and compressed around the record as it was compressed.
    constexpr char kMark = '\x01';
    auto& player = const_cast<PlayerResponse*>(withPlayer)->responsePlayer;
    // The player is taken out just while the tree is made and put back at once, so the caller's
    // message ends up unchanged; `held` keeps the record alive meanwhile.
    const std::shared_ptr<Player> held = std::exchange(player, nullptr);
    WireValue tree = JsonUtil::ToTree(message);
    player = held;
    tree.Replace("responsePlayer", WireValue::Written(std::string(1, kMark)));
    const std::string json = tree.ToJson();
    // Splits the text at the mark: {"a":1,"responsePlayer":MARK,"b":2} gives
    // {"a":1,"responsePlayer": and ,"b":2} with the record to go between them.
    const size_t mark = json.find(kMark);
    ResponsePacket packet;
    // The quotes make the Base64 text a JSON string; its alphabet has no character that would need
    // escaping.
    packet.responseMessageData =
        '"' +
        CodecUtil::ToBase64(CodecUtil::CompressAround(std::string_view(json).substr(0, mark), *packedPlayer,
                                                      std::string_view(json).substr(mark + 1))) +
        '"';
    return packet.ToData();
}

}  // namespace

Sessions::Delayed Sessions::Pack(NetConnection& connection, ResponseMessage& message,
                                 const CodecUtil::CompressedPart* player) {
    if (message.responseID.empty()) message.responseID = Device::NewGuid();
    if (message.responseStatus.empty()) message.responseStatus = NameOf(Common::SUCCESS);
    if (message.responseServerTime == DateTime()) message.responseServerTime = world_.Now();

    // The delay runs on real time, whereas the stamp above is the world's time.
    Delayed packet{Time::RealNow() + faults.delaySeconds, &connection,
                   message.Is<ResponseLogin>() ? "responseLogin" : "responseMessage", PackedMessage(message, player)};
    // A push answers nothing, so there is nothing to remember it under.
    if (message.requestID.empty()) return packet;
    // A login's request was remembered by the connection, before the player was known.
    for (const std::string& rememberer : {RemembererOf(connection), connection.Id()}) {
        const auto latest = remembered_.find(rememberer);
        if (latest == remembered_.end()) continue;
        for (Remembered& request : latest->second) {
            // The first answer stays: a later message with the same request id does not replace
            // it.
            if (request.requestID == message.requestID && !request.answer) request.answer = packet;
        }
    }
    return packet;
}

void Sessions::Send(NetConnection& connection, ResponseMessage& message, const CodecUtil::CompressedPart* player) {
    const bool push = message.requestID.empty();
    // The count goes down just for a push and stops at 0. With `pushesToLose` at 2, the next two
    // pushes vanish, while answers in between pass and use up nothing.
    const auto strikes = [push](int& count) { return push && count > 0 && count-- > 0; };
    if (strikes(faults.pushesToLose)) return;
    Delayed packet = Pack(connection, message, player);
    Post(std::move(packet), strikes(faults.pushesToRepeat) ? 2 : 1);
}

// Packing is what stores the answer, so the client gets it when it repeats the request.
void Sessions::Withhold(NetConnection& connection, ResponseMessage& message, const CodecUtil::CompressedPart* player) {
    (void)Pack(connection, message, player);
}

void Sessions::Post(Delayed packet, int times) {
    // Packets join at the end, even behind one that is still waiting. Without a delay or a queue,
    // the call to `SendDue` sends them before `Post` returns.
    outbox_.insert(outbox_.end(), times, std::move(packet));
    SendDue();
}

std::string Sessions::RemembererOf(const NetConnection& connection) const {
    const Account* account = AccountOn(connection);
    // A player's memory outlives the connection, so a request repeated after a reconnect is still
    // recognised. The prefix sets these keys apart from connection ids.
    return account ? "player " + account->player->_id : connection.Id();
}

bool Sessions::Repeats(NetConnection& connection, const std::string& requestID) {
    if (requestID.empty()) return false;
    std::deque<Remembered>& latest = remembered_[RemembererOf(connection)];
    const auto known = std::ranges::find(latest, requestID, &Remembered::requestID);
    if (known == latest.end()) {
        latest.push_front({requestID, Time::RealNow()});
        // New ids go in at the front, so the one dropped over the limit is the oldest.
        if (latest.size() > kRememberedRequests) latest.pop_back();
        return false;
    }
    // The stored text goes to the connection that asks now, which may not be the one it was first
    // packed for. While there is no answer yet nothing is sent, but the request still counts as a
    // repeat and must not be carried out again.
    if (known->answer)
        Post({Time::RealNow() + faults.delaySeconds, &connection, known->answer->event, known->answer->text});
    return true;
}

void Sessions::Forget(const NetConnection& connection) {
    remembered_.erase(connection.Id());
    const double oldest = Time::RealNow() - kRememberedSeconds;
    for (auto latest = remembered_.begin(); latest != remembered_.end();) {
        // The oldest requests are at the back, so removal can stop at the first that is recent
        // enough. Entries left empty are erased, which keeps the map from growing with players who
        // are gone.
        std::deque<Remembered>& requests = latest->second;
        while (!requests.empty() && requests.back().at < oldest) requests.pop_back();
        latest = requests.empty() ? remembered_.erase(latest) : std::next(latest);
    }
}

void Sessions::SendDue() {
    // Just the front is looked at, so packets leave in the order they were posted: one that is due
    // waits behind one that is not.
    while (!outbox_.empty() && outbox_.front().due <= Time::RealNow()) {
        // Taken off the queue before `Emit`, so that anything posted in the course of it finds the
        // outbox in order and does not send this packet twice.
        const Delayed packet = std::move(outbox_.front());
        outbox_.pop_front();
        // The connection may have gone while the packet waited; the packet is then dropped.
        if (packet.to) packet.to->Emit(packet.event, packet.text);
    }
}

}  // namespace Vantrel::Kestova::LocalServer
