/*
 * Answers settings by dotted name from two tables, one filled from the files and one filled by
 * code. `Get` picks the table, code's first, and converts the value only when it is asked for, so
 * a value of the wrong kind shows up at the read and not when the files are loaded. The fallback
 * that the caller passes in also fixes the type that is read.
 */
#include "platform/device/settings.h"

#include <map>
#include <set>

#include "platform/base/engine_local.h"
#include "platform/base/fields.h"
#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"

namespace Vantrel {
namespace {

using Values = std::map<std::string, Data, std::less<>>;

// Only maps are opened up: {a: {b: 1, c: [2, 3]}} becomes "a.b" with 1 and "a.c" with the whole
// list. An empty map leaves no entry.
void Flatten(const Data& map, const std::string& prefix, Values& values) {
    for (const auto& [key, value] : map.Entries()) {
        if (value.IsMap()) {
            Flatten(value, prefix + key + ".", values);
        } else {
            values[prefix + key] = value;
        }
    }
}

/// The content's file, then the player's own. A fault in the content's is the build's and logged as an error; one in
/// the player's is only a warning, after which the content's value or the default applies.
struct FromFiles {
    FromFiles() {
        // The order gives the precedence: the second file replaces values name by name, and names
        // that it lacks keep the first file's value.
        for (const std::string& path : {std::string(KESTOVA_SETTINGS_FILE), ownFile}) {
            if (!Files::Exists(path)) continue;
            try {
                // Read into a table of its own first, so that a file that fails to parse adds
                // nothing at all.
                Values read;
                Flatten(Data::ParseFile(path), "", read);
                for (auto& [name, value] : read) {
                    values[name] = std::move(value);
                    // Kept in step with `values`, because `Misread` chooses the log level by the
                    // file that the value came from.
                    files[name] = path;
                }
            } catch (const std::exception& error) {
                Log::Write(path == ownFile ? LogLevel::Warning : LogLevel::Error,
                           fmt::format("Settings: {} cannot be read, and is left out: {}", path, error.what()));
            }
        }
    }

    /// Told once for each name, so that a setting read every frame does not fill the log.
    void Misread(const std::string& name, const char* what) {
        if (!misread.emplace(name).second) return;
        const std::string& path = files[name];
        Log::Write(path == ownFile ? LogLevel::Warning : LogLevel::Error,
                   fmt::format("Settings: {} in {} is not usable, and its default applies: {}", name, path, what));
    }

    const std::string ownFile = Profile::Path("settings.yaml");
    Values values;
    /// The file that each value comes from.
    std::map<std::string, std::string, std::less<>> files;
    std::set<std::string, std::less<>> misread;
};

EngineLocal<FromFiles> fromFiles;
EngineLocal<Values> fromCode;

template <class T>
T Get(std::string_view name, T value) {
    // A name set by code hides the files' value completely: if code's value cannot be read as T,
    // the fallback applies and not the value from a file.
    const bool fromCodeHas = fromCode->contains(name);
    const Values& values = fromCodeHas ? *fromCode : fromFiles->values;
    if (const auto found = values.find(name); found != values.end()) {
        try {
            // When the conversion throws, nothing is assigned, and `value` still holds the
            // fallback.
            value = ReadAs<T>(found->second);
        } catch (const std::exception& error) {
            // `Misread` would blame a file for this value, and code's values have none.
            if (fromCodeHas)
                Log::CurrentException("the settings");
            else
                fromFiles->Misread(found->first, error.what());
        }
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

// An empty list is stored too, and so hides a list from the files.
void Settings::SetList(std::string_view name, const std::vector<std::string>& values) {
    Data list(Data::Kind::List, Data());
    for (const std::string& value : values) list.Append(Data(value, Data()));
    (*fromCode)[std::string(name)] = std::move(list);
}

}  // namespace Vantrel
