/*
 * Checks the avatar widget's picture, frame and sparkles, with downloads answered by an in-memory
 * web server instead of the network. The fixture's status and body decide what the server says and
 * can be changed between requests, while each request's path is noted for counting. Tests set
 * values on a widget, let some frames pass and read back which sprite or effect it ended up with.
 * Library pictures are known by their key, downloaded ones by having no name.
 */
#include "platform/animation/register.h"
#include "platform/content/catalog.h"
#include "platform/net/net_server.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
#include "platform/render/renderer.h"
#include "platform/widgets/image.h"
#include "platform/widgets/register.h"
#include "support/client/client_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova::UI {
namespace {

using Widget = Ref<PlayerAvatarFrameViewController>;

class Avatars : public ClientTest {
protected:
    // Runs before the first fixture is built, because the constructor already needs graphics to
    // capture a picture.
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    Avatars() {
        for (const auto add :
             {RegisterRender, RegisterWidgets, RegisterAnimation, RegisterAssets, RegisterEffects, RegisterAvatar})
            add(Registry::Current());
        for (const char* library : {"Profile Pictures", "Border Frames", "Sparkles"})
            (void)Catalog::Get<Asset>(library);

        // A small capture of the screen, encoded as PNG, gives the server a genuine picture to
        // send without a file on disk.
        Display::SetSize(16, 16);
        body = Renderer::Capture().Encode(ImageFormat::Png);
        EXPECT_TRUE(web.ListenInMemory("http://facebook.test:80"));
        // Status and body are read at each request, so a test changes the next answer by assigning
        // to them. Only the part from the last slash is noted, such as "/me?type=normal".
        web.answer = [this](const HttpRequest& request) {
            asked.push_back(request.url.substr(request.url.rfind('/')));
            return HttpResponse{status, body};
        };
    }

    // The doubled braces are fmt's escape for single ones. Every widget gets a canvas of its own,
    // so several in one test do not share a parent.
    static Widget Make(std::string_view fields = "size: 120") {
        return Build(fmt::format("{{ use: avatar, {} }}", fields), Build("canvas: 0"))
            ->GetComponent<PlayerAvatarFrameViewController>();
    }
    /// The sprite's key once loads have finished; "web" for a download.
    static std::string Shown(const Widget& widget, std::string_view child) {
        Step(10);
        const Ref<Sprite> sprite = widget->Item<Image>(child)->GetSprite();
        return !sprite ? "" : sprite->Name().empty() ? "web" : sprite->Name();
    }
    // Names the effect only if the container is active and holds exactly one child, so an old
    // effect left beside the new one gives "" and fails the test.
    static std::string Sparkle(const Widget& widget) {
        Step(3);
        const Ref<Node> container = widget->Item("[Sparkle Container]");
        return container->ActiveSelf() && container->ChildCount() == 1 ? container->Child(0)->Name() : "";
    }

