// Qt's own texts (the buttons of message boxes, the file dialogs) in the program's
// current language, from Qt's translation catalogues.
#pragma once

// Follows the current language: its text 1 names its locale ("fr", "en"); English, a
// language without that text or without a catalogue, leaves Qt's texts in English.
void UseQtTranslationOfCurrentLanguage();
