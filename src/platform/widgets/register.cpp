/*
 * Gives the widget classes the keys by which layout files name them, in chained calls on one
 * registry.
 */
#include "platform/widgets/register.h"

#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/page_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"

namespace Vantrel {

void RegisterWidgets(Registry& registry) {
    registry.Add<Canvas>("canvas").Add<GraphicRaycaster>("raycaster").Add<CanvasGroup>("group").Add<Mask>("mask");
    registry.Add<Image>("image").Add<Text>("text");
    registry.Add<Button>("button").Add<Toggle>("toggle").Add<ToggleGroup>("toggles").Add<Slider>("slider");
    // The class comments of ScrollView and PageView state their keys, scroll and pages, so a
    // change here has to reach them too. PageView derives from ScrollView and still needs a key of
    // its own.
    registry.Add<TextInput>("input").Add<ScrollView>("scroll").Add<PageView>("pages");
    registry.Add<RowLayout>("row").Add<ColumnLayout>("column").Add<GridLayout>("grid").Add<LayoutElement>("cell");
    registry.Add<EventTrigger>("trigger").Add<BoxCollider>("collider");
}

}  // namespace Vantrel
