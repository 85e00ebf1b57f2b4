/*
 * Turns a command line into folders, a filtered job list and an exit status, and runs the jobs on
 * a pool of threads. The folders are stored before the list is made, so listing may already read
 * content; after that they are only read, which is why the workers need no lock for them. A status
 * of 2 means bad arguments or no matching job, and 1 means that something threw.
 */
#include "assets/kit/Group.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace assets {
namespace {

/// Set once, before any job starts.
struct {
    std::filesystem::path content;
    std::filesystem::path output;
    std::filesystem::path preview;
} folders;

// An existing folder is no error, so several jobs may write into the same one.
std::string prepared(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    return file;
}

// Catching here lets the other jobs go on. A job must throw types derived from std::exception, as
// others would escape the worker thread and end the program.
bool succeeds(const Job& job) {
    try {
        job.make();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", job.name.c_str(), error.what());
        return false;
    }
}

bool runAll(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> allMade = true;
    // hardware_concurrency may return 0 when the number is unknown, hence at least one worker.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic increment hands each index to one worker; a worker stops at its first
            // index past the end.
            for (std::size_t index = next++; index < jobs.size(); index = next++) {
                if (!succeeds(jobs[index])) allMade = false;
            }
        });
    }
    // Clearing joins the threads, so allMade is final when it is read and the captured locals are
    // still alive.
    workers.clear();
    return allMade;
}

}  // namespace

int runGroup(int argc, char** argv, const std::vector<Job>& jobs) {
    return runGroup(argc, argv, [&] { return jobs; });
}

int runGroup(int argc, char** argv, const std::function<std::vector<Job>()>& listJobs) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto flag = std::ranges::find(arguments, "--preview"); arguments.end() - flag >= 2) {
        folders.preview = flag[1];
        arguments.erase(flag, flag + 2);
    }
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR ASSETS_DIR [FILTER] [--preview DIR]\n", argv[0]);
        return 2;
    }
    folders.content = arguments[0];
    folders.output = arguments[1];
    const std::string filter = arguments.size() > 2 ? arguments[2] : "";

    std::vector<Job> jobs;
    if (!succeeds({argv[0], [&] { jobs = listJobs(); }})) return 1;
    // An empty filter is found at position 0 of every name, so it keeps all jobs.
    std::erase_if(jobs, [&](const Job& job) { return job.name.find(filter) == std::string::npos; });
    if (jobs.empty()) {
        std::fprintf(stderr, "no job's name contains \"%s\"\n", filter.c_str());
        return 2;
    }
    return runAll(jobs) ? 0 : 1;
}

std::string contentFile(const std::string& name) {
    return folders.content / name;
}

std::string outputFile(const std::string& name) {
    return prepared(folders.output / name);
}

std::string previewFile(const std::string& name) {
    if (folders.preview.empty()) return {};
    // "fonts/big.fnt" becomes "fonts-big.png", so previews lie in one flat folder.
    std::string flat = std::filesystem::path(name).replace_extension(".png");
    std::ranges::replace(flat, '/', '-');
    return prepared(folders.preview / flat);
}

}  // namespace assets
