// What ranks are called, which rank category a rating falls into, and which badge tier a title earns. The tables are
// data assets in content/assets/, registered while enabled.
#pragma once

#include <climits>
#include <map>

#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"
#include "platform/content/asset.h"

namespace Vantrel::Kestova {

struct PlayerRank {
    int Rank = 0;
    std::string Name;  ///< the category word, a blank, and the sub-rank word: "Gold III"

    void Describe(Fields& f) { f("Rank", Rank)("Name", Name); }
};

struct PlayerRankCategory {
    std::string Name;
    std::string ShortName;  ///< may be empty: the first word of `Name` then stands for it
    int ELOScoreLimit = 0;  ///< the first rating that no longer belongs to this category

    void Describe(Fields& f) { f("Name", Name)("ShortName", ShortName)("ELOScoreLimit", ELOScoreLimit); }
};

/// A rating, which is never to be taken for a rank number.
struct EloScore {
    int64_t value = 0;
};

class PlayerRankName final : public Asset {
public:
    std::string objName;
    std::vector<PlayerRank> RankNames;
    /// Walked in this order: the first category whose limit is above the rating is the rating's.
    std::vector<PlayerRankCategory> RankCategories;
    bool verbose = false;
    std::map<int, std::string> RankNamesDict;

    /// By `objName`, in the order in which they were first enabled.
    [[nodiscard]] static OrderedMap<std::string, Ref<PlayerRankName>>& AllPlayerRankNames();
    /// The highest rank number of the table made last.
    [[nodiscard]] static int& HighestRank();

    /// "-" for a rank that no table knows, and so are its category and sub-rank words.
    [[nodiscard]] static std::string GetFullRankName(int rank);
    [[nodiscard]] static std::string GetShortRankName(int rank);
    [[nodiscard]] static std::string GetSubRank(int rank);

    /// These need a table with categories: beyond every limit, the last category of the last table. Null without a
    /// table; a table without categories is refused with `std::out_of_range`.
    [[nodiscard]] static PlayerRankCategory* GetCategoryClassFromELO(EloScore score);
    [[nodiscard]] static std::string GetRankCategoryNameFromELO(EloScore score);
    /// Keeps the word that it falls back on as the category's short name.
    [[nodiscard]] static std::string GetShortRankCategoryNameFromELO(EloScore score);
    /// "(1250/1500)": the rating and its category's limit.
    [[nodiscard]] static std::string GetPlayerRankPointsProgress(EloScore score);

    void Describe(Fields& f) override {
        f("objName", objName)("RankNames", RankNames)("RankCategories", RankCategories)("verbose", verbose);
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Rank names in the player's language, remembered until the language changes.
namespace LocalizePlayerRanks {

/// The category word through "common.rank.<word>", falling back on the word itself, then a blank and the sub-rank.
[[nodiscard]] std::string GetLocalizedFullPlayerRank(const std::string& fullPlayerRank);
[[nodiscard]] std::string GetLocalizedFullPlayerRank(int rank);
[[nodiscard]] std::string GetLocalizedFullPlayerRank(EloScore elo);
/// The text of "common.rank.<word>", or "-". Shares its memory with the full names, keyed by the text asked for.
[[nodiscard]] std::string GetLocalizedShortPlayerRank(const std::string& shortPlayerRank);
[[nodiscard]] std::string GetLocalizedShortPlayerRank(int rank);

}  // namespace LocalizePlayerRanks

struct TitleLimit {
    int tier = 0;
    int limit = 0;

    void Describe(Fields& f) { f("tier", tier)("limit", limit); }
};

/// The badge tiers of the "Champion" title, by number of championships, and of the richest players' title, by
/// position. The first one enabled is the one in force.
class TitleBadgeConfig final : public Asset {
public:
    static inline Ref<TitleBadgeConfig> Instance;

    bool verbose = false;
    std::vector<TitleLimit> championTitleLimit;
    std::vector<TitleLimit> richestTitleLimit;
    std::map<int, int> championLimitDict;
    int championMinTier = INT_MAX;
    std::map<int, int> richestLimitDict;
    int richestMinTier = INT_MAX;

    /// "Champion" takes the highest limit reached by the count, any other title the nearest limit at or beyond the
    /// position; with none, the title's lowest tier.
    [[nodiscard]] int GetTierFromTitleCount(std::string_view titleName, int count) const;
    [[nodiscard]] int GetMinTierRequirement(std::string_view titleName) const;

    void Describe(Fields& f) override {
        f("verbose", verbose)("championTitleLimit", championTitleLimit)("richestTitleLimit", richestTitleLimit);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantrel::Kestova
