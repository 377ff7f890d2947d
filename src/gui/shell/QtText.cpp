// Windows-1252 <-> QString at the user-interface edge.
#include "QtText.h"

#include "base/Cp1252.h"
#include "shell/Languages.h"
#include "shell/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QList>

QString ToQt(const std::string& cp1252)
{
    QString text;
    text.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char c : cp1252)
        text.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c)))));
    return text;
}

std::string FromQt(const QString& text)
{
    std::string cp1252;
    cp1252.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs first, so a character outside the basic plane is one code point
    // and gives a single "?", not two.
    for (const char32_t codePoint : text.toUcs4())
        cp1252 += UnicodeToCp1252(codePoint);
    return cp1252;
}

std::string ToPath(const QString& path)
{
    // Separators turn native before encoding, so on Windows "C:/a/b" becomes "C:\a\b"; encodeName
    // uses the local file-name encoding.
    return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

QString FromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString WithReason(const QString& message, const std::string& reason)
{
    // An empty reason adds nothing, so no blank paragraph is left.
    return reason.empty() ? message : message + QStringLiteral("\n\n") + ToQt(reason);
}

QString LanguageText(long key) { return ToQt(GetText(key)); }

QString NotSavedMessage(const QString& path, const std::error_code& error)
{
    constexpr long kNotSaved = 471;
    return TextWith(kNotSaved, {QDir::toNativeSeparators(path), ToQt(SystemErrorText(error))});
}

QString TextWith(long key, const QStringList& values)
{
    QString text = LanguageText(key);
    qsizetype from = 0;
    for (const QString& value : values) {
        // Each search starts after the value just put in, so a value holding "%s" is not filled
        // again: "%s and %s" with {"a%s", "b"} gives "a%s and b". Extra values are dropped and
        // extra "%s" stay.
        const qsizetype at = text.indexOf(QStringLiteral("%s"), from);
        if (at < 0)
            break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

QString TitleOfCommand(const QString& menuText)
{
    QString title = menuText;
    title.remove(QLatin1Char('&'));
    // Every closing dot goes, so "Print..." gives "Print"; dots inside the text stay.
    while (title.endsWith(QLatin1Char('.')))
        title.chop(1);
    return title;
}
