/*
 * Keeps a table of text values in memory and mirrors it to one JSON file of the profile. The
 * setters only change the table; at the Cleanup phase it is compared with what was last handed
 * over, and a difference goes to the writer thread. An explicit save, or the end of the store,
 * writes on the calling thread instead. Numbers go in and come out as text, so a getter parses
 * what a setter formatted.
 */
#include "platform/device/preferences.h"

#include <fmt/format.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>

#include "platform/base/engine_local.h"
#include "platform/base/loop.h"
#include "platform/device/profile.h"

namespace Vantrel {
namespace {

constexpr std::string_view kFile = "preferences.json";

/// Every value is kept as text, in JSON because a file cut short is then never mistaken for a whole one.
struct Store : Object {
    Store() {
        Profile::Load(kFile, "preferences", [this](const std::string& text) {
            const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
            // A document that is no object gives an empty table here, and the false below makes
            // `Load` call again with the copy.
            values = document.object();
            return document.isObject();
        });
        saved = values;
        Loop::On(Phase::Cleanup).Add(this, &Store::SaveSoon);
    }
    ~Store() override { Save(); }

    /// At the end of a frame that changed a value: the frame goes on while the disk writes it.
    void SaveSoon() {
        // A value that is changed and changed back within one frame costs no write.
        if (values == saved) return;
        Profile::SaveSoon(kFile, QJsonDocument(values).toJson().toStdString());
        saved = values;
    }
    void Save() {
        // With nothing new to write, a text from an earlier `SaveSoon` may still be queued, so
        // this waits for it.
        if (values == saved) return Profile::FinishSaving();
        Profile::Save(kFile, QJsonDocument(values).toJson().toStdString());
        saved = values;
    }

    QJsonObject values;
    QJsonObject saved;
};
EngineLocal<Store> store;

QString Wide(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

template <class T>
T GetNumber(std::string_view key, T fallback) {
    const std::string text = Preferences::GetString(key);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" read as an int gives 12, while "12px", "1.5", an
    // empty text or one out of range gives the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return store->values.contains(Wide(key)); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // A JSON value that is not a string also answers with the fallback, although `HasKey` is true
    // for it.
    return store->values.value(Wide(key)).toString(Wide(fallback)).toStdString();
}

int Preferences::GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    store->values.insert(Wide(key), Wide(value));
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }

void Preferences::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

void Preferences::DeleteKey(std::string_view key) { store->values.remove(Wide(key)); }

void Preferences::DeleteAll() { store->values = {}; }

void Preferences::Save() { store->Save(); }

}  // namespace Vantrel
