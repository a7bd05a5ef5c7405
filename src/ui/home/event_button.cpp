/*
 * Draws a lobby button for one event mode: banner, icon, date line, lock and tagline. SetupDisplay
 * stores the controller and the mode name, finds the child nodes that name calls for, subscribes
 * to state changes and draws. UpdateDisplay then picks a drawing path by the same name, either
 * from the event's date ranges (tournaments) or from a ready-made state and its times (the
 * others). SlowUpdate keeps the countdown running between redraws and repeats the whole drawing
 * after a change of language. Times are measured against the server's clock.
 */
#include "ui/home/event_button.h"

#include <fmt/core.h>

#include "client/game_client.h"
#include "core/model/game_config.h"
#include "core/net/game_socket.h"
#include "events/bawang_controller.h"
#include "events/boss_assets.h"
#include "events/boss_battle_controller.h"
#include "events/event_mode_controller.h"
#include "events/tournament_assets.h"
#include "events/weekday_champion_controller.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/preferences.h"
#include "platform/widgets/button.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/home/animator_flags.h"

namespace Vantrel::Kestova::UI {
namespace {

using Logic::EventModeController;

// TournamentDisplay deletes this preference once the event has no visible date range, so the mark
// does not carry over to the next one.
constexpr std::string_view kTournamentSeen = "tournament.firstAnimation.played";
constexpr const char* kBannerLibrary = "Lobby Default Tournament Button";
constexpr const char* kIconLibrary = "Lobby Tournament Icon";

struct Children {
    std::string_view banner, date, icon, lock, tagline;
};

// The first match wins, so the order of the tests counts: a name holding both "TOURNAMENT" and
// "BOSS" gets the tournament's children. An empty entry means the mode has no such child.
Children ChildrenFor(std::string_view name) {
    if (Strings::Contains(name, "TOURNAMENT"))
        return {"[Tournament Mode]", "[Date]", "[Tournament Icon]", "[Tournament Lock]", {}};
    if (Strings::Contains(name, "BOSS"))
        return {"[Tournament Mode]", "[Boss Date]", "[Boss Icon]", "[Boss Lock]", "[Boss Tagline]"};
    if (Strings::Contains(name, "WEEKDAY_CHAMPION"))
        return {{}, "[Date]", "[Weekday Event Icon]", "[Tournament Lock]", "[Weekday Event Tagline]"};
    if (Strings::Contains(name, "BAWANG"))
        return {{}, "[Date]", "[Tournament Icon]", "[Tournament Lock]", "[Bawang Tagline]"};
    // Unknown names get the tournament's children, in line with UpdateDisplay, which falls back to
    // TournamentDisplay.
    return {"[Tournament Mode]", "[Date]", "[Tournament Icon]", "[Tournament Lock]", {}};
}

/// Every child of the button is optional.
void Picture(const Ref<Node>& node, const char* library, const std::string& sprite) {
    if (node) SetImageFromSpriteLibrary(node, library, sprite);
}
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

/// A configuration that names no picture leaves the template's.
void NamedPicture(const Ref<Node>& node, const char* library, const std::string& sprite) {
    if (!sprite.empty()) Picture(node, library, sprite);
}

std::string Localized(const std::string& key, TimeSpan duration, bool withDuration, std::string (*format)(TimeSpan)) {
    if (!withDuration) return Localizable::Localize(key);
    return Localizable::Localize(key, {{"duration", format(duration)}});
}

// A countdown in the units of the player's language ("2D 05h 07m", "2 วัน 05 ชม. 07 นาที"); the format, as it stands,
// where the language has no such text.
std::string Countdown(TimeSpan left, std::string_view format) {
    using Button = EventButtonViewController;
    // Pads to two digits, so 5 becomes "05"; days are passed unpadded.
    const auto two = [](int value) { return fmt::format("{:02}", value); };
    // The format serves as the selector here: it is compared with the button's own constants, and
    // whatever matches none of the first three counts as seconds.
    const char* key = format == Button::_FORMAT_DAYS      ? "home.countdown.days"
                      : format == Button::_FORMAT_HOURS   ? "home.countdown.hours"
                      : format == Button::_FORMAT_MINUTES ? "home.countdown.minutes"
                                                          : "home.countdown.seconds";
    const std::string text = Localizable::Localize(key, {{"days", std::to_string(left.Days())},
                                                         {"hours", two(left.Hours())},
                                                         {"minutes", two(left.Minutes())},
                                                         {"seconds", two(left.Seconds())}});
    return text.empty() ? left.ToString(format) : text;
}

}  // namespace

// Knows two forms only: 30 hours use the days format, while 20 minutes still use the hours format.
// The drawing methods use it for the date line, and SlowUpdate later writes the finer
// FormatCountdown over it.
std::string EventButtonViewController::FormatDuration(TimeSpan left) {
    return Countdown(left, left.TotalDays() >= 1 ? _FORMAT_DAYS : _FORMAT_HOURS);
}

// Tests run from the largest unit down, since two days would pass the later ones too. 90 minutes
// take the hours format, 59 minutes the minutes format and 45 seconds the seconds format.
std::string EventButtonViewController::FormatCountdown(TimeSpan left) {
    if (left.TotalDays() >= 1) return Countdown(left, _FORMAT_DAYS);
    if (left.TotalHours() >= 1) return Countdown(left, _FORMAT_HOURS);
    if (left.TotalMinutes() >= 1) return Countdown(left, _FORMAT_MINUTES);
    return Countdown(left, _FORMAT_SECONDS);
}

void EventButtonViewController::OnCreate() {
    LobbyButtonViewController::OnCreate();
    // May be null on a node without a Button, so each use checks it.
    eventBtn_ = GetNode()->GetComponent<Button>();
}

void EventButtonViewController::OnDestroy() {
    // The subscribed handler captures this, so it has to be dropped before the button goes away.
    listening_.Reset();
    LobbyButtonViewController::OnDestroy();
}

// May be called again with another controller or name. The children are bound before the
// subscription and the first drawing, as both lead to UpdateDisplay, which writes to them.
void EventButtonViewController::SetupDisplay(const Ref<EventModeController>& controller,
                                             const std::string& eventModeName) {
    controller_ = controller;
    eventModeName_ = eventModeName;
    BindChildren();
    // Drops the subscription to the previous controller, whose events would otherwise go on
    // redrawing this button.
    listening_.Reset();
    if (controller_) controller_->OnEventStateUpdate.Add(&listening_, [this] { UpdateDisplay(); });
    UpdateDisplay();
}

void EventButtonViewController::BindChildren() {
    const Children names = ChildrenFor(eventModeName_);
    // An unnamed child becomes a null node, which also clears what an earlier mode had bound.
    const auto find = [this](std::string_view name) { return name.empty() ? Ref<Node>() : Item(name); };
    eventBanner_ = find(names.banner);
    eventDate_ = find(names.date);
    eventIcon_ = find(names.icon);
    eventLock_ = find(names.lock);
    eventTagline_ = find(names.tagline);
    if (eventBanner_) eventBanner_->SetActive(true);
}

void EventButtonViewController::UpdateDisplay() {
    // Noted before the early return, so that a button without an event does not call for a redraw
    // at every slow update after a language change.
    language_ = Localizable::Language();
    if (!controller_ || !controller_->Event()) return;
    if (const Ref<Node> title = Item("[Event Title]"); title && controller_->LobbyData()) {
        SetText(title,
                Localizable::LocalizeOptional("tournament." + controller_->LobbyData()->lobbyEventType + ".title"));
    }
    const std::string& name = eventModeName_;
    if (Strings::Contains(name, "TOURNAMENT")) return TournamentDisplay();
    // The final false locks the button once the event is over.
    if (Strings::Contains(name, "BOSS_CHALLENGE") || name == "BOSS") {
        StateDisplay(static_cast<int>(controller_->CurrentEventState()), controller_->EventOpenTime(),
                     controller_->EventCloseTime(), false);
        return BossPictures(Strings::Contains(name, "BOSS_CHALLENGE"));
    }
    if (Strings::Contains(name, "WEEKDAY_CHAMPION")) {
        const auto& weekday = GameClient::Current ? GameClient::Current->WeekdayChampion : nullptr;
        if (weekday) {
            // Its state follows the player and the configuration; at an opening neither has changed.
            weekday->Setup();
            // Unlike the other modes, this one passes true: the button stays clickable and
            // unlocked after the event, though the date line says it is over.
            StateDisplay(static_cast<int>(weekday->EventState), weekday->EventOpenTime, weekday->EventCloseTime, true);
        }
        if (eventTagline_) SetText(eventTagline_, Localizable::Localize("weekday.title.label"));
        return;
    }
    if (!Strings::Contains(name, "BAWANG")) return TournamentDisplay();
    if (const auto& bawang = GameClient::Current ? GameClient::Current->Bawang : nullptr) {
        // Brings the state up to date before it and its times are read below.
        bawang->UpdateEventState();
        StateDisplay(static_cast<int>(bawang->BawangEventState()), bawang->BawangEventOpenTime(),
                     bawang->BawangEventCloseTime(), false);
    }
    const auto& boss = GameClient::Current ? GameClient::Current->BossBattle : nullptr;
    // This mode takes its pictures from the boss battle's configuration. They go to nodes looked
    // up by name, because eventBanner_ is null here and eventIcon_ is bound to a different child.
    if (const Ref<BossAssetConfig> look = boss ? boss->BossAssetConfig() : nullptr) {
        NamedPicture(Item("[Boss Mode]"), "Boss Lobby Button", look->BossBannerBacking());
        NamedPicture(Item("[Boss Icon]"), "Boss Lobby Button", look->BossBannerIcon());
    }
    if (eventTagline_) SetText(eventTagline_, Localizable::Localize("bawang.title.label"));
}

// The two boss modes keep their look in different configuration types. If the configuration is
// missing or of the other type, the cast gives null and the template's pictures and tagline stay.
void EventButtonViewController::BossPictures(bool challenge) {
    const Ref<AssetConfig> config = controller_->EventAssetConfig();
    if (challenge) {
        const auto look = dynamic_cast<BossChallengeAssetConfig*>(config.Get());
        if (!look) return;
        NamedPicture(eventBanner_, "Main Menu button", look->bossChallengeBannerBacking);
        NamedPicture(eventIcon_, "Main Menu Button", look->bossChallengeBannerIcon);
        if (eventTagline_ && !look->bossChallengeTaglineKey.empty()) {
            SetText(eventTagline_, Localizable::Localize(look->bossChallengeTaglineKey));
        }
        return;
    }
    const auto look = dynamic_cast<BossAssetConfig*>(config.Get());
    if (!look) return;
    NamedPicture(eventBanner_, "Boss Lobby Button", look->BossBannerBacking());
    NamedPicture(eventIcon_, "Boss Lobby Button", look->BossBannerIcon());
    if (eventTagline_ && !look->BossTaglineKey().empty())
        SetText(eventTagline_, Localizable::Localize(look->BossTaglineKey()));
}

// Without an event ID or tag only the generic banner is set and the icon is left alone. With ID
// "E" and tag "T" the banner's name is looked up under "mainscreen.E.T.image" and the icon is
// "icon.E.T".
void ShowTournamentBanner(const Ref<Node>& banner, const Ref<Node>& icon, const Logic::EventModeController& mode) {
    const auto config = dynamic_cast<TournamentAssetConfig*>(mode.EventAssetConfig().Get());
    if (!config || config->EventID().empty() || config->TournamentTag().empty()) {
        return Picture(banner, kBannerLibrary,
                       Localizable::Localize("mainscreen.TOURNAMENT_18JOKERS.tournament_generic.image", {},
                                             "banner_blank_18jokers_en"));
    }
    // The sprite's name is itself a localised text, so each language can have its own banner. If
    // the lookup gives an empty name, the present banner stays.
    const std::string name =
        Localizable::LocalizeOptional("mainscreen." + config->EventID() + "." + config->TournamentTag() + ".image");
    if (!name.empty()) Picture(banner, kBannerLibrary, name);
    Picture(icon, kIconLibrary, "icon." + config->EventID() + "." + config->TournamentTag());
}

void EventButtonViewController::TournamentDisplay() {
    const auto config = dynamic_cast<TournamentAssetConfig*>(controller_->EventAssetConfig().Get());
    ShowTournamentBanner(eventBanner_, eventIcon_, *controller_);
    const auto& gameConfig = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
    // Every link of this chain may be missing; any gap gives a null event, which the next block
    // shows as locked, undated and not clickable.
    const auto event = config && !config->EventID().empty() && gameConfig && gameConfig->configEvent
                           ? gameConfig->configEvent->GetEvent(config->EventID())
                           : nullptr;
    if (!event) {
        SetDate("");
        if (eventBtn_) eventBtn_->SetInteractable(false);
        Show(eventLock_, true);
        return SetOpened(false);
    }
    // Read once, so that choosing the range and comparing with its ends use the same moment.
    const DateTime now = GameSocket::ServerTime();
    // An ongoing event yields its next range, any other the past range that is still to be shown.
    // No range at all means the event is not visible.
    std::optional<model::EventDateRange> window;
    if (event->IsEventOngoing(now)) {
        window = event->GetNextEventDateRange(now);
    } else {
        window = event->GetPastVisibleEventDateRange(now);
    }
    const bool visible = window.has_value();
    if (eventBtn_) eventBtn_->SetInteractable(visible);
    bool opened = false;
    if (!window) {
        SetDate("");
    } else if (window->IsOpen(now)) {
        SetDate(Localized("mainmenu.endingin", *window->close - now, true, FormatDuration));
        // Not open although the opening time has passed: the range is over. What remains is yet to
        // start, and a range without an opening time shows a duration of zero.
        opened = true;
    } else if (window->open && now > *window->open) {
        SetDate(Localizable::Localize("mainmenu.eventover"));
    } else {
        SetDate(
            Localized("mainmenu.startingin", window->open ? *window->open - now : TimeSpan(), true, FormatDuration));
    }
    // The flag follows the event: a closed event must not keep its open animation.
    SetOpened(opened);
    Show(eventLock_, !visible);
    if (!visible) Preferences::DeleteKey(kTournamentSeen);
}

// The state comes as a plain number and is read as an EventState, so a caller's values must agree
// with that enum. Upcoming and open events are clickable, finished ones only if staysOpenWhenOver
// is set, and any other state is locked with an empty date.
void EventButtonViewController::StateDisplay(int state, DateTime open, DateTime close, bool staysOpenWhenOver) {
    const DateTime now = GameSocket::ServerTime();
    const auto enable = [this](bool on) {
        Show(eventLock_, !on);
        if (eventBtn_) eventBtn_->SetInteractable(on);
    };
    switch (static_cast<EventState>(state)) {
        case EventState::START:
            enable(true);
            SetDate(Localized("mainmenu.startingin", open - now, true, FormatDuration));
            return SetOpened(false);
        case EventState::OPEN:
            enable(true);
            SetDate(Localized("mainmenu.endingin", close - now, true, FormatDuration));
            return SetOpened(true);
        case EventState::CLOSE:
        case EventState::END:
            enable(staysOpenWhenOver);
            SetDate(Localizable::Localize("mainmenu.eventover"));
            return SetOpened(false);
        default:
            enable(false);
            SetDate("");
            return SetOpened(false);
    }
}

void EventButtonViewController::SetDate(const std::string& text) {
    if (eventDate_) SetText(eventDate_, text);
}

// Needs no null check, as SetAnimatorFlag ignores a missing node.
void EventButtonViewController::SetOpened(bool opened) { SetAnimatorFlag(eventIcon_, "TournamentIsOpened", opened); }

// Counts down to the controller's next update time. Once that is reached, the controller is asked
// to check for new configuration and the text is left as it is; a change of state comes back
// through OnEventStateUpdate.
void EventButtonViewController::SlowUpdate() {
    if (language_ != Localizable::Language()) UpdateDisplay();
    if (!controller_ || !controller_->NextEventUpdateTime()) return;
    const DateTime now = GameSocket::ServerTime();
    const DateTime next = *controller_->NextEventUpdateTime();
    if (now >= next) return controller_->CheckForConfigUpdates();
    const std::string left = FormatCountdown(next - now);
    // Only open and upcoming events count down; in other states the text from the last full
    // drawing stays.
    if (controller_->CurrentEventState() == EventState::OPEN) {
        SetDate(Localizable::Localize("mainmenu.endingin", {{"duration", left}}));
    } else if (controller_->CurrentEventState() == EventState::START) {
        SetDate(Localizable::Localize("mainmenu.startingin", {{"duration", left}}));
    }
}

// The button's own order applies until both a controller and its configuration exist. After that
// the position depends on the event's state, so it can change while the lobby is in use.
int EventButtonViewController::GetOrder() const {
    if (!controller_) return order;
    const EventState state = controller_->CurrentEventState();
    Log::Info("{} current state: {}", GetNode()->Name(), NameOf(state));
    const Ref<AssetConfig> config = controller_->EventAssetConfig();
    if (!config) return order;
    const ButtonOrder& orders = config->GetButtonOrder();
    switch (state) {
        case EventState::START: return orders.eventStart;
        case EventState::OPEN: return orders.eventOpen;
        case EventState::CLOSE: return orders.eventClose;
        case EventState::END: return orders.eventEnd;
        default: return orders.eventNotVisible;
    }
}

}  // namespace Vantrel::Kestova::UI
