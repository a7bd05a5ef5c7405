// The properties that an animator's tracks can drive.
#include "platform/animation/states.h"
#include "platform/render/display.h"
#include "platform/render/world_renderers.h"
#include "platform/widgets/image.h"

namespace Vantrel {
namespace {

// Every property passes its value as a `Color`, so that one kind of track serves them all. A
// number sits in `r`, a vector in `r`, `g` and `b`; the rest stays 0, so that it adds nothing to
// `Distance` or `Largest`.
Color Pack(float value) { return {value, 0, 0, 0}; }
Color Pack(Vec3 value) { return {value.x, value.y, value.z, 0}; }
Vec3 Unpack(Color value) { return {value.r, value.g, value.b}; }

Color ReadNumber(const Data& data) { return Pack(ReadAs<float>(data)); }
Color ReadFlag(const Data& data) { return Pack(data.Bool()); }
Color ReadPosition(const Data& data) { return Pack(ReadAs<Vec3>(data)); }
Color ReadScale(const Data& data) {
    // Starting from 1 means that an axis `ReadValue` leaves alone keeps its size instead of
    // collapsing to 0.
    Vec3 scale = Vec3::All(1);
    ReadValue(data, scale, ReadContext());
    return Pack(scale);
}
Color ReadAngles(const Data& data) {
    // A lone number is a turn about z: 90 becomes {0, 0, 90}.
    return Pack(data.IsList() ? ReadAs<Vec3>(data) : Vec3{0, 0, ReadAs<float>(data)});
}

/// Farther than anything shows.
constexpr float kFar = 1e9f;

/// The pixels of the screen that a unit of the node's own space covers where the node is.
float PixelsPerUnit(const Node& node) {
    const Matrix& toWorld = node.LocalToWorld();
    const Camera& camera = Camera::Main();
    const Vec2 origin = camera.WorldToScreen(toWorld.Point({0, 0, 0})).XY();
    // The longer of the two axes counts, so that a node stretched one way is not underrated.
    return std::max((camera.WorldToScreen(toWorld.Point({1, 0, 0})).XY() - origin).Length(),
                    (camera.WorldToScreen(toWorld.Point({0, 1, 0})).XY() - origin).Length());
}

/// How far the node's farthest corner lies from its pivot on the screen, in pixels: how far a turn or a zoom moves it.
/// A node of no size may hold children of any size: it is taken as reaching far.
float CornerReach(const Node& node) {
    constexpr float kLeastKnown = 1;
    const Rect rect = node.LocalRect();
    // The pivot is the origin of the rectangle, so the larger distance on each axis gives the
    // farthest corner. From -50 to 50 across and -20 to 20 up, that is (50, 20), about 54 units
    // away.
    const float farthest = std::max(std::abs(rect.x), std::abs(rect.x + rect.width));
    const float highest = std::max(std::abs(rect.y), std::abs(rect.y + rect.height));
    const float reach = Vec2{farthest, highest}.Length() * PixelsPerUnit(node);
    return reach < kLeastKnown ? kFar : reach;
}

/// Of a place or of angles.
float Distance(Color change) { return Unpack(change).Length(); }
float Largest(Color change) {
    return std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b), std::abs(change.a)});
}

/// A place is in the parent's units.
float PlaceReach(const Node& node, Color change) {
    // The parent's scale applies to a place, the node's own does not. A node without a parent
    // falls back on its own.
    const Ref<Node> parent = node.Parent();
    return Distance(change) * (parent ? PixelsPerUnit(*parent) : PixelsPerUnit(node));
}
float SizeReach(const Node& node, Color change) { return Distance(change) * PixelsPerUnit(node); }
/// Scaled alike on every axis, the farthest corner moves by the change of one.
float ScaleReach(const Node& node, Color change) {
    // `CornerReach` already contains the present scale, so the change is taken relative to it.
    // Going from 2 to 2.5 with the corner 100 pixels away gives 0.5 / 2 * 100 = 25 pixels. The
    // smaller axis errs towards too much, and at scale 0 there is no ratio, hence `kFar`.
    const Vec3 scale = node.LocalScale();
    const float least = std::min(std::abs(scale.x), std::abs(scale.y));
    return least > 0 ? Largest(change) / least * CornerReach(node) : kFar;
}
// The length of the arc that the corner travels: 2 degrees at 100 pixels are about 3.5 pixels.
float TurnReach(const Node& node, Color change) { return Distance(change) * kRadiansPerDegree * CornerReach(node); }
// Counted on a scale of 255 instead of in pixels: a change of 0.01 gives 2.55.
float ColorReach(const Node&, Color change) { return Largest(change) * 255; }
// With the pivot in the middle, twice the corner's reach is the diagonal, the longest way that the
// edge of a fill can go.
float FillReach(const Node& node, Color change) { return Largest(change) * 2 * CornerReach(node); }

// The accessors are template arguments, so the lambdas capture nothing and can stand as plain
// function pointers in a constant table.
template <auto Get, auto Set>
constexpr AnimatedProperty Vector(std::string_view name, Color (*read)(const Data&),
                                  float (*reach)(const Node&, Color)) {
    return {.name = name,
            .read = read,
            .get = [](Node& n) { return Pack((n.*Get)()); },
            .set = [](Node& n, Color v) { (n.*Set)(Unpack(v)); },
            .reach = reach};
}

