// A script of kestova-drive: one step a line, its words separated by blanks or held together by quotes.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Drive {

/// Why a step could not be done.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Step {
    std::string file;
    int line = 0;
    std::string name;
    std::vector<std::string> arguments;

    /// These throw a `StepFailure` when the argument is missing or no number.
    [[nodiscard]] const std::string& Text(size_t index) const;
    [[nodiscard]] double Number(size_t index) const;
    [[nodiscard]] double NumberOr(size_t index, double fallback) const;
    /// An argument that is a path from the script's own folder.
    [[nodiscard]] std::string File(size_t index) const;
    /// The step that the arguments from `index` on spell.
    [[nodiscard]] Step From(size_t index) const;
};

/// "-" is the standard input.
[[nodiscard]] std::vector<Step> ReadScript(const std::string& path);

}  // namespace Vantrel::Drive
