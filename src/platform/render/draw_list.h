// One frame as a flat list of pictures on projected quads. Components fill it; the painter paints it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/render/picture.h"

namespace Vantrel {

/// Back to front.
NAMED_ENUM(SortingLayer, Background, Default, AboveCards, Overlay);

/// Where a group of items goes in the picture: by layer, then order, then far before near, then by `tieBreak`.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float depth = 0;       ///< world z
    int64_t tieBreak = 0;  ///< the greater is on top
};

/// Whether a group with key `a` is painted below one with key `b`.
[[nodiscard]] bool DrawsBelow(const SortKey& a, const SortKey& b);

struct Look {
    /// A sprite's tint or a text's colour, with the opacity.
    Color color;
    /// Above 1 lightens (hover), below darkens (press).
    float brightness = 1;
    /// 0 is grey (disabled).
    float saturation = 1;

    bool operator==(const Look&) const = default;
};

NAMED_ENUM(FillMethod, None, Horizontal, Vertical, Radial);

/// Shows a part of a picture: from the left, from the bottom, or clockwise from the top.
struct Fill {
    FillMethod method = FillMethod::None;
    float amount = 1;
    /// From the right, from the top, or anticlockwise.
    bool reversed = false;

    bool operator==(const Fill&) const = default;
};

/// A rectangle of the screen with rounded corners, in pixels from the top left.
struct ScreenArea {
    Rect box;
    float radius = 0;

    bool operator==(const ScreenArea&) const = default;
};

/// What limits an item. An area without width is not in force.
struct Clip {
    Rect box;
    ScreenArea rounded;
    ScreenArea hole;

    bool operator==(const Clip&) const = default;
};

struct DrawItem {
    /// Null for a plain colour.
    SharedPicture picture;
    /// The size to paint the picture at, in its units.
    Vec2 size;
    /// The picture's top left, top right, bottom right and bottom left, in pixels from the top left.
    Vec2 corners[4];
    Look look;
    Fill fill;
    Clip clip;
    /// Holds every pixel that the item touches.
    Rect bounds;

    bool operator==(const DrawItem&) const = default;
};

/// What one drawable added to a list, so that the next list can take it again rather than have it drawn anew.
struct DrawnPart {
    /// The list as it was built that holds it; 0 for none.
    uint64_t build = 0;
    size_t itemBegin = 0, itemEnd = 0;
    /// Its calls of `BeginGroup`.
    size_t groupBegin = 0, groupEnd = 0;
};

/// Rectangles are given in a node's own coordinates, with the matrix that takes them to the world.
/// What is transparent, off the screen or clipped away is dropped as it is added.
class DrawList {
public:
    /// Starts an empty frame for the display and the camera as they are now. What was added since the last start is
    /// kept until the next, for `AddAgain`.
    void Reset();

    /// Marks where what is added next begins; `EndPart` marks where it ends.
    [[nodiscard]] DrawnPart BeginPart() const;
    void EndPart(DrawnPart& part) const;
    /// Adds again, in the same groups, what `part` marked in the list built before this one, when the display and the
    /// camera have not changed since, and makes `part` mark it here. False, adding nothing, when it cannot.
    [[nodiscard]] bool AddAgain(DrawnPart& part);
    /// The build of the list before this one, from which `AddAgain` takes.
    [[nodiscard]] uint64_t LastBuild() const { return lastBuild_; }

    /// The items that follow are sorted as one, and keep their order. Clips stay in force.
    void BeginGroup(const SortKey& key);

    /// `picture` is a sprite's or a text layout's; null fills the rectangle with the colour.
    void Add(const SharedPicture& picture, const Matrix& toWorld, const Rect& rect, const Look& look = {},
             const Fill& fill = {});

    /// Until `PopClip`, only the inside of the rectangle (or only its outside, for a hole) is painted.
    void PushClip(const Matrix& toWorld, const Rect& rect, float cornerRadius = 0);
    void PushHole(const Matrix& toWorld, const Rect& rect, float cornerRadius = 0);
    void PopClip();

    /// Puts the groups in order. Call it once, after the last item.
    void Sort();
    [[nodiscard]] const std::vector<DrawItem>& Items() const { return inOrder_ ? items_ : sorted_; }
    /// The key of the group that holds a sorted item.
    [[nodiscard]] const SortKey& KeyOf(size_t item) const;

private:
    struct Group {
        SortKey key;
        size_t begin = 0, end = 0;
        /// Where it stood among the groups before they were sorted.
        size_t index = 0;
    };

    [[nodiscard]] bool Project(const Matrix& toWorld, const Rect& rect, Vec2 (&corners)[4]) const;
    [[nodiscard]] ScreenArea AreaOf(const Matrix& toWorld, const Rect& rect, float cornerRadius) const;

    struct Begun {
        SortKey key;
        size_t item = 0;
    };

    /// In the order in which they were added; `sorted_` once sorted, unless that is the same order.
    std::vector<DrawItem> items_, sorted_;
    bool inOrder_ = true;
    /// Once sorted, in their new order and with their new ranges.
    std::vector<Group> groups_;
    /// The order that the last sort gave, as the groups' places before it; and the groups put in that order again.
    /// From one frame to the next the groups are mostly the same, and so is their order.
    std::vector<size_t> lastOrder_;
    std::vector<Group> reordered_;
    std::vector<Clip> clips_;
    /// The calls of `BeginGroup` since the start, with the number of items that came before each.
    std::vector<Begun> begun_;
    /// What the list built before this one was added, for `AddAgain`.
    std::vector<DrawItem> lastItems_;
    std::vector<Begun> lastBegun_;
    uint64_t build_ = 0, lastBuild_ = 0;
    /// The display and the camera are those of the list built before.
    bool sameView_ = false;
    Vec3 eye_;
    Vec2 center_;
    float focalLength_ = 1;
};

}  // namespace Vantrel
