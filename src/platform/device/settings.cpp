#include "platform/device/settings.h"

#include <map>

#include "platform/base/engine_local.h"
#include "platform/base/fields.h"
#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"

namespace Vantrel {
namespace {

using Values = std::map<std::string, Data, std::less<>>;

void Flatten(const Data& map, const std::string& prefix, Values& values) {
    for (const auto& [key, value] : map.Entries()) {
        if (value.IsMap()) {
            Flatten(value, prefix + key + ".", values);
        } else {
            values[prefix + key] = value;
        }
    }
}

struct FromFiles {
    FromFiles() {
        for (const std::string& path : {std::string(KESTOVA_SETTINGS_FILE), Profile::Path("settings.yaml")}) {
            if (Files::Exists(path)) LogIfThrows("the settings", [&] { Flatten(Data::ParseFile(path), "", values); });
        }
    }
    Values values;
};

EngineLocal<FromFiles> fromFiles;
EngineLocal<Values> fromCode;

template <class T>
T Get(std::string_view name, T value) {
    const Values& values = fromCode->contains(name) ? *fromCode : fromFiles->values;
    if (const auto found = values.find(name); found != values.end()) {
        LogIfThrows("the settings", [&] { value = ReadAs<T>(found->second); });
    }
    return value;
}

}  // namespace

std::string Settings::Text(std::string_view name, std::string_view fallback) {
    return Get(name, std::string(fallback));
}

bool Settings::Flag(std::string_view name, bool fallback) { return Get(name, fallback); }

double Settings::Number(std::string_view name, double fallback) { return Get(name, fallback); }

std::vector<std::string> Settings::List(std::string_view name) { return Get(name, std::vector<std::string>()); }

void Settings::Set(std::string_view name, std::string value) {
    (*fromCode)[std::string(name)] = Data(std::move(value), Data());
}

void Settings::SetList(std::string_view name, const std::vector<std::string>& values) {
    Data list(Data::Kind::List, Data());
    for (const std::string& value : values) list.Append(Data(value, Data()));
    (*fromCode)[std::string(name)] = std::move(list);
}

}  // namespace Vantrel
