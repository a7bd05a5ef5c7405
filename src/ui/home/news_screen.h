// The server's news: one page per announcement, each a banner in the player's language with its dot below, and a tap
// on a page opens its link. Each opening leads with the next announcement. Pictures stay cached for the whole run.
#pragma once

#include <map>

#include "platform/net/http.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Sprite;
}

namespace Vantrel::Kestova::UI {

/// One page: a banner that a tap opens, or "[No Image]", whose tap loads the picture again.
class AnnouncementViewController final : public UIToolKit::ViewController {
public:
    std::string TexturePath;
    Ref<Node> DotPointer;
    int announcementPosition = 0;

    [[nodiscard]] const Ref<Sprite>& Tex() const { return tex_; }
    /// With a picture the page shows it; without one, "[No Image]".
    void SetTex(const Ref<Sprite>& picture);
    [[nodiscard]] const std::string& Text() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] const std::string& Url() const { return url_; }
    void SetUrl(std::string url);

    /// A page without a link cannot be tapped.
    void refreshURL();
    void OnRefreshClick();
    void redirectUser();

    /// Only http and https links leave the game.
    [[nodiscard]] static bool IsWebLink(std::string_view link);

private:
    void OnStart() override;

    Ref<Sprite> tex_;
    std::string text_;
    std::string url_;
};

struct AnnouncementScreenOption {
    /// Of each picture download, in seconds; 0 for none.
    int timeout = 0;
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

class AnnouncementScreenController final : public Screen<AnnouncementScreenController, AnnouncementScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Announcement Screen"};
    static constexpr float kSlideSeconds = 1.5f;

    void Initialize(const AnnouncementScreenOption& option) override;
    void reloadAnnouncement(AnnouncementViewController& page);
    void ShowLoading();
    void HideLoading();
    void panAnnouncement();

    [[nodiscard]] const std::vector<Ref<AnnouncementViewController>>& Announcements() const { return announcements_; }
    [[nodiscard]] int Counter() const { return counter_; }

    /// Picture address to picture, for the whole run.
    static inline std::map<std::string, Ref<Sprite>, std::less<>> cachedAnnouncement;

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onClose(); }
    void SetUpAnnouncement();
    void RemovePages();
    void LoadAnnouncementImage(const std::string& path, const Ref<AnnouncementViewController>& page);
    void LoadEnded();

    std::vector<Ref<AnnouncementViewController>> announcements_;
    std::vector<HttpCall> downloads_;
    int counter_ = 0;
};

}  // namespace Vantrel::Kestova::UI
