// The tile-swap sandbox's scene component: seats the four canned players in a match of their own and puts the match
// table's screen flow into the scene.
#pragma once

#include "platform/content/layout.h"
#include "platform/scene/component.h"

namespace Vantrel::Kestova::DevTools {

class SpawnDummyLogic final : public Component {
public:
    /// The match table with its screen flow, made for the sandbox.
    Ref<Template> tileMatchScreenflowTemplate;

    void Describe(Fields& f) override { f("tileMatchScreenflowTemplate", tileMatchScreenflowTemplate); }

private:
    void OnStart() override;
};

}  // namespace Vantrel::Kestova::DevTools
