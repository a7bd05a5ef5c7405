// Copies of a template that are reused. A copy is in use while it is active: release one by deactivating it.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace Vantrel {

/// What the pools share. A copy that someone else has destroyed is skipped and forgotten.
class NodePoolBase {
public:
    virtual ~NodePoolBase() = default;

    /// The first inactive copy, or else a new one. Empty when there is no template.
    Ref<Node> GetUnusedFromPool();
    /// The same, activated.
    Ref<Node> Spawn();
    void HideAll();
    void DestroyAll();
    /// Every copy, active or not, in the order made. It is a snapshot, safe to walk while spawning.
    [[nodiscard]] std::vector<Ref<Node>> Pool() const;

    Ref<Node> Template;
    Ref<Node> ParentNode;

protected:
    NodePoolBase(Ref<Node> templateNode, Ref<Node> parent) : Template(templateNode), ParentNode(parent) {}

    /// Makes a copy and `Keep`s it.
    virtual Ref<Node> Grow() = 0;
    Ref<Node> Keep(Ref<Node> copy);
    [[nodiscard]] Ref<Node> First(bool active) const;

private:
    std::vector<Ref<Node>> pool_;
};

/// Its copies keep the template's place in the world, whatever their parent.
class NodePool final : public NodePoolBase {
public:
    explicit NodePool(Ref<Node> templateNode = nullptr, int preallocate = 0, Ref<Node> parent = nullptr);

    /// A new copy, added to the pool.
    Ref<Node> Instantiate();

private:
    Ref<Node> Grow() override { return Instantiate(); }
};

/// Rows of an interface list: its copies take the template's placement within the parent.
class UINodePool final : public NodePoolBase {
public:
    explicit UINodePool(Ref<Node> parent = nullptr, Ref<Node> templateNode = nullptr)
        : NodePoolBase(templateNode, parent) {}

    /// A new active copy that is not added to the pool.
    Ref<Node> CreateFromTemplate() const;
    [[nodiscard]] Ref<Node> GetFirstActive() const { return First(true); }

private:
    Ref<Node> Grow() override { return Keep(CreateFromTemplate()); }
};

/// A `NodePool` that hands out one component of each copy.
template <class T>
class NodeComponentPool {
public:
    explicit NodeComponentPool(Ref<Node> templateNode = nullptr, int preallocate = 0, Ref<Node> parent = nullptr)
        : nodes_(templateNode, preallocate, parent) {}

    Ref<T> Spawn() { return Of(nodes_.Spawn()); }
    Ref<T> GetUnusedFromPool() { return Of(nodes_.GetUnusedFromPool()); }
    Ref<T> Instantiate() { return Of(nodes_.Instantiate()); }
    void HideAll() { nodes_.HideAll(); }
    void DestroyAll() { nodes_.DestroyAll(); }
    [[nodiscard]] std::vector<Ref<T>> Pool() const {
        std::vector<Ref<T>> components;
        for (const Ref<Node>& node : nodes_.Pool()) {
            if (const Ref<T> component = Of(node)) components.push_back(component);
        }
        return components;
    }

private:
    static Ref<T> Of(const Ref<Node>& node) { return node ? node->GetComponent<T>() : nullptr; }

    NodePool nodes_;
};

}  // namespace Vantrel
