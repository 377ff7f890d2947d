// The steel and fabric layers that the engine lists from the project inputs.
#pragma once

#include <cstdint>
#include <string>

struct SteelLayer {
    double area = 0.0;  // m²
    double level = 0.0; // m above the bottom fibre
    std::string name;   // "As1" .. "As4"
};

struct FabricLayer {
    // Levels closer than this are one face layer; farther apart they bound a side band.
    static constexpr double kBandTolerance = 0.00001;

    double area = 0.0;         // m², both side faces counted for bands and flange layers
    std::uint16_t plies = 0;
    double width = 0.0;        // bf: width of a face layer, height of a band
    double lower = 0.0;        // m above the bottom fibre
    double upper = 0.0;
    double middle = 0.0;
    std::string name;          // "Afi1" .. "Afs1"

    bool IsSideBand() const { return upper - lower > kBandTolerance; }
};
