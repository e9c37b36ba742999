/*
 * Checks that writing a file leaves either the whole new contents or the old ones, with no
 * temporary file behind. The writer fills a temporary file beside the target and renames it over
 * the target, reporting its steps to a hook that can make one fail. Failures come from bad paths,
 * from a file size limit and from that hook; what would harm the test's own process runs in a
 * forked child. The last tests cover the clean-up of temporary files that a killed write leaves.
 */
#include "ccx/CCxAtomicFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

using testsupport::readFile;
using testsupport::TempDir;

// Counts entries of any kind, folders and links too, but does not go into subfolders. A leftover
// temporary file shows up as one too many.
size_t filesIn(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(CCxAtomicFile, WritesANewFileAndReplacesAnOldOne) {
    TempDir dir;
    const std::string path = dir.file("save.xml");
    ASSERT_TRUE(ccx::writeFileAtomically(path, "first", 5));
    EXPECT_EQ(readFile(path), "first");
    ASSERT_TRUE(ccx::writeFileAtomically(path, "second, longer", 14));
    EXPECT_EQ(readFile(path), "second, longer");
    // Zero bytes is a valid write that empties the file, not a failure.
    ASSERT_TRUE(ccx::writeFileAtomically(path, "", 0));
    EXPECT_EQ(readFile(path), "");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(CCxAtomicFile, AReplacedFileKeepsItsPermissions) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string path = dir.file("save.xml");
    ASSERT_TRUE(ccx::writeFileAtomically(path, "new", 3));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A rename puts a new file in the old one's place, which would have just the owner's read and
    // write. The added group right survives only if the writer copies it over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ccx::writeFileAtomically(path, "newer", 5));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(CCxAtomicFile, AFailedWriteReturnsFalseAndLeavesNoTemporaryFile) {
    TempDir dir;
    EXPECT_FALSE(ccx::writeFileAtomically(dir.file("no-such-folder/save.xml"), "x", 1));
    EXPECT_FALSE(ccx::writeFileAtomically("", "x", 1));
    EXPECT_FALSE(ccx::writeFileAtomically(dir.path(), "x", 1));  // a folder name
    EXPECT_FALSE(ccx::writeFileAtomically(dir.file("save.xml"), nullptr, 1));
    EXPECT_EQ(filesIn(dir.path()), 0u);

    std::filesystem::create_directory(dir.file("taken"));
    EXPECT_FALSE(ccx::writeFileAtomically(dir.file("taken"), "x", 1));  // cannot rename over a folder
    // The one entry is the folder "taken" itself; the temporary file is gone although the rename
    // failed.
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(CCxAtomicFile, AShortWriteKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.write("save.xml", "old contents");
    // In a child process, limit the size of files it may write so that the write stops part-way.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The signal's default action would kill the child at the limit; ignored, it lets the
        // write fail with an error that the writer can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // 64 bytes against the 4096 to be written, so the write starts and then stops.
        const rlimit limit = {64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string big(4096, 'n');
        // Code 0 means the write reported its failure. _exit skips destructors and exit handlers,
        // so the child does not remove the folder that the parent still has to look at.
        _exit(ccx::writeFileAtomically(path, big.data(), big.size()) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
    EXPECT_EQ(readFile(path), "old contents");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

// Linux only. Listing the folder opens a descriptor that is counted as well, so compare two
// results and do not read one as the exact number.
size_t openFiles() {
    return filesIn("/proc/self/fd");
}

TEST(CCxAtomicFile, AFailureAtAnyStepKeepsTheOldFileAndReleasesEverything) {
    using ccx::FileWriteFault;
    using ccx::FileWriteStep;
    TempDir dir;
    const std::string path = dir.write("save.xml", "old contents");
    const std::string bytes(1000, 'n');
    std::vector<FileWriteStep> clean;
    // A run without faults records the steps, so the loop below fails each one in turn without a
    // list to keep up to date.
    ccx::setFileWriteHook([&](FileWriteStep step) {
        clean.push_back(step);
        return FileWriteFault::None;
    });
    ASSERT_TRUE(ccx::writeFileAtomically(path, bytes.data(), bytes.size()));
    dir.write("save.xml", "old contents");
    const size_t filesBefore = openFiles();
    for (size_t k = 0; k < clean.size(); ++k) {
        size_t calls = 0;
        // Only call number k fails: with k = 2 the first two steps pass and the third fails, and
        // whatever steps follow it pass again.
        ccx::setFileWriteHook([&](FileWriteStep) { return calls++ == k ? FileWriteFault::Fail : FileWriteFault::None; });
        // These two steps come after the rename, so a failure there can no longer bring the old
        // file back.
        const bool replaced = clean[k] == FileWriteStep::OpenFolder || clean[k] == FileWriteStep::SyncFolder;
        // Once the rename is made the new file is in place, and the write says so.
        EXPECT_EQ(ccx::writeFileAtomically(path, bytes.data(), bytes.size()), replaced) << "step " << k;
        EXPECT_EQ(readFile(path), replaced ? bytes : "old contents") << "step " << k;
        EXPECT_EQ(filesIn(dir.path()), 1u) << "step " << k;
        EXPECT_EQ(openFiles(), filesBefore) << "step " << k << " left a file open";
        dir.write("save.xml", "old contents");
    }
    // The hook outlives the test and refers to locals that are gone by now, so it has to be
    // cleared before anything else writes.
    ccx::setFileWriteHook(nullptr);
}

TEST(CCxAtomicFile, StaleTemporaryFilesOfTheFileAreRemovedAndNothingElse) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string path = dir.write("UserDefault.xml", "the save");
    // A stale name is the file's own name, ".tmp." and exactly six letters or digits.
    const char* const stale[] = {"UserDefault.xml.tmp.AbC123", "UserDefault.xml.tmp.zzzzzz",
                                 "UserDefault.xml.tmp.000000"};
    // Near misses: five or seven characters, a hyphen or space among them, another file's name in
    // front, a missing dot, capitals.
    const char* const kept[] = {
        "UserDefault.xml",            "UserDefault.xml.tmp.AbC12",   "UserDefault.xml.tmp.AbC1234",
        "UserDefault.xml.tmp.AbC-23", "UserDefault.xml.tmp.AbC 23",  "XUserDefault.xml.tmp.AbC123",
        "UserDefault.xmltmp.AbC123",  "UserDefault.xml.TMP.AbC123",  "UserDefault_bkon_fba00000.xml.tmp.AbC123",
        "notes.txt",
    };
    for (const char* name : stale) dir.write(name, "cut short");
    for (const char* name : kept) {
        // Already written above as "the save"; writing it again would spoil the last check.
        if (std::string(name) != "UserDefault.xml") dir.write(name, "someone else's");
    }
    // "Folder" and "Link00" fit the six-character pattern, so these two are kept only for being a
    // folder and a link, not regular files.
    fs::create_directory(dir.file("UserDefault.xml.tmp.Folder"));
    fs::create_symlink(dir.file("notes.txt"), dir.file("UserDefault.xml.tmp.Link00"));

    ccx::removeStaleTemporaryFiles(path);

    for (const char* name : stale) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(dir.file(name))) << name;
    EXPECT_TRUE(fs::is_directory(dir.file("UserDefault.xml.tmp.Folder")));
    EXPECT_TRUE(fs::is_symlink(dir.file("UserDefault.xml.tmp.Link00")));
    EXPECT_EQ(readFile(path), "the save");
}

TEST(CCxAtomicFile, AWriteCutShortLeavesATemporaryFileThatTheCleanUpRemoves) {
    TempDir dir;
    const std::string path = dir.write("save.xml", "old contents");
    // The write stops for good before its rename, as a kill there would stop it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set after the fork, so it exists in the child alone and the parent needs no reset.
        ccx::setFileWriteHook([](ccx::FileWriteStep step) {
            // Ends the process with the temporary file written but not yet renamed. Code 0 tells
            // the parent that this point was reached; code 1 below means the write returned
            // without it.
            if (step == ccx::FileWriteStep::Rename) ::_exit(0);
            return ccx::FileWriteFault::None;
        });
        ccx::writeFileAtomically(path, "new", 3);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(filesIn(dir.path()), 2u) << "the cut-short write left no temporary file";

    ccx::removeStaleTemporaryFiles(path);
    // Only the old file is left, with its contents untouched.
    EXPECT_EQ(filesIn(dir.path()), 1u);
    EXPECT_EQ(readFile(path), "old contents");
}

}  // namespace
