/*
 * Drives small menu widgets that copy their state onto named child nodes. The balance, the badge
 * and the countdown are polled: on an update they compare a field with a remembered copy and
 * redraw on a difference, so a caller just assigns the field. The lobby card, the boost choice and
 * the queue clock redraw from their setters instead; before the start a setter only stores its
 * value, and `OnStart` draws the first state. The lobby card reads the lobby, its display
 * configuration and the player's chips from `GameClient` at each refresh, so a change of chips
 * alone shows at the next refresh.
 */
#include "ui/home/home_widgets.h"

#include <cmath>

#include "client/game_client.h"
#include "client/lobby_configs.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "events/boss_assets.h"
#include "events/boss_battle_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/selectable.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/rovavivu.h"

namespace Vantrel::Kestova::UI {

// A missing node and a node without an animator both end as a null reference, so a caller can pass
// a looked-up node unchecked.
void SetAnimatorFlag(const Ref<Node>& node, const std::string& flag, bool value) {
    if (const Ref<Animator> animator = node ? node->GetComponent<Animator>() : nullptr) animator->SetBool(flag, value);
}

void FireAnimatorTrigger(const Ref<Node>& node, const std::string& trigger) {
    if (const Ref<Animator> animator = node ? node->GetComponent<Animator>() : nullptr) animator->SetTrigger(trigger);
}

// ---- PlayerResourceLabelViewController

void PlayerResourceLabelViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("Resource", Resource)("Capacity", Capacity)("Format", Format)("ConstantUpdate", ConstantUpdate);
}

void PlayerResourceLabelViewController::OnStart() {
    ViewController::OnStart();
    // The value at the first frame is shown without counting, and is the target already: a value that changes
    // before the first update step then counts from here, even when it changes to 0.
    displayedResource_ = desiredResource_ = Resource;
    desiredCapacity_ = Capacity;
    Redraw();
}

void PlayerResourceLabelViewController::SlowUpdate() {
    if (ConstantUpdate) DoUpdate();
}

void PlayerResourceLabelViewController::RequestUpdateContent() { DoUpdate(); }

void PlayerResourceLabelViewController::DoUpdate() {
    // Compared with the target and not with the shown value: the two differ while a count is
    // running, and testing the shown value would restart the count at each slow update.
    if (Resource != desiredResource_) {
        desiredResource_ = Resource;
        // The old count is stopped first, or two would write `displayedResource_` in turn. The new
        // one begins at the value on show: if 400 is reached on the way from 0 to 1000 and
        // `Resource` becomes 200, the label counts from 400 down to 200.
        ongoingTween_.Kill();
        ongoingTween_ =
            Tweens::Value<int64_t>(this, displayedResource_, desiredResource_, kCountSeconds, [this](int64_t value) {
                if (value == displayedResource_) return;
                displayedResource_ = value;
                Redraw();
            }).SetRealTime();
    }
    // The capacity jumps to its new value at once, without counting, and a running count goes on
    // beside it.
    if (Capacity != desiredCapacity_) {
        desiredCapacity_ = Capacity;
        Redraw();
    }
}

void PlayerResourceLabelViewController::Redraw() {
    if (const Ref<Node> label = Item("[Label]"))
        SetText(label, Vantrel::Format(Format, displayedResource_, desiredCapacity_));
    // The bar uses the counting value, so it moves together with the label: 30 of 120 fills 0.25.
    // A capacity of 0 gives an empty bar in place of a division by zero, and the casts keep the
    // fraction that integer division would drop.
    if (const Ref<Image> bar = Item<Image>("[Fill Bar]")) {
        bar->SetFillAmount(desiredCapacity_ == 0
                               ? 0.f
                               : static_cast<float>(displayedResource_) / static_cast<float>(desiredCapacity_));
    }
}

// ---- NotifyCounterViewController

void NotifyCounterViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("Counter", Counter);
}

void NotifyCounterViewController::ShowNotifyIconOnly(bool isActive) {
    // Stored even while a number is on show: the badge then stays as it is, and `UpdateCounter`
    // reads the flag once the count falls to 0.
    weeklyReminder_ = isActive;
    if (Counter > 0) return;
    SetActive(Item("[Notify Icon]"), isActive);
    SetText(Item("[Notify Counter]"), "");
}

