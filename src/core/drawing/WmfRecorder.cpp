// Building a Windows metafile: see WmfRecorder.h.
#include "WmfRecorder.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::uint16_t kSelectObject = 0x012D;
constexpr std::uint16_t kDeleteObject = 0x01F0;
constexpr std::uint16_t kEndOfFile = 0x0000;

constexpr std::uint16_t kMemoryMetafile = 1;
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::uint16_t kVersion300 = 0x0300;
// The size and function that open every record.
constexpr std::uint32_t kRecordHeaderWords = 3;

void AppendWord(std::string& bytes, std::uint16_t word)
{
    // Words are stored little-endian, low byte first.
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8);
}

void AppendDoubleWord(std::string& bytes, std::uint32_t value)
{
    AppendWord(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    AppendWord(bytes, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

void WmfRecorder::Record(std::uint16_t function, const WmfWords& parameters)
{
    // The size counts the three header words, so a select-object record with one parameter is 4
    // words.
    const auto words = static_cast<std::uint32_t>(kRecordHeaderWords + parameters.size());
    // The header reports the largest record in words, so every record updates it as it is written.
    m_largestRecord = std::max(m_largestRecord, words);
    AppendDoubleWord(m_records, words);
    AppendWord(m_records, function);
    for (const std::uint16_t parameter : parameters)
        AppendWord(m_records, parameter);
}

void WmfRecorder::Use(std::uint16_t createFunction, const WmfWords& definition)
{
    const auto selected = m_selected.find(createFunction);
    // When the same definition is already selected, no records are written and no table entry is
    // spent.
    if (selected != m_selected.end() && selected->second.definition == definition)
        return;
    // The new object is created and selected before the old one is deleted, so the deleted object
    // is never the selected one. Create has already taken the lowest free entry, so the new object
    // never reuses the entry of the object it replaces.
    const std::uint16_t index = Create(createFunction, definition);
    Record(kSelectObject, {index});
    if (selected != m_selected.end())
        Delete(selected->second.index);
    m_selected[createFunction] = Selected{definition, index};
}

std::string WmfRecorder::Finish()
{
    // The end-of-file record is appended before the size is computed, so the size counts it.
    Record(kEndOfFile, {});
    std::string metafile;
    AppendWord(metafile, kMemoryMetafile);
    AppendWord(metafile, kHeaderWords);
    AppendWord(metafile, kVersion300);
    // The file size is in words: nine header words plus the record bytes, which are always whole
    // words.
    AppendDoubleWord(metafile, static_cast<std::uint32_t>(kHeaderWords + m_records.size() / 2));
    // The object count is the table at its largest, since an entry freed by Delete stays in the
    // table.
    AppendWord(metafile, static_cast<std::uint16_t>(m_entryInUse.size()));
    AppendDoubleWord(metafile, m_largestRecord);
    AppendWord(metafile, 0); // mtNoParameters, unused
    return metafile + m_records;
}

std::uint16_t WmfRecorder::Create(std::uint16_t function, const WmfWords& definition)
{
    Record(function, definition);
    const auto free = std::find(m_entryInUse.begin(), m_entryInUse.end(), false);
    // With no free entry, the index is the current size, and the table grows by one to hold it.
    const auto index = static_cast<std::uint16_t>(std::distance(m_entryInUse.begin(), free));
    if (free == m_entryInUse.end())
        m_entryInUse.push_back(true);
    else
        *free = true;
    return index;
}

void WmfRecorder::Delete(std::uint16_t index)
{
    Record(kDeleteObject, {index});
    // The freed entry becomes the lowest free one that the next Create can take.
    m_entryInUse[index] = false;
}
