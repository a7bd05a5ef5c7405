// What a journey does to the profile's files behind the game's back: damage them, or take away the right to write.
#pragma once

#include <string>
#include <vector>

#include "driver.h"

namespace Vantrel::Drive {

/// Makes a folder and all it holds unwritable, for root too (through the immutable flag), until this goes.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    void Set(bool locked);

    /// The folder and everything below it.
    std::vector<std::string> paths_;
};

/// `profile cut FILE`, `profile write FILE TEXT`, `profile has FILE [TEXT]`, `profile lock`.
void AddProfileStep(StepTable& steps);

}  // namespace Vantrel::Drive
