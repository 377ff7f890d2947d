// The one pair of conversions between the core's Windows-1252 texts and Qt's strings.
#pragma once

#include <QString>

#include <string>

QString ToQt(const std::string& cp1252);
// Characters that Windows-1252 cannot hold become "?".
std::string FromQt(const QString& text);
