// A picture that the catalogue hands out by key, or one made from downloaded bytes. docs/art.md says how to draw one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/content/asset.h"
#include "platform/render/picture.h"

namespace Vantrel {

class Sprite final : public Asset {
public:
    explicit Sprite(SharedPicture art) : art_(std::move(art)) {}

    /// Loads at once. An unknown key goes to `ContentCheck` and gives nothing.
    [[nodiscard]] static Ref<Sprite> Find(std::string_view key);
    /// Decodes a PNG, JPEG or GIF; empty for anything else, and for a picture that is too large to be harmless.
    /// The sprite lives until `Catalog::Destroy`.
    [[nodiscard]] static Ref<Sprite> FromBytes(std::string_view bytes);
    /// As `FromBytes`, handing the sprite, or nothing, to `done` on the main thread unless `owner` is gone by then.
    /// While `DecodeAside` is on, the bytes are decoded on a thread of its own, behind the game's threads, and `done`
    /// runs at the start of a later frame, in the order asked; otherwise at once, so that stepped frames repeat.
    static void Decode(Owner owner, std::string bytes, std::function<void(const Ref<Sprite>&)> done);
    /// The window decodes aside while it runs, so that a large download takes nothing from its frames.
    static void DecodeAside(bool aside);

    [[nodiscard]] const SharedPicture& Art() const { return art_; }
    /// In units.
    [[nodiscard]] Vec2 Size() const { return art_->NaturalSize(); }

private:
    SharedPicture art_;
};

/// Adds content/art/ and the "emoji:" keys to the catalogue.
void AddArtToCatalog();

}  // namespace Vantrel
