/*
 * Hands out copies of a template node and tells free ones from used ones by their active flag
 * alone. A request takes the first inactive copy in the pool or, failing that, calls the
 * subclass's Grow, which clones the template and stores the clone. Walks that change nodes run
 * over a filtered snapshot, not over the stored list.
 */
#include "core/pool/nodes/node_pool.h"

#include "platform/base/log.h"

namespace Vantrel {
namespace {

bool Gone(const Ref<Node>& node) { return !node || node->Doomed(); }

bool CanCopy(const Ref<Node>& templateNode) {
    if (!templateNode) Log::Error("Creating from the template failed: the template was not found");
    return static_cast<bool>(templateNode);
}

}  // namespace

// Nothing marks the result as taken: until the caller activates it, a second call finds the same
// copy.
Ref<Node> NodePoolBase::GetUnusedFromPool() {
    const Ref<Node> unused = First(false);
    return unused ? unused : Grow();
}

Ref<Node> NodePoolBase::Spawn() {
    const Ref<Node> node = GetUnusedFromPool();
    if (node) node->SetActive(true);
    return node;
}

void NodePoolBase::HideAll() {
    for (const Ref<Node>& node : Pool()) node->SetActive(false);
}

void NodePoolBase::DestroyAll() {
    for (const Ref<Node>& node : Pool()) node->Destroy();
    pool_.clear();
}

std::vector<Ref<Node>> NodePoolBase::Pool() const {
    std::vector<Ref<Node>> copies = pool_;
    std::erase_if(copies, Gone);
    return copies;
}

// Copies that are gone are swept out here, as the pool grows, since First only skips them.
Ref<Node> NodePoolBase::Keep(Ref<Node> copy) {
    std::erase_if(pool_, Gone);
    if (copy) pool_.push_back(copy);
    return copy;
}

Ref<Node> NodePoolBase::First(bool active) const {
    for (const Ref<Node>& node : pool_) {
        if (!Gone(node) && node->ActiveSelf() == active) return node;
    }
    return nullptr;
}

// Without a template, each round logs an error and adds nothing.
NodePool::NodePool(Ref<Node> templateNode, int preallocate, Ref<Node> parent) : NodePoolBase(templateNode, parent) {
    for (int i = 0; i < preallocate; ++i) {
        if (const Ref<Node> copy = Instantiate()) copy->SetActive(false);
    }
}

Ref<Node> NodePool::Instantiate() {
    if (!CanCopy(Template)) return nullptr;
    const Ref<Node> copy = Keep(Template->Clone());
    if (ParentNode) copy->SetParent(ParentNode, KeepWorld::Yes);
    return copy;
}

Ref<Node> UINodePool::CreateFromTemplate() const {
    if (!CanCopy(Template)) return nullptr;
    const Ref<Node> copy = Template->Clone(ParentNode);
    copy->SetActive(true);
    copy->SetTag("Untagged");
    return copy;
}

}  // namespace Vantrel
