// The template processor of the calculation note.
#include "CTemplateProcessor.h"

#include "RtfText.h"
#include "base/Cp1252.h"
#include "base/FileHelpers.h"
#include "shell/CCrcList.h"
#include "shell/StringHelpers.h"
#include "shell/SystemErrorText.h"

#include <algorithm>

namespace {

// A macro whose text between its two '@' is longer than 80 bytes stops the whole expansion with
// MacroTooLong; exactly 80 is still executed.
constexpr std::size_t kMaxMacroLength = 80;
// The MacroTooLong message quotes at most this many bytes of the macro.
constexpr std::size_t kMaxShownMacro = 1024;
// Between two items of a list: a line feed and the RTF paragraph mark.
constexpr const char* kListSeparator = "\n\\par ";

// Drops every byte of code 32 or less, so "(A = 1) AND (B = 2)" becomes "(A=1)AND(B=2)"; after
// this, only the parentheses separate comparisons from AND and OR.
std::string WithoutBlanks(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return static_cast<unsigned char>(c) <= 32; }),
               text.end());
    return text;
}

// compare clamps the count to the text's length, so a text shorter than the prefix never matches.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Nothing a reader would see: no byte but blanks and line ends.
bool IsBlank(const std::string& text)
{
    // An empty text counts as blank too, so a template that expands to nothing is refused as
    // Empty.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

// Language text numbers that NoteFailureText returns; the message names the template.
constexpr long kTemplateUnreadableText = 611;
constexpr long kEmptyNoteText = 612;

// Build-time check: raising kMaxTemplateBytes above kMaxSealedFileBytes stops compilation.
static_assert(kMaxTemplateBytes <= kMaxSealedFileBytes, "a template the CRC check lets through is read");

} // namespace

// Every enumerator is listed and there is no default, so only TemplateUnreadable and Empty get a
// text of their own.
long NoteFailureText(const TemplateResult& result)
{
    switch (result.fault) {
    case NoteFault::TemplateUnreadable: return kTemplateUnreadableText;
    case NoteFault::Empty: return kEmptyNoteText;
    case NoteFault::None:
    case NoteFault::MacroTooLong:
    case NoteFault::NotWritten:
    case NoteFault::TemplateNotNamed: break;
    }
    return 0;
}

// The text is stored as given; it is RTF-escaped each time it is inserted (Inserted).
bool CTemplateProcessor::AddVariable(const std::string& name, const std::string& value)
{
    return Add(name, value, false);
}

bool CTemplateProcessor::AddVariable(const std::string& name, long value)
{
    // std::to_string gives the plain decimal form, with a leading '-' for negatives and no
    // grouping.
    return AddVariable(name, std::to_string(value));
}

bool CTemplateProcessor::AddRtfVariable(const std::string& name, const std::string& rtf)
{
    return Add(name, rtf, true);
}

// Nothing is upper-cased here. Compare passes text that Execute already upper-cased.
bool CTemplateProcessor::Lookup(const std::string& upperName, std::string& value) const
{
    const std::size_t index = Find(upperName);
    if (index == m_names.size())
        return false;
    value = m_values[index];
    return true;
}

std::size_t CTemplateProcessor::Find(const std::string& upperName) const
{
    // Linear search. Returns m_names.size() when the name is absent, which every caller tests
    // against.
    return static_cast<std::size_t>(std::find(m_names.begin(), m_names.end(), upperName) - m_names.begin());
}

bool CTemplateProcessor::Add(const std::string& name, const std::string& value, bool rtf)
{
    // Upper-casing before the duplicate test makes "fcd" and "FCD" the same name. Appending to all
    // three vectors together keeps them the same length.
    const std::string upper = Cp1252Upper(name);
    if (Find(upper) != m_names.size())
        return false;
    m_names.push_back(upper);
    m_values.push_back(value);
    m_rtf.push_back(rtf);
    return true;
}

std::string CTemplateProcessor::Inserted(std::size_t index) const
{
    return m_rtf[index] ? m_values[index] : RtfEscaped(m_values[index]);
}

// The note file is written only after expansion succeeded and gave something visible, so every
// fault leaves the disk untouched.
TemplateResult CTemplateProcessor::Process(const std::string& templatePath, const std::string& outputPath)
{
    std::string bytes;
    if (const FileReadResult read = ReadWholeFileWithError(templatePath, bytes, kMaxTemplateBytes); !read)
        return {false, ReadFailureText(read, kMaxTemplateBytes), NoteFault::TemplateUnreadable};
    std::string output;
    TemplateResult result = Expand(bytes, output);
    if (!result.ok)
        return result;
    if (IsBlank(output))
        return {false, {}, NoteFault::Empty};
    const FileWriteResult written = WriteFileAtomically(outputPath, output);
    if (!written)
        return {false, SystemErrorText(written.error), NoteFault::NotWritten};
    return {true, {}};
}