    const std::string photo = "http://facebook.test/me";
    NetServer web;
    int status = 200;
    std::string body;
    std::vector<std::string> asked;
};

TEST_F(Avatars, EachAddressIsDownloadedOnceAtTheWidgetsSize) {
    // Three widgets of size 120 and one of 240 ask for the same address, which should come to two
    // requests, one for each size.
    const Widget first = Make(), second = Make(), gone = Make(), large = Make("size: 240");
    for (const Widget& widget : {first, gone, second, large}) widget->SetAvatar(photo);
    // Destroyed while its download is under way; the others that wait for the same picture must
    // still get it.
    gone->GetNode()->Destroy();
    for (const Widget& widget : {first, second, large}) EXPECT_EQ(Shown(widget, "[Avatar]"), "web");

    const Widget late = Make();
    late->SetAvatar(photo);
    // Read without a step in between, so the picture has to come from the earlier download and be
    // set at once.
    EXPECT_TRUE(late->Item<Image>("[Avatar]")->GetSprite());
    EXPECT_EQ(asked, (std::vector<std::string>{"/me?type=normal", "/me?type=large"}));
}

TEST_F(Avatars, ANodeGetsOnlyThePictureThatItAskedForLast) {
    const Widget widget = Make();
    // One widget goes through all the cases, and the second request follows before the first can
    // finish. The last two rows end with an empty avatar, which must clear the picture and stay
    // clear when the earlier load arrives.
    const std::tuple<std::string, std::string, std::string> cases[] = {{photo, "avatar_2", "avatars/avatar_2"},
                                                                       {"avatar_3", photo, "web"},
                                                                       {"avatar_4", "", ""},
                                                                       {photo + "2", "", ""}};
    for (const auto& [earlier, last, expected] : cases) {
        widget->SetAvatar(earlier);
        widget->SetAvatar(last);
        EXPECT_EQ(Shown(widget, "[Avatar]"), expected) << earlier;
    }
}

TEST_F(Avatars, AFailedDownloadKeepsThePictureAndIsTriedAgain) {
    const std::string picture = body;
    // The answers are an error status, bytes that are no picture, and a good picture followed by 5
    // << 20 = 5242880 spaces, which differs from an accepted answer only in its size.
    for (const HttpResponse& answer :
         {HttpResponse{404}, {200, "no picture"}, {200, picture + std::string(5 << 20, ' ')}}) {
        status = answer.status;
        body = answer.body;
        const Widget widget = Make();
        // Gives the widget a picture to keep, since a blank one could not show that the failure
        // left it alone.
        widget->SetAvatar("avatar_5");
        Step(3);
        widget->SetAvatar(photo);
        EXPECT_EQ(Shown(widget, "[Avatar]"), "avatars/avatar_5");
    }
    // Only the body needs restoring, as the last case has left the status at 200. The address is
    // the one that failed before, so a remembered failure would show here.
    body = picture;
    const Widget widget = Make();
    widget->SetAvatar(photo);
    EXPECT_EQ(Shown(widget, "[Avatar]"), "web");
}

TEST_F(Avatars, AFrameShowsTheLevelThatIsSetOrOwned) {
    // Set before the login, which is what brings the player's borders to the client.
    player->playerBorders["gold"] = 2;
    LogIn();
    const Widget widget = Make();
    widget->SetFrame("gold");
    EXPECT_EQ(Shown(widget, "[Frame]"), "frames/gold_2");
    // Silver is not owned, so its level comes out as 0 and no such frame exists; the gold one
    // stays.
    ExpectError("No such frame silver0 of type: silver and level: 0");
    widget->SetFrame("silver");
    EXPECT_EQ(Shown(widget, "[Frame]"), "frames/gold_2");
    // Supplies the missing level and redraws the frame already chosen, without another SetFrame.
    widget->SetCustomDictionary({{"silver", 1}});
    EXPECT_EQ(Shown(widget, "[Frame]"), "frames/silver_1");
    widget->SetFrameLevel(3);
    // A level of 0 is ignored, so the 3 set just before still counts.
    widget->SetFrameLevel(0);
    EXPECT_EQ(Shown(widget, "[Frame]"), "frames/silver_3");
    widget->Reset();
    EXPECT_EQ(Shown(widget, "[Frame]"), "frames/default_1");
}

TEST_F(Avatars, WhatIsSetBeforeCreationIsDrawnOnceAndSparklesAreCapped) {
    // The node stays inactive while the values are set, so they must be kept and applied together
    // once it is activated.
    const Widget widget = Make("active: false");
    widget->SetSparkleType("stars");
    widget->SetSparkleLevel(5);
    widget->SetFrameLevel(1);
    widget->SetFrame("richest");
    widget->isRichest = true;
    widget->GetNode()->SetActive(true);
    // Level 5 was asked for, but the effect drawn is that of level 3, and the widget reports the
    // capped value.
    EXPECT_EQ(Sparkle(widget), "sparkle effects/stars_3(Clone)");
    EXPECT_EQ(widget->SparkleLevel(), 3);
    EXPECT_TRUE(RunUntil([&] { return widget->Item("[Richest Glow]")->ActiveSelf(); }, 1));

    widget->SetSparkleType("");
    EXPECT_EQ(Sparkle(widget), "");
    // The level outlives the empty type: hearts appear at 3 without its being set again.
    widget->SetSparkleType("hearts");
    EXPECT_EQ(Sparkle(widget), "sparkle effects/hearts_3(Clone)");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
