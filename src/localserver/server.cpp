/*
 * Takes a client's packet from raw text to reply. State::OnEvent unpacks and checks it, Answer
 * handles status and login requests itself, and AnswerPlayer runs the rest on a Ledger that is
 * committed before the reply is sent. A Refusal thrown on the way becomes the status of the reply.
 * Test controls for refusals, cut connections and maintenance act inside this same path. The
 * Server methods pass on to State, and one of the two listening methods has to run first, since
 * they set the address that the web site and the news are given.
 */
#include "localserver/server.h"

#include <algorithm>

#include "core/codec/json_util.h"
#include "localserver/limits.h"
#include "localserver/server_state.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/device/settings.h"
#include "platform/net/url.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

void GetConfig(Ledger& ledger, const RequestGameConfig&, ResponseGameConfig& reply) {
    reply.responseGameConfig = std::make_shared<GameConfig>(ledger.config);
}

// Names the event on which a request has to arrive; OnEvent refuses it on another. Unbinding a
// login shares the login's event.
std::string_view EventOf(const RequestMessage& request) {
    if (request.Is<RequestLogin>() || request.Is<RequestUnbindLogin>()) return "requestLogin";
    return request.Is<RequestServerStatus>() ? "requestServerStatus" : "requestMessage";
}

/// What a request that cannot be read is answered with: on the login's event, a login's answer.
std::shared_ptr<ResponseMessage> RefusalOn(std::string_view event, const RequestPacket* packet) {
    // Without a packet the reply carries no request id, as none could be read.
    auto reply = event == "requestLogin" ? std::make_shared<ResponseLogin>() : std::make_shared<ResponseMessage>();
    if (packet) reply->requestID = packet->requestID;
    return reply;
}

}  // namespace

Server::State::State(uint64_t seed) : world(seed) {
    // The lounge's own value is the fallback, so without the setting nothing changes.
    lounge.dealing.fillSeconds = Settings::Number("localServer.fillSeconds", lounge.dealing.fillSeconds);
    lounge.TakeBackKeptTables();
    rooms.TakeBackKeptRooms();
    router.Add(GetConfig);
    AddProfileRequests(router);
    AddRewardRequests(router);
    AddShopRequests(router);
    AddRankingRequests(router);
    AddTokenRequests(router);

    network.largestMessage = kLargestSocketMessage;
    network.largestUnsent = kMostUnreadBytes;
    network.event.Add(this, &State::OnEvent);
    network.disconnected.Add(&sessions, &Sessions::LogOut);
    network.disconnected.Add(&sessions, &Sessions::Forget);
    // Reads the address at the time of each request, which matters because it is set only after
    // construction, when the server starts to listen.
    network.answer = Guard(this, [this](const HttpRequest& request) { return site.Answer(address, request); });
}

// Opens the same address again, in memory or on the same port, so the address must have been set
// before.
bool Server::State::ListenAgain() {
    return address == kMemoryAddress ? network.ListenInMemory(address)
                                     : network.ListenOnLoopback(Url::Parse(address).value().port);
}

