/*
 * Looks up record classes in one list, kept in the order they were added. Create walks it from the
 * back, so the newest entry of a name wins; NameOf walks from the front, so a type's first name
 * wins.
 */
#include "core/codec/record_registry.h"

#include "platform/base/type_name.h"

namespace Vantrel {

std::shared_ptr<model::TaggedModel> RecordRegistry::Create(std::string_view fullName) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->name == fullName) return entry->create();
    }
    return nullptr;
}

std::string RecordRegistry::NameOf(const std::type_info& type) const {
    for (const Entry& entry : entries_) {
        if (entry.type == type) return entry.name;
    }
    return TypeName(type);
}

std::vector<std::string> RecordRegistry::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

}  // namespace Vantrel
