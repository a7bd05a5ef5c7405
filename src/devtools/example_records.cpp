/*
 * Ties the example records to their wire field names and unpacks the two that arrive as packed
 * text. The config section, the request and the response are also registered under class names;
 * the player and the game config are not, as FromData names their types itself.
 */
#include "devtools/example_records.h"

#include "core/codec/json_util.h"
#include "core/codec/record_registry.h"
#include "platform/base/log.h"

namespace Vantrel::Kestova::DevTools {
namespace {

// Turns a WireError into a warning and a null, so callers must test the result. Other exceptions
// pass through.
template <class T>
std::shared_ptr<T> Unpacked(std::string_view packed) {
    try {
        return JsonUtil::DecompressJson<T>(packed);
    } catch (const WireError& error) {
        Log::Warning("ExampleGameSocketIOController: unreadable record: {}", error.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<ExamplePlayer> ExamplePlayer::FromData(std::string_view packed) {
    return Unpacked<ExamplePlayer>(packed);
}

void ExamplePlayer::Describe(WireFields& f) {
    f("_id", _id);
    f("playerCohort", playerCohort);
    f("playerCreatedDate", playerCreatedDate);
    f("playerLastLoginDate", playerLastLoginDate);
    f("playerUpdatedDate", playerUpdatedDate);
    f("playerName", playerName);
    f("playerAvatar", playerAvatar);
}

void ConfigExample::Describe(WireFields& f) {
    f("configExampleCohort", configExampleCohort);
    // Without the call to the base, the fields it describes would be missing from the record.
    Config::Describe(f);
}

std::shared_ptr<ExampleGameConfig> ExampleGameConfig::FromData(std::string_view packed) {
    return Unpacked<ExampleGameConfig>(packed);
}

void ExampleGameConfig::Describe(WireFields& f) { f("configExample", configExample); }

void ExampleRequestSetName::Describe(WireFields& f) {
    f("requestPlayerName", requestPlayerName);
    RequestMessage::Describe(f);
}

void ExampleResponseSetName::Describe(WireFields& f) {
    f("responsePlayer", responsePlayer);
    ResponseMessage::Describe(f);
}

// The strings are the server's names: renaming or moving a C++ type must leave them as they are.
void RegisterExampleRecords() {
    RecordRegistry& classes = model::RecordClasses();
    classes.Add<ConfigExample>("com.zdn.example.game.model.config.ConfigExample");
    classes.Add<ExampleRequestSetName>("com.zdn.example.game.model.request.ExampleRequestSetName");
    classes.Add<ExampleResponseSetName>("com.zdn.example.game.model.response.ExampleResponseSetName");
}

}  // namespace Vantrel::Kestova::DevTools