/// Nothing is inflated beyond the bounds, and the request itself only once the packet's signature holds.
void Server::State::OnEvent(NetConnection& from, const std::string& event, const std::string& text) {
    // In example mode this takes over entirely, and none of the steps below run.
    if (example) return example->Answer(from, event, text, world.Now(), requestReceived);
    using enum PlannedCut::Moment;
    // Made before anything is read, so that each failure below has a reply to put its status on.
    // It is replaced twice as more is known: first to carry the packet's request id, then to have
    // the type that fits the request.
    auto reply = RefusalOn(event, nullptr);
    std::optional<PlannedCut::Moment> cut;
    // Cleared because AnswerPlayer sets it only for some replies; otherwise the player of an
    // earlier request would go out with this one.
    replyPlayer = nullptr;
    try {
        // Checks the compressed text; the next line bounds what it may inflate to.
        Require(text.size() <= kMostPacketBytes, Rummy::ERR_INPUT_TOO_LONG);
        const auto packet = JsonUtil::DecompressJsonAtMost<RequestPacket>(text, kMostPacketBytes);
        Require(packet != nullptr, Common::ERR_INVALID_PARAMS);
        reply = RefusalOn(event, packet.get());
        Require(packet->IsSignatureValid(from.Id()), Common::ERR_AUTHENTICATION_FAILED);
        const auto request =
            JsonUtil::DecompressJsonAtMost<RequestMessage>(packet->requestMessageData, kMostRequestBytes);
        Require(request != nullptr, Common::ERR_INVALID_PARAMS);
        reply = ReplyTo(*request);
        Require(request->requestID.size() <= kLongestRequestID, Rummy::ERR_INPUT_TOO_LONG);
        cut = TakeCut(*request);
        // Dropped before the request is checked for repetition or carried out, as if it had been
        // lost just after arriving.
        if (cut == Arrived) return from.Drop();
        if (sessions.Repeats(from, request->requestID)) return;
        Require(event == EventOf(*request), Common::ERR_INVALID_PARAMS);
        // Raised before the planned refusals, so a listener also hears of requests that are about
        // to be refused.
        requestReceived.Raise(TypeName(typeid(*request)), request->ToString());
        RefuseIfPlanned(*request);
        // False means that a table or a room has taken the request, and no reply is sent from
        // here.
        if (!Answer(from, *request, *reply)) return;
    } catch (const Refusal& refusal) {
        reply->responseStatus = refusal.status;
    } catch (const WireTooLong&) {
        reply->responseStatus = NameOf(Rummy::ERR_INPUT_TOO_LONG);
    } catch (const WireError&) {
        reply->responseStatus = NameOf(Common::ERR_INVALID_PARAMS);
    } catch (const std::exception&) {
        // Logged because this is a failure that no handler expected; the client learns only the
        // general status.
        Log::CurrentException("Local server");
        reply->responseStatus = NameOf(Common::ERR_PROCESSING_ERROR);
    }
    // By now the request has been carried out, so its changes stand although the client does not
    // get the reply. Answered differs in that the reply is sent before the connection drops.
    if (cut == Applied) {
        sessions.Withhold(from, *reply, replyPlayer);
        return from.Drop();
    }
    sessions.Send(from, *reply, replyPlayer);
    if (cut == Answered) from.Drop();
}

std::optional<Server::State::PlannedCut::Moment> Server::State::TakeCut(const RequestMessage& request) {
    // A plan for another class of request stays in place until its own class arrives.
    if (!cut || cut->requestClass != TypeName(typeid(request))) return std::nullopt;
    // Empties the plan while reading it, so that one plan cuts one connection.
    return std::exchange(cut, std::nullopt)->moment;
}

void Server::State::RefuseIfPlanned(const RequestMessage& request) {
    // The first match in the list wins, and an empty class matches any request. With a plan for
    // logins followed by one for anything, a shop request uses up the second and leaves the first.
    const auto planned = std::ranges::find_if(refusals, [&request](const PlannedRefusal& refusal) {
        return refusal.requestClass.empty() || refusal.requestClass == TypeName(typeid(request));
    });
    if (planned == refusals.end()) return;
    // Copied out first, because erasing the plan makes the iterator invalid.
    const Refusal refusal{planned->status};
    refusals.erase(planned);
    throw refusal;
}

