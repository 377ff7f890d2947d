// Writing a file in pieces in place of another, and what is on the disk meanwhile.
#include "base/AtomicFileWriter.h"
#include "base/FileHelpers.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;

std::string Contents(const std::string& path)
{
    std::string bytes;
    return ReadWholeFile(path, bytes) ? bytes : "<unreadable>";
}

// The entries of the folder other than the ones named.
std::vector<fs::path> Others(const TempDir& dir, const std::vector<std::string>& known)
{
    std::vector<fs::path> others;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        if (std::find(known.begin(), known.end(), entry.path().filename().string()) == known.end())
            others.push_back(entry.path());
    return others;
}

} // namespace

// A private file stays private at every moment: its temporary copy is private before it
// holds a byte, and while it does.
TEST(AtomicFileWriter, PrivateFileNeverHasAReadableCopy)
{
    TempDir dir;
    const std::string path = dir.Write("p.vak", "old");
    fs::permissions(path, kPrivate);
    AtomicFileWriter writer;
    ASSERT_FALSE(writer.Open(path));
    const std::vector<fs::path> temporary = Others(dir, {"p.vak"});
    ASSERT_EQ(temporary.size(), 1u);
    EXPECT_EQ(fs::status(temporary[0]).permissions() & fs::perms::mask, kPrivate);
    ASSERT_FALSE(writer.Write(std::string(1 << 20, 's')));
    EXPECT_EQ(fs::status(temporary[0]).permissions() & fs::perms::mask, kPrivate);
    EXPECT_EQ(Contents(path), "old") << "the target is untouched until the commit";
    ASSERT_FALSE(writer.Commit());
    EXPECT_EQ(Contents(path), std::string(1 << 20, 's'));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, kPrivate);
    EXPECT_TRUE(Others(dir, {"p.vak"}).empty());
}

// Pieces of any size arrive whole and in order; a writer dropped before its commit, or
// abandoned, leaves the old file and nothing else.
TEST(AtomicFileWriter, PiecesArriveWholeOrNotAtAll)
{
    TempDir dir;
    const std::string path = dir.Write("rows.csv", "old rows");
    std::string expected;
    {
        AtomicFileWriter writer;
        ASSERT_FALSE(writer.Open(path));
        for (int row = 0; row < 20000; ++row) {
            const std::string line = "row " + std::to_string(row) + "\n";
            expected += line;
            ASSERT_FALSE(writer.Write(line));
        }
        EXPECT_EQ(writer.BytesWritten(), expected.size());
    }
    EXPECT_EQ(Contents(path), "old rows");
    EXPECT_TRUE(Others(dir, {"rows.csv"}).empty());

    AtomicFileWriter writer;
    ASSERT_FALSE(writer.Open(path));
    ASSERT_FALSE(writer.Write(expected));
    writer.Abandon();
    EXPECT_TRUE(writer.Commit()) << "nothing is left to commit";
    EXPECT_EQ(Contents(path), "old rows");

    ASSERT_FALSE(writer.Open(path));
    ASSERT_FALSE(writer.Write(expected));
    ASSERT_FALSE(writer.Commit());
    EXPECT_EQ(Contents(path), expected);
    EXPECT_TRUE(Others(dir, {"rows.csv"}).empty());
}

// The superuser saving someone else's file leaves it theirs.
TEST(AtomicFileWriter, SuperuserKeepsTheOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file away";
    TempDir dir;
    const std::string path = dir.Write("p.vak", "old");
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    struct stat saved {};
    ASSERT_EQ(stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, 65534u);
    EXPECT_EQ(saved.st_gid, 65534u);
    EXPECT_EQ(Contents(path), "new");
}
