// File and path helpers.
#include "base/FileHelpers.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kGroupReadable = kPrivate | fs::perms::group_read;
// Nobody has the write bit, not even the owner.
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

std::string Contents(const std::string& path)
{
    std::string bytes;
    // A marker replaces an unreadable file, so a comparison fails visibly instead of matching an
    // empty file.
    return ReadWholeFile(path, bytes) ? bytes : "<unreadable>";
}

// The names in the folder, sorted.
std::vector<std::string> Entries(const TempDir& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    // Sorted because directory_iterator lists entries in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteWithMode(const TempDir& dir, const std::string& name, fs::perms mode)
{
    // The mode is set after the write, so the file exists and holds "old" with exactly this mode.
    fs::permissions(dir.Write(name, "old"), mode);
}

} // namespace

// Only regular files count, and a symbolic link counts as what it points to.
TEST(FileHelpers, FileExistsOnlyForFiles)
{
    TempDir dir;
    EXPECT_TRUE(FileExists(dir.Write("a.txt", "x")));
    EXPECT_FALSE(FileExists(dir.Path().string()));
    EXPECT_FALSE(FileExists(dir.File("missing.txt")));
    // A device or a pipe could be read for ever; a link counts as what it names.
    EXPECT_FALSE(FileExists("/dev/zero"));
    // mkfifo returns 0 on success. The pipe is made with owner read and write.
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(FileExists(dir.File("pipe")));
    fs::create_symlink(dir.File("a.txt"), dir.File("link"));
    EXPECT_TRUE(FileExists(dir.File("link")));
    fs::create_symlink("/dev/zero", dir.File("zero"));
    EXPECT_FALSE(FileExists(dir.File("zero")));
}

