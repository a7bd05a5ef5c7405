/*
 * Splits a link at its slashes into type, name and details, stopping at the first part that is
 * missing or malformed.
 */
#include "core/net/url_struct.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Vantrel::Kestova {

UrlStruct::UrlStruct(std::string_view link) {
    const auto parts = Strings::Split(link, "/");
    // The leading slash makes parts[0] empty, so "/Shop/sale/id=5" has its type in parts[1],
    // matched in lower case.
    const auto parsedType = parts.size() > 1 ? ParseEnum<UrlTypeEnum>(Strings::ToLower(parts[1])) : std::nullopt;
    if (!parsedType) {
        Log::Warning("Incorrect type given in URL Announcement");
        return;
    }
    type = *parsedType;
    if (parts.size() > 2) name = parts[2];
    if (parts.size() <= 3) return;

    for (const std::string& item : Strings::Split(parts[3], ",")) {
        const auto pieces = Strings::Split(item, "=");
        if (pieces.size() < 2) {
            Log::Warning("incorrect parameter format in details. sent in 'key=value,key=value'.");
            // Pairs read before the bad one stay in details; those after it are skipped.
            return;
        }
        // A repeated key keeps its last value.
        details[pieces[0]] = pieces[1];
    }
}

}  // namespace Vantrel::Kestova
