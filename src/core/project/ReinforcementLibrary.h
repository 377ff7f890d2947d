// The strengthening systems an engineer chooses from: the built-in one, which cannot be
// changed, then the user's own, kept in a text file of the user's data folder.
//
// The file is Windows-1252 with CRLF line ends, one section per system, named by it:
//   [Lamelle 1.2]
//   Type=1            0 fabric in plies, 1 laminate strips
//   Ef=165000         MPa
//   Epaisseur=0.0012  m: one ply, or the laminate
//   EpsFk=0.012
//   CoefAf=1.25
//   SigmaElsMax=450   MPa
//   TauMax=2          MPa
//   Ancrage=0.1       m
//   Reference=AT 3/20-1004
// Numbers are written with a point and as many digits as give them back exactly.
#pragma once

#include "ReinforcementSystem.h"
#include "base/FileHelpers.h"

#include <cstddef>
#include <string>
#include <vector>

// The largest library file read: a thousand systems take some 200 KB.
constexpr std::uintmax_t kMaxLibraryFileBytes = 1u << 20;

// Why a library file was not taken: the system refused it (systemError), or its line
// (1-based) does not hold what a library holds (what names the key or the field).
struct LibraryLoadResult {
    enum class Error { None, Unreadable, BadLine } error = Error::None;
    std::error_code systemError{};
    std::size_t line = 0;
    std::string what;
    explicit operator bool() const { return error == Error::None; }
};

// Why an edit was refused: the field out of its range (a project field's name, as
// SystemProblem gives it), a name another system has, or the built-in system touched.
struct LibraryEdit {
    enum class Error { None, BadValue, NameTaken, BuiltIn } error = Error::None;
    std::string field;
    explicit operator bool() const { return error == Error::None; }
};

class ReinforcementLibrary {
public:
    ReinforcementLibrary();

    // The built-in system first, then the user's in their order.
    const std::vector<ReinforcementSystem>& Systems() const { return m_systems; }
    // The system of that name (exact spelling), or nullptr.
    const ReinforcementSystem* Find(const std::string& name) const;
    static bool IsBuiltIn(std::size_t index) { return index == 0; }

    LibraryEdit Add(const ReinforcementSystem& system);
    LibraryEdit Replace(std::size_t index, const ReinforcementSystem& system);
    LibraryEdit Remove(std::size_t index);

    // Reads the user's systems. A missing file is an empty library. A file that cannot be
    // read, or holds a line that is not a library's, leaves the library as it was, and
    // Save then refuses to write over that file, so that nothing in it is lost.
    LibraryLoadResult Load(const std::string& path);
    // Writes the user's systems in place of the file, atomically.
    FileWriteResult Save(const std::string& path) const;

private:
    LibraryEdit Refusal(const ReinforcementSystem& system, std::size_t ownIndex) const;

    std::vector<ReinforcementSystem> m_systems;
    std::string m_unreadablePath; // the file Load refused
};