TEST(FileHelpers, PlainFileNamesHaveNoFolderPart)
{
    struct Case { const char* name; bool plain; };
    // ".." alone is the parent folder and is refused, but "..VAK.txt" is a plain name. Any '/'
    // makes a name not plain, even one at the end.
    const Case cases[] = {
        {"VAK_FR.txt", true}, {"..VAK.txt", true}, {"a b", true},
        {"", false}, {".", false}, {"..", false}, {"help/fr.html", false}, {"../../../../dev/zero", false},
        {"/dev/zero", false}, {"folder/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsPlainFileName(c.name), c.plain);
    }
}

TEST(FileHelpers, ReplaceExtensionKeepsFolderAndName)
{
    struct Case { const char* path; const char* extension; const char* expected; };
    // The extension may be given with or without its dot. Only the last extension is replaced,
    // whatever its case, and a dot in a folder name is not taken for one.
    const Case cases[] = {
        {"/home/jd/poutre", "vak", "/home/jd/poutre.vak"},
        {"/home/jd/Poutre.TXT", "rtf", "/home/jd/Poutre.rtf"},
        {"/home/jd/poutre.v1.txt", ".vak", "/home/jd/poutre.v1.vak"},
        {"/home/j.d/poutre", "vak", "/home/j.d/poutre.vak"},
        {"note", "rtf", "note.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ReplaceExtension(c.path, c.extension), c.expected);
    }
}

TEST(FileHelpers, DirectoryOfEndsWithASeparator)
{
    // The folder part keeps its trailing '/'. A bare name and the empty path give an empty folder.
    EXPECT_EQ(DirectoryOf("/opt/vak/VAK.ini"), "/opt/vak/");
    EXPECT_EQ(DirectoryOf("/VAK.ini"), "/");
    EXPECT_EQ(DirectoryOf("VAK.ini"), "");
    EXPECT_EQ(DirectoryOf(""), "");
}

TEST(FileHelpers, ReadWholeFileReadsBytes)
{
    TempDir dir;
    // bytes starts as "kept", so the test shows that a successful read replaces it and a failed
    // one leaves it as it was.
    std::string bytes = "kept";
    // Six bytes with a zero byte, CR LF and a byte beyond ASCII, given with their length because
    // of the zero byte.
    const std::string binary("a\0b\r\n\xB2", 6);
    ASSERT_TRUE(ReadWholeFile(dir.Write("b.bin", binary), bytes));
    EXPECT_EQ(bytes, binary);
    ASSERT_TRUE(ReadWholeFile(dir.Write("empty", ""), bytes));
    EXPECT_EQ(bytes, "");
    bytes = "kept";
    EXPECT_FALSE(ReadWholeFile(dir.File("missing"), bytes));
    // A folder is refused like a missing file.
    EXPECT_FALSE(ReadWholeFile(dir.Path().string(), bytes));
    EXPECT_EQ(bytes, "kept");
}

namespace {

// A file of size bytes that takes no room on the disk (sparse): a large file for the tests
// of the bounded reads, which never read it.
std::string SparseFile(const TempDir& dir, const std::string& name, std::uintmax_t size, const std::string& start = "")
{
    const std::string path = dir.Write(name, start);
    // resize_file extends the file with zero bytes after the start written first, so it needs
    // almost no disk space.
    fs::resize_file(path, size);
    return path;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// A bound on a read: a larger file is refused with its size before any of it is read, so
// a file of 2 GB is refused at once.
TEST(FileHelpers, BoundedReadRefusesALargerFileWithItsSize)
{
    TempDir dir;
    std::string bytes = "kept";
    const std::string path = dir.Write("ten", "0123456789");
    // A limit equal to the size is allowed: the ten bytes are read. At 9 the read is refused, and
    // the size is still reported.
    FileReadResult read = ReadWholeFileWithError(path, bytes, 10);
    ASSERT_TRUE(read);
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_EQ(read.size, 10u);
    bytes = "kept";
    read = ReadWholeFileWithError(path, bytes, 9);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error, std::errc::file_too_large);
    EXPECT_EQ(read.size, 10u) << "the size, for the message";
    EXPECT_EQ(bytes, "kept");

    // 2 shifted left by 30 is 2147483648 bytes.
    const std::uintmax_t twoGigabytes = std::uintmax_t{2} << 30;
    const std::string huge = SparseFile(dir, "huge", twoGigabytes);
    const auto start = std::chrono::steady_clock::now();
    read = ReadWholeFileWithError(huge, bytes, 1 << 20);
    // Half a second is far too short to read 2 GB, so the refusal must come from the size alone.
    EXPECT_LT(SecondsSince(start), 0.5) << "not read";
    EXPECT_EQ(read.error, std::errc::file_too_large);
    EXPECT_EQ(read.size, twoGigabytes);
    EXPECT_EQ(bytes, "kept");
    EXPECT_EQ(ReadWholeFileWithError(dir.File("missing"), bytes, 10).error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadWholeFileWithError(dir.Path().string(), bytes, 10).error, std::errc::is_a_directory);
}

// The first bytes of a file and its size: what a reader checks before reading the rest.
TEST(FileHelpers, ReadFileStartGivesTheFirstBytesAndTheSize)
{
    TempDir dir;
    const std::string path = dir.Write("ten", "0123456789");
    std::string bytes;
    // ReadFileStart gives at most the number of bytes asked for and the full size of the file. A
    // shorter file is read whole.
    FileReadResult read = ReadFileStart(path, 4, bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(bytes, "0123");
    EXPECT_EQ(read.size, 10u);
    ASSERT_TRUE(ReadFileStart(path, 20, bytes));
    EXPECT_EQ(bytes, "0123456789") << "a shorter file whole";
    ASSERT_TRUE(ReadFileStart(dir.Write("empty", ""), 8, bytes));
    EXPECT_EQ(bytes, "");

    const std::string huge = SparseFile(dir, "huge", std::uintmax_t{2} << 30, "VAK ");
    const auto start = std::chrono::steady_clock::now();
    read = ReadFileStart(huge, 8, bytes);
    EXPECT_LT(SecondsSince(start), 0.5);
    ASSERT_TRUE(read);
    // The four bytes written come first, then zeros from the sparse extension, eight bytes in all,
    // given with their length.
    EXPECT_EQ(bytes, std::string("VAK \0\0\0\0", 8));
    EXPECT_EQ(read.size, std::uintmax_t{2} << 30);

    bytes = "kept";
    EXPECT_EQ(ReadFileStart(dir.File("missing"), 8, bytes).error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadFileStart(dir.Path().string(), 8, bytes).error, std::errc::is_a_directory);
    EXPECT_EQ(bytes, "kept");
}

TEST(FileHelpers, AtomicWriteReplacesOrKeepsTheTarget)
{
    TempDir dir;
    const std::string path = dir.Write("settings", "old");
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(Contents(path), "new");
    EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/folder/file"), "x"));
    // The failed write into a missing folder leaves only the original file.
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"settings"}) << "no temporary file left behind";
}

// What the saved file was stays: its mode, its links, its being read-only; and a file
// the save did not create, even one named like its temporary file, is never touched.
TEST(FileHelpers, AtomicWriteKeepsWhatTheFileWas)
{
    struct Case {
        const char* name;
        void (*prepare)(const TempDir&);
        bool written;
        // The mode is read through any links, so for a link it is the mode of the file the link
        // points to.
        fs::perms mode;                 // of the file written, followed through links
        std::vector<std::string> entries;
        bool link = false;              // p.vak is a symbolic link
    };
    // A read-only file is not written and keeps "old". A link stays a link, and its target gets
    // the new bytes. A p.vak.tmp the user made is left alone. A hard link keeps sharing the new
    // contents.
    const Case cases[] = {
        {"private file", [](const TempDir& d) { WriteWithMode(d, "p.vak", kPrivate); }, true, kPrivate, {"p.vak"}},
        {"group-readable file", [](const TempDir& d) { WriteWithMode(d, "p.vak", kGroupReadable); }, true, kGroupReadable,
         {"p.vak"}},
        {"read-only file", [](const TempDir& d) { WriteWithMode(d, "p.vak", kReadOnly); }, false, kReadOnly, {"p.vak"}},
        {"link to a file", [](const TempDir& d) {
             WriteWithMode(d, "target.vak", kPrivate);
             fs::create_symlink("target.vak", d.File("p.vak"));
         }, true, kPrivate, {"p.vak", "target.vak"}, true},
        {"link to a link in another folder", [](const TempDir& d) {
             fs::create_directory(d.Path() / "sub");
             WriteWithMode(d, "sub/target.vak", kPrivate);
             fs::create_symlink(d.File("sub/target.vak"), d.File("sub/link.vak"));
             // p.vak points to a link in sub, which points to the file in sub. Only the top-level
             // names are listed, so the folder shows up as "sub".
             fs::create_symlink("sub/link.vak", d.File("p.vak"));
         }, true, kPrivate, {"p.vak", "sub"}, true},
        {"link to a read-only file", [](const TempDir& d) {
             WriteWithMode(d, "target.vak", kReadOnly);
             fs::create_symlink("target.vak", d.File("p.vak"));
         }, false, kReadOnly, {"p.vak", "target.vak"}, true},
        {"the user's own p.vak.tmp", [](const TempDir& d) {
             WriteWithMode(d, "p.vak", kPrivate);
             d.Write("p.vak.tmp", "notes");
         }, true, kPrivate, {"p.vak", "p.vak.tmp"}},
        {"file with another hard link", [](const TempDir& d) {
             WriteWithMode(d, "p.vak", kPrivate);
             fs::create_hard_link(d.File("p.vak"), d.File("other.vak"));
         }, true, kPrivate, {"other.vak", "p.vak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.prepare(dir);
        const FileWriteResult result = WriteFileAtomically(dir.File("p.vak"), "new");
        EXPECT_EQ(result.ok, c.written) << result.error.message();
        EXPECT_EQ(Contents(dir.File("p.vak")), c.written ? "new" : "old");
        EXPECT_EQ(fs::status(dir.File("p.vak")).permissions() & fs::perms::mask, c.mode);
        EXPECT_EQ(Entries(dir), c.entries);
        EXPECT_EQ(fs::is_symlink(dir.File("p.vak")), c.link) << "a link stays a link";
        // p.vak was checked above and sub is a folder. Every other name is either a link target,
        // which must show p.vak's contents, or the user's own file, which keeps "notes".
        for (const std::string& name : c.entries) {
            if (name == "p.vak" || name == "sub")
                continue;
            EXPECT_EQ(Contents(dir.File(name)), name == "p.vak.tmp" ? "notes" : Contents(dir.File("p.vak")))
                << name << ": a link sees the file's contents, a foreign file keeps its own";
        }
    }
}

TEST(FileHelpers, NewFileTakesTheUsualMode)
{
    TempDir dir;
    // 0027 removes write from the group and everything from others, so read-write for all becomes
    // owner read-write and group read. The old mask is restored at once.
    const mode_t mask = umask(0027);
    const FileWriteResult result = WriteFileAtomically(dir.File("new.vak"), "x");
    umask(mask);
    ASSERT_TRUE(result.ok) << result.error.message();
    EXPECT_EQ(fs::status(dir.File("new.vak")).permissions() & fs::perms::mask, kGroupReadable);
}

// A failed write keeps the old file, leaves nothing behind and gives the system's error.
TEST(FileHelpers, FailedWriteNamesTheSystemsReason)
{
    struct Case {
        const char* name;
        void (*prepare)(const TempDir&);
        const char* target;
        std::errc error;
    };
    // Each case pairs an obstacle with the system error the write must return. A pipe in place of
    // p.vak gives operation_not_permitted.
    const Case cases[] = {
        {"missing folder", [](const TempDir&) {}, "no/such/folder/p.vak", std::errc::no_such_file_or_directory},
        {"a folder in the way", [](const TempDir& d) { fs::create_directory(d.Path() / "p.vak"); }, "p.vak",
         std::errc::is_a_directory},
        {"read-only file", [](const TempDir& d) { WriteWithMode(d, "p.vak", kReadOnly); }, "p.vak", std::errc::permission_denied},
        {"a pipe in the way", [](const TempDir& d) { mkfifo(d.File("p.vak").c_str(), 0600); }, "p.vak",
         std::errc::operation_not_permitted},
        {"links in a loop", [](const TempDir& d) {
             // p.vak and b.vak point to each other, so following the link never ends at a file.
             fs::create_symlink("b.vak", d.File("p.vak"));
             fs::create_symlink("p.vak", d.File("b.vak"));
         }, "p.vak", std::errc::too_many_symbolic_link_levels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.prepare(dir);
        // The names before the write are compared with those after, so a failure leaves no
        // temporary file behind.
        const std::vector<std::string> before = Entries(dir);
        const FileWriteResult result = WriteFileAtomically(dir.File(c.target), "new");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(Entries(dir), before);
    }
}

// A disk that fills up halfway: the size limit stops the write as a full disk would.
TEST(FileHelpers, WriteCutShortKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.Write("p.vak", "old");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with file_too_large instead of killing
    // the test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 4096 bytes is below the 10000 to be written, so the write stops partway.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWriteResult result = WriteFileAtomically(path, std::string(10000, 'x'));
    // The limit and the handler are restored before any check, so the tests after this one run
    // without them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, std::errc::file_too_large);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"p.vak"});
}