template <auto Get, auto Set, auto Axis>
constexpr AnimatedProperty OneAxis(std::string_view name, float (*reach)(const Node&, Color), bool additive = false) {
    // Reads the whole vector and replaces one axis, so that tracks for `x` and `y` can drive one
    // node without overwriting each other.
    const auto set = [](Node& node, Color value) {
        auto vector = (node.*Get)();
        vector.*Axis = value.r;
        (node.*Set)(vector);
    };
    return {.name = name,
            .read = ReadNumber,
            .get = [](Node& node) { return Pack((node.*Get)().*Axis); },
            .set = set,
            .additive = additive,
            .reach = reach};
}

Color GetColor(Node& node) {
    // A graphic goes before a world renderer, and a node with neither reads as white. `SetColor`
    // writes to both where both exist.
    if (const auto graphic = node.GetComponent<Graphic>()) return graphic->GetColor();
    const auto renderer = node.GetComponent<WorldRenderer>();
    return renderer ? renderer->GetColor() : Color::White();
}

void SetColor(Node& node, Color color) {
    if (const auto graphic = node.GetComponent<Graphic>()) graphic->SetColor(color);
    if (const auto renderer = node.GetComponent<WorldRenderer>()) renderer->SetColor(color);
}

/// On a canvas it is the opacity of the whole tree, through a group; in the world, of the node's own renderer.
Color GetAlpha(Node& node) {
    // Without a world renderer, even reading adds a `CanvasGroup` to a node that has none.
    const auto renderer = node.GetComponent<WorldRenderer>();
    return Pack(renderer ? renderer->Alpha() : node.GetOrAddComponent<CanvasGroup>()->Alpha());
}

void SetAlpha(Node& node, Color alpha) {
    // Clamped because an ease such as OutBack can carry the value past its keys.
    if (const auto renderer = node.GetComponent<WorldRenderer>()) return renderer->SetAlpha(Clamp01(alpha.r));
    node.GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha.r);
}

Color GetFill(Node& node) {
    // A node without an image reads as full, and `SetFill` leaves it alone.
    const auto image = node.GetComponent<Image>();
    return Pack(image ? image->FillAmount() : 1);
}

void SetFill(Node& node, Color amount) {
    if (const auto image = node.GetComponent<Image>()) image->SetFillAmount(amount.r);
}

constexpr auto kGetPlace = &Node::AnchoredPosition3D;
constexpr auto kSetPlace = &Node::SetAnchoredPosition3D;
constexpr void (Node::*kSetScale)(Vec3) = &Node::SetLocalScale;

// `dx` and `dy` use the same accessors as `x` and `y` and differ only in the additive flag.
// `active` is stepped, as there is nothing between on and off, and any change of it counts as
// `kFar`.
constexpr AnimatedProperty kProperties[] = {
    Vector<kGetPlace, kSetPlace>("pos", ReadPosition, PlaceReach),
    OneAxis<kGetPlace, kSetPlace, &Vec3::x>("x", PlaceReach),
    OneAxis<kGetPlace, kSetPlace, &Vec3::y>("y", PlaceReach),
    OneAxis<kGetPlace, kSetPlace, &Vec3::x>("dx", PlaceReach, true),
    OneAxis<kGetPlace, kSetPlace, &Vec3::y>("dy", PlaceReach, true),
    Vector<&Node::LocalScale, kSetScale>("scale", ReadScale, ScaleReach),
    Vector<&Node::LocalEulerAngles, &Node::SetLocalEulerAngles>("rotation", ReadAngles, TurnReach),
    OneAxis<&Node::Size, &Node::SetSize, &Vec2::x>("width", SizeReach),
    OneAxis<&Node::Size, &Node::SetSize, &Vec2::y>("height", SizeReach),
    {.name = "alpha", .read = ReadNumber, .get = GetAlpha, .set = SetAlpha, .reach = ColorReach},
    {.name = "color", .read = ReadAs<Color>, .get = GetColor, .set = SetColor, .reach = ColorReach},
    {.name = "fill", .read = ReadNumber, .get = GetFill, .set = SetFill, .reach = FillReach},
    {.name = "active",
     .read = ReadFlag,
     .get = [](Node& node) { return Pack(node.ActiveSelf()); },
     .set = [](Node& node, Color active) { node.SetActive(active.r != 0); },
     .stepped = true,
     .reach = [](const Node&, Color change) { return Largest(change) > 0 ? kFar : 0.f; }},
};

}  // namespace

const AnimatedProperty& AnimatedProperty::Named(const Data& name) {
    // The result refers into the constant table, so a track may keep its address for good.
    for (const AnimatedProperty& property : kProperties) {
        if (property.name == name.Text()) return property;
    }
    // Also reached by a misspelt setting, since `ReadState` takes every key that it does not know
    // for a track.
    name.Fail("unknown property or setting '" + name.Text() + "'");
}

}  // namespace Vantrel
