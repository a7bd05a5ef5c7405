/*
 * Runs the countdown sweeps of TestController and reads back the log file they write. LinesOf
 * loads the file and Block cuts out the probes of one countdown by its header, so the tests depend
 * on the exact line layout. A block is a header followed by 21 probes, with the eleventh at the
 * centre of the sweep.
 */
#include "devtools/test_controller.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/device/profile.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova::DevTools {
namespace {

std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Returns the 21 lines after the first line equal to header, or nothing if there is no such line.
std::vector<std::string> Block(const std::vector<std::string>& lines, std::string_view header) {
    const auto start = std::ranges::find(lines, header);
    if (start == lines.end()) return {};
    return {start + 1, std::min(start + 22, lines.end())};
}

using ScheduleHarness = EngineTest;

TEST_F(ScheduleHarness, WritesBothSweepsIntoANewFolderAndAppendsTheNextRun) {
    TestController harness;
    EXPECT_TRUE(harness.Path().ends_with("devtools/TestLogs.txt"));
    // Clears the folder left by an earlier run, so the controller has to create it and the line
    // counts start from zero.
    std::filesystem::remove_all(std::filesystem::path(harness.Path()).parent_path());
    ASSERT_TRUE(harness.TestCountdown());
    const std::vector<std::string> lines = LinesOf(harness.Path());
    // Each of the 432 countdowns: two blank lines, its header and 21 probes; then 21 probes of the three at once.
    ASSERT_EQ(lines.size(), 432U * 24 + 21);
    // Blank lines aren't counted here: a header and 21 probes make 22 for each countdown.
    EXPECT_EQ(harness.Lines(), 432 * 22 + 21);

    const std::vector<std::string> hours = Block(lines, "========== HOURS:1 , NONE:1 , 1");
    ASSERT_EQ(hours.size(), 21U);
    // Five hours before the start, the bracket reads false, 18000000 ms to the start and 21600000
    // ms to the end. Ten probes cover those five hours, so the step is half an hour.
    EXPECT_EQ(hours[0],
              "2026-01-04T19:00:00.000+0800 : 0 : DateRange(2026-01-05T00:00:00.000+0800, "
              "2026-01-05T01:00:00.000+0800) [false:18000000:21600000]");
    EXPECT_EQ(hours[10],
              "2026-01-05T00:00:00.000+0800 : 0 : DateRange(2026-01-05T00:00:00.000+0800, "
              "2026-01-05T01:00:00.000+0800) [true:0:3600000]");
    EXPECT_TRUE(hours[20].starts_with("2026-01-05T05:00:00.000+0800 : "));

    // A permanent countdown is swept over five days either side in half-day steps, and never ends.
    const std::vector<std::string> permanent = Block(lines, "========== PERMANENT:1 , NONE:1 , 1");
    ASSERT_EQ(permanent.size(), 21U);
    EXPECT_TRUE(permanent[0].starts_with("2025-12-31T00:00:00.000+0800"));
    EXPECT_TRUE(permanent[1].starts_with("2025-12-31T12:00:00.000+0800"));
    EXPECT_NE(permanent[10].find(", 9999-12-31T23:59:59.999+0800) [true:"), std::string::npos) << permanent[10];

    // The probe at midnight lies in the first countdown of the three: the longer of the two that hold it.
    const std::vector<std::string> multi(lines.end() - 21, lines.end());
    // It began 3600000 ms ago and ends in 10800000 ms, so the range runs four hours, from 23:00 to
    // 03:00.
    EXPECT_EQ(multi[10], "2026-01-05T00:00:00.000+0800 : com.zdn.game.model.util.DateRange [True:-3600000:10800000]");

    ASSERT_TRUE(harness.TestCountdown());
    const std::vector<std::string> twice = LinesOf(harness.Path());
    ASSERT_EQ(twice.size(), 2 * lines.size());
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), twice.begin() + static_cast<long>(lines.size())));

    // The season counter succeeds without adding to the log file.
    EXPECT_TRUE(harness.TestSeasonCounter());
    EXPECT_EQ(LinesOf(harness.Path()).size(), twice.size());
}

TEST_F(ScheduleHarness, SaysWhenItCannotWrite) {
    // A plain file stands where the folder would go, so the log can't be created beneath it.
    const std::string blocked = Profile::Path("blocked");
    { std::ofstream(blocked) << "a file, not a folder"; }
    TestController harness(blocked + "/TestLogs.txt");
    EXPECT_FALSE(harness.TestCountdown());
    EXPECT_EQ(Logged("unable to write"), 1);
}

}  // namespace
}  // namespace Vantrel::Kestova::DevTools
