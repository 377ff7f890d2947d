// The calculation note as PDF: LibreOffice, when it is installed, converts the RTF note in
// headless mode. It runs without a shell, in a private temporary folder with a user
// profile of its own (a LibreOffice the user has open is not disturbed), and is stopped
// when it takes longer than a time limit.
#pragma once

#include <string>

struct PdfConversion {
    bool ok = false;
    // Why it failed, in the current language: LibreOffice missing (naming its package),
    // stopped at the time limit, or no PDF written.
    std::string message;
};

// The LibreOffice program found on the PATH ("soffice", then "libreoffice"); empty when
// there is none.
std::string FindOfficeProgram();

// Writes pdfPath (atomically) from the RTF note at rtfPath.
PdfConversion ConvertNoteToPdf(const std::string& rtfPath, const std::string& pdfPath, int timeoutSeconds = 120);
