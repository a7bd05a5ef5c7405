/*
 * Draws the settings from the state kept elsewhere (the player, the preferences, the sound
 * parameters and the current language) and sends taps out through the callbacks of the option
 * record. The screen holds no copy of a setting, so after a sound or mail tap it runs the callback
 * and reads the state back. Bind looks up the controls, draws, and only then attaches handlers; a
 * later Initialize repeats the lookup and the drawing. Layouts may leave out controls, which is
 * why lookups are tested before use.
 */
#include "ui/home/settings_screen.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/widgets/arranger.h"
#include "platform/widgets/toggle.h"
#include "services/social/facebook_utilities.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/sound/sound_manager.h"

namespace Vantrel::Kestova::UI {
namespace {

// The threshold itself counts as muted.
bool Muted(const char* parameter) {
    return SoundDesigner::SoundManager::GetParameter(parameter) <= SettingScreenController::kMutedDecibels;
}

void TurnOn(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOn(on);
}

void Rebuild(const Ref<Node>& node) {
    if (node) Arranger::RebuildNow(node);
}

}  // namespace

std::string SettingScreenController::TemplateNameForScene(const std::string& sceneName) {
    std::string name(kSpec.key);
    // The search is case-sensitive and finds the word anywhere in the name: "MatchTable" takes the
    // smaller template, "Rematch" does not.
    if (sceneName.find("Match") != std::string::npos) name += " Mini";
    return name;
}

void SettingScreenController::Initialize(const SettingScreenOption& option) {
    option_ = option;
    // Before the start it is enough to store the record, since Bind does the first drawing.
    // Afterwards the controls are looked up and drawn again, but no handler is attached a second
    // time.
    if (!Started()) return;
    LookUpControls();
    RefreshScreen();
}

void SettingScreenController::LookUpControls() {
    engToggle = Item<Toggle>("[Lang ENG Toggle]");
    chsToggle = Item<Toggle>("[Lang CHS Toggle]");
    chtToggle = Item<Toggle>("[Lang CHT Toggle]");
    thaToggle = Item<Toggle>("[Lang THA Toggle]");
    indToggle = Item<Toggle>("[Lang IND Toggle]");
    cardsToggle = Item<Toggle>("[Mode CARD Toggle]");
    tilesToggle = Item<Toggle>("[Mode TILE Toggle]");
    accountTitleContainer = Item("[Account TItle Container]");
    fbInfoContainer = Item("[FB Account Info]");
}

void SettingScreenController::RefreshScreen() {
    RefreshAccountGroup();
    RefreshSoundGroup();
    RefreshLanguageGroup();
    RefreshPlayModeGroup();
    RefreshNotiGroup();
    if (const Ref<Node> version = Item("[Version]")) SetText(version, Device::Facts().version);
    // Comes last, because the layout has to measure the texts and blocks that the groups have just
    // changed.
    Rebuild(accountTitleContainer);
}

// Hides the account blocks first, then shows the one that fits the login vendor, so a change of
// account leaves no old block behind. A vendor of "fb" without a live Facebook session falls
// through to the guest block.
void SettingScreenController::RefreshAccountGroup() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (const Ref<Node> info = Item("[Account Info]")) {
        // Without a player the label is still drawn, with an empty id.
        SetText(info, Localizable::LocalizeOptional("setting.account.id.label",
                                                    {{"account_id", player ? player->Id() : std::string()}}));
    }
    const std::string vendor = Preferences::GetString(kLoginVendorKey, "guest");
    for (const char* block : {"[Guest Account]", "[Fb Account]", "[Apple Account]", "[Apple]"}) {
        if (const Ref<Node> node = Item(block)) node->SetActive(false);
    }
    if (const Ref<Node> facebook = Item("[Facebook]")) facebook->SetActive(true);
    // Numbers this drawing so that late answers can be recognised. If drawing 3 asks for a name
    // and drawing 4 begins before it arrives, the answer finds 4 in the field and is dropped, so
    // it cannot put an old account's name on the new one.
    const int drawing = ++accountDrawing_;

