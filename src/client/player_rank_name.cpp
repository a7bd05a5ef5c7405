/*
 * Translates rank numbers and ratings into display names, using tables that register themselves
 * under their object name while enabled. A rank number is looked up in the tables' dictionaries,
 * while a rating is matched against category limits. Short names and sub-ranks are cut out of the
 * full name at its blanks. The localising functions at the end take such names, translate the rank
 * word and remember the result for the current language.
 */
#include "client/player_rank_name.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

constexpr const char* kUnknownRank = "-";

EngineLocal<OrderedMap<std::string, Ref<PlayerRankName>>> allTables;
EngineLocal<int> highestRank;

// "Gold III" gives "Gold". Without a blank `find` returns `npos` and the whole text is kept.
std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// "Gold III" gives "III", and a single word gives itself.
std::string LastWord(const std::string& text) {
    const size_t blank = text.rfind(' ');
    return blank == std::string::npos ? text : text.substr(blank + 1);
}

}  // namespace

OrderedMap<std::string, Ref<PlayerRankName>>& PlayerRankName::AllPlayerRankNames() { return *allTables; }

int& PlayerRankName::HighestRank() { return *highestRank; }

void PlayerRankName::OnCreate() {
    RankNamesDict.clear();
    for (size_t i = 0; i < RankNames.size(); ++i) {
        const PlayerRank& row = RankNames[i];
        // If two rows share a rank, the later one wins.
        RankNamesDict[row.Rank] = row.Name;
        // The first row starts the maximum afresh, so the value belongs to the table created last;
        // a table without rows leaves it alone.
        if (i == 0 || row.Rank > HighestRank()) HighestRank() = row.Rank;
    }
}

void PlayerRankName::OnEnable() {
    // A table with the same name takes the place of the earlier one.
    AllPlayerRankNames()[objName] = this;
    if (verbose) Log::Info("PlayerRankName {} registered", objName);
}

void PlayerRankName::OnDisable() {
    // Another table may have taken over the name since; its entry must not be removed.
    if (const auto* registered = AllPlayerRankNames().Find(objName); registered && *registered == this) {
        AllPlayerRankNames().erase(objName);
        if (verbose) Log::Info("PlayerRankName {} unregistered", objName);
    }
    RankNamesDict.clear();
    if (verbose) Log::Info("PlayerRankName {} destroyed", objName);
}

// Tables are asked in the order of the registry, and the first one that knows the rank answers.
// The result is "-" when none does.
std::string PlayerRankName::GetFullRankName(int rank) {
    for (const auto& [name, table] : AllPlayerRankNames()) {
        if (!table) continue;
        if (const auto found = table->RankNamesDict.find(rank); found != table->RankNamesDict.end()) {
            return found->second;
        }
    }
    return kUnknownRank;
}

std::string PlayerRankName::GetShortRankName(int rank) { return FirstWord(GetFullRankName(rank)); }

std::string PlayerRankName::GetSubRank(int rank) { return LastWord(GetFullRankName(rank)); }

// The limits are exclusive and must ascend within a table. With limits 1000 and 2000, a score of
// 999 falls in the first category and 1000 in the second. A score of 2500 passes on to the next
// table, or gets the last category of the last table. The pointer leads into the table itself, and
// is null when no table is registered.
PlayerRankCategory* PlayerRankName::GetCategoryClassFromELO(EloScore score) {
    PlayerRankCategory* result = nullptr;
    for (const auto& [name, table] : AllPlayerRankNames()) {
        if (!table) continue;
        for (PlayerRankCategory& category : table->RankCategories) {
            if (score.value < category.ELOScoreLimit) return &category;
        }
        // `back()` on an empty vector is undefined, so this is ruled out first.
        if (table->RankCategories.empty()) throw std::out_of_range("PlayerRankName " + name + " has no categories");
        result = &table->RankCategories.back();
    }
    return result;
}

