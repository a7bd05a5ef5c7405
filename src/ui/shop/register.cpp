#include "ui/shop/register.h"

#include "platform/base/registry.h"
#include "ui/shop/item_display.h"
#include "ui/shop/pack_resource.h"

namespace Vantrel::Kestova::UI {

void RegisterShop(Registry& registry) {
    registry.Add<ItemDisplayViewController>()
        .Add<PackResourceViewController>();
}

}  // namespace Vantrel::Kestova::UI
