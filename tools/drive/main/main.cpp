/*
 * Turns the command line into `DriveOptions`, fills one table with the steps of every group, and
 * has a `Driver` run the script named last. The first argument that is not understood stops the
 * reading, so the usage is printed before any driver exists. The exit code is 0 when the script
 * passes, 1 when it fails and 2 for a bad command line.
 */
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "driver.h"
#include "profile_files.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Drive {
namespace {

constexpr std::string_view kUsage =
    "Usage: kestova-drive [--size WxH] [--profile DIR] [--seed N] [--language en|cn|tw|th|id] [--server URL] [--out "
    "DIR] [--verbose] [--paint] SCRIPT";

bool SetOption(DriveOptions& options, std::string_view name, const std::string& value) {
    if (name == "--size")
        return std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) == 2 && options.width > 0 &&
               options.height > 0;
    if (name == "--language") {
        // Both `en` and `loc_en` end up as `loc_en`, the form that is looked up in `kLanguages`.
        options.language = value.starts_with("loc_") ? value : "loc_" + value;
        return std::count(std::begin(Localizables::kLanguages), std::end(Localizables::kLanguages), options.language) >
               0;
    }
    if (name == "--seed") {
        char* end = nullptr;
        options.seed = std::strtoull(value.c_str(), &end, 10);
        // `12x` leaves `end` at the `x` and is refused; an empty value would leave it at the
        // terminator, hence the separate check.
        return !value.empty() && *end == 0;
    }
    std::string* text = name == "--profile"  ? &options.game.profile
                        : name == "--server" ? &options.game.server
                        : name == "--out"    ? &options.out
                                             : nullptr;
    if (text) *text = value;
    return text != nullptr;
}

int Run(const std::vector<std::string>& arguments) {
    DriveOptions options;
    bool understood = !arguments.empty() && !arguments.back().starts_with("--");
    for (size_t i = 0; understood && i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--verbose") {
            options.game.verbose = true;
        } else if (arguments[i] == "--paint") {
            options.paint = true;
        } else {
            // The value must come before the script: with `--seed 7 a` 2 < 3 holds, but with
            // `--seed a` 2 < 2 fails.
            understood = i + 2 < arguments.size() && SetOption(options, arguments[i], arguments[i + 1]);
            ++i;
        }
    }
    if (!understood) {
        fmt::print(stderr, "{}\n", kUsage);
        return 2;
    }

    StepTable steps;
    AddBasicSteps(steps);
    AddPlayStep(steps);
    AddProfileStep(steps);
    AddSoakSteps(steps);
    AddCreditsStep(steps);
    AddMonkeyStep(steps);
    AddScreensStep(steps);
    return Driver(options, steps).RunScript(arguments.back()) ? 0 : 1;
}

}  // namespace
}  // namespace Vantrel::Drive

int main(int argumentCount, char** arguments) {
    return Vantrel::Drive::Run({arguments + 1, arguments + argumentCount});
}
