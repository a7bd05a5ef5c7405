// What ranks are called, and which rank category a rating falls into. The tables are data assets in content/assets/,
// registered while enabled.
#pragma once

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

}  // namespace Vantrel::Kestova
