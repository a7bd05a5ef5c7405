/*
 * Keeps the last record received from the server and passes each new one on. `UpdateController` is
 * the way in: it swaps the record, has the mail, quest and achievement lists rebuilt from it,
 * replans the stamina reminder and then tells listeners. Current stamina isn't in the record; it
 * is worked out on demand from the stored points, the time of the last regeneration and the
 * server's clock. `Initialize` must run before any update, and `Dispose` takes the object back to
 * having no record and no lists.
 */
#include "client/player_controller.h"

#include <cmath>

#include "client/game_client.h"
#include "client/mail_controller.h"
#include "client/quest_controllers.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/responses.h"
#include "core/net/request.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/node.h"
#include "platform/vendors/notifications.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

constexpr const char* kNullRecord = "Player model is null";
/// A shorter wait is not worth a reminder, and nobody is woken for one.
constexpr int64_t kShortestReminderSeconds = 3 * 60 * 60 + 1;
// Both hours are included, so the quiet time runs from 01:00 to 07:59.
constexpr int kFirstQuietHour = 1, kLastQuietHour = 7;

}  // namespace

std::unique_ptr<PlayerController> PlayerController::Create(const Ref<Kestova::GameClient>& client,
                                                           const std::shared_ptr<model::Player>& record) {
    auto player = std::make_unique<PlayerController>();
    player->Initialize(client, record);
    return player;
}

void PlayerController::Initialize(const Ref<Kestova::GameClient>& client,
                                  const std::shared_ptr<model::Player>& record) {
    // Checked before anything is assigned, so a refused record leaves the object as it was.
    if (!record) throw std::invalid_argument(kNullRecord);
    client_ = client;
    // Has to be set before the call of `UpdateController` below, which throws without it.
    initialized_ = true;
    // On a new object there is no record yet, so the mailbox's own first rebuild does nothing;
    // `UpdateController` fills it a few lines down. Creation may also yield null, hence the checks
    // before each use.
    Mails = MailController::Create(this);
    Quests = QuestController::Create(this);
    Achievements = AchievementController::Create(this);
    UpdateController(record);
    ListenFor<model::ResponseClaimBossReward>(&listening_, Guard(this, &PlayerController::OnBossRewardClaimed));
}

void PlayerController::UpdateController(const std::shared_ptr<model::Player>& record) {
    if (!record) return Log::Write(LogLevel::Error, kNullRecord);
    if (!initialized_) throw std::logic_error("PlayerController is not yet initialized");
    // The lists read the record through `Model()`, so it must be in place before they are rebuilt.
    model_ = record;
    if (Mails) Mails->UpdateMailList();
    if (Quests) Quests->UpdateQuestList();
    if (Achievements) Achievements->UpdateAchievementsList();
    PlanStaminaNotification();
    // Raised last, so that listeners find lists that already match the new record.
    OnPlayerUpdateEvent.Raise();
}

void PlayerController::Dispose() {
    model_ = nullptr;
    client_ = nullptr;
    // The member is emptied before the node is destroyed, so code that runs during the destruction
    // finds null here and not a dying controller.
    if (Mails) std::exchange(Mails, nullptr)->GetNode()->Destroy();
    if (Quests) std::exchange(Quests, nullptr)->GetNode()->Destroy();
    if (Achievements) std::exchange(Achievements, nullptr)->GetNode()->Destroy();
    initialized_ = false;
    listening_.Reset();
}

const model::Player& PlayerController::Record() const {
    // The getters hand out references into the record, so the stand-by has to outlive the call; it
    // is parsed once and kept.
    static const auto zeros = JsonUtil::FromJson<model::Player>("{}");
    return model_ ? *model_ : *zeros;
}

int PlayerController::MatchesPlayed() const {
    const auto& stats = Record().playerOverallMatchStats;
    return stats ? static_cast<int>(stats->matchesPlayed) : 0;
}

