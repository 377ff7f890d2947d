// Expands the macros of a note template (an RTF document) with the report variables.
//
// Grammar: text and macros alternate; a macro is "@" text "@" of at most 80 characters
// and "@@" is a literal "@". A macro is "=name" (the variable's value), "=name[]" (name1,
// name2, ... as paragraphs), "IF condition", "ELSE" or "END"; a condition is comparisons
// "name=text" or "name<>text" joined by AND / OR from left to right, parentheses only
// separating them. Names and keywords are case-insensitive. Values are written as RTF
// text (backslash, braces and bytes above 127 escaped), except those added as RTF (the
// pictures). A macro that cannot be executed leaves "@Erreur=>" and its text in the note,
// and the note goes on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The largest note template read: 8 MiB. The templates shipped are about 100 KB, and a
// template with a logo or other pictures in it (RTF holds them as hexadecimal text, twice
// their size) stays well below; a larger file is not a template, and expanding it would
// hold the program up for nothing.
constexpr std::uintmax_t kMaxTemplateBytes = 8u << 20;

// What stopped a note. A template that produces nothing, or only blanks and line ends,
// is refused: an empty note is never written. TemplateNotNamed: VAK.ini names no template
// of the project's regulation in the language (NoteTemplate.h).
enum class NoteFault { None, TemplateUnreadable, MacroTooLong, Empty, NotWritten, TemplateNotNamed };

struct TemplateResult {
    bool ok = false;
    // The cause, in the current language: why the template could not be read (not found,
    // too large, ...); "Erreur :\n" and its text when a macro longer than 80 characters
    // stopped the note; the system's reason when the note file could not be written (or
    // LibreOffice's, for a PDF); which template VAK.ini does not name. Empty for an empty
    // note. It names no file: the message that shows it names them (NoteFailureText).
    std::string message;
    NoteFault fault = NoteFault::None;
};

// The language text that says why a note failed, naming its template: its "%s" are the
// template's path then the result's message, which the caller fills in the form its
// output needs. 0 when the result's message says it alone (the note file was not written,
// a macro was too long, or no template is named): the caller names the note itself.
long NoteFailureText(const TemplateResult& result);

class CTemplateProcessor {
public:
    // False, and nothing changed, when the upper-cased name is already in the table.
    bool AddVariable(const std::string& name, const std::string& value);
    bool AddVariable(const std::string& name, long value);
    // A value that is already RTF, such as a picture group, inserted as it is.
    bool AddRtfVariable(const std::string& name, const std::string& rtf);
    // The value of an already upper-cased name.
    bool Lookup(const std::string& upperName, std::string& value) const;
    // The upper-cased names in the order they were added.
    const std::vector<std::string>& Names() const { return m_names; }

    // Expands the template (of at most kMaxTemplateBytes) into the output file, written
    // whole at the end (a note that fails, or that is empty, leaves any earlier file of
    // that name untouched).
    TemplateResult Process(const std::string& templatePath, const std::string& outputPath);
    // The same on bytes in memory; output holds the expansion when ok.
    TemplateResult Expand(const std::string& templateBytes, std::string& output);

private:
    // The index of an upper-cased name, or the table's size when it is not there.
    std::size_t Find(const std::string& upperName) const;
    bool Add(const std::string& name, const std::string& value, bool rtf);
    // The value of the entry as the note receives it.
    std::string Inserted(std::size_t index) const;
    void Execute(const std::string& macro);
    void Substitute(const std::string& name, const std::string& macro);
    void SubstituteList(const std::string& base, const std::string& macro);
    void If(const std::string& condition, const std::string& macro);
    bool Compare(const std::string& comparison);
    void Else(const std::string& macro);
    void End(const std::string& macro);
    void ErrorMarker(const std::string& text);

    std::vector<std::string> m_names;
    std::vector<std::string> m_values;
    std::vector<bool> m_rtf; // the value is RTF already
    std::string m_output;
    unsigned char m_state = 0; // 0 outside a conditional, 1 after IF, 2 after ELSE
    bool m_condition = false;
    bool m_skipping = false;
};
