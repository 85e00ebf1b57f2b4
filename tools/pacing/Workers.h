// Does many jobs side by side. A process holds one game, so each worker is a process.
#pragma once

#include <functional>
#include <span>
#include <type_traits>
#include <vector>

namespace pacing {

void shareOut(std::span<std::byte> jobs, std::size_t jobSize, int workers,
              const std::function<void(void*)>& work);

/// Only what `work` writes into a job comes back. Throws a drive::Failure when a worker fails.
template <class Job>
requires std::is_trivially_copyable_v<Job>
void shareOut(std::vector<Job>& jobs, int workers, auto work) {
    shareOut(std::as_writable_bytes(std::span(jobs)), sizeof(Job), workers,
             [&](void* job) { work(*static_cast<Job*>(job)); });
}

}  // namespace pacing