void PlayerController::OnBossRewardClaimed(const std::shared_ptr<model::ResponseClaimBossReward>& reply) {
    // A refusal is only logged and the present record stays. A success brings a whole record,
    // which takes the same path as any other.
    if (!reply->isResponseSuccess()) return Log::Write(LogLevel::Warning, reply->responseStatus);
    UpdateController(reply->responsePlayer);
}

bool PlayerController::PlayerIsTiles() const { return Strings::EqualsIgnoreCase(Record().playerCardDisplay, "TILES"); }

int64_t PlayerController::GetEventCurrency(std::string_view eventType) const {
    using enum model::Event::EventType;
    const auto type = ParseEnum<model::Event::EventType>(eventType);
    if (type == TOURNAMENT_18JOKERS) return EventCurrency18Jokers();
    if (type == TOURNAMENT_TILESWAP) return EventCurrencyTileSwap();
    return type == TOURNAMENT_BOMB ? EventCurrencyBomb() : 0;
}

double PlayerController::SecondsPerStaminaPoint() const {
    const auto config = client_ ? client_->GameConfig : nullptr;
    // The configuration is in milliseconds: 300000 gives 300 seconds. 0 means that no
    // configuration is at hand, and callers take it as no regeneration.
    return config && config->configCurrency ? config->configCurrency->configStaminaRegenDuration / 1000.0 : 0;
}

double PlayerController::SecondsSinceStaminaUpdate() const {
    // Held at 0 in case the stored time is ahead of the server's clock; a negative span could take
    // points away.
    return std::max(0.0, (GameSocket::ServerTime() - LastStaminaUpdated()).TotalSeconds());
}

int64_t PlayerController::CurrentStamina() const {
    const double period = SecondsPerStaminaPoint();
    // Points above the maximum are returned untouched, where the `min` below would cut them. The
    // test of the period also guards the division.
    if (Stamina() >= MaxStamina() || period <= 0) return Stamina();
    // Only whole periods count. With 10 points stored, a maximum of 30, a period of 300 s and 1000
    // s gone by, 3 points are added and the result is 13.
    return std::min(Stamina() + static_cast<int64_t>(SecondsSinceStaminaUpdate() / period), MaxStamina());
}

float PlayerController::SecondsUntilNextStaminaRegen() const {
    const double period = SecondsPerStaminaPoint();
    if (CurrentStamina() >= MaxStamina() || period <= 0) return -1;
    // In the same example 1000 s are 100 s into the fourth period, which leaves 200 s.
    return static_cast<float>(std::floor(period - std::fmod(SecondsSinceStaminaUpdate(), period)));
}

float PlayerController::CalculateDurationUntilFullStamina() const {
    const float untilNext = SecondsUntilNextStaminaRegen();
    if (untilNext < 0) return -1;
    // The next point is covered by `untilNext`, hence the minus one: 200 + 300 * (30 - 13 - 1) =
    // 5000 s.
    return untilNext + static_cast<float>(SecondsPerStaminaPoint() * (MaxStamina() - CurrentStamina() - 1));
}

void PlayerController::PlanStaminaNotification() const {
    auto& notifications = Vendors::Notifications::Current();
    if (!notifications.IsInitialized()) return;
    const auto seconds = static_cast<int64_t>(std::ceil(CalculateDurationUntilFullStamina()));
    const int hour = DateTime::Now().AddSeconds(seconds).Hour();
    // The -1 for stamina that isn't rising also falls below the limit, so a reminder planned
    // earlier is withdrawn. The same happens at 20:00 with six hours to go, as 02:00 is a quiet
    // hour.
    if (seconds < kShortestReminderSeconds || (hour >= kFirstQuietHour && hour <= kLastQuietHour)) {
        return notifications.Cancel(kStaminaNotificationId);
    }
    const std::string title = Localizable::Localize("notification.stamina.title", {}, "Max Stamina");
    const std::string text =
        Localizable::Localize("notification.stamina.msg", {}, "Your Stamina is full! Come and Zib some!");
    notifications.Schedule(seconds, {kStaminaNotificationId, title, text});
    Log::Info("Schedule notification {} after {} seconds", title, seconds);
}

}  // namespace Vantrel::Kestova
