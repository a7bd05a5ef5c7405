// Which function answers which request of a player who is logged in.
#pragma once

#include <typeindex>

#include "core/model/requests.h"
#include "core/model/responses.h"
#include "localserver/ledger.h"

namespace Vantrel::Kestova::LocalServer {

/// A handler fills in the reply, or throws a `Refusal` before it has changed anything. The server then commits the
/// ledger, and adds the player's record to a reply that has a place for it.
class Router {
public:
    template <class Request, class Reply>
    void Add(void (*handler)(Ledger&, const Request&, Reply&)) {
        handlers_[typeid(Request)] = [handler](Ledger& ledger, const model::RequestMessage& request,
                                               model::ResponseMessage& reply) {
            handler(ledger, dynamic_cast<const Request&>(request), dynamic_cast<Reply&>(reply));
        };
    }

    /// A request that nobody answers is refused.
    void Route(Ledger& ledger, const model::RequestMessage& request, model::ResponseMessage& reply) const {
        const auto handler = handlers_.find(typeid(request));
        Require(handler != handlers_.end(), Common::ERR_NO_PERMISSION);
        handler->second(ledger, request, reply);
    }

private:
    std::map<std::type_index, std::function<void(Ledger&, const model::RequestMessage&, model::ResponseMessage&)>>
        handlers_;
};

void AddProfileRequests(Router& router);
void AddRewardRequests(Router& router);
void AddShopRequests(Router& router);
void AddRankingRequests(Router& router);
void AddTokenRequests(Router& router);

}  // namespace Vantrel::Kestova::LocalServer
