// Something that can paint itself at any size: a piece of art, a photograph, a laid-out text.
#pragma once

#include <memory>

#include "platform/base/math.h"

class QPainter;

namespace Vantrel {

/// A picture never changes, so its address identifies what it looks like.
class Picture {
public:
    virtual ~Picture() = default;

    /// Paints into the box from (0, 0) to `size`, with y down. `ink` is white unless the picture `TakesInk`. It may be
    /// called on any thread, on several at once, once `Ready` has been called, and changes nothing.
    virtual void Paint(QPainter& painter, Vec2 size, Color ink) const = 0;
    /// Makes, on the main thread, what painting needs of the toolkit's font engines, which belong to the thread that
    /// uses them first. The painter calls it before a picture is painted on another thread.
    virtual void Ready() const {}
    /// Whether, once ready, it may be painted on another thread while the main thread goes on shaping texts; not if its
    /// painting uses a font engine of the main thread.
    [[nodiscard]] virtual bool PaintsBesideShaping() const { return true; }

    /// The size it was designed at, in units.
    [[nodiscard]] Vec2 NaturalSize() const { return naturalSize_; }
    /// How far shadows and outlines reach beyond the box, in units.
    [[nodiscard]] float Bleed() const { return bleed_; }
    /// Whether it fills a box of any size with its corners and edges unscaled. If not, it is only ever painted at its
    /// natural size, and scaled.
    [[nodiscard]] bool Stretches() const { return stretches_; }
    /// Whether it is painted in the colour asked for, rather than tinted with it afterwards.
    [[nodiscard]] bool TakesInk() const { return takesInk_; }

protected:
    Vec2 naturalSize_;
    float bleed_ = 0;
    bool stretches_ = false;
    bool takesInk_ = false;
};

using SharedPicture = std::shared_ptr<const Picture>;

}  // namespace Vantrel
