// Qt's own texts and formats (the buttons of message boxes, the file and print dialogs) in
// the program's current language, whatever the system's locale.
#pragma once

class QFileDialog;

// Follows the current language, whose text 1 names its locale ("fr", "en"): loads Qt's
// translation catalogue of that language (English, or a language without a catalogue,
// leaves Qt's texts in English) and makes that locale Qt's default one, which names the
// file types of the file dialogs. The program's own numbers keep their point: it prints
// them itself (project/NumberFormat.h), never through QLocale.
void FollowCurrentLanguageInQt();
// Shows the sizes and dates of a file dialog in Qt's default locale: Qt writes them in the
// system's ("3 bytes" in a French program under the C locale). A native dialog is left as
// it is: it follows the desktop's language.
void ShowFileDetailsInCurrentLanguage(QFileDialog& dialog);
