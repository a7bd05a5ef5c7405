// How a lobby or an event looks and sounds: data assets of content/assets/lobbies/, each in a registry of its own.
#pragma once

#include <functional>

#include "platform/content/asset.h"
#include "platform/content/load_handle.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel {
class Sprite;
}

namespace Vantrel::Kestova {

/// Where an event's button sorts on the main screen in each of the event's states; lower comes first.
struct ButtonOrder {
    int eventStart = 0;
    int eventOpen = 0;
    int eventClose = 0;
    int eventEnd = 0;
    int eventNotVisible = 0;

    void Describe(Fields& f);
};

/// The look and sound of one lobby type or event type, in a default and perhaps a themed variant. It registers itself
/// under "<lobbyType>_DEFAULT" or "<lobbyType>_THEMED" while it is enabled.
class AssetConfig : public Asset {
public:
    using Delivery = std::function<void(const Ref<AssetConfig>&)>;

    std::string lobbyType;
    bool themed = false;
    AssetReference lobbyButton;
    ButtonOrder buttonOrder;
    std::string backgroundName;
    std::string cardHolderName;
    std::string bgmEventName;
    bool verbose = false;

    void Describe(Fields& f) override;

    [[nodiscard]] const std::string& LobbyType() const { return lobbyType; }
    [[nodiscard]] const AssetReference& LobbyButton() const { return lobbyButton; }
    [[nodiscard]] const ButtonOrder& GetButtonOrder() const { return buttonOrder; }
    [[nodiscard]] const std::string& BackgroundName() const { return backgroundName; }
    [[nodiscard]] const std::string& CardHolderName() const { return cardHolderName; }
    [[nodiscard]] const std::string& BGMEventName() const { return bgmEventName; }
    [[nodiscard]] const std::string& ConfigName() const { return configName_; }

    [[nodiscard]] static std::string KeyOf(std::string_view prefix, bool themed);
    /// The configuration registered under the key, if any.
    [[nodiscard]] static Ref<AssetConfig> Find(std::string_view key);

    /// Answers with the variant asked for, else the default one, else whatever the catalogue has under the key asked
    /// for, else the catalogue's default variant; with none when nothing is found. Never inside this call for a load.
    static void GetAssetConfig(const std::string& configPrefix, bool themed, Delivery callback);
    /// Loads the configuration under that catalogue key and answers everyone who waits for it.
    static void RegisterAssetConfig(const std::string& name);
    /// Loads every configuration under a label, then raises one of the two events.
    static void RegisterAllAssetConfigs(const std::string& label, std::function<void()> onCompleted = nullptr);
    [[nodiscard]] static Signal<>& OnAllAssetConfigsLoaded();
    [[nodiscard]] static Signal<const std::string&>& OnAssetConfigError();
    /// Forgets the registry, the waiting lists and the loads; for tests.
    static void ResetRegistry();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string configName_;
};

/// The name, pictures and star thresholds of one lobby, found by the lobby's display id.
class LobbyDisplayConfig : public Asset {
public:
    std::string displayId;
    std::string lobbyName;
    Ref<Sprite> lobbyBacking, lobbyArt, lobbyBanner;
    std::vector<int64_t> starConfigList;
    bool verbose = false;

    void Describe(Fields& f) override;

    [[nodiscard]] const std::string& LobbyName() const { return lobbyName; }
    [[nodiscard]] const Ref<Sprite>& LobbyBacking() const { return lobbyBacking; }
    [[nodiscard]] const Ref<Sprite>& LobbyArt() const { return lobbyArt; }
    [[nodiscard]] const Ref<Sprite>& LobbyBanner() const { return lobbyBanner; }
    [[nodiscard]] const std::vector<int64_t>& StarConfigList() const { return starConfigList; }

    /// The first enabled configuration with exactly that display id.
    [[nodiscard]] static Ref<LobbyDisplayConfig> GetConfig(std::string_view id);
    static bool TryGetConfig(std::string_view id, Ref<LobbyDisplayConfig>& config);
    /// How many leading thresholds the logged-in player's chips reach. The argument is not read: the balance that
    /// counts is always the player's own.
    [[nodiscard]] int GetStarCount(int64_t chips) const;
    /// The same count for a given balance.
    [[nodiscard]] int StarsFor(int64_t chips) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The tips of one language, served as the one text "loc_queue_tips": a tip at random, not the last one again.
class LobbyQueueTips : public Asset, public Localizables::ILocalizer {
public:
    std::string language;
    std::string localizeKey = "loc_queue_tips";
    int priority = 0;
    std::vector<std::string> hints;

    void Describe(Fields& f) override;

    const std::string& Language() const override { return language; }
    int Priority() const override { return priority; }
    bool CanLocalize(std::string_view key) const override { return key == localizeKey; }
    std::string Localize(std::string_view key, const Localizables::ParameterList& parameters) override;

    [[nodiscard]] std::string GetRandomTip();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kDraws = 10;
    int lastSelectedIndex_ = -1;
};

}  // namespace Vantrel::Kestova
