// The numbering of each event's seasons, and of the subseasons inside them (the days of a championship week).
#pragma once

#include <map>

#include "core/model/message.h"
#include "core/model/util.h"

namespace Vantrel::model {

struct SeasonCounter : Section<SeasonCounter> {
    struct SeasonDetail;
    struct SeasonKey {
        std::string name;
        int season = 0;

        [[nodiscard]] std::string toString() const { return name + ":" + std::to_string(season); }
        bool operator==(const SeasonKey&) const = default;
    };
    /// Counter names from the top down, and the same with a season for each.
    using Path = std::vector<std::string>;
    using KeyPath = std::vector<SeasonKey>;
    using KeyedDetail = Pair<SeasonKey, std::shared_ptr<SeasonDetail>>;

    /// One counter. A season that is held without a detail is announced but has not started.
    struct SeasonNums : std::map<int, std::shared_ptr<SeasonDetail>> {
        static constexpr bool kKeepsNulls = true;
        SeasonNums() { (*this)[1] = nullptr; }

        [[nodiscard]] std::shared_ptr<SeasonDetail> getSeasonDetail(int season) const;
        [[nodiscard]] int getCurrentSeason() const { return empty() ? 0 : rbegin()->first; }
        /// The last season that has started.
        [[nodiscard]] int getLatestSeason() const;
        [[nodiscard]] int getPastSeason() const { return getCurrentSeason() - 1; }
        [[nodiscard]] bool isSeasonStarted(int season) const { return getSeasonDetail(season) != nullptr; }
        [[nodiscard]] bool isSeasonCurrent(int season) const { return season == getCurrentSeason(); }
    };

    /// Counters by name. An unknown name gives 0, false, null or an empty path.
    struct SeasonNames : OrderedMap<std::string, SeasonNums> {
        [[nodiscard]] const SeasonNums* getSeasonNums(std::string_view name) const { return Find(name); }
        [[nodiscard]] std::shared_ptr<SeasonDetail> getSeasonDetail(std::string_view name, int season) const;
        [[nodiscard]] int getCurrentSeason(std::string_view name) const;
        [[nodiscard]] int getLatestSeason(std::string_view name) const;
        [[nodiscard]] int getPastSeason(std::string_view name) const;
        [[nodiscard]] std::shared_ptr<SeasonDetail> getCurrentSeasonDetail(std::string_view name) const;
        [[nodiscard]] std::shared_ptr<SeasonDetail> getLatestSeasonDetail(std::string_view name) const;
        [[nodiscard]] std::shared_ptr<SeasonDetail> getPastSeasonDetail(std::string_view name) const;
        [[nodiscard]] bool isSeasonStarted(std::string_view name, int season) const;
        [[nodiscard]] bool isSeasonCurrent(std::string_view name, int season) const;

        [[nodiscard]] std::optional<KeyPath> getCurrentSeasonAndSubseasons(const Path& names) const;
        [[nodiscard]] std::optional<KeyPath> getLatestSeasonAndSubseasons(const Path& names) const;
        /// The last completed season of the deepest level. `endFound`: the season around these counters is over.
        [[nodiscard]] std::optional<KeyPath> getPastSeasonAndSubseasons(const Path& names, bool endFound = false) const;

        [[nodiscard]] const SeasonNames* getSubseasonNames(const KeyPath& keys) const;
        [[nodiscard]] std::optional<KeyedDetail> getSubseasonDetail(const KeyPath& keys) const;
        [[nodiscard]] std::optional<KeyedDetail> getCurrentSubseasonDetail(const Path& names) const;
        [[nodiscard]] std::optional<KeyedDetail> getLatestSubseasonDetail(const Path& names) const;
        [[nodiscard]] std::optional<KeyedDetail> getPastSubseasonDetail(const Path& names) const;
        /// Stops at the first season that has not started.
        [[nodiscard]] std::vector<KeyedDetail> getSeasonAndSubseasonDetails(const KeyPath& keys) const;
        [[nodiscard]] std::vector<KeyedDetail> getCurrentSeasonAndSubseasonDetails(const Path& names) const;
        [[nodiscard]] std::vector<KeyedDetail> getLatestSeasonAndSubseasonDetails(const Path& names) const;
        [[nodiscard]] std::vector<KeyedDetail> getPastSeasonAndSubseasonDetails(const Path& names) const;
        [[nodiscard]] bool areSeasonAndSubseasonsStarted(const KeyPath& keys) const;
        [[nodiscard]] bool areSeasonAndSubseasonsCurrent(const KeyPath& keys) const;
    };

    /// The queries are those of `SeasonNames`, asked of `subseasons`.
    struct SeasonDetail {
        std::optional<DateTime> seasonStartDate;
        WireString seasonData;
        std::shared_ptr<SeasonNames> subseasons;

        [[nodiscard]] const SeasonNames* getSubseasonNames(const KeyPath& keys) const;
        [[nodiscard]] std::optional<KeyedDetail> getSubseasonDetail(const KeyPath& keys) const;
        [[nodiscard]] std::vector<KeyedDetail> getSubseasonDetails(const KeyPath& keys) const;
        [[nodiscard]] std::optional<KeyPath> getCurrentSubseasons(const Path& names) const;
        [[nodiscard]] std::optional<KeyPath> getLatestSubseasons(const Path& names) const;
        [[nodiscard]] std::optional<KeyPath> getPastSubseasons(const Path& names, bool endFound = false) const;
        [[nodiscard]] bool areSubseasonsStarted(const KeyPath& keys) const;
        [[nodiscard]] bool areSubseasonsCurrent(const KeyPath& keys) const;
        void Describe(WireFields& f);
    };

    SeasonNames seasons;

    [[nodiscard]] static SeasonKey seasonKey(std::string name, int season) { return {std::move(name), season}; }
    void Describe(WireFields& f) override;
};

}  // namespace Vantrel::model
