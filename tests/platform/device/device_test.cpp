/*
 * Checks what the program keeps on the device and what it lets out of it: preferences, the device
 * id, settings, line files and links. Each test has a temporary folder as its profile. Restart
 * drops all engine state and opens the same folder again, so whatever is read afterwards comes
 * from disk. Trouble with a file shows as a toast or a warning, and the tests count those as well
 * as the values.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/device/profile.h"
#include "platform/device/settings.h"

namespace Vantrel {
namespace {

class DeviceTest : public testing::Test {
protected:
    DeviceTest() { Restart(); }
    // Runs before the members are destroyed, so the engine lets go of the profile while its folder
    // still exists.
    ~DeviceTest() override { ResetEngineLocals(); }

    void Restart() {
        ResetEngineLocals();
        Profile::Use(folder.Path());
    }
    // Toasts asked for while nobody listened are handed over as soon as a listener is added, so
    // the list is complete when this returns. The listener lives only for this call.
    static std::vector<std::string> ToastKeys() {
        std::vector<std::string> keys;
        const Scope listener;
        Device::ListenForToasts(&listener, [&](const Device::ToastRequest& toast) { keys.push_back(toast.textKey); });
        return keys;
    }

    TemporaryFolder folder;
};

TEST_F(DeviceTest, PreferencesAndTheDeviceIdSurviveARestartAndAreOwnerOnly) {
    Preferences::SetString("name", "ไพ่ \"x\"\n");
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 0.1f);
    const std::string id = Device::UniqueIdentifier();
    // Save was not called, so the values must have reached the disk by the time the engine state
    // is dropped.
    Restart();

    EXPECT_EQ(Preferences::GetString("name"), "ไพ่ \"x\"\n");
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // A stored text that isn't a number gives the default instead of an error.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    struct stat status {};
    ASSERT_EQ(stat(Profile::Path("preferences.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

TEST_F(DeviceTest, DamagedSavesComeBackFromTheirLastGoodCopyOrAreKeptAndReported) {
    Preferences::SetString("login", "abc");
    const std::string id = Device::UniqueIdentifier();
    Restart();
    for (const char* file : {"preferences.json", "device-id"}) {
        const std::string path = Profile::Path(file);
        // Cuts the file to five characters behind the profile's back, so the last good copy beside
        // it stays whole.
        ASSERT_TRUE(Files::WriteAtomically(path, Files::Read(path)->substr(0, 5)));
    }
    EXPECT_EQ(Preferences::GetString("login"), "abc");
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_EQ(ToastKeys(),
              (std::vector<std::string>{"device.profile.recovered.preferences", "device.profile.recovered.device"}));
    EXPECT_EQ(Files::Read(Profile::Path("device-id")), id) << "put back in its place";
    EXPECT_EQ(Files::Read(Profile::Path("device-id.damaged")), id.substr(0, 5));

    Restart();
    // Saved through the profile, the broken text leaves no good copy to go back to. The values are
    // lost, which has a toast of its own.
    ASSERT_TRUE(Profile::Save("preferences.json", R"({"login": "abc)"));
    EXPECT_FALSE(Preferences::HasKey("login"));
    Preferences::SetInt("fresh", 1);
    Preferences::Save();
    // The damaged file from the first half still holds the plain name, so this one gets a number
    // instead of replacing it.
    EXPECT_EQ(Files::Read(Profile::Path("preferences.json.damaged2")), R"({"login": "abc)");
    EXPECT_EQ(ToastKeys(), std::vector<std::string>{"device.profile.lost.preferences"});
}

TEST_F(DeviceTest, AProfileThatCannotBeWrittenIsReportedOnceAndStillRemembersForTheRun) {
    ASSERT_TRUE(Profile::Save("file", ""));
    // A path below a plain file can never be a folder, so each write from here on fails. The log
    // and both saves run into it, yet one toast is expected.
    Profile::Use(Profile::Path("file/below"));
    Profile::StartLog();
    for (const int value : {1, 2}) {
        Preferences::SetInt("key", value);
        Preferences::Save();
    }
    EXPECT_EQ(Preferences::GetInt("key"), 2);
    EXPECT_EQ(ToastKeys(), std::vector<std::string>{"device.profile.readOnly"});
}

TEST_F(DeviceTest, AFrameHandsItsChangesToTheDiskWhichWritesTheLastOfThemAndTellsOfAFailureOnce) {
    const auto saved = [] { return Files::Read(Profile::Path("preferences.json")).value_or(""); };
    // Each step hands the text of that frame to the disk, which may still be busy with the earlier
    // one. After FinishSaving only the last value counts. Numbers are stored as text, hence the
    // quotes around 2.
    for (const int value : {1, 2}) {
        Preferences::SetInt("count", value);
        Loop::Step(0.02);
    }
    Profile::FinishSaving();
    EXPECT_NE(saved().find(R"("count": "2")"), std::string::npos) << saved();
    EXPECT_EQ(Files::Read(Profile::Path("preferences.json.good")), saved());

    Preferences::SetInt("count", 3);
    Loop::Step(0.02);
    // The text with count 3 has been handed over but perhaps not written yet. If it were written
    // after this save, it would overwrite the newer content.
    ASSERT_TRUE(Profile::Save("preferences.json", "{}"));
    Profile::FinishSaving();
    EXPECT_EQ(saved(), "{}") << "a save waits for the text of its file handed over before it";

    ASSERT_TRUE(Profile::Save("file", ""));
    Profile::Use(Profile::Path("file/below"));
    for (const int value : {4, 5}) {
        Preferences::SetInt("count", value);
        Loop::Step(0.02);
        Profile::FinishSaving();
    }
    EXPECT_EQ(Preferences::GetInt("count"), 5);
    EXPECT_EQ(ToastKeys(), std::vector<std::string>{"device.profile.readOnly"});
}

TEST_F(DeviceTest, CodeOverridesTheProfileWhichOverridesTheContent) {
    ASSERT_TRUE(Profile::Save("settings.yaml", "developmentBuild: true\napp: { installerName: shop }\nids: [a, b]"));
    // The same key also stands in the profile's file, where it says shop. The package identifier
    // is in neither place, so it comes from the content.
    Settings::Set("app.installerName", "code");

    EXPECT_TRUE(Settings::DevelopmentBuild());
    EXPECT_EQ(Settings::Text("app.installerName"), "code");
    EXPECT_EQ(Settings::Text("app.packageIdentifier"), "com.vantrel.kestova");
    EXPECT_EQ(Settings::List("ids").size(), 2);
}

TEST_F(DeviceTest, ABrokenSettingsFileInTheProfileIsAWarningThatNamesItOnce) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    const Scope listener;
    Log::AddSink(&listener, [&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    // Counts the warnings that name the settings file and also checks that nothing else was logged
    // since the lines were last cleared.
    const auto warnings = [&] {
        const auto count = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.first == LogLevel::Warning && line.second.find("settings.yaml") != std::string::npos;
        });
        EXPECT_EQ(count, lines.size());
        return count;
    };

    // The unclosed list makes the whole file unreadable, so even the line above it isn't looked
    // at, which would otherwise give a second warning. The file itself is left as it was found.
    ASSERT_TRUE(Profile::Save("settings.yaml", "developmentBuild: maybe\nnumbers: { a: [1"));
    EXPECT_FALSE(Settings::DevelopmentBuild());
    EXPECT_EQ(warnings(), 1) << "a file cut short is left out whole";
    EXPECT_EQ(Files::Read(Profile::Path("settings.yaml")), "developmentBuild: maybe\nnumbers: { a: [1");

    Restart();
    lines.clear();
    // This file can be read as a whole; only one value has the wrong type. The others still count,
    // and reading the bad one three times gives a single warning.
    ASSERT_TRUE(Profile::Save("settings.yaml", "developmentBuild: maybe\napp: { installerName: shop }"));
    for (int read = 0; read < 3; ++read) EXPECT_FALSE(Settings::DevelopmentBuild());
    EXPECT_EQ(Settings::Text("app.installerName"), "shop");
    EXPECT_EQ(warnings(), 1) << "a value of the wrong kind is told of once";
}

TEST_F(DeviceTest, ALineFileKeepsOneOlderPart) {
    LineFile file(Profile::Path("deep/lines"), 10);
    // With the line end, one and two take 8 of the 10 bytes. Adding three would make 14, so a new
    // part begins; four would make 11, so another begins and pushes out the first. Then four and
    // five fill exactly 10 and stay together.
    for (const char* line : {"one", "two", "three", "four", "five"}) EXPECT_TRUE(file.Append(line));
    EXPECT_EQ(Files::Read(Profile::Path("deep/lines.1")), "three\n");
    EXPECT_EQ(Files::Read(Profile::Path("deep/lines")), "four\nfive\n");
}

TEST_F(DeviceTest, OutsideTextReachesNeitherAnotherFolderNorALocalProgram) {
    // Dots, the slash and the space are all percent-encoded, so the result is one plain file name.
    EXPECT_EQ(Files::SafeName("../a b"), "%2E%2E%2Fa%20b");
    // Local files, bare paths, program options and other schemes are refused and not recorded, so
    // the list below holds just the web link.
    for (const char* link : {"file:///bin/sh", "/bin/sh", "--help", "market://details"})
        EXPECT_FALSE(Device::OpenLink(link));
    EXPECT_TRUE(Device::OpenLink("https://example.com/?a=b"));
    EXPECT_EQ(Device::RecordedLinks().size(), 1);
}

}  // namespace
}  // namespace Vantrel
