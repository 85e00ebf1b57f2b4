#include "pacing/Attempts.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pacing {
namespace {

[[noreturn]] void work(std::span<Attempt> attempts, drive::bot::Skill skill, int worker, int workers) try {
    for (std::size_t index = worker; index < attempts.size(); index += workers) {
        Attempt& attempt = attempts[index];
        attempt.result = playLevel(*attempt.mode, attempt.level, skill, attempt.seed);
    }
    _exit(EXIT_SUCCESS);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    _exit(EXIT_FAILURE);
}

}  // namespace

void playAll(std::vector<Attempt>& attempts, drive::bot::Skill skill, int workers) {
    const std::size_t bytes = attempts.size() * sizeof(Attempt);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw drive::Failure("cannot share memory with the workers");
    const std::span shared(static_cast<Attempt*>(memory), attempts.size());
    std::ranges::uninitialized_copy(attempts, shared);

    for (int worker = 0; worker < workers; ++worker) {
        if (fork() == 0) work(shared, skill, worker, workers);
    }
    int finished = 0;
    for (int status = 0; wait(&status) > 0;) finished += status == 0 ? 1 : 0;

    std::ranges::copy(shared, attempts.begin());
    munmap(memory, bytes);
    if (finished < workers) throw drive::Failure("a worker failed");
}

}  // namespace pacing