    if (vendor == "fb" && FacebookSDK::Utilities::IsLoggedIn()) {
        if (const Ref<Node> node = Item("[Fb Account]")) node->SetActive(true);
        if (const Ref<Node> node = Item("[Facebook]")) node->SetActive(false);
        const Ref<SettingScreenController> self = this;
        FacebookSDK::Utilities::GetProfileNameAsync(
            [self, drawing](const std::string& name) {
                // The answer may come after the screen has gone, so the reference is tested before
                // the drawing number is read through it.
                if (!self || self->accountDrawing_ != drawing) return;
                if (const Ref<Node> label = self->Item("[Fb Player Name]")) SetText(label, name);
                // The name's length changes the block's size, so its layout is rebuilt once the
                // text is in.
                Rebuild(self->fbInfoContainer);
            },
            nullptr);
        FacebookSDK::Utilities::GetProfilePictureAsync(
            [self, drawing](const Ref<Sprite>& picture) {
                if (!self || self->accountDrawing_ != drawing) return;
                if (const Ref<Node> image = self->Item("[Fb Profile Pic]")) SetImage(image, picture);
            },
            nullptr);
        return;
    }
    if (vendor == "apple") {
        if (const Ref<Node> node = Item("[Apple Account]")) node->SetActive(true);
        // An Apple account is shown without a name or a picture, so their places are hidden.
        for (const char* hidden : {"[Apple Player Name]", "[Apple Profile Pic]", "[Apple]"}) {
            if (const Ref<Node> node = Item(hidden)) node->SetActive(false);
        }
        return;
    }
    if (const Ref<Node> node = Item("[Guest Account]")) node->SetActive(true);
}

void SettingScreenController::RefreshSoundGroup() {
    struct Pair {
        const char *parameter, *off, *on;
    };
    for (const Pair& pair : {Pair{"bgm_volume", "[BGM Off]", "[BGM On]"}, Pair{"sfx_volume", "[SFX Off]", "[SFX On]"},
                             Pair{"vo_volume", "[Voice Off]", "[Voice On]"}}) {
        // The state comes from the sound parameter itself, and each pair shows exactly one of its
        // two nodes.
        const bool muted = Muted(pair.parameter);
        if (const Ref<Node> off = Item(pair.off)) off->SetActive(muted);
        if (const Ref<Node> on = Item(pair.on)) on->SetActive(!muted);
    }
}

void SettingScreenController::RefreshLanguageGroup() {
    const std::string& language = Localizable::Language();
    // No language chosen yet counts as English. A code outside these five turns every toggle off.
    TurnOn(engToggle, language.empty() || language == "loc_en");
    TurnOn(chsToggle, language == "loc_cn");
    TurnOn(chtToggle, language == "loc_tw");
    TurnOn(thaToggle, language == "loc_th");
    TurnOn(indToggle, language == "loc_id");
}

void SettingScreenController::RefreshPlayModeGroup() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // Without a player the mode is taken as cards.
    const bool tiles = player && player->PlayerIsTiles();
    TurnOn(cardsToggle, !tiles);
    TurnOn(tilesToggle, tiles);
    // Only the mode not in use can be tapped: with tiles on, the cards toggle is open and the
    // tiles toggle is locked.
    if (cardsToggle) cardsToggle->SetInteractable(tiles);
    if (tilesToggle) tilesToggle->SetInteractable(!tiles);
}

void SettingScreenController::RefreshNotiGroup() {
    // Only a stored 1 means off, so a player who has never touched the setting sees it on.
    const bool off = Preferences::GetInt(kMealTurnOffKey, 0) == 1;
    if (const Ref<Node> node = Item("[Mail Off]")) node->SetActive(off);
    if (const Ref<Node> node = Item("[Mail On]")) node->SetActive(!off);
}

void SettingScreenController::DisablePlayModeGroupToggles() {
    if (cardsToggle) cardsToggle->SetInteractable(false);
    if (tilesToggle) tilesToggle->SetInteractable(false);
}

void SettingScreenController::BindLanguage(std::string_view toggle, std::string code) {
    if (const Ref<Node> node = Item(toggle)) {
        OnToggle(node, this, [this, code](bool on) {
            // A toggle also reports when it goes off. Moving from English to Thai must select
            // "loc_th" once, so the off report is ignored.
            if (on) option_.language.onLanguageSelected(code);
        });
    }
}

