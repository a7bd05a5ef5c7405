// What a player would see: finding nodes by the paths of a script, and where to tap them.
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace Vantrel::Drive {

/// In the display's pixels, from the lower left corner.
[[nodiscard]] Rect ScreenRectOf(const Node& node);
/// Active, and neither transparent nor scaled to nothing.
[[nodiscard]] bool IsVisible(const Node& node);
[[nodiscard]] float OpacityOf(const Node& node);

/// The visible nodes that a path names, in the order of the tree. Each part of "a/b" is looked for at any depth, and is
/// a name without its "(Clone)", where `*` stands for anything; or `=text` for the node that shows that text. `#2`
/// after a part keeps only its second match.
[[nodiscard]] std::vector<Ref<Node>> FindVisible(std::string_view path);

/// The visible texts in a node's tree, without their tags.
[[nodiscard]] std::vector<std::string> TextsOf(const Node& node);
/// A script's text: "@key" is a translation.
[[nodiscard]] std::string Translated(std::string_view text);
/// `*` in the pattern stands for anything.
[[nodiscard]] bool Matches(std::string_view text, std::string_view pattern);

struct Aim {
    Vec2 point;
    /// Why no tap can reach the node; empty when one at `point` does.
    std::string obstacle;
};
/// Prefers the node's middle, and otherwise finds a part that is not covered, as on a card in a fan.
[[nodiscard]] Aim AimAt(const Node& node);

/// The visible nodes under a path (all of them for an empty one), with their texts and places on the screen.
[[nodiscard]] std::string DescribeTree(std::string_view path);

}  // namespace Vantrel::Drive
