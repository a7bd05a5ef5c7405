// The bases of every widget and screen: named children, templates, and a slow periodic refresh.
#pragma once

#include <map>

#include "ui/framework/screens/node_extensions.h"

namespace Vantrel {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace Vantrel

namespace Vantrel::UIToolKit {

/// The nodes with names in brackets, and the templates, of one view. Nested views keep their own.
class ChildrenLookup {
public:
    static constexpr std::string_view TEMPLATE_TAG = "Lookup Template";
    static constexpr std::string_view IGNORED_TAG = "Lookup Ignored";

    ChildrenLookup() = default;
    /// Destroys the ignored nodes, and puts the templates away under the root. Nodes added later are not found.
    explicit ChildrenLookup(const Ref<Node>& root);

    [[nodiscard]] static bool IsChildNameValid(std::string_view name);
    [[nodiscard]] Ref<Node> GetChild(std::string_view name) const;
    [[nodiscard]] Ref<Node> GetTemplate(std::string_view name) const;
    [[nodiscard]] bool HasTemplate(std::string_view name) const { return templates_.contains(name); }
    /// An active copy under `parent`, or under the root when that is empty.
    Ref<Node> CreateFromTemplate(std::string_view templateName, const Ref<Node>& parent) const;

private:
    using Nodes = std::map<std::string, Ref<Node>, std::less<>>;

    void Visit(const Ref<Node>& node, bool insideTemplate, std::vector<Ref<Node>>& templatesFound);

    Ref<Node> root_;
    Nodes children_, templates_;
};

/// An override of a hook calls its base's first.
class ViewController : public Component {
public:
    /// The period of `SlowUpdate` in real seconds; 0 or less switches it off.
    float slowUpdateRate = 0.3f;

    /// The child of that name, brackets included; empty when there is none.
    [[nodiscard]] Ref<Node> Item(std::string_view name) const { return childrenLookup_.GetChild(name); }
    /// That child's component.
    template <class T>
    [[nodiscard]] Ref<T> Item(std::string_view name) const {
        const Ref<Node> child = Item(name);
        return child ? child->GetComponent<T>() : Ref<T>();
    }
    [[nodiscard]] Ref<Node> GetTemplate(std::string_view name) const { return childrenLookup_.GetTemplate(name); }
    Ref<Node> CreateFromTemplate(std::string_view templateName, const Ref<Node>& parent = nullptr) const;
    Ref<Node> CreateFromTemplate(std::string_view templateName, std::string_view parentChildName) const;

    [[nodiscard]] bool Initialized() const { return initialized_; }
    [[nodiscard]] bool Started() const { return started_; }
    void RequestSlowUpdate() { requestImmediateSlowUpdate_ = true; }

protected:
    void OnCreate() override;
    void OnStart() override { started_ = true; }
    void OnUpdate() override;
    virtual void SlowUpdate() {}

    /// `OnClick` for a named child, with this view as the owner.
    void BindClick(std::string_view childName, std::function<void()> handler);
    template <class View, class Result>
    void BindClick(std::string_view childName, Result (View::*method)()) {
        BindClick(childName, [view = static_cast<View*>(this), method] { (view->*method)(); });
    }

private:
    ChildrenLookup childrenLookup_;
    bool initialized_ = false;
    bool started_ = false;
    bool requestImmediateSlowUpdate_ = false;
    float timeFromLastSlowUpdate_ = 0;
};

/// A view that is a layer of its own: it takes its node's canvas, raycaster and canvas group, or adds them.
class UIViewController : public ViewController {
public:
    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<CanvasGroup> canvasGroup;

    [[nodiscard]] int SortOrder() const;
    void SetSortOrder(int order);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Vantrel::UIToolKit
