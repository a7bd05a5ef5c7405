#include "platform/base/enum_names.h"

#include <string>

namespace Vantrel {

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
    long long value = 0;
    for (size_t start = 0; (start = declaration.find_first_not_of(", ", start)) != std::string_view::npos;) {
        const std::string_view member = declaration.substr(start, declaration.find(',', start) - start);
        start += member.size();
        if (const size_t equals = member.find('='); equals != std::string_view::npos) {
            value = std::stoll(std::string(member.substr(equals + 1)));
        }
        std::string_view name = member.substr(0, member.find_first_of(" ="));
        if (name.ends_with('_')) name.remove_suffix(1);
        members_.push_back({name, value++});
    }
}

std::string_view EnumTable::NameOf(long long value) const {
    for (const Member& member : members_) {
        if (member.value == value) return member.name;
    }
    return {};
}

std::optional<long long> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : members_) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace Vantrel
