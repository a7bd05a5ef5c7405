#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/display.h"

namespace Vantrel {
namespace {

constexpr float kLeastAlpha = 0.5f / 255;
/// For soft edges, and for moving a picture onto whole pixels.
constexpr float kEdgePixels = 2;

Rect BoundsOf(const Vec2 (&corners)[4]) {
    Vec2 min = corners[0], max = corners[0];
    for (const Vec2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::Between(min, max);
}

Rect Overlap(const Rect& a, const Rect& b) {
    return Rect::Between({std::max(a.x, b.x), std::max(a.y, b.y)},
                         {std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)});
}

Rect Grown(const Rect& rect, Vec2 by) { return Rect::Between(rect.Min() - by, rect.Max() + by); }

/// Of every list, so that a part tells which list holds it.
uint64_t builds = 0;

}  // namespace

bool DrawsBelow(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth != b.depth ? a.depth > b.depth : a.tieBreak < b.tieBreak;
}

void DrawList::Reset() {
    lastItems_.swap(items_);
    lastBegun_.swap(begun_);
    items_.clear();
    begun_.clear();
    sorted_.clear();
    inOrder_ = true;
    lastBuild_ = std::exchange(build_, ++builds);
    groups_.assign(1, {});
    clips_.assign(1, {.box = Rect::Between({}, Display::Size())});
    const Vec3 eye = Camera::Main().position;
    const Vec2 center = Display::Size() / 2;
    const float focalLength = Camera::Main().FocalLength();
    sameView_ = eye == eye_ && center == center_ && focalLength == focalLength_;
    eye_ = eye;
    center_ = center;
    focalLength_ = focalLength;
}

DrawnPart DrawList::BeginPart() const { return {build_, items_.size(), items_.size(), begun_.size(), begun_.size()}; }

void DrawList::EndPart(DrawnPart& part) const {
    part.itemEnd = items_.size();
    part.groupEnd = begun_.size();
}

bool DrawList::AddAgain(DrawnPart& part) {
    if (part.build != lastBuild_ || !sameView_ || part.itemEnd > lastItems_.size() || part.groupEnd > lastBegun_.size())
        return false;
    DrawnPart again = BeginPart();
    // The groups begin where they began among its items, as drawing it would begin them. Each item of the list before
    // belongs to one part alone, which is taken again once at most: they are moved rather than copied.
    size_t item = part.itemBegin;
    for (size_t group = part.groupBegin; group < part.groupEnd; ++group) {
        const Begun& begun = lastBegun_[group];
        for (; item < begun.item; ++item) items_.push_back(std::move(lastItems_[item]));
        BeginGroup(begun.key);
    }
    items_.insert(items_.end(), std::make_move_iterator(lastItems_.begin() + static_cast<std::ptrdiff_t>(item)),
                  std::make_move_iterator(lastItems_.begin() + static_cast<std::ptrdiff_t>(part.itemEnd)));
    EndPart(again);
    part = again;
    return true;
}

void DrawList::BeginGroup(const SortKey& key) {
    begun_.push_back({key, items_.size()});
    if (groups_.back().begin == items_.size()) groups_.pop_back();
    groups_.push_back({key, items_.size()});
}

bool DrawList::Project(const Matrix& toWorld, const Rect& rect, Vec2 (&corners)[4]) const {
    const float left = rect.x, right = left + rect.width, bottom = rect.y, top = bottom + rect.height;
    const Vec2 local[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 seen = toWorld.Point({local[i].x, local[i].y, 0}) - eye_;
        if (!(seen.z >= 1)) return false;
        const float scale = focalLength_ / seen.z;
        corners[i] = {center_.x + seen.x * scale, center_.y - seen.y * scale};
    }
    return true;
}

void DrawList::Add(const SharedPicture& picture, const Matrix& toWorld, const Rect& rect, const Look& look,
                   const Fill& fill) {
    const bool filled = fill.method != FillMethod::None && fill.amount < 1;
    if (look.color.a < kLeastAlpha || rect.width <= 0 || rect.height <= 0 || (filled && fill.amount <= 0)) return;

    DrawItem item{.size = picture && !picture->Stretches() ? picture->NaturalSize() : rect.Size(),
                  .look = look,
                  .fill = filled ? fill : Fill(),
                  .clip = clips_.back()};
    if (!Project(toWorld, rect, item.corners)) return;
    item.bounds = BoundsOf(item.corners);
    if (!(item.bounds.width > 0.01f && item.bounds.height > 0.01f)) return;
    if (picture && picture->Bleed() > 0) {
        const Vec2 bleed = Vec2{rect.width / item.size.x, rect.height / item.size.y} * picture->Bleed();
        Vec2 outer[4];
        if (!Project(toWorld, Grown(rect, bleed), outer)) return;
        item.bounds = BoundsOf(outer);
    }
    item.bounds = Overlap(Grown(item.bounds, {kEdgePixels, kEdgePixels}), item.clip.box);
    if (item.bounds.width <= 0 || item.bounds.height <= 0) return;
    item.picture = picture;
    items_.push_back(std::move(item));
}

ScreenArea DrawList::AreaOf(const Matrix& toWorld, const Rect& rect, float cornerRadius) const {
    Vec2 corners[4];
    if (rect.width <= 0 || !Project(toWorld, rect, corners)) return {};
    const Rect box = BoundsOf(corners);
    return {box, std::min(cornerRadius * box.width / rect.width, std::min(box.width, box.height) / 2)};
}

void DrawList::PushClip(const Matrix& toWorld, const Rect& rect, float cornerRadius) {
    const ScreenArea area = AreaOf(toWorld, rect, cornerRadius);
    Clip clip = clips_.back();
    clip.box = Overlap(clip.box, area.box);
    if (area.radius > 0) clip.rounded = area;
    clips_.push_back(clip);
}

void DrawList::PushHole(const Matrix& toWorld, const Rect& rect, float cornerRadius) {
    Clip clip = clips_.back();
    clip.hole = AreaOf(toWorld, rect, cornerRadius);
    clips_.push_back(clip);
}

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::Sort() {
    for (size_t i = 0; i < groups_.size(); ++i) {
        groups_[i].end = i + 1 < groups_.size() ? groups_[i + 1].begin : items_.size();
        groups_[i].index = i;
    }
    // Groups that draw alike keep the order in which they began, which `begin` still tells here: a stable sort, without
    // the buffer that a stable sort would allocate in every frame. No two groups are alike in this order, so there is
    // one order of them that it holds, whichever way it is found.
    const auto below = [](const Group& first, const Group& second) {
        if (DrawsBelow(first.key, second.key)) return true;
        return !DrawsBelow(second.key, first.key) && first.begin < second.begin;
    };
    if (std::is_sorted(groups_.begin(), groups_.end(), below)) {
        lastOrder_.clear();
        return;
    }
    // The order of the list before, where it still holds, is that order.
    bool reused = false;
    if (lastOrder_.size() == groups_.size()) {
        reordered_.clear();
        for (const size_t index : lastOrder_) reordered_.push_back(groups_[index]);
        reused = std::is_sorted(reordered_.begin(), reordered_.end(), below);
        if (reused) groups_.swap(reordered_);
    }
    if (!reused) std::sort(groups_.begin(), groups_.end(), below);
    lastOrder_.clear();
    for (const Group& group : groups_) lastOrder_.push_back(group.index);
    // The items stay in the order in which they were added, for the next list to take again.
    sorted_.clear();
    sorted_.reserve(items_.size());
    for (Group& group : groups_) {
        const size_t begin = sorted_.size();
        sorted_.insert(sorted_.end(), items_.begin() + static_cast<std::ptrdiff_t>(group.begin),
                       items_.begin() + static_cast<std::ptrdiff_t>(group.end));
        group.begin = begin;
        group.end = sorted_.size();
    }
    inOrder_ = false;
}

const SortKey& DrawList::KeyOf(size_t item) const {
    const auto group = std::upper_bound(groups_.begin(), groups_.end(), item,
                                        [](size_t index, const Group& next) { return index < next.end; });
    return group != groups_.end() ? group->key : groups_.back().key;
}

}  // namespace Vantrel
