// Pools of scene nodes, one for each registered template, that take their copies back explicitly.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/scene/node.h"

namespace Vantrel::ObjectPools {

/// A node, or a component standing for its node.
struct NodeOrComponent : Ref<Node> {
    NodeOrComponent(std::nullptr_t = nullptr) {}
    NodeOrComponent(const Ref<Node>& node) : Ref(node) {}
    template <std::derived_from<Component> T>
    NodeOrComponent(const Ref<T>& component) : Ref(component ? component->GetNode() : nullptr) {}
};

struct Placement {
    Ref<Node> parent;
    Vec3 position;
    Quaternion rotation;
};

/// Lives on a node of its own, which is made at first use and goes with its scene.
class ObjectPoolManager final : public Component {
public:
    using Nodes = std::vector<Ref<Node>>;

    /// Empty while the application quits.
    static Ref<ObjectPoolManager> Instance();

    void CreatePool(const NodeOrComponent& templateNode, int initialSize);
    /// A template without a pool gives a plain copy, which the manager does not follow.
    Ref<Node> Spawn(const Ref<Node>& templateNode, const Placement& placement = {});
    template <std::derived_from<Component> T>
    Ref<T> Spawn(const Ref<T>& component, const Placement& placement = {}) {
        return Spawn(component->GetNode(), placement)->template GetComponent<T>();
    }

    /// Takes a spawned copy back. Any other node has its children recycled or, if it has none, is destroyed.
    void RecycleNode(const NodeOrComponent& node, double delay = 0);
    void RecycleAllNodes(const NodeOrComponent& templateNode, double delay = 0);
    void RecycleAll(double delay = 0);
    void DestroyPooledNodes(const NodeOrComponent& templateNode);
    void DestroyAll(const NodeOrComponent& templateNode);

    [[nodiscard]] int CountPooled(const NodeOrComponent& templateNode) const;
    [[nodiscard]] int CountSpawned(const NodeOrComponent& templateNode) const;
    [[nodiscard]] int CountAllPooled() const;
    [[nodiscard]] bool IsSpawned(const NodeOrComponent& node) const;
    /// These answer nothing for a template without a pool.
    [[nodiscard]] std::optional<Nodes> GetPooled(const NodeOrComponent& templateNode) const;
    [[nodiscard]] std::optional<Nodes> GetSpawned(const NodeOrComponent& templateNode) const;
    [[nodiscard]] std::optional<Nodes> GetAll(const NodeOrComponent& templateNode) const;
    [[nodiscard]] Nodes GetAllTemplates() const;

private:
    struct Copies {
        Nodes idle;
        Nodes spawned;
    };

    [[nodiscard]] const Copies* Find(const Ref<Node>& templateNode) const;

    static inline Ref<ObjectPoolManager> instance_;
    OrderedMap<Ref<Node>, Copies> pools_;
};

}  // namespace Vantrel::ObjectPools
