// Gives a test its own files while it lives: resources of its own in front of the packaged ones, a throw-away
// writable directory, an empty store in memory, silent audio and no resource counted as missing.
#pragma once

#include <string>
#include <string_view>

#include "drive/TemporaryFolder.h"

namespace support {

/// The folder of the packaged resources.
std::string packagedAssets();

class Sandbox {
public:
    Sandbox();

    /// Makes a resource of this name, which hides a packaged one, and returns its full path.
    std::string addResource(std::string_view name, std::string_view bytes) const;

    /// Both end in '/'.
    const std::string& resourceFolder() const { return resources_.path(); }
    const std::string& dataFolder() const { return data_.path(); }

private:
    drive::TemporaryFolder resources_;
    drive::TemporaryFolder data_;
};

}  // namespace support
