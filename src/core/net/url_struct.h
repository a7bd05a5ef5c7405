// Where an announcement's link leads: "/type/name/key=value,key=value".
#pragma once

#include <optional>
#include <string>

#include "platform/base/enum_names.h"
#include "platform/base/ordered_map.h"

namespace Vantrel::Kestova {

NAMED_ENUM(UrlTypeEnum, lobby, shop, profile, friend_);

struct UrlStruct {
    UrlStruct() = default;
    /// A malformed link is logged, and keeps what was read before the mistake.
    explicit UrlStruct(std::string_view link);

    UrlTypeEnum type = UrlTypeEnum::lobby;
    std::optional<std::string> name;
    OrderedMap<std::string, std::string> details;
};

}  // namespace Vantrel::Kestova
