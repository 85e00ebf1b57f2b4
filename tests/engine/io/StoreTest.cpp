/*
 * Puts the settings store through kills, damaged files, missing rights, a full disk and rival
 * processes. Whatever could harm the test process itself runs in a child made by `spawn`; its
 * failed checks become its exit status, which `succeeds` reads in the parent. The fixture gives
 * all tests one path, and the parent reopens it afterwards to see what really reached the disk.
 * Through all this the game must be able to go on, even when it cannot save.
 */
#include <csignal>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Runs `body` in a process of its own, which ends without any clean-up, as a killed one does.
pid_t spawn(const std::function<void()>& body) {
    // Text still in the buffer would be copied by the fork and printed by both processes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child != 0) return child;
    body();
    std::fflush(stdout);
    // Skips destructors, so the child neither closes the store nor cleans up the fixture that it
    // shares with the parent. `HasFailure` also counts failures from before the fork.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

// A status of 0 means a normal end with code 0; death by a signal gives another value and so
// counts as failure.
bool succeeds(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

void limitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays open, so that the same process can raise the soft one again later.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

class StoreTest : public testing::Test {
protected:
    // There is no flush here: `close` has to save by itself.
    void saveLevel(int level) {
        store_.open(path_);
        store_.set("level", level);
        store_.close();
    }

    /// The store has level 7, cannot save level 8, says so once and goes on.
    void expectToPlayOnWithoutSaving() {
        EXPECT_EQ(store_.getInt("level"), 7);
        for (int attempt = 0; attempt < 3; ++attempt) {
            store_.set("level", 8);
            EXPECT_FALSE(store_.flush());
        }
        EXPECT_EQ(store_.getInt("level"), 8);
        EXPECT_EQ(log_.lines().size(), 1U);
    }

    support::Sandbox sandbox_;
    support::LogCapture log_;
    // The question mark and the percent sign have a meaning in a URI, so this name shows whether
    // the path is taken literally. It needs `sandbox_`, which must therefore be declared first.
    const std::string path_ = sandbox_.dataFolder() + "what? 100%.db";
    Store store_;
};

TEST_F(StoreTest, KeepsEveryKindOfValue) {
    // 2147483648 does not fit an int, so the smallest int is written as a difference. "007" must
    // come back as text and not as 7, and the last key and value hold quotes, a zero byte and a
    // byte that is not UTF-8.
    const Value::Map values{{"int", -2147483647 - 1},
                            {"bool", false},
                            {"real", 0.1},
                            {"digits", "007"},
                            {"empty", ""},
                            {"'); DROP TABLE settings; --", std::string("a\0\xFF\n", 4)}};
    store_.open(path_);
    for (const auto& [key, value] : values) store_.set(key, value);
    // Opening again without closing must first save what is pending; the values below then come
    // from the file.
    store_.open(path_);

    for (const auto& [key, value] : values) EXPECT_EQ(store_.find(key), value) << key;
    EXPECT_FALSE(store_.getBool("bool", true));
    EXPECT_EQ(store_.getInt("absent", 5), 5);
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoreTest, AKillLosesNoFlushAndSplitsNone) {
    std::mt19937 dice;
    int flushed = 0;
    for (int round = 0; round < 200; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = spawn([&] {
            store_.open(path_);
            for (int count = flushed + 1;; ++count) {
                store_.set("count", count);
                // Both keys go into one flush, and the length follows from the count: 5001 gives
                // one character. A flush that was saved by half would leave the two at odds.
                store_.set("twin", std::string(count % 5000, 'x'));
                if (!store_.flush() || write(reports[1], &count, sizeof count) < 0) return;
            }
        });
        // While the parent holds the writing end too, its last `read` would wait for ever instead
        // of reporting the end of the pipe.
        close(reports[1]);
        // Every other kill is sure to come while saving; the rest may come while opening.
        if (round % 2 == 1) {
            ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
        }
        usleep(dice() % 3000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &flushed, sizeof flushed) > 0) continue;
        close(reports[0]);

        store_.open(path_);
        // The count may be ahead of the report, as the kill can fall between the flush and the
        // write to the pipe. It must not be behind.
        ASSERT_GE(store_.getInt("count"), flushed);
        ASSERT_EQ(std::ssize(store_.getString("twin")), store_.getInt("count") % 5000);
        flushed = store_.getInt("count");
        store_.close();
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoreTest, EachDamagedFileIsSetAsideUntouched) {
    saveLevel(7);
    const std::string sound = files::read(path_).value();
    const std::string damaged[] = {"not a database at all", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(sound.size() / 2, 8, "scribble")};
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(files::write(path_, bytes));
        store_.open(path_);
        EXPECT_TRUE(store_.find("level").isNull());
        store_.set("level", 1);
        EXPECT_TRUE(store_.flush());
        store_.close();
    }
    // The copies are numbered in the order of the damage: "not a database at all" is in number 1.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(files::read(format("%s.damaged-%d", path_.c_str(), i + 1)), damaged[i]);
    EXPECT_EQ(log_.count("starts afresh"), 3);
}

TEST_F(StoreTest, StartsWhicheverByteIsFlipped) {
    saveLevel(7);
    const std::string sound = files::read(path_).value();
    for (std::size_t place = 0; place < sound.size(); ++place) {
        if (sound[place] == 0 && place >= 100) continue;  // Past the header, these are unused space.
        std::string bytes = sound;
        bytes[place] = static_cast<char>(~bytes[place]);
        ASSERT_TRUE(files::write(path_, bytes));
        // Whether the flipped byte is noticed or not, a new level must be saved and found again.
        saveLevel(8);
        store_.open(path_);
        EXPECT_EQ(store_.getInt("level"), 8) << "byte " << place;
        store_.close();
    }
}

TEST_F(StoreTest, PlaysOnInAReadOnlyFolder) {
    saveLevel(7);
    fs::permissions(path_, fs::perms(0444));
    fs::permissions(sandbox_.dataFolder(), fs::perms(0555));
    EXPECT_TRUE(succeeds(spawn([this] {
        constexpr uid_t kNobody = 65534;
        // Root may write in spite of the permissions, so the child gives up that right, which it
        // cannot regain.
        ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
        store_.open(path_);
        expectToPlayOnWithoutSaving();
    })));
    // Without these rights the sandbox could not delete its contents.
    fs::permissions(sandbox_.dataFolder(), fs::perms::owner_all);
}

TEST_F(StoreTest, PlaysOnWithAFullDiskAndSavesOnceThereIsRoom) {
    ASSERT_TRUE(succeeds(spawn([this] {
        store_.open(path_);
        store_.set("level", 7);
        store_.flush();
    })));
    EXPECT_TRUE(succeeds(spawn([this] {
        limitFileSize(0);
        store_.open(path_);
        expectToPlayOnWithoutSaving();
        limitFileSize(RLIM_INFINITY);
        // Nothing is set anew: the change that failed to be saved must still be pending.
        EXPECT_TRUE(store_.flush());
    })));
    store_.open(path_);
    EXPECT_EQ(store_.getInt("level"), 8);
}

TEST_F(StoreTest, CopiesOfTheGameKeepEachOthersWrites) {
    const std::vector<std::string> keys{"first", "second", "third"};
    std::vector<pid_t> copies;
    copies.reserve(keys.size());
    for (const std::string& key : keys) {
        copies.push_back(spawn([&] {
            // Each copy opens the store after the fork, so that none shares an open file with
            // another. If one saved all it knew and not just its own changes, old values would
            // overwrite the counts of the others.
            store_.open(path_);
            for (int count = 1; count <= 200; ++count) {
                store_.set(key, count);
                ASSERT_TRUE(store_.flush());
            }
            EXPECT_TRUE(log_.lines().empty());
        }));
    }
    for (const pid_t copy : copies) EXPECT_TRUE(succeeds(copy));
    store_.open(path_);
    for (const std::string& key : keys) EXPECT_EQ(store_.getInt(key), 200);
}

}  // namespace
}  // namespace engine
