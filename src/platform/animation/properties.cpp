// The properties that an animator's tracks can drive.
#include "platform/animation/states.h"
#include "platform/render/world_renderers.h"
#include "platform/widgets/image.h"

namespace Vantrel {
namespace {

Color Pack(float value) { return {value, 0, 0, 0}; }
Color Pack(Vec3 value) { return {value.x, value.y, value.z, 0}; }
Vec3 Unpack(Color value) { return {value.r, value.g, value.b}; }

Color ReadNumber(const Data& data) { return Pack(ReadAs<float>(data)); }
Color ReadFlag(const Data& data) { return Pack(data.Bool()); }
Color ReadPosition(const Data& data) { return Pack(ReadAs<Vec3>(data)); }
Color ReadScale(const Data& data) {
    Vec3 scale = Vec3::All(1);
    ReadValue(data, scale, ReadContext());
    return Pack(scale);
}
Color ReadAngles(const Data& data) {
    return Pack(data.IsList() ? ReadAs<Vec3>(data) : Vec3{0, 0, ReadAs<float>(data)});
}

template <auto Get, auto Set>
constexpr AnimatedProperty Vector(std::string_view name, Color (*read)(const Data&)) {
    return {name, read, [](Node& n) { return Pack((n.*Get)()); }, [](Node& n, Color v) { (n.*Set)(Unpack(v)); }};
}

template <auto Get, auto Set, auto Axis>
constexpr AnimatedProperty OneAxis(std::string_view name, bool additive = false) {
    const auto set = [](Node& node, Color value) {
        auto vector = (node.*Get)();
        vector.*Axis = value.r;
        (node.*Set)(vector);
    };
    return {name, ReadNumber, [](Node& node) { return Pack((node.*Get)().*Axis); }, set, additive};
}

Color GetColor(Node& node) {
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
    const auto renderer = node.GetComponent<WorldRenderer>();
    return Pack(renderer ? renderer->Alpha() : node.GetOrAddComponent<CanvasGroup>()->Alpha());
}

void SetAlpha(Node& node, Color alpha) {
    if (const auto renderer = node.GetComponent<WorldRenderer>()) return renderer->SetAlpha(Clamp01(alpha.r));
    node.GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha.r);
}

Color GetFill(Node& node) {
    const auto image = node.GetComponent<Image>();
    return Pack(image ? image->FillAmount() : 1);
}

void SetFill(Node& node, Color amount) {
    if (const auto image = node.GetComponent<Image>()) image->SetFillAmount(amount.r);
}

constexpr auto kGetPlace = &Node::AnchoredPosition3D;
constexpr auto kSetPlace = &Node::SetAnchoredPosition3D;
constexpr void (Node::*kSetScale)(Vec3) = &Node::SetLocalScale;

constexpr AnimatedProperty kProperties[] = {
    Vector<kGetPlace, kSetPlace>("pos", ReadPosition),
    OneAxis<kGetPlace, kSetPlace, &Vec3::x>("x"),
    OneAxis<kGetPlace, kSetPlace, &Vec3::y>("y"),
    OneAxis<kGetPlace, kSetPlace, &Vec3::x>("dx", true),
    OneAxis<kGetPlace, kSetPlace, &Vec3::y>("dy", true),
    Vector<&Node::LocalScale, kSetScale>("scale", ReadScale),
    Vector<&Node::LocalEulerAngles, &Node::SetLocalEulerAngles>("rotation", ReadAngles),
    OneAxis<&Node::Size, &Node::SetSize, &Vec2::x>("width"),
    OneAxis<&Node::Size, &Node::SetSize, &Vec2::y>("height"),
    {"alpha", ReadNumber, GetAlpha, SetAlpha},
    {"color", ReadAs<Color>, GetColor, SetColor},
    {"fill", ReadNumber, GetFill, SetFill},
    {.name = "active",
     .read = ReadFlag,
     .get = [](Node& node) { return Pack(node.ActiveSelf()); },
     .set = [](Node& node, Color active) { node.SetActive(active.r != 0); },
     .stepped = true},
};

}  // namespace

const AnimatedProperty& AnimatedProperty::Named(const Data& name) {
    for (const AnimatedProperty& property : kProperties) {
        if (property.name == name.Text()) return property;
    }
    name.Fail("unknown property or setting '" + name.Text() + "'");
}

}  // namespace Vantrel
