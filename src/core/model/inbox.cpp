#include "core/model/inbox.h"

#include <algorithm>

namespace Vantrel::model {

bool LoginRewardGroup::IsRecurrenceClaimed(int recurrence) const {
    return std::ranges::count(loginRewardRecurrenceClaimed, recurrence) > 0;
}

bool Announcement::IsValidAnnouncement() const {
    constexpr std::string_view kEnglish = "loc_en";
    return announcementPlatforms.HasValue() && announcementLocBanner.contains(kEnglish) &&
           announcementLocText.contains(kEnglish) && announcementSendDate && announcementExpiryDate;
}

}  // namespace Vantrel::model