void NotifyCounterViewController::OnStart() {
    ViewController::OnStart();
    displayedCounter_ = Counter;
    // Drawn whatever the count is: a starting 0 equals the remembered value, so `SlowUpdate` would
    // leave the template's icon and text in place.
    UpdateCounter();
}

void NotifyCounterViewController::SlowUpdate() {
    if (Counter == displayedCounter_) return;
    Log::Write(LogLevel::Info, "update counter 1");
    displayedCounter_ = Counter;
    UpdateCounter();
}

void NotifyCounterViewController::UpdateCounter() {
    if (Counter == 0) {
        // A dot without a number: the count that fell to 0 must not stay on it.
        SetActive(Item("[Notify Icon]"), weeklyReminder_);
        SetText(Item("[Notify Counter]"), "");
        return;
    }
    SetActive(Item("[Notify Icon]"), true);
    SetText(Item("[Notify Counter]"), Counter > kMost ? "99+" : std::to_string(Counter));
}

// ---- CountdownLabel

void CountdownLabel::Describe(Fields& f) { f("Duration", Duration)("Format", Format); }

void CountdownLabel::OnStart() {
    // Rounded up, so the label does not reach 0:00 before the time has run out: 75.4 s counts as
    // 76 and reads 1:16.
    displayDuration_ = static_cast<int>(std::ceil(Duration));
    // A countdown that comes into sight already running, as the energy refill's does, is not blank for its first
    // second.
    if (Duration > 0) Show();
}

void CountdownLabel::OnUpdate() {
    Duration -= Time::Delta();
    const int whole = static_cast<int>(std::ceil(Duration));
    // The time falls at each frame, but the text is set only when the rounded second changes: from
    // 75.4 to just above 75 it stays at 76.
    if (whole == displayDuration_) return;
    displayDuration_ = whole;
    Show();
}

void CountdownLabel::Show() {
    SetText(GetNode(), Vantrel::Format(Format, displayDuration_ / 60, displayDuration_ % 60));
}

// ---- LobbyButtonViewController

void LobbyButtonViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("order", order);
}

// ---- LobbyInfoViewController

void LobbyInfoViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("SkipRestrictionChecking", SkipRestrictionChecking);
}

void LobbyInfoViewController::SetLobbyId(int id) {
    // `std::exchange` stores the new value and returns the old one, so the field is already
    // current when the refresh reads it, and setting the same value again costs no redraw.
    if (std::exchange(lobbyId_, id) != id) RefreshLobbyInfo();
}
void LobbyInfoViewController::SetLobbyType(const std::string& type) {
    if (std::exchange(lobbyType_, type) != type) RefreshLobbyInfo();
}
void LobbyInfoViewController::SetIsWeekdayEventAttempt(bool attempt) {
    if (std::exchange(isWeekdayEventAttempt_, attempt) != attempt) RefreshLobbyInfo();
}
void LobbyInfoViewController::SetIsBawangEventAttempt(bool attempt) {
    if (std::exchange(isBawangEventAttempt_, attempt) != attempt) RefreshLobbyInfo();
}

void LobbyInfoViewController::OnStart() {
    ViewController::OnStart();
    RefreshLobbyInfo();
}

// A card's children are all optional: a template shows what it has.
void LobbyInfoViewController::TextIf(std::string_view child, std::string text) const {
    if (const Ref<Node> node = Item(child)) SetText(node, std::move(text));
}
void LobbyInfoViewController::ActiveIf(std::string_view child, bool active) const {
    if (const Ref<Node> node = Item(child)) node->SetActive(active);
}
void LobbyInfoViewController::ImageIf(std::string_view child, const Ref<Sprite>& sprite) const {
    if (const Ref<Node> node = Item(child)) SetImage(node, sprite);
}

