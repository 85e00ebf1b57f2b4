#include "engine/io/Files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// A file is written under its name, this mark and the process id, which keeps two copies of the game out of
/// each other's draft.
constexpr std::string_view kDraftMark = ".partial-";

std::vector<std::string> searchFolders;
std::string writableFolder;

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string absoluteFolder(std::string_view folder) {
    std::error_code ignored;
    return fs::absolute(folder.empty() ? "." : folder, ignored) / "";
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
}

bool isAbandonedDraft(std::string_view name) {
    const std::size_t mark = name.rfind(kDraftMark);
    if (mark == name.npos) return false;
    pid_t writer = 0;
    const char* end = std::from_chars(name.begin() + mark + kDraftMark.size(), name.end(), writer).ptr;
    return end == name.end() && writer > 0 && kill(writer, 0) != 0 && errno == ESRCH;
}

void removeAbandonedDrafts(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator();
         entry.increment(error)) {
        if (isAbandonedDraft(entry->path().filename().native())) files::remove(entry->path());
    }
}

}  // namespace

void setSearchPaths(std::vector<std::string> folders) {
    for (std::string& folder : folders) folder = absoluteFolder(folder);
    searchFolders = std::move(folders);
}

const std::vector<std::string>& searchPaths() {
    return searchFolders;
}

std::string resolve(std::string_view name) {
    if (name.starts_with('/')) return std::string(isFile(name) ? name : "");
    for (std::string path : searchFolders) {
        if (isFile(path.append(name))) return path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !resolve(name).empty();
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = resolve(name);
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    std::string bytes;
    std::error_code unknownSize;
    if (const auto size = fs::file_size(path, unknownSize); !unknownSize) bytes.reserve(size);
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

std::string sibling(std::string_view name, std::string_view neighbour) {
    return (fs::path(name).parent_path() / neighbour).lexically_normal();
}

const std::string& writableDirectory() {
    return writableFolder;
}

void setWritableDirectory(std::string_view folder) {
    writableFolder = absoluteFolder(folder);
    std::error_code ignored;  // Whoever then fails to write there reports it.
    fs::create_directories(writableFolder, ignored);
    removeAbandonedDrafts(writableFolder);
}

bool write(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    if (fs::is_other(path, ignored)) return false;  // The renaming would do away with a device or a pipe.

    const std::string draft = path + std::string(kDraftMark) + std::to_string(getpid());
    if (writeAndSync(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    remove(draft);
    return false;
}

bool remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

}  // namespace engine::files
