/*
 * Exercises the Facebook, store link and screenshot actions, with the start graph already run for
 * each test. Sheets are answered either directly, as in SignIn, or by RunGraph according to
 * `answers`, where a refusal has to be set before the graph runs. Results are read from flow
 * events, recorded links, toasts and the number of files in the profile's folders.
 */
#include <filesystem>

#include "services/social/facebook_utilities.h"
#include "services_test.h"

namespace Vantrel::Kestova {
namespace {

using FacebookSDK::Utilities;

class SocialTest : public ServicesTest {
protected:
    SocialTest() { RunGraph("start"); }

    // Entering the flow opens the sheet, so it can be found at once; the answer reaches the flow's
    // events only with the step after it.
    static std::string SignIn(bool accept) {
        TestFlow flow("FacebookLogin: { onSuccess: IN, onFailed: OUT }");
        Sheet::Find(SheetKind::SocialLogin)->Answer(accept);
        Step();
        return flow.Events();
    }
    static std::string Name() {
        // Both outputs go to the same variable, so the result is the name on success and the error
        // code otherwise.
        TestFlow flow("FacebookRequestUsername: { username: $text, errorCode: $text }", "text: string");
        Step();
        return flow.Text("text");
    }
    static size_t FilesIn(const std::string& folder) {
        // With an error code, a missing folder gives an end iterator instead of an exception, and
        // so counts as 0 files.
        std::error_code missing;
        const std::filesystem::directory_iterator files(Profile::Path(folder), missing);
        return std::distance(begin(files), end(files));
    }
};

TEST_F(SocialTest, TheProfileIsCachedOnlyWhileTheSameUserIsLoggedIn) {
    EXPECT_EQ(SignIn(false), "OUT");
    EXPECT_EQ(SignIn(true), "IN");
    std::vector<Ref<Sprite>> pictures;
    const auto askForPicture = [&] {
        Utilities::GetProfilePictureAsync([&](const Ref<Sprite>& picture) { pictures.push_back(picture); }, {});
    };
    askForPicture();
    EXPECT_EQ(Name(), "Robin Tester");

    // The source's name is now empty, so the old name can only come from the cache. Changing the
    // user id then makes the cache invalid, and the empty name shows through.
    Settings::Set("standIns.social.name", "");
    askForPicture();
    EXPECT_EQ(Name(), "Robin Tester");
    Settings::Set("standIns.social.userId", "2");
    askForPicture();
    EXPECT_EQ(Name(), "Cannot find name");

    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[0]->Size().x, 128);
    // The pointers are compared: the cached request returns the same sprite, the new user's a
    // different one.
    EXPECT_TRUE(pictures[0] == pictures[1] && pictures[1] != pictures[2]);
}

TEST_F(SocialTest, TheFallbackLinkOpensOnlyWhenTheFirstIsNotHandled) {
    Settings::Set("links.huaweiStorePrefix", "https://store/");
    Device::Facts().installerName = "com.huawei.appmarket";
    TestFlow flow(
        "[OpenAppStore: { androidAppId: app, huaweiAppId: C1 }, OpenFacebookApp: { facebookId: 7, fallbackLink: "
        "'https://page' }]");
    Device::Facts().linkSchemes.insert({"appmarket", "fb"});
    flow.Enter();
    // The first pass finds no handler for either scheme and records the two web links. Once the
    // schemes are known, the second pass records the direct links, with ".huawei" appended to the
    // Android id.
    EXPECT_EQ(Device::RecordedLinks(), (std::vector<std::string>{"https://store/C1", "https://page",
                                                                 "appmarket://details?id=app.huawei", "fb://page/7"}));
}

TEST_F(SocialTest, AScreenshotIsSavedOnceThePlayerAllowsIt) {
    answers[SheetKind::GalleryPermission] = false;
    EXPECT_EQ(RunGraph("screenshot"), "FAILED");
    answers[SheetKind::GalleryPermission] = true;
    for (int save = 0; save < 2; ++save) EXPECT_EQ(RunGraph("screenshot"), "DONE");
    // Three runs but two questions: a refusal is asked about again, a permission once given is
    // not.
    EXPECT_EQ(answered[SheetKind::GalleryPermission], 2);
    EXPECT_EQ(FilesIn("Pictures/Kestova"), 2);
    EXPECT_EQ(toasts.back(), "Your screenshot has been saved");
}

TEST_F(SocialTest, ABatchReportsOnceAndSucceedsOnlyWhole) {
    RunGraph("screenshot");
    TestFlow save("SaveScreenshots: { onSuccess: SAVED, onError: ERROR }");
    EXPECT_EQ(save.Events(), "ERROR") << "there is nothing to save";
    // The second "a" takes the place of the first, so the batch holds two pictures. With the one
    // that the graph saved above, that makes three files, although the save is entered twice.
    TestFlow take("[TakeScreenshot: a, TakeScreenshot: b, TakeScreenshot: a]");
    Step();
    save.Enter();
    save.Enter();
    Step();
    EXPECT_EQ(save.Events(), "SAVED");
    EXPECT_EQ(FilesIn("Pictures/Kestova"), 3);

    // A folder in the first picture's place makes only that save fail.
    std::filesystem::create_directory(
        Profile::Path(fmt::format("Pictures/Kestova/Kestova_{}.jpg", DateTime::UtcNow().ToUnixMilliseconds())));
    save.Enter();
    Step();
    EXPECT_EQ(save.Events(), "ERROR");
    // The three files, the folder itself and the second picture, which is still saved although the
    // batch reports an error.
    EXPECT_EQ(FilesIn("Pictures/Kestova"), 5);
}

TEST_F(SocialTest, SharingNeedsALoginAndReportsItsTarget) {
    EXPECT_EQ(RunGraph("screenshot", "share: true"), "FAILED");
    SignIn(true);
    EXPECT_EQ(RunGraph("screenshot", "share: true"), "DONE");
    EXPECT_EQ(FilesIn("shared"), 1);
    // The refused attempt before the login leaves no event.
    EXPECT_EQ(Report("analytics.log"), "event screenshot_shared target=facebook\n");
}

}  // namespace
}  // namespace Vantrel::Kestova
