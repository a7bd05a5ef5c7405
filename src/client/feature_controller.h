// The feature controllers that the game client makes at the first login and keeps for the life of the process, and
// the one list that says what each of them is given at a login and at a configuration refresh.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Vantrel::model {
struct GameConfig;
}

namespace Vantrel::Kestova {

class GameClient;
class IPlayerController;

/// A controller made with the configuration and the player. It is set up once, follows every update of the player
/// for as long as it lives, and keeps each configuration that it is handed. Main thread only.
class FeatureController : public Component {
public:
    /// Once only: keeps both, sets up (`OnInitialize`) and then follows the player's updates.
    void Initialize(const std::shared_ptr<model::GameConfig>& config, const Ref<IPlayerController>& player);
    /// Keeps the configuration, then `OnConfigurationUpdate`.
    void UpdateController(const std::shared_ptr<model::GameConfig>& config);

    /// The configuration it reads.
    [[nodiscard]] const std::shared_ptr<model::GameConfig>& Config() const { return config; }
    [[nodiscard]] const Ref<IPlayerController>& Player() const { return player; }

protected:
    /// At set-up; by default as a player update.
    virtual void OnInitialize() { OnPlayerUpdate(); }
    virtual void OnPlayerUpdate() = 0;
    virtual void OnConfigurationUpdate() {}
    /// The player's updates stop reaching it; an override calls this one.
    void OnDestroy() override;

    std::shared_ptr<model::GameConfig> config;
    Ref<IPlayerController> player;
    bool initialized = false;
    /// What it listens to, the player's updates among them; a controller adds its own subscriptions here.
    Scope listening_;
};

/// What one feature controller gets from the game client. `AtLogin` runs at every successful login, once the
/// configuration and the player are in place: it makes the controller at the first, and hands it what a later login
/// gives it. `AtRefresh`, when there is one, runs after a configuration that came by itself has been applied.
struct FeatureControllerEntry {
    std::string name;
    std::function<void(GameClient&)> AtLogin;
    std::function<void(GameClient&)> AtRefresh;
};

/// The entries in the order in which the client walks them.
[[nodiscard]] const std::vector<FeatureControllerEntry>& FeatureControllers();
/// Adds an entry after the one named `after`, or at the end; an entry of the same name is replaced where it stands.
void AddFeatureController(FeatureControllerEntry entry, std::string_view after = {});
/// The client's own entries: the shop, then the announcements.
void AddClientFeatureControllers();

}  // namespace Vantrel::Kestova