std::string PlayerRankName::GetRankCategoryNameFromELO(EloScore score) {
    const PlayerRankCategory* category = GetCategoryClassFromELO(score);
    return category ? category->Name : kUnknownRank;
}

std::string PlayerRankName::GetShortRankCategoryNameFromELO(EloScore score) {
    PlayerRankCategory* category = GetCategoryClassFromELO(score);
    if (!category) return kUnknownRank;
    // Derived at the first request and stored in the table's own category; a short name that is
    // already set is kept.
    if (category->ShortName.empty()) category->ShortName = FirstWord(category->Name);
    return category->ShortName;
}

std::string PlayerRankName::GetPlayerRankPointsProgress(EloScore score) {
    const PlayerRankCategory* category = GetCategoryClassFromELO(score);
    // A score of 1500 under a limit of 2000 reads "(1500/2000)"; without a category the limit is
    // shown as 0.
    return fmt::format("({}/{})", score.value, category ? category->ELOScoreLimit : 0);
}

namespace LocalizePlayerRanks {
namespace {

// Full and short names share the one map, keyed by the untranslated text.
struct Cache {
    std::map<std::string, std::string, std::less<>> localizeDictionary;
    std::string currentLanguage;
};
EngineLocal<Cache> cache;

/// Empties the memory when the language has changed since it was filled.
std::map<std::string, std::string, std::less<>>& Texts() {
    if (cache->currentLanguage != Localizable::Language()) {
        cache->localizeDictionary.clear();
        cache->currentLanguage = Localizable::Language();
    }
    return cache->localizeDictionary;
}

// "Gold" becomes "common.rank.gold".
std::string RankKey(const std::string& word) { return "common.rank." + Strings::ToLower(word); }

}  // namespace

std::string GetLocalizedFullPlayerRank(const std::string& fullPlayerRank) {
    // A rank that no table names has no text to look up.
    if (fullPlayerRank == kUnknownRank) return fullPlayerRank;
    // Fetched anew at each call, since this is where a change of language is noticed.
    auto& texts = Texts();
    if (const auto found = texts.find(fullPlayerRank); found != texts.end()) return found->second;
    const std::string first = FirstWord(fullPlayerRank);
    const std::string last = fullPlayerRank.find(' ') == std::string::npos ? "" : LastWord(fullPlayerRank);
    // Only the first word is translated, and it stands in for itself when it has no text. The last
    // word is appended unchanged, so "Gold III" keeps its "III".
    std::string result = Localizable::Localize(RankKey(first), {}, first) + " " + last;
    return texts[fullPlayerRank] = std::move(result);
}

std::string GetLocalizedFullPlayerRank(int rank) {
    return GetLocalizedFullPlayerRank(PlayerRankName::GetFullRankName(rank));
}

// The argument's type chooses the lookup: an `int` is a rank number, an `EloScore` a rating to be
// placed in a category.
std::string GetLocalizedFullPlayerRank(EloScore elo) {
    return GetLocalizedFullPlayerRank(PlayerRankName::GetRankCategoryNameFromELO(elo));
}

std::string GetLocalizedShortPlayerRank(const std::string& shortPlayerRank) {
    auto& texts = Texts();
    if (const auto found = texts.find(shortPlayerRank); found != texts.end()) return found->second;
    // A missing text yields "-" here, not the word itself as in the full form, and that "-" is
    // remembered too until the language changes.
    std::string result = Localizable::Localize(RankKey(shortPlayerRank), {}, kUnknownRank);
    Log::Info("storing {} into {}", result, shortPlayerRank);
    return texts[shortPlayerRank] = std::move(result);
}

std::string GetLocalizedShortPlayerRank(int rank) {
    return GetLocalizedShortPlayerRank(PlayerRankName::GetShortRankName(rank));
}

}  // namespace LocalizePlayerRanks

}  // namespace Vantrel::Kestova
