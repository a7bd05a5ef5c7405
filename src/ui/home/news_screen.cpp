/*
 * Builds a page and a dot for each announcement and fills the pages with banner pictures.
 * SetUpAnnouncement clears the earlier pages, then starts a load for each new one, which ends at
 * once for a cached picture or an empty address and otherwise goes through download and decoding.
 * All loads share counter_, the number still open, and the spinner is hidden when it falls to 0.
 * Each page keeps its picture address, so a tap on "[No Image]" can send it back through the same
 * loading path.
 */
#include "ui/home/news_screen.h"

#include <algorithm>

#include "client/announcement_controller.h"
#include "client/game_client.h"
#include "core/model/game_config.h"
#include "core/model/inbox.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/render/sprite.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "services/analytics/firebase_service.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/home/dialog_screens.h"

namespace Vantrel::Kestova::UI {

// A page

bool AnnouncementViewController::IsWebLink(std::string_view link) {
    const auto starts = [link](std::string_view scheme) {
        if (link.size() <= scheme.size()) return false;
        return std::equal(scheme.begin(), scheme.end(), link.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return starts("http://") || starts("https://");
}

// The picture is remembered even before the page starts, because OnStart chooses the image's
// colour from it. A null picture leaves the image component as it is and only uncovers "[No
// Image]".
void AnnouncementViewController::SetTex(const Ref<Sprite>& picture) {
    tex_ = picture;
    if (picture) {
        if (const Ref<Image> image = GetNode()->GetComponent<Image>()) {
            image->SetSprite(picture);
            image->SetColor(Color::White());
        }
        SetActive(Item("[No Image]"), false);
    } else {
        SetActive(Item("[No Image]"), true);
    }
}

void AnnouncementViewController::SetText(std::string text) {
    text_ = std::move(text);
    Vantrel::SetText(Item("[text]"), text_);
}

void AnnouncementViewController::SetUrl(std::string url) {
    url_ = std::move(url);
    refreshURL();
}

void AnnouncementViewController::refreshURL() {
    const Ref<Button> button = GetNode()->GetComponent<Button>();
    if (!button) return;
    // Every SetUrl comes through here, so the old handler goes first; otherwise one tap would open
    // the link once for each address ever set.
    button->onClick.RemoveAll(this);
    button->SetInteractable(!url_.empty());
    if (!url_.empty()) button->onClick.Add(this, [this] { redirectUser(); });
}

void AnnouncementViewController::OnRefreshClick() {
    if (AnnouncementScreenController::Current) AnnouncementScreenController::Current->reloadAnnouncement(*this);
}

void AnnouncementViewController::redirectUser() {
    // The tap is logged before the link is checked, so a refused link is counted too. Positions
    // start at 1.
    FirebaseIntegration::FirebaseService::LogEvent("announcement_clicked",
                                                   {{"announcement_position", announcementPosition}});
    // The address comes from the server: only a web link is handed on, never a file or anything else.
    if (!IsWebLink(url_)) return Log::Warning("announcement link refused: {}", url_);
    OpenLinkOrOfferAddress(url_, url_);
}

void AnnouncementViewController::OnStart() {
    ViewController::OnStart();
    if (const Ref<Image> image = GetNode()->GetComponent<Image>()) {
        // Until a picture arrives the image is fully transparent, so no blank white banner shows;
        // SetTex turns it white, which leaves the picture untinted.
        image->SetColor(tex_ ? Color::White() : Color(1, 1, 1, 0));
    }
    if (const Ref<Node> retry = Item("[No Image]")) OnClick(retry, this, [this] { OnRefreshClick(); });
}

// The screen

void AnnouncementScreenController::Initialize(const AnnouncementScreenOption& option) {
    option_ = option;
    // Before the start only the option is stored, and Bind does the first set-up. A screen already
    // started has its pages rebuilt here, as Bind will not do it.
    if (!Started()) return;
    counter_ = 0;
    SetUpAnnouncement();
}

void AnnouncementScreenController::Bind() {
    ShowLoading();
    BindClick("[Close Btn]", [this] { Close(); });
    AddEventTrigger(GetNode(), PointerEventType::PointerClick, this, [this] { Close(); });
    counter_ = 0;
    SetUpAnnouncement();
}

void AnnouncementScreenController::RemovePages() {
    // Downloads are cancelled before the pages that their callbacks would fill are destroyed.
    for (HttpCall& download : downloads_) download.Cancel();
    downloads_.clear();
    for (const Ref<AnnouncementViewController>& page : announcements_) {
        if (!page) continue;
        // The dot sits under "[Dots Content]", outside its page, so destroying the page's node
        // would leave it behind.
        if (page->DotPointer) page->DotPointer->Destroy();
        page->GetNode()->Destroy();
    }
    announcements_.clear();
}

void AnnouncementScreenController::SetUpAnnouncement() {
    // A second set-up replaces the first, with its downloads.
    RemovePages();
    const Ref<GameClient> client = GameClient::Current;
    const std::vector<std::shared_ptr<model::Announcement>> order =
        client && client->Announcement ? client->Announcement->NextShowingOrder()
                                       : std::vector<std::shared_ptr<model::Announcement>>{};
    // With no client or no news there is nothing to show, so the screen closes at once and the
    // spinner that Bind switched on is hidden first.
    if (order.empty()) {
        HideLoading();
        return CloseImmediately();
    }
    const std::string& language = Localizable::Language();
    int position = 0;
    for (const auto& news : order) {
        // Counted before a page can be skipped, so the number stays the announcement's place in
        // the order: if the second page cannot be made, the third still reports 3.
        ++position;
        Log::Info("{}", static_cast<const std::string&>(news->_id));
        const std::string* address = news->announcementLocBanner.Find(language);
        if (!address) Log::Warning("no announcement url found");
        const Ref<Node> pageNode = CreateFromTemplate("[Item]", "[Content]");
        const Ref<Node> dot = CreateFromTemplate("[Dot]", "[Dots Content]");
        if (!pageNode) continue;
        const Ref<AnnouncementViewController> page = pageNode->GetOrAddComponent<AnnouncementViewController>();
        page->DotPointer = dot;
        // Without a banner in the player's language the path is empty, and the load then ends at
        // "[No Image]"; the page and its link remain.
        page->TexturePath = address ? *address : std::string();
        page->announcementPosition = position;
        announcements_.push_back(page);
        LoadAnnouncementImage(page->TexturePath, page);
        page->SetUrl(news->announcementTargetUrl);
    }
}

void AnnouncementScreenController::reloadAnnouncement(AnnouncementViewController& page) {
    LoadAnnouncementImage(page.TexturePath, &page);
}

// Ends one download, whether it succeeded or failed, so each path through the callbacks below has
// to reach it exactly once or the spinner would stay or go too soon.
void AnnouncementScreenController::LoadEnded() {
    --counter_;
    Log::Info("{}", counter_);
    if (counter_ != 0) return;
    HideLoading();
    Log::Info("a: {}", announcements_.size());
    const Ref<GameClient> client = GameClient::Current;
    const size_t configured = client && client->GameConfig ? client->GameConfig->announcements.size() : 0;
    // The slide needs at least two pages and one for each configured announcement: 3 of 3 slides,
    // 2 of 3 does not.
    if (announcements_.size() >= 2 && announcements_.size() == configured) panAnnouncement();
}

void AnnouncementScreenController::LoadAnnouncementImage(const std::string& path,
                                                         const Ref<AnnouncementViewController>& page) {
    ShowLoading();
    ++counter_;
    // Ends a load that needed no download. If one page is downloading and the next is cached, the
    // count goes 1, 2, 1 and the spinner stays. This path never starts the slide; only LoadEnded
    // does.
    const auto settle = [this] {
        if (--counter_ == 0) HideLoading();
    };
    if (path.empty()) {
        page->SetTex(nullptr);
        return settle();
    }
    if (const auto cached = cachedAnnouncement.find(path); cached != cachedAnnouncement.end()) {
        page->SetTex(cached->second);
        return settle();
    }
    // Only http and https are fetched; anything else fails as a connection error.
    HttpRequest request{.url = path, .timeoutSeconds = static_cast<double>(std::max(option_.timeout, 0))};
    downloads_.push_back(HttpCall::Send(this, std::move(request), [this, path, page](const HttpResponse& response) {
        // The page may have gone while its picture was on the way; the load still has to be
        // counted as ended.
        if (!page || !page->GetNode()) return LoadEnded();
        if (!response.Ok()) {
            LoadEnded();
            Log::Warning("{}", response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error);
            return page->SetTex(nullptr);
        }
        // The page waits, with the spinner, until its picture is decoded.
        Sprite::Decode(page, response.body, [this, path, page](const Ref<Sprite>& picture) {
            LoadEnded();
            if (!page->GetNode()) return;
            if (!picture) {
                Log::Warning("announcement picture unreadable: {}", path);
                return page->SetTex(nullptr);
            }
            // Only a decoded picture enters the cache, so a failed address is fetched afresh on
            // the next try.
            cachedAnnouncement[path] = picture;
            page->SetTex(picture);
        });
    }));
}

void AnnouncementScreenController::ShowLoading() { SetActive(Item("[Loading]"), true); }

void AnnouncementScreenController::HideLoading() { SetActive(Item("[Loading]"), false); }

void AnnouncementScreenController::panAnnouncement() {
    Log::Info("panning announcement");
    const Ref<Node> content = Item("[Content]");
    if (!content) return;
    const Vec3 position = content->LocalPosition();
    // The content jumps to the mirrored side and slides back to where it stood: from x 400 it
    // starts at -400 and returns to 400. At x 0 nothing moves.
    content->SetLocalPosition({-position.x, position.y, position.z});
    Tweens::LocalMoveX(content, position.x, kSlideSeconds).SetRealTime();
}

}  // namespace Vantrel::Kestova::UI
