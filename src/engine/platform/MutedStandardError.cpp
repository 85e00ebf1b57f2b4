/*
 * Points standard error at /dev/null and restores it from a duplicate of the old descriptor;
 * without that duplicate both ends do nothing.
 */
#include "engine/platform/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedStandardError::MutedStandardError() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (saved_ < 0) return;
    if (const int sink = open("/dev/null", O_WRONLY); sink >= 0) {
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
}

MutedStandardError::~MutedStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace engine
