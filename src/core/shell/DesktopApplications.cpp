// Desktop queries: see DesktopApplications.h.
#include "DesktopApplications.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The MIME types the program asks the desktop about.
const char* MimeTypeOf(const std::string& extension)
{
    // Only "rtf" has a MIME type here. Any other extension gives nullptr, so outside Windows it is
    // reported as having no application.
    return extension == "rtf" ? "application/rtf" : nullptr;
}

#ifdef _WIN32
// On Windows the test is only whether HKEY_CLASSES_ROOT holds a key named after the dotted
// extension, such as ".rtf". The key's contents are not read, and it is closed at once.
bool HasDefaultApplication(const std::string& extension)
{
    HKEY key = nullptr;
    const std::string name = "." + extension;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}
#else
bool HasDefaultApplication(const std::string& extension)
{
    const char* mime = MimeTypeOf(extension);
    if (!mime)
        return false;
    // The command is built from the fixed table above only.
    const std::string command = std::string("xdg-mime query default ") + mime + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    char buffer[256];
    std::string answer;
    // fgets takes at most 255 characters per call, so a longer answer is gathered over several
    // calls.
    while (std::fgets(buffer, sizeof buffer, pipe))
        answer += buffer;
    const int status = pclose(pipe);
    // Both a zero exit status and an answer naming a ".desktop" file are needed. An empty answer,
    // as when no default is set, gives false.
    return status == 0 && answer.find(".desktop") != std::string::npos;
}
#endif

} // namespace

bool IsExtensionRegistered(const std::string& extension)
{
    // One leading dot is dropped, so ".rtf" and "rtf" both test "rtf". "." alone becomes empty and
    // gives false without any query.
    const std::string name = !extension.empty() && extension[0] == '.' ? extension.substr(1) : extension;
    return !name.empty() && HasDefaultApplication(name);
}