TemplateResult CTemplateProcessor::Expand(const std::string& bytes, std::string& output)
{
    // All expansion state is reset here, so one variable table can expand several templates in
    // turn.
    m_output.clear();
    m_state = 0;
    m_condition = false;
    m_skipping = false;
    bool inMacro = false;
    std::string macro;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '@') {
            if (inMacro)
                macro += c;
            else if (!m_skipping)
                m_output += c;
        } else if (!inMacro) {
            inMacro = true;
            macro.clear();
        } else {
            inMacro = false;
            // An '@' that closes an empty macro is the second of "@@": "a@@b" opens at index 1 and
            // closes at index 2, where bytes[1] is '@', so the output is "a@b".
            if (i > 0 && bytes[i - 1] == '@')
                m_output += '@';
            else if (macro.size() > kMaxMacroLength)
                return {false, "Erreur :\n" + macro.substr(0, kMaxShownMacro), NoteFault::MacroTooLong};
            else
                Execute(macro);
        }
    }
    // m_output, which the macros append to, is copied out only on success.
    output = m_output;
    return {true, {}};
}

void CTemplateProcessor::Execute(const std::string& macro)
{
    // The trimmed macro is upper-cased, so names and keywords ignore case. The test order matters:
    // a macro starting with "=" is always a substitution, and any other macro starting with "IF"
    // is taken as a conditional.
    const std::string text = Cp1252Upper(Trim(macro));
    if (StartsWith(text, "="))
        Substitute(Trim(text.substr(1)), macro);
    else if (StartsWith(text, "IF"))
        If(text.substr(2), macro);
    else if (text == "ELSE")
        Else(macro);
    else if (text == "END")
        End(macro);
    else
        ErrorMarker(macro);
}

void CTemplateProcessor::Substitute(const std::string& name, const std::string& macro)
{
    if (m_skipping)
        return;
    // Only a name with something before "[]" is a list. "=[]" alone is looked up as the name "[]".
    if (name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0) {
        SubstituteList(name.substr(0, name.size() - 2), macro);
        return;
    }
    const std::size_t index = Find(name);
    if (index < m_names.size())
        m_output += Inserted(index);
    else
        ErrorMarker(macro);
}

void CTemplateProcessor::SubstituteList(const std::string& base, const std::string& macro)
{
    int n = 1;
    // Reads base1, base2, ... and stops at the first missing number. With LayerName1 and
    // LayerName3 only the first is written.
    for (std::size_t index = Find(base + "1"); index < m_names.size(); index = Find(base + std::to_string(++n))) {
        if (n > 1)
            m_output += kListSeparator;
        m_output += Inserted(index);
    }
    // n is still 1 when base1 does not exist: nothing was written, so the macro is marked instead.
    if (n == 1)
        ErrorMarker(macro);
}

void CTemplateProcessor::If(const std::string& condition, const std::string& macro)
{
    // Conditionals do not nest: an IF inside another IF is marked and ignored.
    if (m_state != 0) {
        ErrorMarker(macro);
        return;
    }
    // The state is set before parsing, so a malformed IF still pairs with its ELSE and END. In
    // that case the text after it is not skipped.
    m_state = 1;
    std::vector<std::string> tokens;
    for (std::string& token : Split(WithoutBlanks(condition), "()"))
        if (!token.empty())
            tokens.push_back(std::move(token));
    // A valid condition is comparison (operator comparison)*, an odd count. An even count means a
    // dangling operator.
    if (tokens.size() % 2 == 0) {
        ErrorMarker(macro);
        return;
    }
    // Evaluated left to right with no precedence: "(A=1)OR(B=2)AND(C=3)" is (A or B) and C.
    // Short-circuiting skips Compare, and so its error marker, for a comparison whose result
    // cannot matter.
    bool value = Compare(tokens[0]);
    for (std::size_t i = 1; i + 1 < tokens.size(); i += 2) {
        if (tokens[i] == "AND")
            value = value && Compare(tokens[i + 1]);
        else if (tokens[i] == "OR")
            value = value || Compare(tokens[i + 1]);
        else {
            ErrorMarker(macro);
            return;
        }
    }
    m_condition = value;
    m_skipping = !value;
}

bool CTemplateProcessor::Compare(const std::string& comparison)
{
    std::string value;
    const std::size_t equals = comparison.find('=');
    // The expected text was upper-cased with the macro, but the stored value was not. A value
    // holding lower-case letters therefore never equals it; the "0"/"1" flags compare as intended.
    if (equals != std::string::npos && Lookup(comparison.substr(0, equals), value))
        return value == comparison.substr(equals + 1);
    // Reached when there is no '=' or the text before it is not a known name. "A<>B" contains no
    // '='.
    const std::size_t differs = comparison.find("<>");
    if (differs != std::string::npos && Lookup(comparison.substr(0, differs), value))
        return value != comparison.substr(differs + 2);
    ErrorMarker(comparison);
    return false;
}

void CTemplateProcessor::Else(const std::string& macro)
{
    // ELSE is accepted only directly after IF; a second ELSE is marked.
    if (m_state != 1) {
        ErrorMarker(macro);
        return;
    }
    m_state = 2;
    // The branch flips: text is skipped now exactly when the condition was true.
    m_skipping = m_condition;
}

void CTemplateProcessor::End(const std::string& macro)
{
    // Closes a conditional after either IF or ELSE; a stray END is marked.
    if (m_state == 0) {
        ErrorMarker(macro);
        return;
    }
    m_state = 0;
    m_skipping = false;
}

void CTemplateProcessor::ErrorMarker(const std::string& text)
{
    // The marker is appended even inside a skipped branch, and shows the macro as typed.
    m_output += "@Erreur=>" + text + "@";
}
