#include "platform/content/asset.h"

#include <fmt/core.h>

#include "platform/content/catalog.h"

namespace Vantrel {

Ref<Asset> Asset::Clone() {
    if (!factory_) throw std::logic_error("'" + name_ + "' is not a data asset, and cannot be cloned");
    std::unique_ptr<Asset> copy(static_cast<Asset*>(factory_().release()));
    copy->factory_ = factory_;
    copy->name_ = name_ + "(Clone)";
    Fields::Of(*this).CopyTo(Fields::Of(*copy), {});
    return Catalog::Adopt(std::move(copy));
}

void ReadValue(const Data& data, AssetReference& value, const ReadContext&) {
    value.key = data.Text();
    if (value.RuntimeKeyIsValid() && !Catalog::Contains(value.key))
        data.Fail(fmt::format("there is no asset '{}'", value.key));
}

Ref<Object> AssetReadContext::Resolve(const Data& name, Accepts accepts, const std::type_info& wanted) const {
    const Ref<Asset> asset = Catalog::Get<Asset>(name.Text());
    return asset && accepts(*asset) ? asset : ReadContext::Resolve(name, accepts, wanted);
}

}  // namespace Vantrel
