// The note as PDF through LibreOffice.
#include "PdfConversion.h"

#include "Languages.h"
#include "StringHelpers.h"
#include "SystemErrorText.h"
#include "base/FileHelpers.h"
#include "base/TemporaryFolder.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
// Declared so that posix_spawn can pass the program's own environment on to the child.
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace {

constexpr long kOfficeMissingText = 428;  // names the package to install
constexpr long kOfficeTooLongText = 429;  // "%s seconds"
constexpr long kNoPdfWrittenText = 430;
// How often the child is checked, so a timeout is noticed within about 50 ms.
constexpr auto kPollInterval = std::chrono::milliseconds(50);
// Tried in this order: "soffice" is sought in every PATH folder before "libreoffice" is.
const char* const kOfficeNames[] = {"soffice", "libreoffice"};

PdfConversion Failed(std::string message) { return {false, std::move(message)}; }

#ifdef _WIN32
constexpr char kPathListSeparator = ';';
const char* const kProgramSuffix = ".exe";
#else
constexpr char kPathListSeparator = ':';
const char* const kProgramSuffix = "";
#endif

// On Windows any regular file is accepted. Elsewhere this process must also have execute
// permission on it.
bool IsExecutableFile(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return false;
#ifdef _WIN32
    return true;
#else
    return access(path.c_str(), X_OK) == 0;
#endif
}

// A file URL of a local folder, its bytes outside the unreserved ones percent-encoded.
std::string FileUrl(const fs::path& folder)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
#ifdef _WIN32
    url += '/';
#endif
    for (unsigned char c : folder.generic_string()) {
        const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~' || c == ':';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            // High nibble first, then low: byte 0x20 gives "%20".
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

enum class RunOutcome { Finished, TimedOut, NotStarted };

#ifdef _WIN32
std::string QuotedArgument(const std::string& argument) { return "\"" + argument + "\""; }

RunOutcome Run(const std::vector<std::string>& arguments, int timeoutSeconds)
{
    std::string line;
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + QuotedArgument(argument);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &process))
        return RunOutcome::NotStarted;
    // The limit is converted to milliseconds. Any wait result other than WAIT_OBJECT_0 ends the
    // process and is reported as TimedOut.
    const DWORD waited = WaitForSingleObject(process.hProcess, static_cast<DWORD>(timeoutSeconds) * 1000);
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    // Both handles are closed on every path once the process has started.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return waited == WAIT_OBJECT_0 ? RunOutcome::Finished : RunOutcome::TimedOut;
}
#else
// In a process group of its own, its output dropped, so that the helpers it starts go
// with it when it is stopped.
RunOutcome Run(const std::vector<std::string>& arguments, int timeoutSeconds)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's group id equal its pid, so kill(-pid) below reaches every process
    // in that group.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    // posix_spawn does no PATH search, so argv[0] must be the full path that FindOfficeProgram
    // found.
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return RunOutcome::NotStarted;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    // WNOHANG returns 0 while the child runs. Any other result ends the loop as Finished, and the
    // exit status is not examined: success is judged by the PDF file.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(-pid, SIGKILL);
            // The child is waited for after the kill so it does not stay as a zombie.
            waitpid(pid, &status, 0);
            return RunOutcome::TimedOut;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return RunOutcome::Finished;
}
#endif

} // namespace

std::string FindOfficeProgram()
{
    const char* path = std::getenv("PATH");
    if (!path)
        return {};
    for (const char* name : kOfficeNames) {
        std::string_view folders(path);
        while (!folders.empty()) {
            const std::size_t end = folders.find(kPathListSeparator);
            const std::string folder(folders.substr(0, end));
            // Example: "/a::/b" yields "/a", then "", which is skipped, then "/b".
            folders = end == std::string_view::npos ? std::string_view() : folders.substr(end + 1);
            if (folder.empty())
                continue;
            const fs::path candidate = fs::path(folder) / (std::string(name) + kProgramSuffix);
            if (IsExecutableFile(candidate))
                return candidate.string();
        }
    }
    return {};
}

PdfConversion ConvertNoteToPdf(const std::string& rtfPath, const std::string& pdfPath, int timeoutSeconds)
{
    const std::string office = FindOfficeProgram();
    if (office.empty())
        return Failed(GetText(kOfficeMissingText));
    const TemporaryFolder folder("vak-pdf-");
    std::error_code error;
    // Under a fixed name: the converter names its output after its input.
    const fs::path note = folder.Path() / "note.rtf";
    // An empty path means no temporary folder was made, and this gives the same message as a
    // failed copy.
    if (folder.Path().empty() || !fs::copy_file(rtfPath, note, error))
        return Failed(GetText(kNoPdfWrittenText));
    // The profile is given as a file URL inside the temporary folder, so each run starts from a
    // fresh profile of its own.
    const std::vector<std::string> arguments = {
        office, "--headless", "--norestore", "-env:UserInstallation=" + FileUrl(folder.Path() / "profile"),
        "--convert-to", "pdf", "--outdir", folder.Path().string(), note.string()};
    const RunOutcome outcome = Run(arguments, timeoutSeconds);
    if (outcome == RunOutcome::TimedOut)
        return Failed(FillPlaceholders(GetText(kOfficeTooLongText), {std::to_string(timeoutSeconds)}));
    std::string pdf;
    // The converter writes note.pdf into --outdir. A process that did not start, a missing file
    // and an empty file all give the same message.
    if (outcome != RunOutcome::Finished || !ReadWholeFile((folder.Path() / "note.pdf").string(), pdf) || pdf.empty())
        return Failed(GetText(kNoPdfWrittenText));
    // pdfPath is written only after the PDF was read whole, so a failed conversion leaves any
    // earlier file in place.
    const FileWriteResult written = WriteFileAtomically(pdfPath, pdf);
    if (!written)
        return Failed(GetText(kNoPdfWrittenText) + " " + SystemErrorText(written.error));
    return {true, {}};
}
