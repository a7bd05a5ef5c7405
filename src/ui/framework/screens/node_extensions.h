// Acting on a node without looking up its widgets: `SetText(Item("[Title]"), title)`.
//
// They all forgive. A node that lacks the widget is logged; a missing node goes to `ContentCheck`. Unless it has a
// result of its own, each answers the node that it was given.
#pragma once

#include "platform/scene/node.h"
#include "platform/widgets/event_trigger.h"

namespace Vantrel {

class Button;
class Sprite;

inline namespace NodeExtensions {

/// Whether the node exists; when it does not, reports that `operation` could not be done.
bool RequireNode(const Ref<Node>& node, std::string_view operation);
/// Lookups call this, so that such a report can name the child that was asked for last.
void NoteMissingChild(const Ref<Node>& root, std::string_view name);

Ref<Node> OnClick(const Ref<Node>& node, Owner owner, std::function<void()> handler);
/// Removes the owner's handlers.
Ref<Node> RemoveOnClick(const Ref<Node>& node, Owner owner);
/// The layout's own calls stay.
Ref<Node> ClearOnClick(const Ref<Node>& node);
Ref<Node> OnToggle(const Ref<Node>& node, Owner owner, std::function<void(bool)> handler);

EventTrigger::EntryId AddEventTrigger(const Ref<Node>& node, PointerEventType type, Owner owner,
                                      std::function<void()> handler);
Ref<Node> RemoveEventTrigger(const Ref<Node>& node, EventTrigger::EntryId entry);
Ref<Node> ClearEventTrigger(const Ref<Node>& node, PointerEventType type);

Ref<Node> SetActive(const Ref<Node>& node, bool active);
/// Of any control.
Ref<Node> SetInteractable(const Ref<Node>& node, bool interactable);
/// Of an interface text, or else of a text in the world.
Ref<Node> SetText(const Ref<Node>& node, std::string text);
Ref<Node> SetFont(const Ref<Node>& node, std::string font);
Ref<Node> SetImage(const Ref<Node>& node, const Ref<Sprite>& sprite);
/// Of a sprite renderer.
Ref<Node> SetSprite(const Ref<Node>& node, const Ref<Sprite>& sprite);
/// These three take effect once the library has loaded the picture or the template.
Ref<Node> SetImageFromSpriteLibrary(const Ref<Node>& node, std::string libraryName, std::string spriteName,
                                    std::function<void()> onComplete = nullptr);
Ref<Node> SetSpriteFromSpriteLibrary(const Ref<Node>& node, std::string libraryName, std::string spriteName,
                                     std::function<void()> onSpriteSet = nullptr);
Ref<Node> SetTemplateFromTemplateLibrary(const Ref<Node>& node, std::string libraryName, std::string templateName,
                                         bool stretchAnchor);

/// Transparent black without an image or a text.
[[nodiscard]] Color GetColor(const Ref<Node>& node);
Ref<Node> SetColor(const Ref<Node>& node, Color color);
/// The canvas group's if there is one, else the graphic's.
Ref<Node> SetAlpha(const Ref<Node>& node, float alpha);
Ref<Node> SetGraphicAlpha(const Ref<Node>& node, float alpha);
Ref<Node> SetCanvasAlpha(const Ref<Node>& node, float alpha);

/// Destroys the children, at the end of the frame.
Ref<Node> Clear(const Ref<Node>& node);
/// By name or "a/b" path, at any depth, direct children first.
[[nodiscard]] Ref<Node> FindChild(const Ref<Node>& node, std::string_view childName);
[[nodiscard]] Ref<Button> GetButton(const Ref<Node>& node, std::string_view buttonName);
/// The height of the root above the node: the screen's, in canvas units (1080 without a root).
[[nodiscard]] float ScreenHeight(const Ref<Node>& node);

}  // namespace NodeExtensions
}  // namespace Vantrel
