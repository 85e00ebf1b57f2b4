/*
 * Lets mkdtemp create a folder with a unique name under the system's temporary directory, and
 * deletes the tree again on destruction.
 */
#include "drive/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace drive {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "vortle-XXXXXX") {
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
    // Added only now, as mkdtemp needs the six X's at the very end of its template.
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failed removal there instead of throwing from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace drive
