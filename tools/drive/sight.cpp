/*
 * Finds nodes of the current world by path, tells what they show, and picks a point at which to
 * tap them. FindVisible narrows the tree part by part through Collect, which tests names or texts
 * with Matches and drops what IsVisible rejects. DescribeTree prints the same visible nodes, and
 * AimAt asks Pointer whether a point reaches its node. Nothing is cached here, so each call reads
 * the scene as it stands.
 */
#include "sight.h"

#include <fmt/core.h>

#include "platform/render/display.h"
#include "platform/scene/world.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/text.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Drive {
namespace {

using Nodes = std::vector<std::unique_ptr<Node>>;

// Strips the suffix repeatedly, so a copy of a copy, "Card(Clone)(Clone)", is still "Card".
std::string_view PlainName(const Node& node) {
    constexpr std::string_view kClone = "(Clone)";
    std::string_view name = node.Name();
    while (name.ends_with(kClone)) name.remove_suffix(kClone.size());
    return name;
}

std::optional<std::string> OwnText(const Node& node) {
    const Ref<Text> text = node.GetComponent<Text>();
    if (!text || !text->Enabled()) return std::nullopt;
    return text->Style().rich ? TextLayout::Plain(text->GetText()) : text->GetText();
}

bool IsNamed(const Node& node, std::string_view part) {
    if (!part.starts_with('=')) return Matches(PlainName(node), part);
    const auto text = OwnText(node);
    // The optional is tested, not the string: an enabled but empty text can still match, while a
    // node without one cannot.
    return text && Matches(*text, Translated(part.substr(1)));
}

void Collect(const Nodes& nodes, std::string_view part, std::vector<Ref<Node>>& found) {
    for (const auto& node : nodes) {
        if (!node->ActiveSelf()) continue;
        // A match does not end the descent, so nodes nested in a match are found too, parents
        // before children.
        if (IsNamed(*node, part) && IsVisible(*node)) found.emplace_back(node.get());
        Collect(node->ChildList(), part, found);
    }
}

void Describe(const Node& node, int depth, std::string& out) {
    if (!IsVisible(node)) return;
    const Rect rect = ScreenRectOf(node);
    // The depth is the width of an empty string, which indents by one space a level. The y is
    // flipped to count from the top: on a display 1080 high, a top edge at 1000 prints as 80.
    out += fmt::format("{:{}}{} ({:.0f},{:.0f} {:.0f}x{:.0f})", "", depth, node.Name().empty() ? "-" : PlainName(node),
                       rect.x, Display::Size().y - rect.Max().y, rect.width, rect.height);
    if (const auto text = OwnText(node)) out += fmt::format(" \"{}\"", *text);
    if (const Ref<Selectable> control = node.GetComponent<Selectable>())
        out += control->IsUsable() ? " control" : " disabled";
    out += '\n';
    for (const auto& child : node.ChildList()) Describe(*child, depth + 1, out);
}

}  // namespace

Rect ScreenRectOf(const Node& node) {
    const auto corners = node.WorldCorners();
    return Rect::Between(Camera::Main().WorldToScreen(corners[0]).XY(), Camera::Main().WorldToScreen(corners[2]).XY());
}

float OpacityOf(const Node& node) {
    const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>();
    // Opacities multiply up to the root, so 0.5 inside 0.5 gives 0.25, and one group at 0 hides
    // everything below it.
    return (group && group->Enabled() ? group->Alpha() : 1) * (node.Parent() ? OpacityOf(*node.Parent()) : 1);
}

bool IsVisible(const Node& node) { return node.ActiveInHierarchy() && OpacityOf(node) > 0 && node.WorldScale().x != 0; }

bool Matches(std::string_view text, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Tries every length for the star, including the whole rest of the text, which a trailing star
    // needs. For "a*c" on "abbc" it tests "bbc", "bc" and then "c", which matches.
    for (size_t skip = star; skip <= text.size(); ++skip) {
        if (Matches(text.substr(skip), pattern.substr(star + 1))) return true;
    }
    return false;
}

