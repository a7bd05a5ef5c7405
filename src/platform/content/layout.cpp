/*
 * Builds node trees out of YAML layouts and makes the calls that controls describe. LayoutReader
 * works in two passes: Apply creates nodes, sets their properties and attaches components,
 * expanding `use` into widget files on the way; only then are the gathered component fields read,
 * with NodeReadContext resolving names. A widget is applied to the very node that uses it, and the
 * user's own entries come after, so they win. The finished tree stays detached in a Template,
 * which LoadScene fetches by key.
 */
#include "platform/content/layout.h"

#include <map>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"

namespace Vantrel {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"top_left", {0, 1}, {0, 1}},    {"top", {0.5f, 1}, {0.5f, 1}},          {"top_right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},  {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom_left", {0, 0}, {0, 0}}, {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottom_right", {1, 0}, {1, 0}},
    {"fill_top", {0, 1}, {1, 1}},    {"fill_x", {0, 0.5f}, {1, 0.5f}},       {"fill_bottom", {0, 0}, {1, 0}},
    {"fill_left", {0, 0}, {0, 1}},   {"fill_y", {0.5f, 0}, {0.5f, 1}},       {"fill_right", {1, 0}, {1, 1}},
    {"fill", {0, 0}, {1, 1}},
};

/// In the order in which they apply; every other name in a node is a component's.
constexpr std::string_view kNodeKeys[] = {"use", "name",   "tag",   "active",   "anchor", "pivot",    "size",
                                          "pos", "margin", "scale", "rotation", "slot",   "children", "set"};
constexpr int kDeepestWidget = 20;

void SetAnchor(Node& node, const Data& anchor) {
    if (anchor.IsList()) {
        const auto n = ReadAs<std::vector<float>>(anchor);
        if (n.size() != 2 && n.size() != 4) anchor.Fail("an anchor is a name, [x, y] or [left, bottom, right, top]");
        // Two numbers make one point for both corners, as the last two are then also the first
        // two; [0, 0.5, 1, 0.5] gives min (0, 0.5) and max (1, 0.5).
        node.SetAnchors({n[0], n[1]}, {n[n.size() - 2], n.back()});
    } else {
        const auto preset = std::find_if(std::begin(kAnchorPresets), std::end(kAnchorPresets),
                                         [&](const auto& p) { return p.name == anchor.Text(); });
        if (preset == std::end(kAnchorPresets)) anchor.Fail(fmt::format("unknown anchor '{}'", anchor.Text()));
        node.SetAnchors(preset->min, preset->max);
        // A preset also moves the pivot to the middle of its anchors, (0.5, 1) for fill_top; a
        // list leaves the pivot alone.
        node.SetPivot((preset->min + preset->max) / 2);
    }
    // A widget's own size must not be added to an axis that now stretches.
    const Vec2 span = node.AnchorMax() - node.AnchorMin();
    node.SetSizeDelta({span.x > 0 ? 0 : node.SizeDelta().x, span.y > 0 ? 0 : node.SizeDelta().y});
}

/// One number, [horizontal, vertical] or [left, top, right, bottom]; only axes that stretch have margins.
void SetMargin(Node& node, const Data& margin) {
    const auto n = ReadAs<std::vector<float>>(margin);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4) margin.Fail("a margin is one number, two or four");
    // The modulo repeats short lists: [10, 20] answers 10 for left and right, 20 for top and
    // bottom. On a node that stretches both ways, [1, 2, 3, 4] gives min (1, 4) and max (-3, -2).
    const auto side = [&](size_t index) { return n[index % n.size()]; };
    Vec2 min = node.OffsetMin(), max = node.OffsetMax();
    if (node.AnchorMin().x != node.AnchorMax().x) min.x = side(0), max.x = -side(2);
    if (node.AnchorMin().y != node.AnchorMax().y) min.y = side(3), max.y = -side(1);
    node.SetOffsets(min, max);
}

/// Replaces each "$name". A map entry whose parameter has no value is left out.
Data Substitute(const Data& data, const Data& parameters) {
    if (data.IsScalar()) {
        // Only a scalar that begins with "$" is looked up, by all the text after it; a name that
        // the parameters lack stays as it is.
        const Data* value =
            data.Text().starts_with('$') ? parameters.Find(std::string_view(data.Text()).substr(1)) : nullptr;
        return value ? *value : data;
    }
    if (data.IsNull()) return data;
    Data result(data.IsList() ? Data::Kind::List : Data::Kind::Map, data);
    if (data.IsList()) {
        for (const Data& item : data.Items()) result.Append(Substitute(item, parameters));
        return result;
    }
    for (const auto& [name, value] : data.Entries()) {
        Data replaced = Substitute(value, parameters);
        // An entry that was null from the start is kept; one that became null goes, so {text: $t}
        // with a null t becomes {}.
        if (value.IsNull() || !replaced.IsNull()) result.Set(name, std::move(replaced));
    }
    return result;
}

