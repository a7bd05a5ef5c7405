/*
 * Lets a view find its nodes by name and copy its templates, and gives a UI view its canvas
 * components. `ViewController::OnCreate` walks the tree once, so nodes added later are not found.
 * Children and templates land in separate maps, and the cached templates are then switched off and
 * moved under the root, ready to be cloned.
 */
#include "ui/framework/screens/view_controller.h"

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/widgets/canvas.h"

namespace Vantrel::UIToolKit {

ChildrenLookup::ChildrenLookup(const Ref<Node>& root) : root_(root) {
    std::vector<Ref<Node>> templatesFound;
    Visit(root, false, templatesFound);
    // Templates move only after the walk, which reads the child lists that a move would change. A
    // cached template inside another moves out as well, so copies of the outer one lack it.
    for (const Ref<Node>& node : templatesFound) {
        if (GetTemplate(node->Name()) != node) continue;
        node->SetActive(false);
        node->SetParent(root, KeepWorld::No);
        node->SetLocalPosition({});
    }
}

void ChildrenLookup::Visit(const Ref<Node>& node, bool insideTemplate, std::vector<Ref<Node>>& templatesFound) {
    if (node->Tag() == IGNORED_TAG) return node->Destroy();
    const bool isRoot = node == root_;
    if (!isRoot && node->Tag() == TEMPLATE_TAG) {
        if (!templates_.insert_or_assign(node->Name(), node).second)
            Log::Warning("Duplicate template {}. Only the last template is cached", node->Name());
        templatesFound.push_back(node);
        // This holds for the whole subtree, so a `[Title]` inside a template is not taken for the
        // view's own child.
        insideTemplate = true;
    } else if (!insideTemplate && IsChildNameValid(node->Name())) {
        if (!children_.insert_or_assign(node->Name(), node).second)
            Log::Warning("Duplicate child {}. Only the last child is cached", node->Name());
    }
    // A nested controller's node can be cached itself, but what lies below it is left to that
    // controller's own lookup. The root has a controller too and must still be walked.
    if (!isRoot && node->GetComponent<ViewController>()) return;
    for (const Ref<Node>& child : node->Children()) Visit(child, insideTemplate, templatesFound);
}

bool ChildrenLookup::IsChildNameValid(std::string_view name) { return name.starts_with('[') && name.ends_with(']'); }

Ref<Node> ChildrenLookup::GetChild(std::string_view name) const {
    if (const auto found = children_.find(name); found != children_.end()) return found->second;
    NoteMissingChild(root_, name);
    return nullptr;
}

Ref<Node> ChildrenLookup::GetTemplate(std::string_view name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : found->second;
}

Ref<Node> ChildrenLookup::CreateFromTemplate(std::string_view templateName, const Ref<Node>& parent) const {
    const Ref<Node> original = GetTemplate(templateName);
    if (!original) {
        Log::Error("The template name {} cannot be found", templateName);
        return nullptr;
    }
    const Ref<Node> copy = original->Clone(parent ? parent : root_);
    // With the old tag, a lookup built later above this copy would take it for a template and
    // switch it off.
    copy->SetTag("Untagged");
    copy->SetActive(true);
    return copy;
}

Ref<Node> ViewController::CreateFromTemplate(std::string_view templateName, const Ref<Node>& parent) const {
    return childrenLookup_.CreateFromTemplate(templateName, parent);
}

Ref<Node> ViewController::CreateFromTemplate(std::string_view templateName, std::string_view parentChildName) const {
    return CreateFromTemplate(templateName, Item(parentChildName));
}

void ViewController::OnCreate() {
    childrenLookup_ = ChildrenLookup(GetNode());
    initialized_ = true;
}

void ViewController::OnUpdate() {
    if (slowUpdateRate <= 0) return;
    timeFromLastSlowUpdate_ += Time::RealDelta();
    if (timeFromLastSlowUpdate_ < slowUpdateRate && !requestImmediateSlowUpdate_) return;
    // The excess is dropped: with a rate of 1 and frames of 0.4 the call comes at 1.2, and
    // counting starts from 0 again. The request is cleared before `SlowUpdate`, so that one made
    // inside it holds for the next update.
    timeFromLastSlowUpdate_ = 0;
    requestImmediateSlowUpdate_ = false;
    SlowUpdate();
}

void ViewController::BindClick(std::string_view childName, std::function<void()> handler) {
    OnClick(Item(childName), this, std::move(handler));
}

int UIViewController::SortOrder() const { return canvas ? canvas->SortingOrder() : 0; }

// Needs the canvas, so call it only after `OnCreate`; `SortOrder` gives 0 without one.
void UIViewController::SetSortOrder(int order) { canvas->SetSortingOrder(order); }

void UIViewController::OnCreate() {
    ViewController::OnCreate();
    canvas = GetNode()->GetOrAddComponent<Canvas>();
    graphicRaycaster = GetNode()->GetOrAddComponent<GraphicRaycaster>();
    canvasGroup = GetNode()->GetOrAddComponent<CanvasGroup>();
}

void UIViewController::OnDestroy() {
    if (graphicRaycaster) graphicRaycaster->Destroy();
    if (canvasGroup) canvasGroup->Destroy();
    if (canvas) canvas->Destroy();
}

}  // namespace Vantrel::UIToolKit
