/*
 * Keeps an idle and a spawned list for each registered template and moves copies between them.
 * Spawn takes the first living idle copy or clones the template; RecycleNode puts the copy back,
 * parks it under the manager's own node and deactivates it. A template counts as registered once
 * it has an entry in the pools, so CreatePool has to come before Spawn for the copies to be
 * followed. Nodes destroyed elsewhere may linger in the lists, so the methods that return or count
 * copies filter them out first.
 */
#include "core/pool/nodes/object_pool_manager.h"

#include <algorithm>

#include "platform/base/log.h"

namespace Vantrel::ObjectPools {
namespace {

using Nodes = ObjectPoolManager::Nodes;

Nodes Living(Nodes nodes) {
    std::erase_if(nodes, [](const Ref<Node>& node) { return !node || node->Doomed(); });
    return nodes;
}

}  // namespace

Ref<ObjectPoolManager> ObjectPoolManager::Instance() {
    // Checked before the lookup, so that a late call does not create a new node during shutdown.
    if (Loop::QuitRequested()) return nullptr;
    if (!instance_) instance_ = Node::Create("Object Pool System")->AddComponent<ObjectPoolManager>();
    return instance_;
}

// Registering a template twice changes nothing. A size of zero still stores an entry, with no idle
// copies, and from then on Spawn follows what it clones.
void ObjectPoolManager::CreatePool(const NodeOrComponent& templateNode, int initialSize) {
    if (!templateNode || Find(templateNode)) return;
    // An inactive template makes inactive copies, whose creation hooks wait for their first use.
    const bool wasActive = templateNode->ActiveSelf();
    if (initialSize > 0) templateNode->SetActive(false);
    Nodes idle;
    for (int i = 0; i < initialSize; ++i) {
        idle.push_back(templateNode->Clone(GetNode()));
        idle.back()->SetName(templateNode->Name());
    }
    pools_[templateNode].idle = idle;
    templateNode->SetActive(wasActive);
}

Ref<Node> ObjectPoolManager::Spawn(const Ref<Node>& templateNode, const Placement& placement) {
    if (!Find(templateNode)) {
        // Without a pool the placement is in world space: it is set first and then kept through
        // the change of parent. A pooled copy, below, takes the same values relative to its
        // parent.
        const Ref<Node> copy = templateNode->Clone();
        copy->SetPosition(placement.position);
        copy->SetRotation(placement.rotation);
        copy->SetParent(placement.parent, KeepWorld::Yes);
        return copy;
    }
    const Nodes idle = Living(pools_[templateNode].idle);
    const Ref<Node> copy = idle.empty() ? templateNode->Clone() : idle.front();
    // Looked up after the clone is made, because cloning an active template runs creation hooks,
    // and those may use the pools themselves.
    Copies& copies = pools_[templateNode];
    copies = {Living(copies.idle), Living(copies.spawned)};
    std::erase(copies.idle, copy);
    copies.spawned.push_back(copy);
    copy->SetParent(placement.parent, KeepWorld::No);
    copy->SetLocalPosition(placement.position);
    copy->SetLocalRotation(placement.rotation);
    // Activation comes last, so that code which runs on it finds the copy already listed as
    // spawned and in its place.
    copy->SetActive(true);
    return copy;
}

void ObjectPoolManager::RecycleNode(const NodeOrComponent& target, double delay) {
    const Ref<Node> node = target;
    if (!node) return;
    if (delay > 0) {
        CallAfter(delay, Guard(this, [this, node] { RecycleNode(node); }));
        return;
    }
    for (auto& [templateNode, copies] : pools_) {
        if (std::erase(copies.spawned, node) == 0) continue;
        copies.idle.push_back(node);
        node->SetParent(GetNode(), KeepWorld::No);
        node->SetActive(false);
        return;
    }
    // Reached by nodes that are not spawned copies. A plain group node with two spawned children
    // gives both back and stays itself, while a node without children is destroyed.
    if (node->ChildCount() == 0) node->Destroy();
    for (const Ref<Node>& child : node->Children()) RecycleNode(child);
}

void ObjectPoolManager::RecycleAllNodes(const NodeOrComponent& templateNode, double delay) {
    for (const Ref<Node>& node : GetSpawned(templateNode).value_or(Nodes())) RecycleNode(node, delay);
}

void ObjectPoolManager::RecycleAll(double delay) {
    // Gathered first, because an undelayed RecycleNode changes the very lists being walked.
    Nodes spawned;
    for (const auto& [templateNode, copies] : pools_) std::ranges::copy(copies.spawned, std::back_inserter(spawned));
    for (const Ref<Node>& node : spawned) RecycleNode(node, delay);
}

void ObjectPoolManager::DestroyPooledNodes(const NodeOrComponent& templateNode) {
    if (!templateNode) return Log::Error("ObjectPoolManager: the template is null");
    if (!Find(templateNode)) return;
    // The idle list is emptied before its nodes are destroyed, but the entry remains: the template
    // stays registered, and its next Spawn makes a new clone.
    for (const Ref<Node>& node : Living(std::exchange(pools_[templateNode].idle, {}))) node->Destroy();
}

void ObjectPoolManager::DestroyAll(const NodeOrComponent& templateNode) {
    // Recycling without a delay moves the spawned copies to the idle list, which the next call
    // then destroys: with 3 spawned and 2 idle, 5 nodes go.
    RecycleAllNodes(templateNode);
    DestroyPooledNodes(templateNode);
}

int ObjectPoolManager::CountPooled(const NodeOrComponent& templateNode) const {
    return static_cast<int>(GetPooled(templateNode).value_or(Nodes()).size());
}

int ObjectPoolManager::CountSpawned(const NodeOrComponent& templateNode) const {
    return static_cast<int>(GetSpawned(templateNode).value_or(Nodes()).size());
}

int ObjectPoolManager::CountAllPooled() const {
    size_t count = 0;
    for (const auto& [templateNode, copies] : pools_) count += Living(copies.idle).size();
    return static_cast<int>(count);
}

bool ObjectPoolManager::IsSpawned(const NodeOrComponent& target) const {
    const Ref<Node> node = target;
    return node && std::ranges::any_of(
                       pools_, [&](const auto& pool) { return std::ranges::count(pool.second.spawned, node) > 0; });
}

std::optional<Nodes> ObjectPoolManager::GetPooled(const NodeOrComponent& templateNode) const {
    const Copies* copies = Find(templateNode);
    return copies ? std::optional(Living(copies->idle)) : std::nullopt;
}

std::optional<Nodes> ObjectPoolManager::GetSpawned(const NodeOrComponent& templateNode) const {
    const Copies* copies = Find(templateNode);
    return copies ? std::optional(Living(copies->spawned)) : std::nullopt;
}

std::optional<Nodes> ObjectPoolManager::GetAll(const NodeOrComponent& templateNode) const {
    auto all = GetPooled(templateNode);
    // Both getters look up the same template, so once the idle list is found the spawned one is
    // there too. Idle copies come first in the result.
    if (all) std::ranges::copy(*GetSpawned(templateNode), std::back_inserter(*all));
    return all;
}

Nodes ObjectPoolManager::GetAllTemplates() const {
    Nodes templates;
    for (const auto& [templateNode, copies] : pools_) templates.push_back(templateNode);
    return Living(templates);
}

const ObjectPoolManager::Copies* ObjectPoolManager::Find(const Ref<Node>& templateNode) const {
    return templateNode ? pools_.Find(templateNode) : nullptr;
}

}  // namespace Vantrel::ObjectPools
