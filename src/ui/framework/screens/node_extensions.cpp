/*
 * Small helpers that find a component on a node, change it and, for the most part, hand the node
 * back so that calls can be chained. `RequireNode` reports a missing node and `With` logs a
 * missing component; in both cases the change is skipped and the chain goes on. `FindChild` notes
 * what it could not find, so that a later report on the null node can name the child that was
 * sought.
 */
#include "ui/framework/screens/node_extensions.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/render/world_renderers.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/assets/template_library.h"

namespace Vantrel {
// Being inline, its functions can be called from `Vantrel` without naming this namespace.
inline namespace NodeExtensions {
namespace {

// The latest failed search only. A later success does not clear it, so it is a hint and need not
// belong to the node being reported.
struct MissingChild {
    Ref<Node> root;
    std::string name;
};
EngineLocal<MissingChild> lastMissing;

/// Hands the node's `T` to `use`, or logs that the node has no such `widget`.
template <class T, class Use>
Ref<Node> With(const Ref<Node>& node, std::string_view operation, std::string_view widget, Use use) {
    // The node comes back in each case, null included. `use` runs at most once and before the
    // return, which is why callers can let their lambdas capture by reference.
    if (!RequireNode(node, operation)) return node;
    if (const Ref<T> component = node->GetComponent<T>()) {
        use(*component);
    } else {
        // The `widget` string also picks the log level and the ending, so changing it at a caller
        // changes more than the name. `SetText` on a node "Title" without a label logs "SetText:
        // cannot find the Text component for Title " with a blank at the end.
        const bool trailingBlank = widget == "Text" || widget == "SpriteRenderer";
        Log::Write(widget == "SpriteRenderer" ? LogLevel::Warning : LogLevel::Info,
                   fmt::format("{}: cannot find the {} component for {}{}", operation, widget, node->Name(),
                               trailingBlank ? " " : ""));
    }
    return node;
}

// A node without a trigger gives null and no log, as it has no entries to remove.
Ref<EventTrigger> TriggerOf(const Ref<Node>& node, std::string_view operation) {
    return RequireNode(node, operation) ? node->GetComponent<EventTrigger>() : nullptr;
}

}  // namespace

bool RequireNode(const Ref<Node>& node, std::string_view operation) {
    if (node) return true;
    std::string flaw = fmt::format("{}: the node is missing", operation);
    // After a failed search for "Title" below "Menu", `SetText` on the result reports "SetText:
    // the node is missing (last not found: 'Title' in Menu)".
    if (lastMissing->root)
        flaw += fmt::format(" (last not found: '{}' in {})", lastMissing->name, lastMissing->root->Name());
    ContentCheck::Report(flaw);
    return false;
}

void NoteMissingChild(const Ref<Node>& root, std::string_view name) { *lastMissing = {root, std::string(name)}; }

Ref<Node> OnClick(const Ref<Node>& node, Owner owner, std::function<void()> handler) {
    // Comes before the checks, so without a handler neither a missing node nor a missing button is
    // logged.
    if (!handler) return node;
    return With<Button>(node, "OnClick", "Button or Button", [&](Button& b) { b.onClick.Add(owner, handler); });
}

Ref<Node> RemoveOnClick(const Ref<Node>& node, Owner owner) {
    // Takes away the handlers of this owner alone, whereas `ClearOnClick` drops those of all
    // owners.
    return With<Button>(node, "RemoveOnClick", "Button or Button", [&](Button& b) { b.onClick.RemoveAll(owner); });
}

Ref<Node> ClearOnClick(const Ref<Node>& node) {
    return With<Button>(node, "ClearOnClick", "Button", [](Button& b) { b.onClick.Clear(); });
}

Ref<Node> OnToggle(const Ref<Node>& node, Owner owner, std::function<void(bool)> handler) {
    if (!handler) return node;
    return With<Toggle>(node, "OnToggle", "Toggle or Toggle", [&](Toggle& t) { t.onValueChanged.Add(owner, handler); });
}

EventTrigger::EntryId AddEventTrigger(const Ref<Node>& node, PointerEventType type, Owner owner,
                                      std::function<void()> handler) {
    if (!RequireNode(node, "AddEventTrigger")) return EventTrigger::EntryId::None;
    // Unlike the helpers that use `With`, this one adds the component when it is absent. An empty
    // handler still gets an entry, which does nothing when it fires. The id returned is what
    // `RemoveEventTrigger` takes.
    return node->GetOrAddComponent<EventTrigger>()->Add(type, owner, [handler](const PointerEvent&) {
        if (handler) handler();
    });
}

Ref<Node> RemoveEventTrigger(const Ref<Node>& node, EventTrigger::EntryId entry) {
    if (const auto trigger = TriggerOf(node, "RemoveEventTrigger")) trigger->Remove(entry);
    return node;
}

Ref<Node> ClearEventTrigger(const Ref<Node>& node, PointerEventType type) {
    if (const auto trigger = TriggerOf(node, "ClearEventTrigger")) trigger->Clear(type);
    return node;
}

Ref<Node> SetActive(const Ref<Node>& node, bool active) {
    if (RequireNode(node, "SetActive")) node->SetActive(active);
    return node;
}

Ref<Node> SetInteractable(const Ref<Node>& node, bool interactable) {
    return With<Selectable>(node, "SetInteractable", "Selectable",
                            [&](Selectable& control) { control.SetInteractable(interactable); });
}

Ref<Node> SetText(const Ref<Node>& node, std::string text) {
    // One generic lambda serves both label types. It may move the text out because only one of the
    // two branches runs, and `With` calls it at most once.
    const auto set = [&](auto& label) { label.SetText(std::move(text)); };
    // A `Text` is preferred to a `WorldText`. A null node takes the second branch, where `With`
    // reports it.
    return node && node->GetComponent<Text>() ? With<Text>(node, "SetText", "Text", set)
                                              : With<WorldText>(node, "SetText", "Text", set);
}

Ref<Node> SetFont(const Ref<Node>& node, std::string font) {
    return With<Text>(node, "SetText", "Text", [&](Text& label) { label.SetFont(std::move(font)); });
}

Ref<Node> SetImage(const Ref<Node>& node, const Ref<Sprite>& sprite) {
    return With<Image>(node, "SetImage", "Graphic", [&](Image& image) { image.SetSprite(sprite); });
}

Ref<Node> SetSprite(const Ref<Node>& node, const Ref<Sprite>& sprite) {
    return With<SpriteRenderer>(node, "SetSprite", "SpriteRenderer", [&](SpriteRenderer& r) { r.SetSprite(sprite); });
}

Ref<Node> SetImageFromSpriteLibrary(const Ref<Node>& node, std::string libraryName, std::string spriteName,
                                    std::function<void()> onComplete) {
    if (RequireNode(node, "SetImageFromSpriteLibrary"))
        UIToolKit::SpriteLibrary::SetSpriteForNode(node, libraryName, spriteName, std::move(onComplete));
    return node;
}

Ref<Node> SetSpriteFromSpriteLibrary(const Ref<Node>& node, std::string libraryName, std::string spriteName,
                                     std::function<void()> onSpriteSet) {
    // Shares the image version's route, so a missing node is reported under that name.
    return SetImageFromSpriteLibrary(node, libraryName, spriteName, std::move(onSpriteSet));
}

Ref<Node> SetTemplateFromTemplateLibrary(const Ref<Node>& node, std::string libraryName, std::string templateName,
                                         bool stretchAnchor) {
    if (RequireNode(node, "SetTemplateFromTemplateLibrary"))
        UIToolKit::TemplateLibrary::SetTemplateFromTemplateLibrary(node, libraryName, templateName, stretchAnchor);
    return node;
}

Color GetColor(const Ref<Node>& node) {
    // Also the answer when the node or its graphic is missing, so a caller cannot tell that from a
    // graphic of this colour.
    Color color = Color::Clear();
    With<Graphic>(node, "GetColor", "Graphic", [&](Graphic& graphic) { color = graphic.GetColor(); });
    return color;
}

Ref<Node> SetColor(const Ref<Node>& node, Color color) {
    return With<Graphic>(node, "SetColor", "Graphic", [&](Graphic& graphic) { graphic.SetColor(color); });
}

Ref<Node> SetAlpha(const Ref<Node>& node, float alpha) {
    // A canvas group goes before a graphic on the same node; `SetGraphicAlpha` reaches the graphic
    // regardless. A null node falls through to `With`, which reports it.
    if (node && node->GetComponent<CanvasGroup>()) return SetCanvasAlpha(node, alpha);
    return With<Graphic>(node, "SetAlpha", "CanvasGroup or Graphic", [&](Graphic& g) { g.SetAlpha(alpha); });
}

Ref<Node> SetGraphicAlpha(const Ref<Node>& node, float alpha) {
    return With<Graphic>(node, "SetGraphicAlpha", "Graphic", [&](Graphic& graphic) { graphic.SetAlpha(alpha); });
}

Ref<Node> SetCanvasAlpha(const Ref<Node>& node, float alpha) {
    return With<CanvasGroup>(node, "SetAlpha", "CanvasGroup", [&](CanvasGroup& group) { group.SetAlpha(alpha); });
}

Ref<Node> Clear(const Ref<Node>& node) {
    if (!RequireNode(node, "Clear")) return node;
    // Only the children are destroyed; the node itself stays.
    for (const Ref<Node>& child : node->Children()) child->Destroy();
    return node;
}

Ref<Node> FindChild(const Ref<Node>& node, std::string_view childName) {
    // A null parent is reported but not noted. In `FindChild(FindChild(root, "A"), "B")` with no
    // "A", the record still names "A", the real cause, and not "B".
    if (!RequireNode(node, "FindChild")) return nullptr;
    const Ref<Node> child = node->FindDescendant(childName);
    // A miss is only noted, not reported, so callers can test for a child that may be absent. The
    // report comes if the null is passed to a helper that requires a node.
    if (!child) NoteMissingChild(node, childName);
    return child;
}

Ref<Button> GetButton(const Ref<Node>& node, std::string_view buttonName) {
    const Ref<Node> child = FindChild(node, buttonName);
    // Null for a missing child and for a child without a button; neither is logged here.
    return child ? child->GetComponent<Button>() : nullptr;
}

float ScreenHeight(const Ref<Node>& node) {
    // Climbs to the topmost ancestor and takes its height. The loop steps only to a parent that
    // exists, so 1080 is returned just for a null `node`.
    Ref<Node> root = node;
    while (root && root->Parent()) root = root->Parent();
    return root ? root->Size().y : 1080.f;
}

}  // namespace NodeExtensions
}  // namespace Vantrel
