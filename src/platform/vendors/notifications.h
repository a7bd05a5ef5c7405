// Local notifications, and the links that open the game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"

namespace Vantrel::Vendors {

struct Notification {
    /// Scheduling an id again replaces the earlier notification.
    int id = 0;
    std::string title;
    std::string text;
};

/// Until it is initialised it drops whatever it is given.
class Notifications : public Object {
public:
    static Notifications& Current();

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual bool Initialize() = 0;

    virtual void Post(const Notification& notification) = 0;
    virtual void Schedule(int64_t seconds, const Notification& notification) = 0;
    /// At a moment of the device's clock; one that has passed schedules nothing.
    virtual void ScheduleAt(int64_t unixMilliseconds, const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    /// What is still to come, by id, in the order scheduled.
    struct Planned {
        int64_t unixMilliseconds;
        Notification notification;
    };
    [[nodiscard]] virtual const OrderedMap<int, Planned>& Scheduled() const = 0;
};

struct LinkActivation {
    std::string uri;
    std::string rawQueryString;
    OrderedMap<std::string, std::string> queryString;
};

class DeepLinks : public Object {
public:
    static DeepLinks& Current();

    /// The link that started the game waits for the first listener.
    virtual void Listen(Owner owner, std::function<void(const LinkActivation&)> listener) = 0;
};

}  // namespace Vantrel::Vendors
