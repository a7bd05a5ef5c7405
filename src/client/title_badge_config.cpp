/*
 * Rows of limits and tiers become sorted maps when the asset is enabled, and a count is then
 * answered by the nearest key. Only the asset that claims `Instance` fills its maps, so lookups
 * should go through it.
 */
#include "client/title_badge_config.h"

#include <algorithm>

#include "core/pool/dictionary_extensions.h"
#include "platform/base/log.h"

namespace Vantrel::Kestova {
namespace {

constexpr const char* kChampionTitle = "Champion";

}  // namespace

int TitleBadgeConfig::GetTierFromTitleCount(std::string_view titleName, int count) const {
    const bool champion = titleName == kChampionTitle;
    // With champion limits 1, 5 and 10, a count of 7 uses 5; with the same limits for the richest,
    // position 7 uses 10.
    const int key = champion ? DictionaryExtensions::FloorKey(championLimitDict, count)
                             : DictionaryExtensions::CeilingKey(richestLimitDict, count);
    // Any key below 1 is read as no match, so a row needs a limit of at least 1 to be found.
    if (key < 1) return GetMinTierRequirement(titleName);
    return champion ? championLimitDict.at(key) : richestLimitDict.at(key);
}

int TitleBadgeConfig::GetMinTierRequirement(std::string_view titleName) const {
    return titleName == kChampionTitle ? championMinTier : richestMinTier;
}

void TitleBadgeConfig::OnEnable() {
    if (verbose) Log::Info("TitleBadgeConfig loaded");
    if (Instance) return;
    Instance = this;
    for (const TitleLimit& row : championTitleLimit) {
        // Of two rows with the same limit the later wins, though both count towards the lowest
        // tier.
        championLimitDict[row.limit] = row.tier;
        championMinTier = std::min(championMinTier, row.tier);
    }
    for (const TitleLimit& row : richestTitleLimit) {
        richestLimitDict[row.limit] = row.tier;
        richestMinTier = std::min(richestMinTier, row.tier);
    }
}

void TitleBadgeConfig::OnDisable() {
    if (Instance != this) return;
    Instance = nullptr;
    if (verbose) Log::Info("TitleBadgeConfig destroyed");
}

}  // namespace Vantrel::Kestova
