/*
 * Reads, replaces and renames whole files, keeps a file of lines within a size, and makes
 * throwaway folders. Files written here are set to owner-only access. LineFile opens at the first
 * Append and from then on counts the bytes itself.
 */
#include "platform/device/files.h"

#include <fmt/core.h>

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace Vantrel {
namespace {

constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Climbs until a folder exists, then makes the lacking ones on the way back down.
bool MakeFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() ||
           (!info.isRoot() && MakeFolder(info.absolutePath()) && QDir().mkdir(folder, kOwnerOnly | QFile::ExeOwner));
}

bool MakeFolderFor(const std::string& path) {
    return MakeFolder(QFileInfo(QString::fromStdString(path)).absolutePath());
}

}  // namespace

bool Files::Exists(const std::string& path) { return QFile::exists(QString::fromStdString(path)); }

std::optional<std::string> Files::Read(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QFile::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

bool Files::WriteAtomically(const std::string& path, std::string_view bytes) {
    QSaveFile file(QString::fromStdString(path));
    if (!MakeFolderFor(path) || !file.open(QFile::WriteOnly)) return false;
    // Some file systems know no permissions; the file is still worth writing there.
    file.setPermissions(kOwnerOnly);
    // After a short write there is no commit, and the old file stays as it was.
    return file.write(bytes.data(), bytes.size()) == static_cast<qint64>(bytes.size()) && file.commit();
}

bool Files::SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    return std::rename(path.c_str(), aside.c_str()) == 0;
}

std::string Files::SafeName(std::string_view text) {
    // Encoding never yields a lone "%", so that is free for empty text. Dots are encoded too, as
    // ".." would otherwise climb: it becomes "%2E%2E".
    if (text.empty()) return "%";
    return QByteArray(text.data(), text.size()).toPercentEncoding({}, ".~").toStdString();
}

LineFile::LineFile(std::string path, size_t limit) : path_(std::move(path)), limit_(limit) {}

LineFile::~LineFile() { Close(); }

bool LineFile::Append(std::string_view line) {
    // One byte is kept for the line break: with a limit of 10, a line is cut to 9, and a file of 5
    // bytes takes 4 more characters but not 5.
    line = line.substr(0, limit_ - 1);
    if (!file_) Open();
    if (file_ && size_ + line.size() >= limit_) {
        Close();
        // If the rename fails the file stays closed, this line is lost and the next Append opens
        // it again.
        if (std::rename(path_.c_str(), (path_ + ".1").c_str()) == 0) Open();
    }
    if (!file_) return false;
    size_ += line.size() + 1;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    return std::fflush(file_) == 0;
}

void LineFile::Open() {
    if (MakeFolderFor(path_)) file_ = std::fopen(path_.c_str(), "ae");
    if (!file_) return;
    QFile file(QString::fromStdString(path_));
    file.setPermissions(kOwnerOnly);
    size_ = file.size();
}

void LineFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

TemporaryFolder::TemporaryFolder() {
    QTemporaryDir folder(QDir::tempPath() + "/kestova-XXXXXX");
    if (!folder.isValid())
        throw std::runtime_error("Cannot make a temporary folder: " + folder.errorString().toStdString());
    // Otherwise `folder` would delete the directory at the end of this constructor; the destructor
    // does that instead.
    folder.setAutoRemove(false);
    path_ = folder.path().toStdString();
}

TemporaryFolder::~TemporaryFolder() { QDir(QString::fromStdString(path_)).removeRecursively(); }

}  // namespace Vantrel
