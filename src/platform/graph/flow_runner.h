// The component that runs graphs on a node: `flow: startup`, or `flow: [startup, reconnection]`.
#pragma once

#include "platform/scene/component.h"

namespace Vantrel {

class FlowDefinition;
class FlowGraph;

/// A field that names a graph, with or without "flows/".
struct FlowReference {
    Ref<FlowDefinition> definition;
};
void ReadValue(const Data& data, FlowReference& flow, const ReadContext& context);

/// The graphs start with the component, stop when it is disabled, and start afresh when it is enabled again.
class FlowRunner final : public Component {
public:
    std::vector<FlowReference> flows;

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Send(const std::string& event);

    std::vector<Ref<FlowGraph>> graphs_;
    bool begun_ = false;
};

}  // namespace Vantrel
