// A screen opened by its row's opening action, as a graph opens it, from a graph of its own.
#pragma once

#include <string>

#include "platform/graph/flow_graph.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Drive {

/// Runs `Open<row>` with the parameters (a YAML map) in a graph that lives as long as this does, across scenes.
class RowOpening {
public:
    RowOpening(const std::string& row, const std::string& parameters = "{}");
    ~RowOpening();
    RowOpening(const RowOpening&) = delete;
    RowOpening& operator=(const RowOpening&) = delete;

private:
    Ref<Node> holder_;
    Ref<FlowGraph> graph_;
};

/// The row's screen once it is showing and past its first initializing: what an opening waits for. A screen that
/// closes itself at the end of its entrance is never more than appearing.
[[nodiscard]] Ref<ScreenBase> ShownScreen(const ScreenBase::Kind& kind);

}  // namespace Vantrel::Drive
