/*
 * Opens the announcement screen for a logged-in client with one announcement whose picture comes
 * from the scripted network, taps the page and compares what the tap opened: an https link is
 * followed, a file link opens nothing.
 */
#include "ui/home/news_screen.h"
#include "core/model/inbox.h"
#include "platform/render/svg_to_png.h"
#include "support/client/tap_record.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/home/home_screen_test.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeScreens, ATapOnAPageOpensItsLinkAndOnlyAWebLink) {
    const std::string picture =
        SvgToPng("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32'><rect width='64' height='32'/></svg>");
    server.network.answer = [picture](const HttpRequest&) { return HttpResponse{.status = 200, .body = picture}; };
    for (const auto& [link, opened] :
         {std::pair{"https://kestova.test/news/a", "link https://kestova.test/news/a"}, {"file:///etc/passwd", ""}}) {
        auto news = std::make_shared<model::Announcement>();
        news->_id = "a";
        news->announcementLocBanner[Localizable::Language()] = std::string(ScriptedServer::kUrl) + "/news/a.png";
        news->announcementTargetUrl = link;
        config->announcements = {news};
        LogIn();
        AnnouncementScreenController::Open();
        const auto screen = AwaitScreen<AnnouncementScreenController>();
        // Until the picture is there the page's first child is shown; the tap waits for it to
        // hide.
        ASSERT_TRUE(RunUntil([&screen] { return !Shown(screen->Item("[Content]")->Child(0)->Child(0)); }))
            << "the picture came";
        TapRecord record;
        EXPECT_EQ(record.Tap(screen->Item("[Content]")->Child(0)), opened) << link;
        // The screen is closed and stepped away so that the next link's wait does not find this
        // one.
        screen->Close(true);
        Step(2);
    }
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
