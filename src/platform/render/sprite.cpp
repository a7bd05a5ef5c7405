#include "platform/render/sprite.h"

#include <QBuffer>
#include <QImageReader>

#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/render/art/pictures.h"
#include "platform/render/art/sheet.h"
#include "platform/render/graphics.h"

namespace Vantrel {
namespace {

constexpr std::string_view kPictogramPrefix = "emoji:";
constexpr int kLargestSide = 4096;

SharedPicture LookUpPicture(const Data& key) {
    return AssetReadContext()
        .Resolve(
            key, [](Object& asset) { return dynamic_cast<Sprite*>(&asset) != nullptr; }, typeid(Sprite))
        .As<Sprite>()
        ->Art();
}

CatalogEntry EntryFor(std::string key, std::function<SharedPicture()> draw) {
    return {std::move(key), {}, [draw = std::move(draw)] { return std::make_unique<Sprite>(draw()); }};
}

void IndexSheet(const ContentFile& file) {
    for (const SheetSprite& sprite : ReadSheet(Data::ParseFile(file.path))) {
        Catalog::Add(EntryFor(file.name + "/" + sprite.name,
                              [sprite] { return Pictures::Drawn(sprite.Definition(), &LookUpPicture); }));
    }
}

}  // namespace

Ref<Sprite> Sprite::Find(std::string_view key) {
    const Ref<Sprite> sprite = Catalog::Get<Sprite>(key);
    if (!sprite) ContentCheck::Report(fmt::format("Art: there is no sprite '{}'", key));
    return sprite;
}

Ref<Sprite> Sprite::FromBytes(std::string_view bytes) {
    Graphics::EnsureStarted();
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Not SVG, which can name other files and take any time to draw.
    if (!QByteArrayList{"png", "jpeg", "gif"}.contains(reader.format())) return nullptr;
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > kLargestSide || size.height() > kLargestSide) return nullptr;
    const QImage image = reader.read();
    return image.isNull() ? nullptr : Catalog::Adopt(std::make_unique<Sprite>(Pictures::Bitmap(image))).As<Sprite>();
}

void AddArtToCatalog() {
    Catalog::AddFileType("art", ".yaml", &IndexSheet);
    Catalog::AddFileType("art", ".svg", [](const ContentFile& file) {
        Catalog::Add(EntryFor(file.name, [path = file.path] { return Pictures::Svg(path); }));
    });
    Catalog::AddResolver([](std::string_view key) -> std::optional<CatalogEntry> {
        if (!key.starts_with(kPictogramPrefix)) return std::nullopt;
        const std::string characters(key.substr(kPictogramPrefix.size()));
        return EntryFor(std::string(key), [characters] { return Pictures::Pictogram(characters); });
    });
}

}  // namespace Vantrel
