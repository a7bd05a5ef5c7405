// What every part of the server shares: its data, its accounts, its clock and its dice.
#pragma once

#include <functional>

#include "core/model/message.h"
#include "localserver/accounts.h"
#include "localserver/server_content.h"
#include "platform/base/random.h"

namespace Vantrel::Kestova::LocalServer {

using Common = model::CommonResponseStatus;
using Rummy = model::RummyResponseStatus;

/// Thrown to answer a request with a failure status. Nothing may have been changed by then.
struct Refusal {
    std::string status;
};

template <NamedEnum Status>
void Require(bool condition, Status otherwise) {
    if (!condition) throw Refusal{std::string(NameOf(otherwise))};
}

/// An empty message of the class that answers this request.
[[nodiscard]] std::shared_ptr<model::ResponseMessage> ReplyTo(const model::RequestMessage& request);

struct World {
    explicit World(uint64_t seed);

    [[nodiscard]] DateTime Now() const { return DateTime::UtcNow() + clockSkew; }
    /// Drawn from the dice, so that a seed repeats a run.
    [[nodiscard]] std::string NewID();
    template <class List>
    [[nodiscard]] const auto& Pick(const List& list) {
        return list.at(random.Range(0, static_cast<int>(list.size())));
    }
    /// Each entry as often as its share of all the entries' `weight`; one of weight 0 never.
    template <class List>
    [[nodiscard]] const auto& PickByWeight(const List& list) {
        int total = 0;
        for (const auto& entry : list) total += std::max(entry->weight, 0);
        int drawn = random.Range(0, total);
        for (const auto& entry : list) {
            const int weight = std::max(entry->weight, 0);
            if (drawn < weight) return entry;
            drawn -= weight;
        }
        return Pick(list);
    }

    ServerContent content;
    const model::GameConfig& config = content.config;
    Accounts accounts;
    /// The regulars who fill tables and leaderboards, the richest first.
    std::vector<Account> bots;
    Random random;
    TimeSpan clockSkew;
    /// Reaches the player's connection, if there is one.
    std::function<void(const std::string& playerID, model::ResponseMessage&)> send;
};

}  // namespace Vantrel::Kestova::LocalServer