std::string Translated(std::string_view text) {
    if (!text.starts_with('@')) return std::string(text);
    std::string pattern = TextLayout::Plain(Localizable::Localize(text.substr(1)));
    // A placeholder stands for anything.
    for (size_t open = pattern.find('{'); open != pattern.npos; open = pattern.find('{', open + 1)) {
        const size_t close = pattern.find('}', open);
        if (close == pattern.npos) break;
        // "Round {0} of {1}" becomes "Round * of *"; the search goes on after the star just
        // written.
        pattern.replace(open, close - open + 1, "*");
    }
    return pattern;
}

std::vector<Ref<Node>> FindVisible(std::string_view path) {
    std::vector<Ref<Node>> found;
    for (bool first = true; first || !path.empty(); first = false) {
        // A text may hold a slash, so it ends the path.
        const size_t length = path.starts_with('=') ? path.size() : std::min(path.find('/'), path.size());
        std::string_view part = path.substr(0, length);
        path.remove_prefix(std::min(length + 1, path.size()));
        const size_t hash = part.rfind('#');
        // A suffix that is no positive number yields 0, and the '#' then stays part of the name.
        const size_t ordinal = hash == part.npos ? 0 : std::atoi(std::string(part.substr(hash + 1)).c_str());
        if (ordinal > 0) part = part.substr(0, hash);

        // The last part's matches become the scopes of this one; only the first part searches from
        // the roots.
        const std::vector<Ref<Node>> scopes = std::exchange(found, {});
        if (first) Collect(World::Current().Roots(), part, found);
        for (const Ref<Node>& scope : scopes) Collect(scope->ChildList(), part, found);
        // The ordinal counts matches from all scopes together, from 1. One beyond the end leaves
        // nothing, so later parts find nothing either.
        if (ordinal > 0) found = ordinal <= found.size() ? std::vector{found[ordinal - 1]} : std::vector<Ref<Node>>();
    }
    return found;
}

std::vector<std::string> TextsOf(const Node& node) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : node.GetComponentsInChildren<Text>()) {
        if (const auto shown = OwnText(*text->GetNode()); shown && IsVisible(*text->GetNode())) texts.push_back(*shown);
    }
    return texts;
}

Aim AimAt(const Node& node) {
    const Vec2 middle = Pointer::ScreenPointOf(node);
    const Aim direct{middle, Pointer::WhyNotUsable(node, middle)};
    // Only a covered middle is worth a search; a usable one, or any other obstacle, is returned at
    // once. This relies on the wording of Pointer's reason.
    if (!direct.obstacle.starts_with("is covered")) return direct;

    // A thing on the table has a collider in place of a rectangle; a card's is about this large.
    constexpr Vec2 kCardSize{160, 220};
    const Vec2 size =
        node.Size() == Vec2() ? kCardSize * node.WorldScale().x * Display::Scale() : ScreenRectOf(node).Size();
    // Offsets are shares of the size, below half so that points stay inside the edges: with a
    // width of 200, the first try is 30 left of the middle. If all fail, the middle's obstacle is
    // reported.
    for (const float y : {0.f, 0.42f, -0.42f}) {
        for (const float x : {-0.15f, -0.25f, -0.35f, -0.45f, 0.25f, 0.45f, 0.f}) {
            const Vec2 point = middle + size.Times({x, y});
            if (Pointer::WhyNotUsable(node, point).empty()) return {point, {}};
        }
    }
    return direct;
}

std::string DescribeTree(std::string_view path) {
    std::string out;
    if (path.empty()) {
        for (const auto& root : World::Current().Roots()) Describe(*root, 0, out);
    }
    // An empty path must not reach FindVisible, which would look for nodes with an empty name.
    for (const Ref<Node>& node : path.empty() ? std::vector<Ref<Node>>() : FindVisible(path)) Describe(*node, 0, out);
    return out;
}

}  // namespace Vantrel::Drive
