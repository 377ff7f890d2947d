// The one pair of conversions between the core's Windows-1252 texts and Qt's strings.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <system_error>

QString ToQt(const std::string& cp1252);
// Characters that Windows-1252 cannot hold become "?".
std::string FromQt(const QString& text);

// File paths in the file system's own encoding, never Windows-1252: a path is not a text
// of the project ("Études/travée.vak" must name the same file in both directions).
std::string ToPath(const QString& path);
QString FromPath(const std::string& path);

// The current language's text of a key.
QString LanguageText(long key);
// The current language's text of a key with its successive "%s" filled by the values
// (paths and names keep every character, whatever Windows-1252 can hold).
QString TextWith(long key, const QStringList& values);
// A failure's message with what stopped it, such as the system's reason, as a paragraph
// of its own; the message alone when there is no reason.
QString WithReason(const QString& message, const std::string& reason);
// "Impossible d'enregistrer <path> : <cause>." with the system's error in the program's
// language.
QString NotSavedMessage(const QString& path, const std::error_code& error);
// A menu command's text as the title of the window it opens: without its accelerator mark
// and its closing dots ("E&xporter la note en PDF..." gives "Exporter la note en PDF").
QString TitleOfCommand(const QString& menuText);
