/*
 * Answers questions about counters nested in one another: a name leads to a counter, a season
 * number in it to a detail, and that detail may hold further named counters. A path query handles
 * the first element here and passes the rest down through SeasonDetail to its subseasons, until
 * the path runs out. Names are first turned into keys by choosing the current, latest or past
 * season, and the detail queries then walk those keys.
 */
#include "core/model/season_counter.h"

namespace Vantrel::model {
namespace {

using KeyedDetail = SeasonCounter::KeyedDetail;
using KeyPath = SeasonCounter::KeyPath;
using Path = SeasonCounter::Path;
using SeasonDetail = SeasonCounter::SeasonDetail;
using SeasonNames = SeasonCounter::SeasonNames;
using SeasonNums = SeasonCounter::SeasonNums;

// Copies all but the first element. The list must not be empty, so callers test that before going
// a level down.
template <class List>
List Rest(const List& list) {
    return {list.begin() + 1, list.end()};
}

/// The path that starts with this season and goes on as `deeper` says of its detail; none if either is missing.
template <class Deeper>
std::optional<KeyPath> PathThrough(const SeasonNames& counters, const Path& names, int season, Deeper deeper) {
    // Season 0 means there is none, as when the past season is asked for while the first is
    // running: 1 - 1 = 0.
    if (season == 0) return std::nullopt;
    std::optional<KeyPath> path = KeyPath();
    if (names.size() > 1) {
        const auto detail = counters.getSeasonDetail(names.front(), season);
        // An unknown name further down gives an empty path, not none, so the result is cut short:
        // names a and x, with season 3 of a running and no x among its subseasons, give just a:3.
        path = detail ? deeper(*detail, Rest(names)) : std::nullopt;
    }
    if (path) path->insert(path->begin(), {names.front(), season});
    return path;
}

}  // namespace

std::shared_ptr<SeasonDetail> SeasonNums::getSeasonDetail(int season) const {
    return contains(season) ? at(season) : nullptr;
}

// A fresh counter holds season 1 without a detail, so its current season is 1 and its latest 0.
// With 1 started and 2 announced the latest is 1, and it becomes 2 once season 2 gets a detail.
int SeasonNums::getLatestSeason() const {
    return isSeasonStarted(getCurrentSeason()) ? getCurrentSeason() : getPastSeason();
}

std::shared_ptr<SeasonDetail> SeasonNames::getSeasonDetail(std::string_view name, int season) const {
    return contains(name) ? Find(name)->getSeasonDetail(season) : nullptr;
}

int SeasonNames::getCurrentSeason(std::string_view name) const {
    return contains(name) ? Find(name)->getCurrentSeason() : 0;
}

int SeasonNames::getLatestSeason(std::string_view name) const {
    return contains(name) ? Find(name)->getLatestSeason() : 0;
}

int SeasonNames::getPastSeason(std::string_view name) const { return contains(name) ? Find(name)->getPastSeason() : 0; }

std::shared_ptr<SeasonDetail> SeasonNames::getCurrentSeasonDetail(std::string_view name) const {
    return getSeasonDetail(name, getCurrentSeason(name));
}

std::shared_ptr<SeasonDetail> SeasonNames::getLatestSeasonDetail(std::string_view name) const {
    return getSeasonDetail(name, getLatestSeason(name));
}

std::shared_ptr<SeasonDetail> SeasonNames::getPastSeasonDetail(std::string_view name) const {
    return getSeasonDetail(name, getPastSeason(name));
}

bool SeasonNames::isSeasonStarted(std::string_view name, int season) const {
    return getSeasonDetail(name, season) != nullptr;
}

// The current season counts even if it is only announced; no detail is asked for.
bool SeasonNames::isSeasonCurrent(std::string_view name, int season) const {
    return contains(name) && Find(name)->isSeasonCurrent(season);
}

std::optional<KeyPath> SeasonNames::getCurrentSeasonAndSubseasons(const Path& names) const {
    if (names.empty() || !contains(names.front())) return KeyPath();
    return PathThrough(*this, names, getCurrentSeason(names.front()),
                       [](const SeasonDetail& detail, const Path& rest) { return detail.getCurrentSubseasons(rest); });
}

std::optional<KeyPath> SeasonNames::getLatestSeasonAndSubseasons(const Path& names) const {
    if (names.empty() || !contains(names.front())) return KeyPath();
    return PathThrough(*this, names, getLatestSeason(names.front()),
                       [](const SeasonDetail& detail, const Path& rest) { return detail.getLatestSubseasons(rest); });
}

std::optional<KeyPath> SeasonNames::getPastSeasonAndSubseasons(const Path& names, bool endFound) const {
    if (names.empty() || !contains(names.front())) return KeyPath();
    const SeasonNums& counter = at(names.front());
    const int latest = counter.getLatestSeason(), past = counter.getPastSeason();
    const auto through = [&](int season, bool over) {
        return PathThrough(*this, names, season, [over](const SeasonDetail& detail, const Path& rest) {
            return detail.getPastSubseasons(rest, over);
        });
    };
    // With one name nothing lies deeper, so the second argument has no effect. Seasons 1 and 2,
    // both started, give 1, or 2 if `endFound`.
    if (names.size() == 1) return through(endFound ? latest : past, true);
    // Equal numbers mean that the current season has not started: with 1 started and 2 announced
    // both are 1. Season 1 is then over, and so is everything inside it.
    if (latest == past) return through(latest, true);
    // The running season may have no completed subseason yet; then the one before it has the last.
    const auto path = through(latest, endFound);
    // Say season 2 has begun with day 1 running: 1 - 1 = 0 gives none, so season 1 is searched as
    // over. If its day counter ended with day 7 started, the answer is season 1, day 7.
    return path ? path : through(past, true);
}

// Gives the counters inside the season of the last key; without keys, these counters themselves,
// which ends the walk. The pointer does not own them and is valid only while they exist.
const SeasonNames* SeasonNames::getSubseasonNames(const KeyPath& keys) const {
    if (keys.empty()) return this;
    const auto detail = getSeasonDetail(keys.front().name, keys.front().season);
    return detail ? detail->getSubseasonNames(Rest(keys)) : nullptr;
}

std::optional<KeyedDetail> SeasonNames::getSubseasonDetail(const KeyPath& keys) const {
    if (keys.empty()) return std::nullopt;
    const auto detail = getSeasonDetail(keys.front().name, keys.front().season);
    // The last key is answered even if its season has not started, with a null detail, so callers
    // must test the detail as well as the optional.
    if (keys.size() == 1) return KeyedDetail(keys.front(), detail);
    return detail ? detail->getSubseasonDetail(Rest(keys)) : std::nullopt;
}

std::optional<KeyedDetail> SeasonNames::getCurrentSubseasonDetail(const Path& names) const {
    return getSubseasonDetail(getCurrentSeasonAndSubseasons(names).value_or(KeyPath()));
}

std::optional<KeyedDetail> SeasonNames::getLatestSubseasonDetail(const Path& names) const {
    return getSubseasonDetail(getLatestSeasonAndSubseasons(names).value_or(KeyPath()));
}

std::optional<KeyedDetail> SeasonNames::getPastSubseasonDetail(const Path& names) const {
    return getSubseasonDetail(getPastSeasonAndSubseasons(names).value_or(KeyPath()));
}

std::vector<KeyedDetail> SeasonNames::getSeasonAndSubseasonDetails(const KeyPath& keys) const {
    const auto detail = keys.empty() ? nullptr : getSeasonDetail(keys.front().name, keys.front().season);
    if (!detail) return {};
    std::vector<KeyedDetail> details = detail->getSubseasonDetails(Rest(keys));
    details.emplace(details.begin(), keys.front(), detail);
    return details;
}

std::vector<KeyedDetail> SeasonNames::getCurrentSeasonAndSubseasonDetails(const Path& names) const {
    return getSeasonAndSubseasonDetails(getCurrentSeasonAndSubseasons(names).value_or(KeyPath()));
}

std::vector<KeyedDetail> SeasonNames::getLatestSeasonAndSubseasonDetails(const Path& names) const {
    return getSeasonAndSubseasonDetails(getLatestSeasonAndSubseasons(names).value_or(KeyPath()));
}

std::vector<KeyedDetail> SeasonNames::getPastSeasonAndSubseasonDetails(const Path& names) const {
    return getSeasonAndSubseasonDetails(getPastSeasonAndSubseasons(names).value_or(KeyPath()));
}

bool SeasonNames::areSeasonAndSubseasonsStarted(const KeyPath& keys) const {
    // The list falls short of the keys once a season has no detail, so equal sizes mean all have
    // started. No keys would match as 0 == 0.
    return !keys.empty() && getSeasonAndSubseasonDetails(keys).size() == keys.size();
}

bool SeasonNames::areSeasonAndSubseasonsCurrent(const KeyPath& keys) const {
    if (keys.empty() || !isSeasonCurrent(keys.front().name, keys.front().season)) return false;
    // The first key was just found current, so the current detail is its own. Levels above the
    // last must have started; the last may be merely announced.
    const auto detail = getCurrentSeasonDetail(keys.front().name);
    return keys.size() == 1 || (detail && detail->areSubseasonsCurrent(Rest(keys)));
}

const SeasonNames* SeasonDetail::getSubseasonNames(const KeyPath& keys) const {
    return subseasons ? subseasons->getSubseasonNames(keys) : nullptr;
}

std::optional<KeyedDetail> SeasonDetail::getSubseasonDetail(const KeyPath& keys) const {
    return subseasons ? subseasons->getSubseasonDetail(keys) : std::nullopt;
}

std::vector<KeyedDetail> SeasonDetail::getSubseasonDetails(const KeyPath& keys) const {
    return subseasons ? subseasons->getSeasonAndSubseasonDetails(keys) : std::vector<KeyedDetail>();
}

std::optional<KeyPath> SeasonDetail::getCurrentSubseasons(const Path& names) const {
    // Having no subseasons gives none, which makes the whole path none, unlike an unknown name
    // among existing subseasons.
    return subseasons ? subseasons->getCurrentSeasonAndSubseasons(names) : std::nullopt;
}

std::optional<KeyPath> SeasonDetail::getLatestSubseasons(const Path& names) const {
    return subseasons ? subseasons->getLatestSeasonAndSubseasons(names) : std::nullopt;
}

std::optional<KeyPath> SeasonDetail::getPastSubseasons(const Path& names, bool endFound) const {
    return subseasons ? subseasons->getPastSeasonAndSubseasons(names, endFound) : std::nullopt;
}

bool SeasonDetail::areSubseasonsStarted(const KeyPath& keys) const {
    return subseasons && subseasons->areSeasonAndSubseasonsStarted(keys);
}

bool SeasonDetail::areSubseasonsCurrent(const KeyPath& keys) const {
    return subseasons && subseasons->areSeasonAndSubseasonsCurrent(keys);
}

}  // namespace Vantrel::model
