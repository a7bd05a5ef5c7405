/*
 * Starts the toolkit, registers three component types under their content names and then one asset
 * type, loads the theme from its content file and adds the art sources last.
 */
#include "platform/render/register.h"

#include "platform/content/content_file.h"
#include "platform/render/graphics.h"
#include "platform/render/theme.h"
#include "platform/render/world_renderers.h"

namespace Vantrel {

void RegisterRender(Registry& registry) {
    Graphics::EnsureStarted();
    registry.Add<SpriteRenderer>("sprite").Add<BoxRenderer>("box").Add<WorldText>("worldText");
    registry.Add<Material>();
    Theme::Load(Data::ParseFile(FindContent("theme.yaml")));
    AddArtToCatalog();
}

}  // namespace Vantrel
