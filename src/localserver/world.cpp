/*
 * Builds the shared world with its bots, and makes the empty reply for each request. The bots'
 * figures are computed from their place in the name list, whereas identifiers are drawn from the
 * world's seeded dice. Replies are found by class name, apart from a few requests whose reply is
 * named differently.
 */
#include "localserver/world.h"

#include <cmath>

#include "core/codec/record_registry.h"
#include "core/model/login.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "localserver/ledger.h"
#include "platform/base/strings.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

/// A bot's standing follows from its place in the list of names: the same in every run.
Account MakeBot(const World& world, int index) {
    const auto& names = world.content.rules.botNames;
    const auto avatars = world.config.configAvatar->configAvatarGroups.at("all");
    // Runs from 1 for the first name down to just above 0 for the last: with 50 names, index 10
    // stands at 0.8.
    const double standing = 1 - static_cast<double>(index) / static_cast<double>(names.size());
    // Each bot has dice seeded by its index, so making bots leaves the world's own dice untouched
    // and does not depend on its seed.
    Random dice(index);
    const auto about = [&dice](double value) { return static_cast<int>(value * dice.Range(0.8f, 1.2f)); };

    auto bot =
        std::make_shared<Player>(fmt::format("bot-{}", index + 1), names[index], avatars[index * 7 % avatars.size()]);
    bot->playerBot = 1;
    // No dice here, which keeps the bots ordered from richest to poorest. A standing of 1 gives
    // 8000 * 4000 = 32 million chips, and 0.5 gives about 64 thousand.
    bot->playerChips = static_cast<int64_t>(8000 * std::pow(4000, standing * standing));
    bot->playerLevel = 1 + about(30 * standing * standing);
    bot->playerRating = about(1500 * standing * standing);
    bot->playerRank = RankOf(world.config, bot->playerRating);
    if (standing > 0.55) {
        bot->playerEquippedBorder = standing > 0.85 ? "gold" : standing > 0.7 ? "silver" : "bronze";
        bot->playerBorders[bot->playerEquippedBorder] = 1 + index % 3;
    }
    PlayerMatchStats& stats = *bot->playerOverallMatchStats;
    stats.matchesPlayed = 20 + about(900 * standing * standing);
    // At most 0.35 of the matches times 1.2, so wins cannot exceed matches played.
    stats.matchesWon = about(stats.matchesPlayed * (0.2 + 0.15 * standing));
    stats.biggestWin = about(static_cast<double>(bot->playerChips) / 6);
    return {.player = bot, .chipsWon = about(static_cast<double>(bot->playerChips) / 2)};
}

std::shared_ptr<ResponseMessage> EmptyReply(const RequestMessage& request) {
    if (request.Is<RequestLogin>()) return std::make_shared<ResponseLogin>();
    if (request.Is<RequestJoinPrivateRoom>() || request.Is<RequestSetPrivateRoomReady>() ||
        request.Is<RequestSetPrivateRoomAbandon>() || request.Is<RequestSetTablePlayerReady>()) {
        return std::make_shared<ResponseJoinTable>();
    }
    if (request.Is<RequestLeavePrivateRoom>()) return std::make_shared<ResponseLeaveTable>();
    // The reply has the request's name with both the package and the prefix swapped. If no such
    // class is registered, a plain ResponseMessage answers.
    const std::string twin = Strings::Replace(FullNameOf(typeid(request)), ".request.Request", ".response.Response");
    const auto reply = As<ResponseMessage>(RecordClasses().Create(twin));
    return reply ? reply : std::make_shared<ResponseMessage>();
}

}  // namespace

std::shared_ptr<ResponseMessage> ReplyTo(const RequestMessage& request) {
    const auto reply = EmptyReply(request);
    // The copied ID ties the reply to its request.
    reply->requestID = request.requestID;
    return reply;
}

World::World(uint64_t seed) : random(seed) {
    // MakeBot reads `content` and `config` of a world still under construction. They are ready
    // because members are initialised before this body runs.
    for (int index = 0; index < std::ssize(content.rules.botNames); ++index) bots.push_back(MakeBot(*this, index));
}

// Sixteen hexadecimal digits, padded with zeros. Each call advances the shared dice, so an extra
// call changes every later draw of a seeded run.
std::string World::NewID() { return fmt::format("{:016x}", random.Next()); }

}  // namespace Vantrel::Kestova::LocalServer
