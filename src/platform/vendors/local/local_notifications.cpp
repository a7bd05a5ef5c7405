// Notifications are toasts, shown if the game is running when they are due. The one deep link is the command line's.
#include <QUrl>
#include <QUrlQuery>

#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/vendors/local/stand_in.h"
#include "platform/vendors/notifications.h"

namespace Vantrel::Vendors {
namespace {

using namespace StandIn;

class LocalNotifications final : public Notifications {
public:
    LocalNotifications() { Loop::On(Phase::Posted).Add(this, &LocalNotifications::PostWhatIsDue); }

    bool IsInitialized() const override { return initialized_; }
    bool Initialize() override { return initialized_ = OutcomeOf(Step::notifications) == Outcome::succeed; }

    void Post(const Notification& notification) override {
        const bool both = !notification.title.empty() && !notification.text.empty();
        if (initialized_) Device::ShowToast(notification.title + (both ? "\n" : "") + notification.text);
    }
    void Schedule(int64_t seconds, const Notification& notification) override {
        constexpr int64_t kLongest = INT64_MAX / 2000;
        Plan(Time::UnixMilliseconds() + std::clamp<int64_t>(seconds, 0, kLongest) * 1000, notification);
    }
    void ScheduleAt(int64_t unixMilliseconds, const Notification& notification) override {
        if (unixMilliseconds >= Time::UnixMilliseconds()) Plan(unixMilliseconds, notification);
    }
    void Cancel(int id) override { scheduled_.erase(id); }
    void CancelAll() override { scheduled_.clear(); }
    const OrderedMap<int, Planned>& Scheduled() const override { return scheduled_; }

private:
    void Plan(int64_t due, const Notification& notification) {
        if (initialized_) scheduled_[notification.id] = {due, notification};
    }

    void PostWhatIsDue() {
        const auto due = std::find_if(scheduled_.begin(), scheduled_.end(), [](const auto& entry) {
            return entry.second.unixMilliseconds <= Time::UnixMilliseconds();
        });
        if (due == scheduled_.end()) return;
        const Notification notification = due->second.notification;
        Cancel(notification.id);
        Post(notification);
    }

    bool initialized_ = false;
    OrderedMap<int, Planned> scheduled_;
};

class LocalDeepLinks final : public DeepLinks {
public:
    void Listen(Owner owner, std::function<void(const LinkActivation&)> listener) override {
        LinkActivation link{std::exchange(Device::LaunchLink(), {})};
        if (link.uri.empty()) return;
        const QUrl url(QString::fromStdString(link.uri));
        link.rawQueryString = url.query(QUrl::FullyEncoded).toStdString();
        for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
            link.queryString[key.toStdString()] = value.toStdString();
        Dispatcher::Post(owner, [listener, link] { listener(link); });
    }
};

}  // namespace

Notifications& Notifications::Current() { return Instance<LocalNotifications>(); }

DeepLinks& DeepLinks::Current() { return Instance<LocalDeepLinks>(); }

}  // namespace Vantrel::Vendors
