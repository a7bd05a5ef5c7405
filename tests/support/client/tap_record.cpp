/*
 * Records what a tap causes as one line of text: flow events as they are raised, then new links,
 * server requests and changed preferences. Take() returns what has gathered and moves every mark
 * forward, so nothing is reported twice.
 */
#include "support/client/tap_record.h"

#include "platform/base/type_name.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "support/widgets/widget_test.h"

namespace Vantrel::Kestova {

// The counts start at the present sizes, so links and requests from before the record are left
// out.
TapRecord::TapRecord(const ScriptedServer* server)
    : server_(server), links_(Device::RecordedLinks().size()), requests_(server ? server->requests.size() : 0) {
    FlowGraph::EventReceived().Add(
        &scope_, [this](const FlowGraph&, std::string_view event) { Write(fmt::format("event {}", event)); });
}

void TapRecord::Watch(std::string key) { watched_[key] = Preferences::GetString(key); }

std::string TapRecord::Tap(const Ref<Node>& node) {
    WidgetTest::Tap(node);
    if (server_) ScriptedServer::Settle();
    return Take();
}

std::string TapRecord::Take() {
    const auto& links = Device::RecordedLinks();
    for (; links_ < links.size(); ++links_) Write("link " + links[links_]);
    if (server_) {
        for (; requests_ < server_->requests.size(); ++requests_)
            Write(TypeName(typeid(*server_->requests[requests_])));
    }
    for (auto& [key, value] : watched_) {
        // The assignment inside the call stores the new value as the next baseline while printing
        // it.
        if (std::string now = Preferences::GetString(key); now != value) Write(fmt::format("{}={}", key, value = now));
    }
    return std::exchange(written_, {});
}

void TapRecord::Write(std::string what) { written_ += (written_.empty() ? "" : " ") + std::move(what); }

}  // namespace Vantrel::Kestova
