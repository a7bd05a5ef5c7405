#include "platform/base/registry.h"

#include "platform/base/engine_local.h"

namespace Vantrel {
namespace {
EngineLocal<Registry> current;
}

Registry& Registry::Current() { return *current; }

Registry& Registry::AddFactory(std::type_index family, std::string name, Factory factory) {
    // Registering a folder twice is harmless, which lets a folder's function call those of the folders it needs.
    families_[family].insert_or_assign(std::move(name), std::move(factory));
    return *this;
}

Registry::Factory Registry::Find(std::type_index family, std::string_view name) const {
    const auto names = families_.find(family);
    if (names == families_.end()) return nullptr;
    const auto entry = names->second.find(name);
    return entry == names->second.end() ? nullptr : entry->second;
}

}  // namespace Vantrel