void SettingScreenController::BindPlayMode(std::string_view toggle, std::string mode) {
    if (const Ref<Node> node = Item(toggle)) {
        OnToggle(node, this, [this, mode](bool on) {
            if (!on) return;
            option_.cardtile.onCardTileSelected(mode);
            // Locks both toggles after the callback, so they end up locked even if the callback
            // redraws the group. They stay so until RefreshPlayModeGroup runs again, which keeps a
            // second choice from following the first.
            DisablePlayModeGroupToggles();
        });
    }
}

void SettingScreenController::Bind() {
    // The first drawing comes before any handler, so that it reports nothing.
    LookUpControls();
    RefreshScreen();

    // These keep the callbacks of the record in force now.
    const auto bindFixed = [this](std::string_view child, const Callback<>& callback) {
        if (Item(child)) BindClick(child, [callback] { callback(); });
    };
    bindFixed("[Facebook Login Btn]", option_.account.onFbLoginBtnClicked);
    bindFixed("[Google Login Btn]", option_.account.onGoogleLoginBtnClicked);
    bindFixed("[Apple Login Btn]", option_.account.onAppleLoginBtnClicked);
    bindFixed("[Delete Btn]", option_.account.onDeleteBtnClicked);
    bindFixed("[Logout Btn]", option_.account.onLogoutBtnClicked);
    if (const Ref<Node> apple = Item("[Apple]")) apple->SetActive(false);
    bindFixed("[Support Rule Btn]", option_.support.onRuleBtnClicked);
    bindFixed("[Support Help Btn]", option_.support.onHelpBtnClicked);
    bindFixed("[Support Email Btn]", option_.support.onEmailBtnClicked);
    bindFixed("[Support Facebook Btn]", option_.support.onFbBtnClicked);
    bindFixed("[Support Chat Btn]", option_.support.onHotlineBtnClicked);
    bindFixed("[Support Tutorial Btn]", option_.support.onTutorialBtnClicked);
    bindFixed("[Noti Event Btn]", option_.notification.onEventBtnClicked);

    // These call the record in force at the moment of the tap.
    const auto bindLive = [this](std::string_view child, std::function<void()> handler) {
        // A child that the layout lacks is skipped, so one Bind serves both the full and the
        // smaller template.
        if (Item(child)) BindClick(child, std::move(handler));
    };
    bindLive("[Sound BGM Btn]", [this] {
        option_.sound.onBgmBtnClicked();
        // The redraw must follow the callback, because it reads the sound parameter that the
        // callback is there to change.
        RefreshSoundGroup();
    });
    bindLive("[Sound SFX Btn]", [this] {
        option_.sound.onSfxBtnClicked();
        RefreshSoundGroup();
    });
    bindLive("[Sound Voice Btn]", [this] {
        option_.sound.onVoBtnClicked();
        RefreshSoundGroup();
    });
    BindLanguage("[Lang ENG Toggle]", "loc_en");
    BindLanguage("[Lang CHS Toggle]", "loc_cn");
    BindLanguage("[Lang CHT Toggle]", "loc_tw");
    BindLanguage("[Lang THA Toggle]", "loc_th");
    BindLanguage("[Lang IND Toggle]", "loc_id");
    BindPlayMode("[Mode CARD Toggle]", "CARDS");
    BindPlayMode("[Mode TILE Toggle]", "TILES");
    bindLive("[Noti Friend Btn]", [this] { option_.notification.onFriendBtnClicked(); });
    bindLive("[Noti Mail Btn]", [this] {
        option_.notification.onMailBtnClicked();
        // Reads the stored preference again, so the icon shows what was saved rather than what was
        // tapped.
        RefreshNotiGroup();
    });
    if (Item("[Facebook Btn]"))
        BindClick("[Facebook Btn]", [] { Device::OpenLink(Settings::Text("social.pageLink")); });
    if (Item("[Close Btn]")) BindClick("[Close Btn]", [this] { Close(); });
}

}  // namespace Vantrel::Kestova::UI
