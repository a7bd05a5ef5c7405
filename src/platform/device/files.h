// Files that only their owner can read, that a crash cannot leave half written, and that do not grow for ever.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel {

namespace Files {

[[nodiscard]] bool Exists(const std::string& path);
/// Nothing when the file is missing or cannot be read.
[[nodiscard]] std::optional<std::string> Read(const std::string& path);
/// Replaces the file whole or not at all, and makes the folders above it.
[[nodiscard]] bool WriteAtomically(const std::string& path, std::string_view bytes);
/// Renames a file that makes no sense, so that a fresh one does not destroy what a person might still rescue.
[[nodiscard]] bool SetAside(const std::string& path);
/// Outside text as one harmless part of a path. Different texts give different names.
[[nodiscard]] std::string SafeName(std::string_view text);

}  // namespace Files

/// Lines appended to a file. When it reaches its limit it becomes "<path>.1", and a new one starts.
class LineFile {
public:
    static constexpr size_t kDefaultLimit = 1 << 20;

    explicit LineFile(std::string path, size_t limit = kDefaultLimit);
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;
    ~LineFile();

    /// False when the line could not be written. It logs nothing, since it may be the log.
    bool Append(std::string_view line);

private:
    void Open();
    void Close();

    std::string path_;
    size_t limit_;
    size_t size_ = 0;
    std::FILE* file_ = nullptr;
};

/// A fresh folder that is removed, with all it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Vantrel
