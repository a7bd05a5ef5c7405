// The schedule harness: what the schedules compute over a grid of probe times, written to a text file for reading by
// eye.
#pragma once

#include <fstream>
#include <string>

namespace Vantrel::Kestova::DevTools {

class TestController {
public:
    /// "devtools/TestLogs.txt" in the profile.
    [[nodiscard]] static std::string DefaultPath();

    explicit TestController(std::string path = DefaultPath()) : path_(std::move(path)) {}

    /// Appends the countdown sweep and the multi-countdown sweep, and closes the file. False when it cannot be
    /// written; its folder is created first.
    bool TestCountdown();
    /// Opens the file and closes it again: it writes nothing.
    bool TestSeasonCounter();

    [[nodiscard]] const std::string& Path() const { return path_; }
    /// Written by the last run.
    [[nodiscard]] int Lines() const { return lines_; }

private:
    bool Open();
    void WriteLineToFile(const std::string& line);

    std::string path_;
    std::ofstream file_;
    int lines_ = 0;
};

}  // namespace Vantrel::Kestova::DevTools
