// The language files. The input up to its first NUL byte is a language text table; what
// follows, if anything, is VAK.ini. Both go into a data folder sealed with a right CRC
// list, through the whole start-up loading.
#include "FuzzSupport.h"

#include "project/NumberFormat.h"
#include "shell/CCrcList.h"
#include "shell/CLanguageTexts.h"
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"

#include <filesystem>

namespace {

const char* const kDefaultIni = "[Keys]\nLanguage1=Test,t.txt,n.rtf,h.html\n";

// Every file of the folder is listed with its CRC, so that the check passes.
void Seal(const std::string& folder)
{
    CCrcList crc;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const char* name : {"VAK.ini", "t.txt", "n.rtf", "h.html"}) {
        std::uint32_t value = 0;
        fuzz::Check(crc.ComputeFileCrc(folder + name, 0, value), "a data file has a CRC");
        entries.emplace_back(name, FormatHex(value));
    }
    fuzz::WriteScratch("lang/VAK.crc", CCrcList::EncodeList(entries));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzz::Bytes(data, size);
    const std::size_t split = bytes.find('\0');
    const std::string texts = bytes.substr(0, split);
    const std::string ini = split == std::string::npos ? kDefaultIni : bytes.substr(split + 1);

    CLanguageTexts table;
    table.LoadFromBytes(texts);
    fuzz::Check(table.Text(1) == table.Find(1).value_or(MissingTextMarker(1)), "a text is found or marked missing");

    static const std::string folder = [] {
        std::filesystem::create_directories(fuzz::ClearScratch("lang"));
        return fuzz::ScratchFolder() + "lang/";
    }();
    fuzz::WriteScratch("lang/t.txt", texts);
    fuzz::WriteScratch("lang/VAK.ini", ini);
    fuzz::WriteScratch("lang/n.rtf", "{\\rtf1 }");
    fuzz::WriteScratch("lang/h.html", "<html></html>");
    Seal(folder);
    CLanguages languages;
    const LanguageLoadResult loaded = LoadLanguages(folder, languages);
    fuzz::Check(loaded.ok == loaded.message.empty(), "a loading succeeds without a message or fails with one");
    fuzz::Check(!loaded.ok || languages.Count() > 0, "a loading that succeeds has a language");
    return 0;
}
