/*
 * Checks file lookup, writing and PNG pictures on real files in a sandbox. The common rule is all
 * or nothing: a write either replaces the whole file or leaves the old one alone, and a picture
 * comes back with its exact pixels or not at all. Limits and search paths hold for the whole
 * process, so each test sets up what it depends on.
 */
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/io/QuickPng.h"
#include "support/Mutations.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

TEST(Files, AnEarlierFolderWinsAndBytesComeBackExactly) {
    const support::Sandbox sandbox;
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes("a\0\r\nb", 5);
    const std::string early = sandbox.addResource("early/both", bytes);
    sandbox.addResource("late/both", "hidden");
    const std::string late = sandbox.addResource("late/folder/only", "");
    // One folder is given without a closing slash and one with it; both must work.
    files::setSearchPaths({sandbox.resourceFolder() + "early", sandbox.resourceFolder() + "late/"});

    EXPECT_EQ(files::resolve("both"), early);
    EXPECT_EQ(files::read("both"), bytes);
    EXPECT_EQ(files::read("folder/only"), "");
    EXPECT_EQ(files::resolve(late), late);
    // "folder" exists but is a directory, and "/both" is absolute, so it is not looked up in the
    // search folders.
    for (const char* absent : {"", "none", "folder", "/both"})
        EXPECT_EQ(files::read(absent), std::nullopt) << absent;
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNothingElse) {
    const support::Sandbox sandbox;
    const std::string path = files::writableDirectory() + "file";
    ASSERT_TRUE(files::write(path, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, so that the usual value can be put back.
    const rlimit tight{100, usual.rlim_max};
    // Passing the limit raises this signal, which by default ends the process. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files::write(path, std::string(200, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(files::read(path), "old");
    // One entry means that the old file is there and no half-written draft beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sandbox.dataFolder()), {}), 1);
}

TEST(Files, AWriteReplacesNothingButAFile) {
    const support::Sandbox sandbox;
    const std::string pipe = sandbox.dataFolder() + "pipe";
    // Opening a pipe for writing waits for a reader, and there is none, so `write` has to refuse
    // it without such an open.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(files::write(pipe, "bytes"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(Files, OnlyTheDraftsOfDeadProcessesAreClearedAway) {
    const support::Sandbox sandbox;
    // Linux gives out process numbers only up to 4194304, so this one cannot belong to a running
    // process.
    const std::string neverAProcess = "2000000000";
    const std::pair<std::string, bool> cases[] = {{"a.png.partial-" + neverAProcess, false},
                                                  {"a.png.partial-" + std::to_string(getpid()), true},
                                                  {"a.png.partial-" + neverAProcess + ".txt", true},
                                                  {"a.png.partial-", true},
                                                  {neverAProcess, true}};
    for (const auto& [name, stays] : cases) ASSERT_TRUE(files::write(sandbox.dataFolder() + name, ""));
    // Setting the folder is what clears the drafts, so the files must all exist before this call.
    files::setWritableDirectory(sandbox.dataFolder());
    for (const auto& [name, stays] : cases)
        EXPECT_EQ(files::exists(sandbox.dataFolder() + name), stays) << name;
}

TEST(Image, APngKeepsEveryPixelOrIsRefused) {
    const support::Sandbox sandbox;
    Image image{7, 5};
    // The cast keeps the low byte, so 16 * 16 = 256 is stored as 0. The uneven values also vary
    // alpha, so a change to any channel would be noticed.
    for (int i = 0; i < 7 * 5 * Image::kBytesPerPixel; ++i)
        image.pixels.push_back(static_cast<std::uint8_t>(i * i));
    const std::string path = sandbox.dataFolder() + "picture.png";
    ASSERT_TRUE(image.writePng(path));

    const std::string bytes = files::read(path).value();
    const auto decoded = Image::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->pixels, image.pixels);
    EXPECT_TRUE(quickpng::decode(bytes));
    // A byte after the end sends the file to the general reader, which must agree.
    EXPECT_FALSE(quickpng::decode(bytes + ' '));
    EXPECT_EQ(Image::decode(bytes + ' ').value().pixels, image.pixels);

    for (const std::size_t size : {std::size_t{0}, std::size_t{20}, bytes.size() / 2}) {
        EXPECT_FALSE(Image::decode(bytes.substr(0, size))) << size;
    }
    support::forEachMutation(bytes, [&](const std::string& damaged) {
        const auto read = Image::decode(damaged);
        // Damage may go unnoticed where it does not touch the picture, but wrong pixels must never
        // be handed out.
        ASSERT_TRUE(!read || read->pixels == image.pixels);
    });
    EXPECT_FALSE(image.writePng(sandbox.dataFolder() + "no/such/folder.png"));
}

}  // namespace
}  // namespace engine
