// A Windows metafile built record by record: the header of a memory metafile, records of
// 16-bit words, and the object table that playback fills as records create objects.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using WmfWords = std::vector<std::uint16_t>;

class WmfRecorder {
public:
    // A record of the function with its parameters in the order the file holds them.
    void Record(std::uint16_t function, const WmfWords& parameters);
    // Selects the object that the creation record would make, unless the same is selected
    // already. The object it replaces is deleted once deselected, so that each kind of
    // object (told by its creation function) holds one entry of the table at a time.
    void Use(std::uint16_t createFunction, const WmfWords& definition);
    // The metafile: the header, the records and the end-of-file record.
    std::string Finish();

private:
    struct Selected {
        WmfWords definition;
        std::uint16_t index = 0;
    };

    // Playback puts each new object in the lowest free entry of the table.
    std::uint16_t Create(std::uint16_t function, const WmfWords& definition);
    void Delete(std::uint16_t index);

    std::string m_records;
    std::uint32_t m_largestRecord = 0; // words
    std::vector<bool> m_entryInUse;    // the object table, as large as it ever grew
    std::map<std::uint16_t, Selected> m_selected;
};
