// The frame of a program that makes one group of resources:
//
//     make-<group> CONTENT_DIR ASSETS_DIR [FILTER] [--preview DIR]
//
// FILTER runs only the jobs whose names contain it. --preview also writes to DIR a labelled contact
// sheet of each sheet and font, and a PNG of each picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace assets {

/// Jobs run side by side, so each writes files of its own and draws from a Random of its own.
struct Job {
    std::string name;
    std::function<void()> make;
};

/// Runs the jobs, first come first served, and returns main()'s status: 1 if any of them threw.
int runGroup(int argc, char** argv, const std::vector<Job>& jobs);
/// The same, for a list of jobs that depends on the content.
int runGroup(int argc, char** argv, const std::function<std::vector<Job>()>& listJobs);

/// The path of a file below content/.
std::string contentFile(const std::string& name);
/// The path of a resource, whose folder is made if need be.
std::string outputFile(const std::string& name);
/// Where the preview of a resource goes; empty when none was asked for.
std::string previewFile(const std::string& name);

}  // namespace assets
