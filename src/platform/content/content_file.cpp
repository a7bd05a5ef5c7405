#include "platform/content/content_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/fields.h"

namespace Vantrel {
namespace fs = std::filesystem;

std::string ContentFile::Read() const {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const std::vector<std::string>& ContentRoots() {
    static const std::vector<std::string> roots = [] {
        constexpr int kLevels = 4;  // bin, the preset's folder, build, the project
        std::vector<std::string> found;
        std::error_code ignored;
        fs::path folder = fs::read_symlink("/proc/self/exe", ignored);
        for (int level = 0; level < kLevels; ++level) {
            folder = folder.parent_path();
            if (fs::is_directory(folder / "content", ignored)) found.push_back(folder / "content");
        }
        return found;
    }();
    return roots;
}

std::string FindContent(std::string_view relative) {
    std::error_code ignored;
    for (const fs::path root : ContentRoots()) {
        if (fs::exists(root / relative, ignored)) return root / relative;
    }
    return {};
}

std::vector<ContentFile> ListContent(std::string_view folder, std::string_view extension) {
    std::vector<ContentFile> files;
    std::error_code ignored;
    for (const fs::path root : ContentRoots()) {
        const std::string base = root / folder / "";
        for (const auto& entry : fs::recursive_directory_iterator(base, ignored)) {
            const std::string& path = entry.path().native();
            if (path.ends_with(extension))
                files.push_back({path, path.substr(base.size(), path.size() - base.size() - extension.size())});
        }
    }
    std::sort(files.begin(), files.end(), [](const ContentFile& a, const ContentFile& b) { return a.name < b.name; });
    return files;
}

Data ContentDocument::Parse() const { return Without(Data::Parse(text, path), {"key", "labels"}); }

std::vector<ContentDocument> SplitDocuments(const ContentFile& file) {
    std::vector<ContentDocument> documents;
    std::istringstream lines(file.Read());
    std::string padding;
    bool open = false;
    for (std::string line; std::getline(lines, line); padding += '\n') {
        if (line.starts_with("---")) {
            open = false;
            continue;
        }
        if (!open && (line.empty() || line.starts_with('#'))) continue;
        if (!std::exchange(open, true)) documents.push_back({file.name, {}, file.path, padding});
        ContentDocument& document = documents.back();
        document.text.append(line).append("\n");
        if (line.starts_with("key:")) document.key = Data::Parse(padding + line, file.path)["key"].Text();
        if (line.starts_with("labels:"))
            document.labels = ReadAs<std::vector<std::string>>(Data::Parse(padding + line, file.path)["labels"]);
    }
    return documents;
}

Data Without(const Data& map, std::initializer_list<std::string_view> names) {
    Data rest(Data::Kind::Map, map);
    for (const auto& [name, value] : map.Entries()) {
        if (std::find(names.begin(), names.end(), name) == names.end()) rest.Set(name, value);
    }
    return rest;
}

}  // namespace Vantrel
