// The command line of vak-cli.
#pragma once

#include "drawing/DrawSection.h"
#include "engine/LoadCombinations.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Threads a batch may run at once: more than a machine has cores only costs memory.
constexpr unsigned kMaxJobs = 256;

struct CliArguments {
    std::string command;                                   // verify, determine, save, note, draw, diagram, batch,
                                                           // systems
    std::string output;                                    // OUT.vak, OUT.rtf or OUT.svg of save, note, draw;
                                                           // --output OUT of batch (empty: standard output)
    std::string input;                                     // FILE.vak; empty: a new project
    std::vector<std::string> assignments;                  // --set NAME=VALUE, in order
    std::string systemName;                                // --system NAME: a system of the library, UTF-8
    int language = 1;                                      // --lang N: the N-th language of VAK.ini
    bool json = false;                                     // --json
    std::string notePath;                                  // --note OUT.rtf of verify
    DrawMode drawMode = DrawMode::Section;                 // --mode of draw
    std::optional<Combination> check;                      // --check of diagram; both when empty
    bool csv = false;                                      // --csv of diagram and batch
    std::string svgPath;                                   // --svg OUT.svg of diagram
    std::vector<std::string> inputs;                       // FILE.vak... of batch
    std::string casesPath;                                 // --cases CASES.csv of batch
    bool determine = false;                                // --determine of batch
    bool jsonl = false;                                    // --jsonl of batch
    unsigned jobs = 0;                                     // --jobs N of batch; 0: one per core
    bool progress = false;                                 // not an option: standard error is a terminal
};

// False with a message naming what is wrong.
bool ParseArguments(const std::vector<std::string>& words, CliArguments& arguments, std::string& error);
// The usage text printed for --help and after an argument error.
std::string UsageText();
