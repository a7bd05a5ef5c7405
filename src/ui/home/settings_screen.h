// The settings: account, sounds, language, cards or tiles, notifications and support, on one screen. It keeps no
// settings of its own: every group is drawn from the player, the language, the mixer and the preferences, and every
// control is reported to the graph, which does the work and asks for a redraw.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Toggle;
}

namespace Vantrel::Kestova::UI {

struct SettingAccountOption {
    Callback<> onFbLoginBtnClicked, onGoogleLoginBtnClicked, onAppleLoginBtnClicked, onDeleteBtnClicked,
        onLogoutBtnClicked;

    void Describe(Fields& f) {
        f("onFbLoginBtnClicked", onFbLoginBtnClicked)("onGoogleLoginBtnClicked", onGoogleLoginBtnClicked);
        f("onAppleLoginBtnClicked", onAppleLoginBtnClicked)("onDeleteBtnClicked", onDeleteBtnClicked);
        f("onLogoutBtnClicked", onLogoutBtnClicked);
    }
};

struct SettingSoundOption {
    Callback<> onBgmBtnClicked, onSfxBtnClicked, onVoBtnClicked;

    void Describe(Fields& f) {
        f("onBgmBtnClicked", onBgmBtnClicked)("onSfxBtnClicked", onSfxBtnClicked)("onVoBtnClicked", onVoBtnClicked);
    }
};

struct SettingLanguageOption {
    /// "loc_en", "loc_cn", "loc_tw", "loc_th" or "loc_id".
    Callback<const std::string&> onLanguageSelected;

    void Describe(Fields& f) { f("onLanguageSelected", onLanguageSelected, "languageSelected"); }
};

struct SettingPlayModeOption {
    /// "CARDS" or "TILES".
    Callback<const std::string&> onCardTileSelected;

    void Describe(Fields& f) { f("onCardTileSelected", onCardTileSelected, "cardTileSelection"); }
};

struct SettingSupportOption {
    Callback<> onRuleBtnClicked, onHelpBtnClicked, onEmailBtnClicked, onFbBtnClicked, onHotlineBtnClicked;
    /// The lessons, played again.
    Callback<> onTutorialBtnClicked;

    void Describe(Fields& f) {
        f("onTutorialBtnClicked", onTutorialBtnClicked);
        f("onRuleBtnClicked", onRuleBtnClicked)("onHelpBtnClicked", onHelpBtnClicked)("onEmailBtnClicked",
                                                                                      onEmailBtnClicked);
        f("onFbBtnClicked", onFbBtnClicked)("onHotlineBtnClicked", onHotlineBtnClicked);
    }
};

struct SettingNotificationOption {
    Callback<> onFriendBtnClicked, onMailBtnClicked, onEventBtnClicked;

    void Describe(Fields& f) {
        f("onFriendBtnClicked", onFriendBtnClicked)("onMailBtnClicked", onMailBtnClicked);
        f("onEventBtnClicked", onEventBtnClicked);
    }
};

struct SettingScreenOption {
    Callback<> onClose;
    SettingAccountOption account;
    SettingSoundOption sound;
    SettingLanguageOption language;
    SettingSupportOption support;
    SettingNotificationOption notification;
    SettingPlayModeOption cardtile;

    void Describe(Fields& f) {
        // The graph sees the sections' fields as the screen's own.
        f("onClose", onClose);
        account.Describe(f);
        sound.Describe(f);
        language.Describe(f);
        support.Describe(f);
        notification.Describe(f);
        cardtile.Describe(f);
    }
};

class SettingScreenController final : public Screen<SettingScreenController, SettingScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Setting Screen", ScreenTransition::None};
    /// At or below this a volume counts as muted.
    static constexpr float kMutedDecibels = -80;
    static constexpr std::string_view kLoginVendorKey = "player.login.vendor";
    static constexpr std::string_view kMealTurnOffKey = "notification.meal.turnOff";

    void Initialize(const SettingScreenOption& option) override;

    void RefreshScreen();
    void RefreshAccountGroup();
    void RefreshSoundGroup();
    void RefreshLanguageGroup();
    void RefreshPlayModeGroup();
    void RefreshNotiGroup();
    void DisablePlayModeGroupToggles();

    /// "Setting Screen", with " Mini" inside a scene whose name holds "Match".
    [[nodiscard]] static std::string TemplateNameForScene(const std::string& sceneName);

    [[nodiscard]] const SettingScreenOption& CurrentOption() const { return option_; }

    Ref<Toggle> engToggle, chsToggle, chtToggle, thaToggle, indToggle, cardsToggle, tilesToggle;
    Ref<Node> accountTitleContainer, fbInfoContainer;

private:
    void Bind() override;
    /// The start draws in `Bind`, before the handlers exist, and `Initialize` draws after it.
    void Redraw() override {}
    void OnScreenClosing() override { option_.onClose(); }
    void LookUpControls();
    void BindLanguage(std::string_view toggle, std::string code);
    void BindPlayMode(std::string_view toggle, std::string mode);

    /// Answers from the social network for an earlier drawing are dropped.
    int accountDrawing_ = 0;
};

}  // namespace Vantrel::Kestova::UI
