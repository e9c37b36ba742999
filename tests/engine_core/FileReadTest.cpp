// Whole-file reads: regular files only, never past their limit, and a reason for every refusal;
// nothing that is no regular file is read, so a FIFO or a device cannot block or fill memory.
#include "engine/FileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "support/TempDir.h"

namespace {

// Small enough for the cases to sit exactly on the boundary: ten bytes pass, eleven are refused.
// The expected message spells out "10 bytes", so it must change together with this value.
constexpr size_t kLimit = 10;

struct ReadCase {
    std::string what;
    std::string path;
    std::string error;  // empty: read whole
};

TEST(FileRead, ReadsRegularFilesUpToTheLimitAndRefusesEverythingElse) {
    testsupport::TempDir dir;
    // Nothing ever opens this FIFO for writing, so a reader that opened it in the ordinary
    // blocking way would hang the test instead of failing it.
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const ReadCase cases[] = {
        {"at the limit", dir.write("ten", std::string(kLimit, 'a')), ""},
        {"empty", dir.write("empty", ""), ""},
        {"a byte too long", dir.write("eleven", std::string(kLimit + 1, 'a')),
         dir.file("eleven") + " is larger than 10 bytes"},
        {"missing", dir.file("missing"), "cannot read " + dir.file("missing") + ": no such file"},
        {"a folder", dir.path(), dir.path() + " is a folder, not a file"},
        {"a FIFO without a writer", fifo, fifo + " is not a regular file"},
        {"an endless device", "/dev/zero", "/dev/zero is not a regular file"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with a leftover byte, so the checks below show that the read replaces or clears
        // the buffer and does not append to it.
        std::vector<unsigned char> bytes = {'x'};
        std::string error;
        EXPECT_EQ(engine::readRegularFile(c.path, kLimit, bytes, error), c.error.empty());
        EXPECT_EQ(error, c.error);
        if (c.error.empty()) {
            EXPECT_EQ(bytes.size(), c.what == "empty" ? 0u : kLimit);
        } else {
            EXPECT_TRUE(bytes.empty());
        }
    }
}

TEST(FileRead, TheEngineReaderKeepsTheLimitItIsGiven) {
    testsupport::TempDir dir;
    const std::string path = dir.write("eleven", std::string(kLimit + 1, 'a'));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The file holds eleven bytes: a limit of 10 gives null data and not the first ten bytes, a
    // limit of 11 gives all of it, and the default limit leaves room for it.
    EXPECT_TRUE(files->readData(path, kLimit).isNull());
    EXPECT_EQ(files->readData(path, kLimit + 1).getSize(), kLimit + 1);
    EXPECT_EQ(files->readData(path).getSize(), kLimit + 1);
}

}  // namespace
