// The tools end to end: vak-crc-writer and vak-bini-writer write files that CCrcList and
// CIniReader accept, refuse bad arguments and inputs with the documented exit codes, and
// never leave a partial output behind.
#include "shell/CCrcList.h"
#include "shell/CIniReader.h"
#include "base/FileHelpers.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <initializer_list>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

struct ToolRun {
    int exitCode;
    std::string errors;
};

// Double quotes let paths with spaces pass through the shell as single arguments.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Runs a tool with the given arguments, its standard error captured in a file of dir.
ToolRun RunTool(const TempDir& dir, const char* tool, std::initializer_list<std::string> arguments)
{
    std::string command = Quoted(tool);
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    const std::string errorFile = dir.File("stderr.txt");
    command += " 2>" + Quoted(errorFile);
#ifdef _WIN32
    // cmd strips one pair of outer quotes when a command starts with a quote, so the whole command
    // is wrapped once more to keep the tool's own quotes.
    const int exitCode = std::system(("\"" + command + "\"").c_str());
#else
    const int status = std::system(command.c_str());
    // On POSIX, system returns a wait status; a tool ended by a signal reports -1, which matches
    // no expected exit code.
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    ToolRun run{exitCode, ""};
    ReadWholeFile(errorFile, run.errors);
    // Removing the captured error file keeps it out of the folder counts that the tests check.
    std::filesystem::remove(errorFile);
    return run;
}

bool IsOneLine(const std::string& text)
{
    // Text must end with its only newline: "bad\n" passes, while "bad" and "a\nb\n" fail.
    return !text.empty() && text.find('\n') == text.size() - 1;
}

std::string Contents(const std::string& path)
{
    std::string bytes;
    // An unreadable file gives a marker that cannot equal any expected content.
    return ReadWholeFile(path, bytes) ? bytes : "<unreadable>";
}

} // namespace

TEST(CrcWriter, WritesAListTheCheckAccepts)
{
    TempDir dir;
    dir.Write("VAK.ini", "[Keys]\nLanguage1=English,en.txt,en.rtf,en.html\n");
    std::filesystem::create_directory(dir.Path() / "help");
    dir.Write("en.html", "<html></html>");
    dir.Write("empty.txt", "");
    const ToolRun run = RunTool(dir, VAK_CRC_WRITER,
                            {dir.File("VAK.crc"), dir.File("VAK.ini"), dir.File("en.html"),
                             (dir.Path() / "help" / ".." / "empty.txt").string()});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(CCrcList().CheckCrcFile(dir.File("VAK.crc")));
    // Nothing else left in the folder (no temporary file).
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        count += entry.is_regular_file();
    // VAK.ini, en.html, empty.txt and VAK.crc; the help folder is not a regular file.
    EXPECT_EQ(count, 4);

    dir.Write("en.html", "<html>changed</html>");
    // Changing a listed file after writing makes the check fail.
    EXPECT_FALSE(CCrcList().CheckCrcFile(dir.File("VAK.crc")));
}

TEST(CrcWriter, RefusesFilesItCannotList)
{
    TempDir dir;
    TempDir elsewhere;
    dir.Write("VAK.crc", "previous content");
    dir.Write("VAK.ini", "[Keys]\n");
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"outside the folder", elsewhere.Write("outside.txt", "x")},
        {"in a subfolder", [&dir] {
             std::filesystem::create_directory(dir.Path() / "help");
             return dir.Write("help/en.html", "<html></html>");
         }()},
        {"missing", dir.File("absent.txt")},
        {"a folder", dir.Path().string()},
        {"the output itself", dir.File("VAK.crc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = RunTool(dir, VAK_CRC_WRITER, {dir.File("VAK.crc"), dir.File("VAK.ini"), c.file});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(IsOneLine(run.errors)) << run.errors;
        // Every refusal leaves the earlier output untouched.
        EXPECT_EQ(Contents(dir.File("VAK.crc")), "previous content");
    }
}

TEST(CrcWriter, WrongArgumentsGiveUsage)
{
    TempDir dir;
    // With no argument, or only the output, there are fewer than three arguments, which means
    // usage and exit code 2.
    for (const ToolRun& run : {RunTool(dir, VAK_CRC_WRITER, {}), RunTool(dir, VAK_CRC_WRITER, {dir.File("VAK.crc")})}) {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.errors.find("usage"), std::string::npos) << run.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("VAK.crc")));
}

// A folder in the way of the output: the rename fails and the temporary file goes.
TEST(CrcWriter, UnwritableOutputFailsAndLeavesNothingBehind)
{
    TempDir dir;
    dir.Write("a.txt", "a");
    std::filesystem::create_directory(dir.Path() / "VAK.crc");
    // A file inside the folder stops the folder from being replaced by the output.
    dir.Write("VAK.crc/keep", "");
    const ToolRun run = RunTool(dir, VAK_CRC_WRITER, {dir.File("VAK.crc"), dir.File("a.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(IsOneLine(run.errors)) << run.errors;
    // Only a.txt and the VAK.crc folder remain: no temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 2);
}

TEST(BiniWriter, ConvertsATextIniIntoTheBinaryForm)
{
    TempDir dir;
    // The literal is split so the hex escape ends before "ais", since 'a' would otherwise be read
    // as a further hex digit.
    const std::string input = dir.Write("VAK.txt", "top=1\n[Keys]\nLanguage1=English,en.txt,en.rtf,en.html\n"
                                                   "Language3=Fran\xE7" "ais,fr.txt,fr.rtf,fr.html\n");
    dir.Write("VAK.ini", "previous content");
    const ToolRun run = RunTool(dir, VAK_BINI_WRITER, {input, dir.File("VAK.ini")});
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const std::string output = Contents(dir.File("VAK.ini"));
    EXPECT_EQ(output.substr(0, 4), "BINI");
    CIniReader reader;
    ASSERT_TRUE(reader.Open(dir.File("VAK.ini")));
    CIniReader text;
    ASSERT_TRUE(text.Open(input));
    EXPECT_EQ(reader.Sections(), text.Sections());
    EXPECT_EQ(reader.GlobalKeys(), text.GlobalKeys());
    std::string value;
    // The section written as "Keys" is found as "KEYS", so section lookup does not depend on case.
    EXPECT_TRUE(reader.FindSection("KEYS"));
    EXPECT_TRUE(reader.ReadString("Language3", value));
    EXPECT_EQ(value, "Fran\xE7" "ais,fr.txt,fr.rtf,fr.html");
}

TEST(BiniWriter, FailuresAndWrongArguments)
{
    TempDir dir;
    dir.Write("VAK.ini", "previous content");
    ToolRun run = RunTool(dir, VAK_BINI_WRITER, {dir.File("absent.txt"), dir.File("VAK.ini")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(IsOneLine(run.errors)) << run.errors;
    EXPECT_EQ(Contents(dir.File("VAK.ini")), "previous content");

    // A missing output folder is a write failure, exit code 1, not a usage error.
    run = RunTool(dir, VAK_BINI_WRITER, {dir.File("VAK.ini"), dir.File("missing-folder/VAK.ini")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(IsOneLine(run.errors)) << run.errors;

    run = RunTool(dir, VAK_BINI_WRITER, {dir.File("VAK.ini")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("usage"), std::string::npos) << run.errors;
}