void LobbyInfoViewController::RefreshLobbyInfo() {
    // The setters may call this before the card or the client is ready, and nothing is drawn then.
    // An empty type counts as no lobby chosen, so an id set first waits for its type.
    if (!Started() || !GameClient::Current || !GameClient::Current->GameConfig || lobbyType_.empty()) return;
    const auto lobby = GameClient::FindCurrentLobby(lobbyType_, lobbyId_);
    Ref<LobbyDisplayConfig> display;
    // Nothing on the card has been touched up to here, so a failed lookup leaves it as it last
    // was.
    if (!lobby || !LobbyDisplayConfig::TryGetConfig(lobby->lobbyDisplayID, display)) return;
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // Without a player the card is drawn as for 0 chips. A lobby without requirements gets the
    // range 0 to -1, where a negative maximum means no upper limit in the text and the check
    // below.
    const int64_t chips = player ? player->Chips() : 0;
    const int64_t minimum = lobby->lobbyChipRequirements ? lobby->lobbyChipRequirements->min : 0;
    const int64_t maximum = lobby->lobbyChipRequirements ? lobby->lobbyChipRequirements->max : -1;

    ShowBossNotice();
    ImageIf("[Backing]", display->LobbyBacking());
    ImageIf("[Lobby Portrait]", display->LobbyArt());
    ImageIf("[Lobby Banner]", display->LobbyBanner());
    ActiveIf("[Token Cost]", isBawangEventAttempt_);

    // Strictly above: a player with exactly the minimum is within the range but has no star lit.
    const int lit = chips > minimum ? display->GetStarCount(chips) : 0;
    const int total = static_cast<int>(display->StarConfigList().size());
    // The groups of other sizes are visited too, because `SetStarCount` is what hides them. A
    // total outside 2 to 5 hides all four.
    for (int stars = 2; stars <= 5; ++stars) SetStarCount(stars, lit, total);

    GetNode()->SetName(display->LobbyName());
    TextIf("[Lobby Name]",
           Localizable::Localize("common.lobby." + Strings::ToLower(display->LobbyName()), {}, "Stone"));
    TextIf("[Stamina Cost]", std::to_string(lobby->lobbyStaminaCost));
    TextIf("[Energy Label]", std::to_string(lobby->lobbyStaminaCost));
    ActiveIf("[Energy Cost]", !isWeekdayEventAttempt_);
    // The translation becomes part of the format string before the bet is filled in: "Winnings"
    // and a base bet of 50 give "Winnings x50".
    TextIf(
        "[Winning Multiplier Label]",
        Vantrel::Format(Localizable::Localize("lobby.content.winning", {}, "Winnings") + " x{0}", lobby->lobbyBaseBet));

    const std::string low = Rovavivu::ShortenLargeNumber(minimum);
    std::string restriction;
    // The minimum is tested first, so a player who is short sees what is required even where there
    // is no maximum. For a range of 1000 to 5000, 800 chips show the requirement, and both 3000
    // and 6000 show the range.
    if (chips < minimum) {
        restriction = low + " " + Localizable::Localize("lobby.required.label");
    } else if (maximum < 0) {
        restriction = "> " + low;
    } else {
        restriction = low + "-" + Rovavivu::ShortenLargeNumber(maximum);
    }
    TextIf("[Restriction Label]", restriction);

    // Both ends belong to the range: with 1000 to 5000, 5000 chips pass and 5001 disable the card.
    const bool disabled = !SkipRestrictionChecking && (chips < minimum || (maximum >= 0 && chips > maximum));
    ActiveIf("[Disabled]", disabled);
    // A card that only shows a lobby, on the boost picker or the queue, has no button.
    if (const auto button = GetNode()->GetComponent<Selectable>()) button->SetInteractable(!disabled);
}

void LobbyInfoViewController::ShowBossNotice() const {
    const auto& boss = GameClient::Current ? GameClient::Current->BossBattle : nullptr;
    const bool shown = boss && boss->BossSpawnGauge() >= kBossGaugeFull && boss->IsOpen() && !isWeekdayEventAttempt_;
    ActiveIf("[Boss Notification]", shown);
    if (!shown) return;
    const Ref<BossAssetConfig> look = boss->BossAssetConfig();
    // The notice is already switched on here; without a look it keeps the pictures and text it
    // had.
    if (!look) return;
    for (const auto& [child, sprite] :
         {std::pair{"[Avatar]", look->IconBossAvatar()}, {"[Frame]", look->IconBossFrame()}}) {
        if (const Ref<Node> node = Item(child); node && !sprite.empty()) {
            SetImageFromSpriteLibrary(node, "Boss Icon", sprite);
        }
    }
    TextIf("[Notification Label]",
           Localizable::Localize("chipboost.bossnotif.label",
                                 {{"boss_name", Localizable::Localize(look->BossNameKey(), {}, "Boss")}}));
}

