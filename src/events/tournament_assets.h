// How a tournament looks: its asset configuration, and the older presentation asset with its dated reminders.
#pragma once

#include "client/lobby_configs.h"

namespace Vantrel::Kestova {

/// The text of `tag` followed by "_" and the language: the current one, else the stored choice, else English.
[[nodiscard]] std::string LocalizedTag(const std::string& tag);

/// The look of a tournament (and of the token mode), registered and found like any `AssetConfig`.
class TournamentAssetConfig : public AssetConfig {
public:
    using Delivery = std::function<void(const Ref<TournamentAssetConfig>&)>;

    std::string eventID;
    std::string subeventID;
    std::string eventTag;
    AssetReference tournamentLobbyTemplateReference;
    AssetReference tournamentRewardsTemplateReference;
    AssetReference tournamentLeaderboardTemplateReference;
    AssetReference tournamentInfoTemplateReference;
    /// The intro played before a tournament match.
    AssetReference tournamentIntroTemplateReference;
    /// Of the frame art in this tournament's screens.
    std::string tournamentFramePrefix;

    void Describe(Fields& f) override;

    [[nodiscard]] const std::string& EventID() const { return eventID; }
    [[nodiscard]] const std::string& SubeventID() const { return subeventID; }
    [[nodiscard]] const std::string& TournamentTag() const { return eventTag; }
    [[nodiscard]] std::string TournamentLocTag() const { return LocalizedTag(eventTag); }
    [[nodiscard]] const std::string& TournamentFramePrefix() const { return tournamentFramePrefix; }
    [[nodiscard]] const AssetReference& TournamentLobbyTemplateReference() const {
        return tournamentLobbyTemplateReference;
    }
    [[nodiscard]] const AssetReference& TournamentRewardsTemplateReference() const {
        return tournamentRewardsTemplateReference;
    }
    [[nodiscard]] const AssetReference& TournamentLeaderboardTemplateReference() const {
        return tournamentLeaderboardTemplateReference;
    }
    [[nodiscard]] const AssetReference& TournamentInfoTemplateReference() const {
        return tournamentInfoTemplateReference;
    }
    [[nodiscard]] const AssetReference& TournamentIntroTemplateReference() const {
        return tournamentIntroTemplateReference;
    }

    /// Loads "<eventId>_THEMED" or "<eventId>_DEFAULT"; none when the catalogue has no such configuration. Nothing is
    /// called for an empty id.
    static void GetLibrary(const std::string& eventId, bool themed, Delivery callback);
};

/// A reminder on a fixed date, in the server's time zone or as a plain date.
struct TournamentScheduledNotification {
    int NotificationID = 0;
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    bool UseServerTime = false;
    std::string titleCn, messageCn, titleEn, messageEn;

    TournamentScheduledNotification() = default;
    TournamentScheduledNotification(int id, int year, int month, int day, int hour, int minute, int second,
                                    bool useServerTime, std::string chineseTitle, std::string chineseMessage,
                                    std::string englishTitle, std::string englishMessage);
    void Describe(Fields& f);
};

/// The older presentation asset of a tournament. Each enters `AllLibraries` under its event id while enabled.
class TournamentScriptable : public Asset {
public:
    using Delivery = std::function<void(const Ref<TournamentScriptable>&)>;

    [[nodiscard]] static OrderedMap<std::string, Ref<TournamentScriptable>>& AllLibraries();

    std::string eventID;
    std::string eventTag;
    AssetReference tournamentLobbyTemplateReference;
    AssetReference tournamentRewardsTemplateReference;
    AssetReference tournamentLeaderboardTemplateReference;
    AssetReference tournamentInfoTemplateReference;
    AssetReference tournamentIntroTemplateReference;
    std::string tournamentBGName;
    std::string tournamentBgmEventName;
    bool verbose = false;
    std::vector<TournamentScheduledNotification> tournamentNotifications;

    ~TournamentScriptable() override;
    void Describe(Fields& f) override;

    [[nodiscard]] const std::string& EventID() const { return eventID; }
    [[nodiscard]] const std::string& TournamentTag() const { return eventTag; }
    [[nodiscard]] std::string TournamentLocTag() const { return LocalizedTag(eventTag); }
    [[nodiscard]] const std::string& TournamentBgmEventName() const { return tournamentBgmEventName; }
    [[nodiscard]] const std::string& TournamentBGName() const { return tournamentBGName; }

    /// As `TournamentAssetConfig::GetLibrary`, for this class.
    static void GetLibrary(const std::string& eventId, bool themed, Delivery callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantrel::Kestova
