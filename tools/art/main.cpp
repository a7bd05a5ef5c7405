// kestova-art OUT.png PREFIX...: a contact sheet of the sprites whose keys start with one of the prefixes.
#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/content/engine.h"
#include "platform/render/display.h"
#include "platform/render/register.h"
#include "platform/render/renderer.h"
#include "platform/render/world_renderers.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

constexpr float kCaptionHeight = 22, kGap = 14, kMostEnlarged = 2;

// The picture and the caption share one cell: the caption takes a strip 22 high along the bottom,
// so the picture sits half of that above the middle.
void AddCell(const std::string& key, Vec2 center, Vec2 cell) {
    const Ref<Sprite> sprite = Sprite::Find(key);
    const Vec2 room = cell - Vec2{kGap, kGap + kCaptionHeight};
    const Ref<Node> picture = Node::Create(key);
    picture->SetPosition(Vec3::From(center + Vec2{0, kCaptionHeight / 2}));
    // The smallest ratio fits the whole sprite without distorting it. In a cell of 192 by 180 the
    // room is 178 by 144, so a sprite of 356 by 100 gets min(0.5, 1.44, 2) = 0.5.
    picture->SetLocalScale(std::min({room.x / sprite->Size().x, room.y / sprite->Size().y, kMostEnlarged}));
    picture->AddComponent<SpriteRenderer>()->SetSprite(sprite);

    const Ref<Node> caption = Node::Create(key);
    caption->SetPosition(Vec3::From(center - Vec2{0, (cell.y - kCaptionHeight) / 2}));
    caption->SetSize({cell.x, kCaptionHeight});
    const Ref<WorldText> text = caption->AddComponent<WorldText>();
    text->SetStyle({.size = 18, .minSize = 10, .wrap = false, .overflow = TextOverflow::Ellipsis});
    text->SetText(key);
}

bool WriteSheet(const std::string& path, std::span<char*> prefixes) {
    const Engine engine;
    ContentCheck::SetStrict(true);
    RegisterRender(Registry::Current());
    Display::SetSize(1920, 1080);
    std::vector<std::string> keys;
    for (const char* prefix : prefixes) {
        // A key that two prefixes both return gets two cells.
        for (const std::string& key : Catalog::Keys(prefix)) keys.push_back(key);
    }

    const Vec2 view = Camera::Main().VisibleSize();
    // Picks the rows that make the cells nearly square: 30 keys in a 16 by 9 view give sqrt(16.9),
    // rounded to 4.
    const int rows = std::max(1.f, std::round(std::sqrt(keys.size() * view.y / view.x)));
    // Rounds up, so that 30 keys in 4 rows get 8 columns and none is left over. Without keys, both
    // counts stay at 1 and the divisions below hold.
    const int columns = std::max<int>(1, (keys.size() + rows - 1) / rows);
    const Vec2 cell{view.x / columns, view.y / rows};
    for (int i = 0; i < std::ssize(keys); ++i) {
        // Fills rows from the left, top row first, around an origin in the middle of the view with
        // y pointing up.
        const Vec2 center{(i % columns + 0.5f) * cell.x - view.x / 2, view.y / 2 - (i / columns + 0.5f) * cell.y};
        LogIfThrows("the sheet", [&] { AddCell(keys[i], center, cell); });
    }
    return Renderer::Capture().SavePng(path);
}

}  // namespace
}  // namespace Vantrel

int main(int argumentCount, char** arguments) {
    if (argumentCount < 3) {
        fmt::print(stderr, "Usage: kestova-art OUT.png PREFIX...\n");
        return 2;
    }
    // Exits with 0 once the sheet is saved and 1 when saving fails; 2 is kept for wrong usage.
    return Vantrel::WriteSheet(arguments[1], {arguments + 2, arguments + argumentCount}) ? 0 : 1;
}
