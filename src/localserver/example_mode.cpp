/*
 * Serves the sample protocol in two steps: a guest login, then requests to rename the logged-in
 * player. Answer opens and checks a packet, tells the listener about it, and replies over the same
 * connection through Reply and Send. A login finds or creates the player by login id and ties the
 * connection to that id; a rename follows this tie back to the player, so it must come after a
 * login on the same connection.
 */
#include "localserver/example_mode.h"

#include "core/codec/json_util.h"
#include "core/model/login.h"
#include "localserver/limits.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/net/net_server.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using Common = model::CommonResponseStatus;

constexpr std::string_view kConfigClass = "com.zdn.example.game.model.config.ConfigExample";
constexpr std::string_view kSetNameClass = "com.zdn.example.game.model.request.ExampleRequestSetName";
constexpr std::string_view kSetNameReplyClass = "com.zdn.example.game.model.response.ExampleResponseSetName";
constexpr std::string_view kReplyClass = "com.zdn.game.model.response.ResponseMessage";
constexpr std::string_view kLoginReplyClass = "com.zdn.game.model.response.ResponseLogin";
/// The sample's own failure.
constexpr std::string_view kExampleFailure = "ERR_EXAMPLE";
constexpr size_t kShortestName = 3;

WireValue Date(DateTime date) { return JsonUtil::ToTree(date); }

// A missing field and one that is not a string both read as empty, so callers need one test for
// both.
std::string Text(const WireValue& tree, std::string_view name) {
    const WireValue* value = tree.Find(name);
    return value && value->IsString() ? value->Text() : std::string();
}

/// Every reply says its status, "SUCCESS" too.
WireValue Reply(std::string_view type, std::string_view requestId, std::string_view status, DateTime now) {
    WireValue reply(WireValue::Kind::Object);
    reply.Append("_class", std::string(type));
    reply.Append("responseID", Device::NewGuid());
    reply.Append("requestID", std::string(requestId));
    reply.Append("responseStatus", std::string(status));
    reply.Append("responseServerTime", Date(now));
    return reply;
}

void Send(NetConnection& to, std::string_view event, const WireValue& reply) {
    model::ResponsePacket packet;
    packet.responseMessageData = JsonUtil::Pack(reply.ToJson());
    to.Emit(event, packet.ToData());
}

}  // namespace

WireValue ExampleMode::PlayerTree(const Player& player) {
    WireValue tree(WireValue::Kind::Object);
    tree.Append("_id", player.id);
    tree.Append("playerCohort", kCohort);
    tree.Append("playerCreatedDate", Date(player.created));
    tree.Append("playerLastLoginDate", Date(player.lastLogin));
    tree.Append("playerUpdatedDate", Date(player.updated));
    tree.Append("playerName", player.name);
    tree.Append("playerAvatar", player.avatar);
    return tree;
}

void ExampleMode::Answer(NetConnection& from, const std::string& event, const std::string& text, DateTime now,
                         Signal<const std::string&, const std::string&>& received) {
    // Outside input: bounded, and read only once the packet's signature holds.
    std::shared_ptr<model::RequestPacket> packet;
    // Both are filled step by step, and a step that fails leaves the later ones empty: no valid
    // signature means no json, and no json means nothing parsed.
    std::optional<std::string> json;
    std::optional<WireValue> parsed;
    try {
        // The limit holds both for the text as it arrived and for what it expands to, so a small
        // text cannot unfold into a huge packet.
        if (text.size() <= kMostPacketBytes)
            packet = JsonUtil::DecompressJsonAtMost<model::RequestPacket>(text, kMostPacketBytes);
        if (packet && packet->IsSignatureValid(from.Id())) {
            json = JsonUtil::UnpackAtMost(packet->requestMessageData, kMostRequestBytes);
        }
        if (json) parsed = WireValue::Parse(*json);
    } catch (const WireError&) {
        // A packet that was read before the error stays set, so the refusal below can still carry
        // its request id.
        parsed.reset();
    }
    const std::string requestId = packet ? std::string(packet->requestID) : std::string();
    // Oversized, unreadable, wrongly signed and non-object requests share this one answer, which
    // goes out as responseMessage even for a login.
    if (!parsed || parsed->GetKind() != WireValue::Kind::Object) {
        return Send(from, "responseMessage", Reply(kReplyClass, requestId, NameOf(Common::ERR_INVALID_PARAMS), now));
    }
    const WireValue& request = *parsed;
    const std::string type = Text(request, "_class");
    // The short name is what follows the last dot. Without a dot, rfind gives npos, which plus one
    // wraps to 0, and the whole name stays. json is set here, since parsed can only come from it.
    received.Raise(type.substr(type.rfind('.') + 1), *json);

    if (event == "requestLogin") {
        const std::string platform = Text(request, "requestLoginPlatform"), id = Text(request, "requestLoginUserID");
        // A guest proves its id with the id's digest.
        if (platform != "GUEST" || id.empty() || Text(request, "requestLoginAccessToken") != CodecUtil::Sha1(id)) {
            return Send(from, "responseLogin",
                        Reply(kLoginReplyClass, requestId, NameOf(Common::ERR_AUTHENTICATION_FAILED), now));
        }
        auto [known, added] = players_.try_emplace(id);
        Player& player = known->second;
        // The id and the name are cut from the digest of the login id: ten characters with the
        // leading e, and four after the word Example. The same login id therefore gets the same
        // ones in a new run.
        if (added) {
            player = {"e" + CodecUtil::Sha1(id).substr(0, 9),
                      "Example " + CodecUtil::Sha1(id).substr(0, 4),
                      "avatar_1",
                      now,
                      now,
                      now};
        }
        player.lastLogin = now;
        loggedIn_[from.Id()] = id;
        WireValue config(WireValue::Kind::Object);
        WireValue section(WireValue::Kind::Object);
        section.Append("_id", std::string(kConfigClass));
        section.Append("configExampleCohort", kCohort);
        config.Append("configExample", std::move(section));
        WireValue reply = Reply(kLoginReplyClass, requestId, NameOf(Common::SUCCESS), now);
        reply.Append("responsePlayerData", JsonUtil::Pack(PlayerTree(player).ToJson()));
        reply.Append("responseGameConfigData", JsonUtil::Pack(config.ToJson()));
        return Send(from, "responseLogin", reply);
    }

    const auto session = loggedIn_.find(from.Id());
    if (type != kSetNameClass || session == loggedIn_.end()) {
        // A missing login is reported before an unknown class: without one the answer is
        // ERR_UNAUTHORIZED whatever was asked, and with one it is ERR_INVALID_PARAMS.
        const auto status = session == loggedIn_.end() ? Common::ERR_UNAUTHORIZED : Common::ERR_INVALID_PARAMS;
        return Send(from, "responseMessage", Reply(kReplyClass, requestId, NameOf(status), now));
    }
    Player& player = players_[session->second];
    const std::string name = Strings::Trim(Text(request, "requestPlayerName"));
    // The length counts after trimming, so two letters padded with spaces are refused, and the old
    // name stays.
    if (Utf8::Length(name) < kShortestName) {
        return Send(from, "responseMessage", Reply(kSetNameReplyClass, requestId, kExampleFailure, now));
    }
    player.name = name;
    player.updated = now;
    WireValue reply = Reply(kSetNameReplyClass, requestId, NameOf(Common::SUCCESS), now);
    reply.Append("responsePlayer", PlayerTree(player));
    Send(from, "responseMessage", reply);
}

}  // namespace Vantrel::Kestova::LocalServer