bool Server::State::Answer(NetConnection& from, const RequestMessage& request, ResponseMessage& reply) {
    // Maintenance turns away logins and joining a table. Other requests go on, so players who are
    // already in can finish.
    Require(!maintenance || !(request.Is<RequestLogin>() || request.Is<RequestJoinTable>()),
            Common::ERR_SERVER_MAINTENANCE);
    // Comes before the account lookup, so the status can be asked for without being logged in.
    if (auto* status = dynamic_cast<ResponseServerStatus*>(&reply)) {
        status->responseServerMaintenance = maintenance;
        status->responseConfigServerStatus = world.content.rules.status;
    } else if (const auto* login = request.As<RequestLogin>()) {
        sessions.LogIn(from, *login, dynamic_cast<ResponseLogin&>(reply));
    } else if (const auto* unbind = request.As<RequestUnbindLogin>()) {
        sessions.Unbind(from, *unbind);
    } else {
        Account* account = sessions.AccountOn(from);
        Require(account != nullptr, Common::ERR_UNAUTHORIZED);
        if (lounge.Forward(*account->player, request) || rooms.Forward(*account->player, request)) return false;
        // A request that names a match should have been taken by the lounge or the rooms. If
        // neither did, the match is unknown, and it must not reach the router.
        Require(!MatchIDOf(request), Rummy::ERR_MATCH_NOT_FOUND);
        AnswerPlayer(*account, request, reply);
    }
    return true;
}

void Server::State::AnswerPlayer(Account& account, const RequestMessage& request, ResponseMessage& reply) {
    Ledger ledger(world, account);
    // While saves fail, what opening the ledger caught up with (worked out again at the next opening) is told apart
    // from the request's own changes, which alone must be saved before they are acknowledged.
    const auto opened = world.accounts.Failing() ? std::optional(Accounts::TextOf(account)) : std::nullopt;
    // Rooms and lounge are asked in turn, and the router comes last because it refuses what it has
    // no handler for.
    if (!rooms.Answer(ledger, request, reply) && !lounge.Answer(ledger, request, reply))
        router.Route(ledger, request, reply);
    // While saves work there is no earlier text to compare, so the request counts as changed and
    // its commit must succeed. While they fail, a request that only reads compares equal and is
    // still answered; one that spends gems is refused.
    const bool changed = !opened || Accounts::TextOf(account) != *opened;
    Require(ledger.Commit() || !changed, Common::ERR_DB_UPDATE_FAILED);
    if (auto* withPlayer = dynamic_cast<PlayerResponse*>(&reply)) {
        withPlayer->responsePlayer = account.player;
        replyPlayer = &world.accounts.PlayerAfterSave(account);
    }
}

Server::Server(uint64_t seed) : state_(std::make_unique<State>(seed)) {}
// Defined here, where State is a complete type, because the unique pointer has to destroy it.
Server::~Server() = default;

Signal<const std::string&, const std::string&>& Server::RequestReceived() { return state_->requestReceived; }

bool Server::ListenOnLoopback(int port) {
    if (!state_->network.ListenOnLoopback(port)) return false;
    // Read back from the network after listening, since with port 0 the real port is known only
    // then.
    state_->address = state_->network.Address();
    state_->site.drawsAside = true;
    PublishNews(state_->world.content, state_->address);
    return true;
}

void Server::ListenInMemory() {
    state_->address = kMemoryAddress;
    state_->site.drawsAside = false;
    // Works through the address set above, which makes ListenAgain choose the connection in
    // memory.
    if (!state_->ListenAgain()) throw std::logic_error("Another local server is listening in memory");
    PublishNews(state_->world.content, state_->address);
}

const std::string& Server::Address() const { return state_->address; }

void Server::SpeakExample() { state_->example = std::make_unique<ExampleMode>(); }
World& Server::GetWorld() { return state_->world; }
Lounge& Server::GetLounge() { return state_->lounge; }
const WebSite& Server::GetWebSite() const { return state_->site; }

void PointClientAt(const std::string& address) {
    // Drops all trailing slashes, so that the paths below do not get a double one: "abc//" becomes
    // "abc". If nothing else is left, the search fails, the added 1 wraps to 0 and the root is
    // empty.
    const std::string root = address.substr(0, address.find_last_not_of('/') + 1);
    Settings::Set("server.url", root);
    Settings::Set("server.discoveryUrl", root + "/discover");
    Settings::Set("feedback.endpoint", root + "/feedback");
}

}  // namespace Vantrel::Kestova::LocalServer
