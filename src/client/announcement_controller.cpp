/*
 * Holds the current configuration's announcements and decides which one leads at each opening.
 * `NextShowingOrder` tidies and sorts the shared list, compares its joined ids with those last
 * seen, then returns a rotated copy and advances a counter. The counter and the ids live only in
 * the component, so a new controller starts from the front.
 */
#include "client/announcement_controller.h"

#include <algorithm>

#include "client/game_client.h"
#include "core/model/game_config.h"
#include "core/model/inbox.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {

Ref<AnnouncementController> AnnouncementController::Create(const std::shared_ptr<model::GameConfig>& config) {
    if (!config) {
        Log::Warning("config should not be null");
        return nullptr;
    }
    if (!GameClient::Current) {
        Log::Warning("GameClient should not be null");
        return nullptr;
    }
    const auto controller =
        Node::Create("Announcement Controller", GameClient::Current->GetNode())->AddComponent<AnnouncementController>();
    controller->Initialize(config);
    return controller;
}

void AnnouncementController::Initialize(const std::shared_ptr<model::GameConfig>& config) {
    if (!config) return Log::Warning("GameConfig should not be null");
    initialized_ = true;
    config_ = config;
}

void AnnouncementController::UpdateController(const std::shared_ptr<model::GameConfig>& config) {
    if (!config) return Log::Warning("GameConfig should not be null");
    config_ = config;
}

AnnouncementController::AnnouncementList& AnnouncementController::Announcements() const {
    if (config_) return config_->announcements;
    empty_.clear();
    return empty_;
}

std::vector<std::shared_ptr<model::Announcement>> AnnouncementController::NextShowingOrder() {
    AnnouncementList& list = Announcements();
    // Must come first: the sort and the joining of ids both dereference each entry.
    std::erase(list, nullptr);
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Ids are compared as text, not as numbers: "9" comes before "10".
        return static_cast<const std::string&>(a->_id) > static_cast<const std::string&>(b->_id);
    });
    CheckForNewAnnouncement();
    std::vector<std::shared_ptr<model::Announcement>> order(list.begin(), list.end());
    if (order.empty()) return order;
    const int shown = GetAndUpdateAnnouncementShownCount();
    // With c, b, a in the list and a count of 1, the order is b, a, c.
    if (shown >= 0 && static_cast<size_t>(shown) < order.size())
        std::rotate(order.begin(), order.begin() + shown, order.end());
    return order;
}

void AnnouncementController::CheckForNewAnnouncement() {
    std::string key;
    for (const auto& announcement : Announcements()) key += announcement->_id;
    if (key == cachedAnnouncementIds_) return;
    cachedAnnouncementIds_ = std::move(key);
    announcementShownCount_ = 0;
}

int AnnouncementController::GetAndUpdateAnnouncementShownCount() {
    const int shown = announcementShownCount_;
    const int count = static_cast<int>(Announcements().size());
    // Three announcements give 0, 1, 2, then 0 again. With one or none the count stays at 0.
    announcementShownCount_ = shown + 1 >= count ? 0 : shown + 1;
    return shown;
}

}  // namespace Vantrel::Kestova
