// The files of content/: where they are, and what they say of themselves before they are parsed.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/data.h"

namespace Vantrel {

struct ContentFile {
    std::string path;
    /// The path below the folder that was listed, without the extension: "home/login".
    std::string name;

    /// Throws a `ContentError` when it cannot be read.
    [[nodiscard]] std::string Read() const;
};

/// The content/ folders above the running program, nearest first: what the build generated, then the project's.
[[nodiscard]] const std::vector<std::string>& ContentRoots();
/// The path of content/`relative` in the first root that has it; empty when none has.
[[nodiscard]] std::string FindContent(std::string_view relative);
/// The files with that extension (".yaml") anywhere under content/`folder`, ordered by name.
[[nodiscard]] std::vector<ContentFile> ListContent(std::string_view folder, std::string_view extension);

/// One of the YAML documents of a file.
struct ContentDocument {
    std::string key;
    std::vector<std::string> labels;
    std::string path;
    /// Padded with empty lines, so that line numbers are the file's.
    std::string text;

    /// Leaves out `key` and `labels`.
    [[nodiscard]] Data Parse() const;
};

/// Cuts a file at its `---` lines and picks out the `key:` and `labels:` lines, which is much faster than parsing it.
[[nodiscard]] std::vector<ContentDocument> SplitDocuments(const ContentFile& file);

/// A map without some of its names.
[[nodiscard]] Data Without(const Data& map, std::initializer_list<std::string_view> names);

}  // namespace Vantrel