// Parses each widget file once per engine. The reference must outlast later calls, since Apply
// keeps a pointer to the widget's params while nested widgets are read; a std::map does not move
// its entries when others are added.
const Data& WidgetFile(const Data& name) {
    static EngineLocal<std::map<std::string, Data>> parsed;
    if (!parsed->contains(name.Text())) {
        const std::string path = FindContent("widgets/" + name.Text() + ".yaml");
        if (path.empty()) name.Fail(fmt::format("unknown widget '{}'", name.Text()));
        (*parsed)[name.Text()] = Without(Data::ParseFile(path), {"key", "labels"});
    }
    return parsed->at(name.Text());
}

/// Reads a `Ref` field as the nearest node of that name or path ("." is the node itself), or else as an asset's key.
class NodeReadContext final : public AssetReadContext {
public:
    explicit NodeReadContext(Ref<Node> node) : node_(node) {}

    Ref<Object> Resolve(const Data& name, Accepts accepts, const std::type_info& wanted) const override {
        // Most references are sprites, and those need no search of the tree.
        if (wanted != typeid(Node) && Catalog::Contains(name.Text()))
            return AssetReadContext::Resolve(name, accepts, wanted);
        // Goes outwards from the node, so the nearest match wins. A match that fits neither itself
        // nor through a component does not end the search, which goes on one level up.
        for (Ref<Node> scope = node_; scope; scope = scope->Parent()) {
            const bool itself = name.Text() == "." || name.Text() == scope->Name();
            const Ref<Node> node = itself ? scope : scope->FindDescendant(name.Text());
            if (!node) continue;
            if (accepts(*node)) return node;
            for (const auto& component : node->ComponentList()) {
                if (accepts(*component)) return component.get();
            }
        }
        return ReadContext::Resolve(name, accepts, wanted);
    }

private:
    Ref<Node> node_;
};

// Reads one tree: pending_ gathers components through the whole recursion and is never emptied, so
// each tree needs a reader of its own.
class LayoutReader {
public:
    void Read(Node& root, const Data& layout) {
        const Data* parameters = layout.Find("params");
        Apply(root, parameters ? Substitute(Without(layout, {"params"}), *parameters) : layout, 0);
        // Fields come last, since they may name any node of the tree.
        for (const Pending& pending : pending_) {
            for (const Data& fields : pending.layers) {
                Fields::Of(*pending.component).Read(fields, NodeReadContext(pending.component->GetNode()));
            }
        }
    }

private:
    /// A component with what its widget, and then the widget's user, say of it.
    struct Pending {
        Ref<Component> component;
        std::string type;
        std::vector<Data> layers;
    };

    /// Answers the node marked `slot` in what it built, if any.
    Ref<Node> Apply(Node& node, const Data& data, int depth) {
        const Data* parameters = nullptr;
        Ref<Node> childrenGoTo = &node;
        if (const Data* name = data.Find("use")) {
            // A nested `use` raises the depth and children do not, so this stops widgets that go
            // round in a circle: depths 0 to 20 pass and 21 fails.
            if (depth > kDeepestWidget) name->Fail(fmt::format("the widget '{}' uses itself", name->Text()));
            const Data& widget = WidgetFile(*name);
            parameters = widget.Find("params");
            if (const Ref<Node> slot = Apply(node, Expand(widget, data), depth + 1)) childrenGoTo = slot;
            // A node inside a widget gets no name this way, nor does a root without a parent,
            // which Template::OnCreate names later.
            if (node.Name().empty() && depth == 0 && node.Parent()) node.SetName(name->Text());
        }
        // A key that the widget declares as a parameter was an argument, already used by Expand,
        // and must not act on the node too: if `size` is a parameter, the user's `size` does not
        // itself resize the node.
        const auto own = [&](std::string_view key) {
            return parameters && parameters->Find(key) ? nullptr : data.Find(key);
        };

        ApplyProperties(node, own);
        for (const auto& [name, value] : data.Entries()) {
            if (own(name) && std::count(std::begin(kNodeKeys), std::end(kNodeKeys), name) == 0)
                AddComponent(node, name, value);
        }
        // A marked node that uses a widget answers that widget's slot, or itself when there is
        // none. Among children that answer a slot, the last one wins.
        Ref<Node> slot = own("slot") && own("slot")->Bool() ? childrenGoTo : nullptr;
        if (const Data* children = own("children")) {
            for (const Data& child : children->Items()) {
                if (const Ref<Node> inner = Apply(*Node::Create("", childrenGoTo), child, depth)) slot = inner;
            }
        }
        // Runs after the children exist, so a path may name one of them as well as a node of the
        // widget.
        if (const Data* changes = own("set")) {
            for (const auto& [path, change] : changes->Entries()) {
                const Ref<Node> target = node.FindDescendant(path);
                if (!target) change.Fail(fmt::format("there is no node '{}' to set", path));
                Apply(*target, change, depth);
            }
        }
        return slot;
    }

