// Templates: node trees read from content/screens/, content/scenes/ and content/widgets/.
// docs/architecture.md describes the format.
#pragma once

#include "platform/content/asset.h"
#include "platform/scene/world.h"

namespace Vantrel {

class Template final : public Asset {
public:
    /// Throws a `ContentError` for any mistake in the layout.
    explicit Template(const Data& layout);

    /// The tree itself, outside the scene. Read it or copy it; never change it.
    [[nodiscard]] Ref<Node> Root() const { return root_.get(); }
    /// A live copy, at the scene's root or under `parent`.
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const { return root_->Clone(parent); }

private:
    void OnCreate() override;

    std::unique_ptr<Node> root_;
};

/// Loads the scene of that key at the end of the frame; its layout's children become root nodes.
/// Logs an error and answers false when there is no such scene, or it has a mistake.
bool LoadScene(const std::string& key, SceneMode mode = SceneMode::Single);

/// A control's call of a component's method: `{ target: "[Pages]", method: Turn, argument: 1 }`, or only the method's
/// name. The call goes to the first component that offers the method (see `Fields::Method`), on the target, or without
/// one on the control's node or the nearest above it. It is looked up when made, since controllers are added late.
struct MethodCall {
    std::string method;
    Ref<Node> target;
    Data argument;

    void Describe(Fields& f);
    void Invoke(const Ref<Node>& control) const;
};

}  // namespace Vantrel
