// The messages vak-cli prints once the languages are loaded: language texts of the run's
// language, filled and printed as UTF-8 for the terminal. Messages printed before the
// languages are loaded (usage errors, a language file that cannot be read) are English.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The texts of vak-cli in the language files (VAK_*.txt), in the range 610 to 659; each
// "%s" is filled in order by the values given. 610 to 612 and 628 are causes the core
// says (a file too large: shell/SystemErrorText.h; a note template that cannot be read or
// produces nothing: NoteFailureText in note/CTemplateProcessor.h; a folder where a file
// is expected); 645 to 659 are free for new messages. 490 to 494 speak of the library of
// strengthening systems.
enum CliTextKey : long {
    kCliUnknownSystem = 490,      // there is no strengthening system named %s; the systems known are: %s
    kCliFabricPlies = 491,        // fabric in plies
    kCliLaminateStrips = 492,     // laminate strips
    kCliBuiltIn = 493,            // built in
    kCliNoDataFolder = 494,       // the user's data folder is unknown ...: only the built-in system is available
    kCliNoteNotWritten = 613,     // the note %s could not be written: %s
    kCliProjectUnreadable = 614,  // cannot read the project file %s: %s
    kCliProjectNotWritten = 615,  // cannot write the project file %s: %s
    kCliDrawingNotWritten = 616,  // cannot write the drawing %s: %s
    kCliDiagramNotWritten = 617,  // cannot write the diagram %s: %s
    kCliSetNeedsEquals = 618,     // --set needs NAME=VALUE, not %s
    kCliUnknownField = 619,       // unknown field %s
    kCliTextTooLong = 620,        // %s: %s characters at most
    kCliUnreadableValue = 621,    // unreadable value '%s' for field %s
    kCliDerivedReplacedBy = 622,  // %s is derived (%s): the value set is replaced by %s
    kCliDerivedReplaced = 623,    // %s is derived (%s): the value set is replaced
    kCliDerivedFromFc = 624,      // what a derived value follows: from fc
    kCliDerivedAtCentroid = 625,  // ... at the centroid while EffortsAuCDG is 1
    kCliDerivedNetWidth = 626,    // ... equal to b while LargeurNette is 0
    kCliDerivedFromShear = 627,   // ... from the shear arrangement and the section
    kCliTableUnreadable = 629,    // cannot read the load case table %s: %s
    kCliTableCutShort = 630,      // cannot read the load case table %s to its end
    kCliResultsNotWritten = 631,  // cannot write the results %s: %s
    kCliStoppedKeeping = 632,     // %s (stopped after %s rows; %s is left as it was)
    kCliStopped = 633,            // %s (stopped after %s rows)
    kCliInterrupted = 634,        // interrupted
    kCliNoCase = 635,             // no case in the table
    kCliBatchTally = 636,         // %s cases: %s passed, %s failed, %s not calculated
    kCliUnknownColumn = 637,      // unknown column '%s': a column names a field of the project record
    kCliUnknownColumnLike = 638,  // ... ; did you mean %s?
    kCliColumnTwice = 639,        // column %s appears twice
    kCliOpenQuotedValue = 640,    // a quoted value is not closed
    kCliOpenQuotedName = 641,     // a quoted name is not closed
    kCliValuesForColumns = 642,   // number of values: %s, of columns: %s
    kCliLineTooLong = 643,        // the line is longer than %s bytes
    kCliNoHeader = 644,           // the table has no header line naming its columns
};

// The text of key in the run's language with its "%s" filled by values in order, as UTF-8.
// The values are UTF-8 already: a file name as it was given, a cause through CliCause.
std::string CliText(long key, const std::vector<std::string>& values = {});
// Prints "vak-cli: ", CliText(key, values) and a line end on err.
void PrintCliMessage(std::ostream& err, long key, const std::vector<std::string>& values = {});
// A text of the program's language (Windows-1252), such as a cause from SystemErrorText or
// ProjectLoadCause, as UTF-8: a value for CliText.
std::string CliCause(const std::string& text);