void LobbyInfoViewController::SetStarCount(int maxStars, int activeStars, int totalStars) {
    const Ref<Node> group = Item("[Star Group " + std::to_string(maxStars) + "]");
    if (group) group->SetActive(totalStars == maxStars);
    if (totalStars != maxStars || !group) return;
    int k = 0;
    for (const Ref<Node>& child : group->Children()) {
        // Other children of the group are neither switched nor counted. With 3 active of 5, the
        // stars at 0, 1 and 2 are on and those at 3 and 4 are off.
        if (child->Name() != "Star") continue;
        child->SetActive(k < activeStars);
        ++k;
    }
}

// ---- ChipBoostButtonViewController

void ChipBoostButtonViewController::Describe(Fields& f) { ViewController::Describe(f); }

void ChipBoostButtonViewController::SetMultiplier(int multiplier) {
    if (std::exchange(multiplier_, multiplier) != multiplier) UpdateButtonLabel();
}
void ChipBoostButtonViewController::SetGemCost(int64_t gemCost) {
    if (std::exchange(gemCost_, gemCost) != gemCost) UpdateButtonLabel();
}
void ChipBoostButtonViewController::SetEnableSheen(bool enable) {
    if (std::exchange(enableSheen_, enable) != enable) UpdateButtonSheen();
}

// Either setter rewrites both texts: a multiplier of 30 with a cost of 0 gives "+30%" and the free
// label.
void ChipBoostButtonViewController::UpdateButtonLabel() {
    if (!Started()) return;
    SetText(Item("[Multiplier]"), Vantrel::Format("+{0}%", multiplier_));
    SetText(Item("[Cost]"),
            gemCost_ != 0 ? std::to_string(gemCost_) : Localizable::Localize("chipboost.option.free", {}, "Free"));
}

void ChipBoostButtonViewController::UpdateButtonSheen() {
    if (Started()) SetAnimatorFlag(GetNode(), "enable_sheen", enableSheen_);
}

void ChipBoostButtonViewController::OnStart() {
    ViewController::OnStart();
    UpdateButtonLabel();
    UpdateButtonSheen();
}

// ---- QueueTimeViewController

void QueueTimeViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("expectedQueueTime", expectedQueueTime_);
}

void QueueTimeViewController::SetExpectedQueueTime(float seconds) {
    if (std::exchange(expectedQueueTime_, seconds) != seconds) UpdateLabel();
}

void QueueTimeViewController::OnStart() {
    ViewController::OnStart();
    slowUpdateRate = 1;
    // Taken before the first `UpdateLabel`, which measures from it; otherwise the wait would be
    // counted from the clock's own zero.
    startQueueTime_ = static_cast<float>(Time::RealNow());
    UpdateLabel();
}

void QueueTimeViewController::UpdateLabel() {
    if (!Started()) return;
    const float waited = static_cast<float>(Time::RealNow()) - startQueueTime_;
    SetText(Item("[Elapsed Time]"),
            Localizable::Localize("queuescreen.elapsed.label", {}, "Queue Time") + ": " + FormatTime(waited));
    SetText(Item("[Expected Time]"), Localizable::Localize("queuescreen.estimated.label", {}, "Expected Time") + ": " +
                                         FormatTime(expectedQueueTime_));
}

std::string QueueTimeViewController::FormatTime(float seconds) {
    if (seconds < 0) return {};
    const int whole = static_cast<int>(std::floor(seconds));
    // Minutes are not split into hours, so 3700 s reads 61:40, and seconds are padded, so 65 s
    // reads 1:05.
    return Vantrel::Format("{0}:{1:D2}", whole / 60, whole % 60);
}

// ---- ReplaceQueueTips

void ReplaceQueueTips::OnUpdate() {
    if (static_cast<float>(Time::Now()) - timeSinceLastUpdate_ > UpdateFrequency) UpdateLabel();
}

void ReplaceQueueTips::UpdateLabel() {
    const std::string tip = Localizable::LocalizeOptional("loc_queue_tips");
    // Without a tip the old text stays and the time is not renewed, so once the interval has
    // passed `OnUpdate` asks again at each frame until a tip is found.
    if (tip.empty()) return;
    SetText(GetNode(), tip);
    timeSinceLastUpdate_ = static_cast<float>(Time::Now());
}

}  // namespace Vantrel::Kestova::UI
