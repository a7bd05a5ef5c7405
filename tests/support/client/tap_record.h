// Taps a screen's control as a player would, and writes down what came out of the tap: the option record's callbacks,
// the flow events, the links, the requests and the preferences.
//
//     TapRecord record(&server);
//     option.onYesClicked = record.Note("onYesClicked");
//     record.Watch("chipBoost.selected.chipBoost");
//     EXPECT_EQ(record.Tap(screen->Item("[Yes Btn]")), "onYesClicked");
#pragma once

#include <fmt/format.h>

#include "platform/graph/flow_graph.h"
#include "support/engine_test.h"
#include "support/scripted/scripted_server.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova {

/// Steps until the screen of that class is up and has come in, so that a tap reaches its controls.
template <class S>
Ref<S> AwaitScreen(const std::string& why = {}) {
    EXPECT_TRUE(EngineTest::RunUntil([] {
        return S::Current && S::Current->State() == UIToolKit::UIScreenState::Appeared;
    })) << why;
    return S::Current;
}

class TapRecord {
public:
    /// Without a server, requests are not written down.
    explicit TapRecord(const ScriptedServer* server = nullptr);

    /// A callback for an option record that writes down its name, and its arguments in brackets, when it is called.
    template <class... Args>
    Callback<Args...> Note(std::string name) {
        return [this, name](Args... args) {
            const std::vector<std::string> shown{fmt::to_string(args)...};
            Write(shown.empty() ? name : fmt::format("{}({})", name, fmt::join(shown, ",")));
        };
    }
    /// Also writes down each change of this preference, as "KEY=VALUE".
    void Watch(std::string key);

    /// Taps the node through the real hit test, which fails the test when it is hidden, disabled or covered, lets the
    /// requests be answered, and answers what came out, separated by blanks: the noted callbacks and the flow events
    /// ("event NAME") in the order in which they came, then the links opened ("link URL"), the requests that reached
    /// the server (by class) and the watched preferences that changed.
    std::string Tap(const Ref<Node>& node);
    /// What has come out since the last tap, without tapping.
    std::string Take();

private:
    void Write(std::string what);

    Scope scope_;
    const ScriptedServer* server_;
    std::string written_;
    size_t links_ = 0, requests_ = 0;
    std::map<std::string, std::string> watched_;
};

}  // namespace Vantrel::Kestova
