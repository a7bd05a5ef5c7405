/*
 * Finds factories by family first and then by name. AddFactory fills the nested maps, and Find
 * hands out a copy of the factory, so a caller does not depend on the entry staying unchanged.
 */
#include "platform/base/registry.h"

#include <stdexcept>

#include "platform/base/engine_local.h"

namespace Vantrel {
namespace {
EngineLocal<Registry> current;
}

Registry& Registry::Current() { return *current; }

Registry& Registry::AddFactory(std::type_index family, const std::type_info& type, std::string name, Factory factory) {
    auto& names = families_[family];
    const auto entry = names.find(name);
    if (entry == names.end()) {
        // Keeping just the address of the type is enough, as type_info objects last until the
        // program ends.
        names.emplace(std::move(name), Entry{&type, std::move(factory)});
        return *this;
    }
    // Registering a folder twice is harmless, which lets a folder's function call those of the folders it needs.
    if (*entry->second.type != type) {
        throw std::logic_error("'" + name + "' is registered as " + TypeName(*entry->second.type) + " and as " +
                               TypeName(type));
    }
    // For the same class the latest factory wins; the name and type stay.
    entry->second.factory = std::move(factory);
    return *this;
}

Registry::Factory Registry::Find(std::type_index family, std::string_view name) const {
    const auto names = families_.find(family);
    if (names == families_.end()) return nullptr;
    const auto entry = names->second.find(name);
    // The null becomes an empty std::function, which Create tests before calling.
    return entry == names->second.end() ? nullptr : entry->second.factory;
}

}  // namespace Vantrel
