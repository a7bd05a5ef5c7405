/*
 * Prepares a game that event tests can log in to, moves its clock, and builds the events and
 * leaderboard replies they use. The constructor fills the registry and the configuration before a
 * derived fixture's own code runs. Window and Board just build objects: the caller still has to
 * add the event to the configuration or hand the reply to the server.
 */
#include "event_test.h"

#include "app/registration.h"

namespace Vantrel::Kestova {

EventTest::EventTest() : origin_(Now()) {
    // The events' looks name templates and sounds of the whole game.
    RegisterEverything(Registry::Current());
    config->configLeaderboard = std::make_shared<model::ConfigLeaderboard>();
    config->seasonCounter = std::make_shared<model::SeasonCounter>();
}

void EventTest::SkipTo(DateTime when) {
    // Shifts the clock by the distance still to go instead of setting it to `when`, so an offset
    // between the server's clock and this one is kept. An earlier instant gives a negative
    // distance.
    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + std::llround((when - Now()).TotalMilliseconds()));
    Step();
}

std::shared_ptr<model::Event> EventTest::Window(const std::string& type, DateTime start, double hours, double openAfter,
                                                double closeBefore, double visibleAfter, int repeats) {
    auto event = std::make_shared<model::Event>();
    event->eventType = type;
    event->eventDates = std::make_shared<model::MultiCountdown>();
    // The length is rounded to whole hours, so 0.5 becomes 1 and 0.4 becomes 0; the offsets below
    // keep fractions, 1.5 hours being 5400000 ms.
    event->eventDates->countdowns.push_back(std::make_shared<model::Countdown>(
        start, model::Countdown::DurationType::HOURS, std::llround(hours),
        repeats > 1 ? model::Countdown::RecurType::DAILY : model::Countdown::RecurType::NONE, 1, repeats));
    const auto millis = [](double h) { return std::llround(h * 3600000); };
    event->eventOpenMillisAfterStart = millis(openAfter);
    event->eventCloseMillisBeforeEnd = millis(closeBefore);
    event->eventVisibleMillisAfterEnd = millis(visibleAfter);
    return event;
}

std::shared_ptr<model::ResponseLeaderboard> EventTest::Board(const std::vector<std::string>& rows,
                                                             bool withNearby) const {
    auto reply = Succeeded<model::ResponseLeaderboard>();
    if (withNearby) reply->responseNearbyLeaderboard = kPresent;
    reply->responseLeaderboard = kPresent;
    for (const std::string& text : rows) {
        auto row = std::make_shared<model::LeaderboardPlayer>();
        // In "r1:1:900" the colons are at 2 and 4: the id is "r1", the rank "1", the score "900".
        const auto first = text.find(':'), second = text.rfind(':');
        row->_id = text.substr(0, first);
        row->leaderboardRank = std::stoi(text.substr(first + 1, second - first - 1));
        row->leaderboardScore = std::stoll(text.substr(second + 1));
        if (withNearby) reply->responseNearbyLeaderboard.push_back(row);
        reply->responseLeaderboard.push_back(row);
        // Without a row of the player this stays unset, which makes a board that lacks the
        // player's own score.
        if (row->_id == player->_id) reply->responseLeaderboardPlayer = row;
    }
    return reply;
}

}  // namespace Vantrel::Kestova
