// The news banners of the game configuration, and the rotation that makes each opening of the announcements lead
// with the next one.
#pragma once

#include "core/codec/record.h"
#include "core/net/url_struct.h"
#include "platform/scene/component.h"

namespace Vantrel::model {
struct Announcement;
struct GameConfig;
}  // namespace Vantrel::model

namespace Vantrel::Kestova {

class AnnouncementController final : public Component {
public:
    using AnnouncementList = WireList<std::shared_ptr<model::Announcement>>;

    /// A node "Announcement Controller" under the client's. None, after a warning, without a configuration or a
    /// client.
    [[nodiscard]] static Ref<AnnouncementController> Create(const std::shared_ptr<model::GameConfig>& config);
    void Initialize(const std::shared_ptr<model::GameConfig>& config);
    /// With each later configuration.
    void UpdateController(const std::shared_ptr<model::GameConfig>& config);

    [[nodiscard]] bool Initialized() const { return initialized_; }
    /// The configuration's own list, which the announcement screen sorts in place. A configuration without one has
    /// an empty list.
    [[nodiscard]] AnnouncementList& Announcements() const;

    /// The announcements in the order of the next opening of the announcement screen: the list is sorted in place by
    /// id, the later first, and only then checked for new ones, so that a list which came in another order starts its
    /// rotation once; the order begins where the rotation stands, which then moves on by one. Entries that are
    /// missing are dropped from the list.
    [[nodiscard]] std::vector<std::shared_ptr<model::Announcement>> NextShowingOrder();
    /// Starts the rotation again when the announcements are not those of the last call.
    void CheckForNewAnnouncement();
    /// Where the rotation stands, before it moves on by one.
    int GetAndUpdateAnnouncementShownCount();
    [[nodiscard]] int announcementShownCount() const { return announcementShownCount_; }
    /// The ids of the list last seen, joined.
    [[nodiscard]] const std::string& cachedAnnouncementIds() const { return cachedAnnouncementIds_; }

    [[nodiscard]] static UrlStruct parseUrl(std::string_view url) { return UrlStruct(url); }

private:
    void OnDestroy() override { initialized_ = false; }

    bool initialized_ = false;
    std::shared_ptr<model::GameConfig> config_;
    /// Stands in for the list before there is a configuration.
    mutable AnnouncementList empty_;
    int announcementShownCount_ = 0;
    std::string cachedAnnouncementIds_;
};

}  // namespace Vantrel::Kestova