    // Gives each declared parameter the user's value or else its default: params {title: Hi,
    // width: 3} used with {title: Bye} yield Bye for $title and 3 for $width.
    static Data Expand(const Data& widget, const Data& user) {
        Data values(Data::Kind::Map, user);
        if (const Data* parameters = widget.Find("params")) {
            for (const auto& [name, fallback] : parameters->Entries())
                values.Set(name, user.Find(name) ? user[name] : fallback);
        }
        return Substitute(Without(widget, {"params"}), values);
    }

    // The order matters: a preset anchor sets the pivot and an anchor clears the size on stretched
    // axes, so `pivot` and `size` must follow it. SetMargin comes later still, as it needs the
    // final anchors.
    template <class Lookup>
    static void ApplyProperties(Node& node, Lookup find) {
        const auto over = [](const Data& data, Vec3 value) {
            ReadValue(data, value, ReadContext());
            return value;
        };
        if (const Data* name = find("name")) node.SetName(name->Text());
        if (const Data* tag = find("tag")) node.SetTag(tag->Text());
        if (const Data* active = find("active")) node.SetActive(active->Bool());
        if (const Data* anchor = find("anchor")) SetAnchor(node, *anchor);
        if (const Data* pivot = find("pivot")) node.SetPivot(ReadAs<Vec2>(*pivot));
        if (const Data* size = find("size")) node.SetSizeDelta(ReadAs<Vec2>(*size));
        if (const Data* position = find("pos")) node.SetAnchoredPosition3D(over(*position, node.AnchoredPosition3D()));
        if (const Data* margin = find("margin")) SetMargin(node, *margin);
        if (const Data* scale = find("scale")) node.SetLocalScale(over(*scale, node.LocalScale()));
        if (const Data* rotation = find("rotation")) node.SetLocalRotation(ReadAs<Quaternion>(*rotation));
    }

    void AddComponent(Node& node, const std::string& type, const Data& data) {
        // A second entry of the same type, from the widget's user or from `set`, finds the first
        // one's component here. Components are attached at once while their fields wait, so
        // references between them do not depend on order.
        auto pending = pending_.end();
        if (!node.ComponentList().empty()) {
            pending = std::find_if(pending_.begin(), pending_.end(),
                                   [&](const Pending& p) { return p.type == type && p.component->GetNode() == &node; });
        }
        if (pending == pending_.end()) {
            const Registry::Factory factory = Registry::Current().Find(typeid(Component), type);
            if (!factory) data.Fail(fmt::format("unknown component or parameter '{}'", type));
            pending = pending_.insert(pending, {&node.Attach(factory), type, {}});
        }
        if (const Data* enabled = data.Find("enabled")) pending->component->SetEnabled(enabled->Bool());

        const Data fields = data.IsMap() ? Without(data, {"enabled"}) : data;
        // Maps merge name by name, the later value replacing the earlier one whole: {color: red,
        // size: 3} and then {size: 5} leave {color: red, size: 5}. Anything else becomes a further
        // layer, read after the earlier ones.
        if (fields.IsMap() && !pending->layers.empty() && pending->layers.back().IsMap()) {
            for (const auto& [name, value] : fields.Entries()) pending->layers.back().Set(name, value);
        } else {
            pending->layers.push_back(fields);
        }
    }

    std::vector<Pending> pending_;
};

}  // namespace

Template::Template(const Data& layout) : root_(Node::CreateDetached("")) { LayoutReader().Read(*root_, layout); }

void Template::OnCreate() {
    if (root_->Name().empty()) root_->SetName(Name());
}

bool LoadScene(const std::string& key, SceneMode mode) {
    try {
        const Ref<Template> scene = Catalog::Get<Template>(key);
        // Thrown so that a missing scene takes the same way out as a mistake in a layout; other
        // kinds of exception pass through.
        if (!scene) throw ContentError(fmt::format("There is no scene '{}'", key));
        World::Current().LoadScene(key, scene->Root(), mode);
        return true;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

void MethodCall::Describe(Fields& f) { f("method", method)("target", target)("argument", argument); }

void MethodCall::Invoke(const Ref<Node>& control) const {
    // With a target this runs once; without one it climbs from the control to the root. The
    // control is needed either way, as the error line reads its path.
    for (Ref<Node> node = target ? target : control; node; node = target ? nullptr : node->Parent()) {
        for (const auto& component : node->ComponentList()) {
            if (const Fields::BoundMethod call = Fields::Of(*component).FindMethod(method)) return call(argument);
        }
    }
    Log::Error("Nothing offers the method '{}' to {}", method, control->Path());
}

}  // namespace Vantrel
