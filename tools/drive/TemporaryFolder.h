// A fresh, empty folder that is removed with all it holds when this object goes.
#pragma once

#include <string>

namespace drive {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Ends in '/'.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace drive
