/*
 * Loads tournament assets from the catalogue and keeps a register of the enabled presentation
 * assets. Both `GetLibrary` methods go through one template, which shares a load between callers
 * that ask for the same asset and class. The register is separate: assets enter and leave it as
 * they are enabled and disabled, and loading never looks there first. The maps and the callback
 * owner are kept per engine.
 */
#include "events/tournament_assets.h"

#include <map>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/device/preferences.h"

namespace Vantrel::Kestova {
namespace {

/// Loads made by `GetLibrary`, held for as long as the engine runs so that the assets stay.
EngineLocal<std::map<std::string, LoadHandle>> libraryLoads;
// Filled by `OnEnable` and emptied by `OnDisable`, one entry per event id.
EngineLocal<OrderedMap<std::string, Ref<TournamentScriptable>>> allLibraries;
/// Owns the loads' callbacks, which outlive whoever asked first.
EngineLocal<Scope> loadsOwner;

// Ends in one call of `callback`, with the asset or with null, once the load completes. An empty
// id is the exception: it returns without a call.
template <class T>
void LoadLibrary(const std::string& eventId, bool themed, std::function<void(const Ref<T>&)> callback) {
    if (eventId.empty()) return;
    const std::string key = AssetConfig::KeyOf(eventId, themed);
    // Captures by copy, because the completion handler below may run after this call has returned.
    const auto fail = [eventId, themed, callback] {
        Log::Warning("Cannot find tournament with event ID {}, themed: {}", eventId, themed);
        if (callback) callback(nullptr);
    };
    if (!Catalog::Contains(key)) return fail();
    // The class name is part of the key because both asset classes build the same catalogue key
    // for an event. Without it, a load made for one class would be reused for the other.
    auto& handle = (*libraryLoads)[key + "/" + typeid(T).name()];
    // A new map entry starts with an invalid handle, so the first request loads and later ones
    // join that load.
    if (!handle.IsValid()) handle = Catalog::Load<T>(key);
    handle.OnCompleted(&*loadsOwner, [fail, callback](const LoadHandle& done) {
        const Ref<T> library = done.Result<T>();
        // Covers a load that failed as well as an asset that is not a `T`.
        if (!library) return fail();
        if (callback) callback(library);
    });
}

}  // namespace

// Tag "cup" with current language "fr" gives "cup_fr"; the stored choice is read only when the
// current language is empty.
std::string LocalizedTag(const std::string& tag) {
    std::string language = Localizable::Language();
    if (language.empty()) language = Preferences::GetString("game.language");
    if (language.empty()) language = std::string(Localizables::kEnglish);
    return tag + "_" + language;
}

// The quoted names identify the fields in the described data, so renaming a member need not change
// them, while changing a string does.
void TournamentAssetConfig::Describe(Fields& f) {
    AssetConfig::Describe(f);
    f("eventID", eventID)("subeventID", subeventID)("eventTag", eventTag);
    f("tournamentLobbyTemplateReference", tournamentLobbyTemplateReference);
    f("tournamentRewardsTemplateReference", tournamentRewardsTemplateReference);
    f("tournamentLeaderboardTemplateReference", tournamentLeaderboardTemplateReference);
    f("tournamentInfoTemplateReference", tournamentInfoTemplateReference);
    f("tournamentIntroTemplateReference", tournamentIntroTemplateReference);
    f("tournamentFramePrefix", tournamentFramePrefix);
}

void TournamentAssetConfig::GetLibrary(const std::string& eventId, bool themed, Delivery callback) {
    LoadLibrary<TournamentAssetConfig>(eventId, themed, std::move(callback));
}

// Takes the date parts as given, with no range check. The strings are taken by value and moved
// into place.
TournamentScheduledNotification::TournamentScheduledNotification(int id, int year, int month, int day, int hour,
                                                                 int minute, int second, bool useServerTime,
                                                                 std::string chineseTitle, std::string chineseMessage,
                                                                 std::string englishTitle, std::string englishMessage)
    : NotificationID(id),
      Year(year),
      Month(month),
      Day(day),
      Hour(hour),
      Minute(minute),
      Second(second),
      UseServerTime(useServerTime),
      titleCn(std::move(chineseTitle)),
      messageCn(std::move(chineseMessage)),
      titleEn(std::move(englishTitle)),
      messageEn(std::move(englishMessage)) {
    Log::Info("Tournament notification {}", NotificationID);
}

void TournamentScheduledNotification::Describe(Fields& f) {
    f("NotificationID", NotificationID)("Year", Year)("Month", Month)("Day", Day)("Hour", Hour)("Minute", Minute)(
        "Second", Second)("UseServerTime", UseServerTime);
    f("titleCn", titleCn)("messageCn", messageCn)("titleEn", titleEn)("messageEn", messageEn);
}

OrderedMap<std::string, Ref<TournamentScriptable>>& TournamentScriptable::AllLibraries() { return *allLibraries; }

// Only logs; leaving the register is the work of `OnDisable`.
TournamentScriptable::~TournamentScriptable() {
    if (verbose) Log::Info("Tournament config {} destroyed", eventID);
}

void TournamentScriptable::Describe(Fields& f) {
    Asset::Describe(f);
    f("eventID", eventID)("eventTag", eventTag);
    f("tournamentLobbyTemplateReference", tournamentLobbyTemplateReference);
    f("tournamentRewardsTemplateReference", tournamentRewardsTemplateReference);
    f("tournamentLeaderboardTemplateReference", tournamentLeaderboardTemplateReference);
    f("tournamentInfoTemplateReference", tournamentInfoTemplateReference);
    f("tournamentIntroTemplateReference", tournamentIntroTemplateReference);
    f("tournamentBGName", tournamentBGName)("tournamentBgmEventName", tournamentBgmEventName)("verbose", verbose);
    f("tournamentNotifications", tournamentNotifications);
}

void TournamentScriptable::GetLibrary(const std::string& eventId, bool themed, Delivery callback) {
    LoadLibrary<TournamentScriptable>(eventId, themed, std::move(callback));
}

// The latest asset enabled under an id takes the entry over from an earlier one.
void TournamentScriptable::OnEnable() {
    AllLibraries()[eventID] = this;
    if (verbose) Log::Info("Tournament config {} registered", eventID);
}

// `eventID` must still be the one used in `OnEnable`, or the entry is not found and stays.
void TournamentScriptable::OnDisable() {
    auto& all = AllLibraries();
    // Removes the entry only if it is this asset's own. If A and then B were enabled as "cup",
    // disabling A leaves B registered.
    if (const auto* entry = all.Find(eventID); entry && entry->Get() == this) {
        all.erase(eventID);
        if (verbose) Log::Info("Tournament config {} unregistered", eventID);
    }
}

}  // namespace Vantrel::Kestova
