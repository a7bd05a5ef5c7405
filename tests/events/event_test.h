// A client with the event controllers plugged in, on a server clock that a test can move.
#pragma once

#include "core/model/game_config.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "platform/base/time.h"
#include "support/client/client_test.h"

namespace Vantrel::Kestova {

class EventTest : public ClientTest {
protected:
    EventTest();

    [[nodiscard]] static DateTime Now() { return GameSocket::ServerTime(); }
    /// So many hours after the start of the test, on the server's clock.
    [[nodiscard]] DateTime At(double hours) const { return origin_ + TimeSpan::FromHours(hours); }
    /// Moves both clocks to that instant, and lets a frame run.
    static void SkipTo(DateTime when);

    /// From `start` for `hours`, open `openAfter` hours after its start, closed `closeBefore` hours before its end,
    /// and shown `visibleAfter` hours after it; again each day `repeats` times.
    static std::shared_ptr<model::Event> Window(const std::string& type, DateTime start, double hours,
                                                double openAfter = 0, double closeBefore = 0, double visibleAfter = 0,
                                                int repeats = 1);
    void AddEvent(const std::shared_ptr<model::Event>& event) {
        config->configEvent->configEvents[event->eventType] = event;
    }

    /// Rows written "id:rank:score", as the nearby and the top rows; the row with the player's id is its own.
    [[nodiscard]] std::shared_ptr<model::ResponseLeaderboard> Board(const std::vector<std::string>& rows,
                                                                    bool withNearby = true) const;
    void AnswerBoards(std::shared_ptr<model::ResponseLeaderboard> reply) {
        server.Answer<model::RequestLeaderboard>(std::move(reply));
    }
    [[nodiscard]] size_t BoardRequests() const { return server.Received<model::RequestLeaderboard>().size(); }

private:
    DateTime origin_;
};

}  // namespace Vantrel::Kestova
