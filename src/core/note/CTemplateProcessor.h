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

#include <string>
#include <vector>

struct TemplateResult {
    bool ok = false;
    // Set when a macro longer than 80 characters stopped the note: "Erreur :\n" and its text;
    // or the system's reason, in the current language, when the note file could not be written.
    std::string message;
};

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

    // Expands the template into the output file, written whole at the end (a note that
    // fails leaves any earlier file of that name untouched).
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
