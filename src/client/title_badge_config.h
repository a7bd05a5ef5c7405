// Which badge tier a title earns. The table is a data asset in content/assets/, in force while enabled.
#pragma once

#include <climits>
#include <map>

#include "platform/base/ref.h"
#include "platform/content/asset.h"

namespace Vantrel::Kestova {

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
