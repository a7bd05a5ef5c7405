/*
 * Splits a script into steps and gives checked access to their words. ReadScript gathers a line's
 * words as the arguments of a nameless step, and From makes the first of them the name, keeping
 * file and line. Number and File read through Text, so a missing argument throws there.
 */
#include "script.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace Vantrel::Drive {

const std::string& Step::Text(size_t index) const {
    if (index >= arguments.size()) throw StepFailure(fmt::format("'{}' needs more arguments", name));
    return arguments[index];
}

double Step::Number(size_t index) const {
    std::istringstream text(Text(index));
    double value = 0;
    // The number must fill the whole word: "12" passes, "12s" throws.
    if (!(text >> value) || !text.eof()) throw StepFailure(fmt::format("'{}' is not a number", Text(index)));
    return value;
}

double Step::NumberOr(size_t index, double fallback) const {
    return index < arguments.size() ? Number(index) : fallback;
}

std::string Step::File(size_t index) const { return std::filesystem::path(file).parent_path() / Text(index); }

Step Step::From(size_t index) const {
    const std::string& first = Text(index);
    return {file, line, first, {arguments.begin() + index + 1, arguments.end()}};
}

std::vector<Step> ReadScript(const std::string& path) {
    std::ifstream file(path);
    if (path != "-" && !file) throw StepFailure(fmt::format("cannot read {}", path));
    std::istream& input = path == "-" ? std::cin : file;

    std::vector<Step> steps;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        Step words{path, number};
        std::istringstream rest(line);
        // A '#' starts a comment only where a word would begin: card#2 stays whole, and "#2" needs
        // its quotes.
        for (std::string word; (rest >> std::ws).peek() != '#' && rest >> std::quoted(word);)
            words.arguments.push_back(word);
        if (!words.arguments.empty()) steps.push_back(words.From(0));
    }
    return steps;
}

}  // namespace Vantrel::Drive
