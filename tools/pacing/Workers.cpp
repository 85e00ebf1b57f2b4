/*
 * Forks the workers over one shared copy of the jobs, waits for them all and copies the bytes
 * back. An empty job list cannot be mapped, and so throws.
 */
#include "pacing/Workers.h"

#include <algorithm>
#include <cstdio>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Failure.h"

namespace pacing {
namespace {

// Strides keep the workers apart without locks: of 10 jobs, worker 0 of 3 takes 0, 3, 6 and 9.
// Leaving by _exit skips the exit handlers and stream buffers inherited from the parent.
[[noreturn]] void workThrough(std::span<std::byte> jobs, std::size_t first, std::size_t stride,
                              const std::function<void(void*)>& work) try {
    for (std::size_t offset = first; offset < jobs.size(); offset += stride) work(&jobs[offset]);
    _exit(EXIT_SUCCESS);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    _exit(EXIT_FAILURE);
}

}  // namespace

void shareOut(std::span<std::byte> jobs, std::size_t jobSize, int workers,
              const std::function<void(void*)>& work) {
    void* memory = mmap(nullptr, jobs.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw drive::Failure("cannot share memory with the workers");
    const std::span shared(static_cast<std::byte*>(memory), jobs.size());
    std::ranges::copy(jobs, shared.begin());

    for (int worker = 0; worker < workers; ++worker) {
        if (fork() == 0) workThrough(shared, worker * jobSize, workers * jobSize, work);
    }
    int finished = 0;
    // Waits until no child is left. A failed fork adds no finished worker, so it is reported below
    // like a crash.
    for (int status = 0; wait(&status) > 0;) finished += status == 0 ? 1 : 0;

    std::ranges::copy(shared, jobs.begin());
    munmap(memory, jobs.size());
    if (finished < workers) throw drive::Failure("a worker failed");
}

}  // namespace pacing
