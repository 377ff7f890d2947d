// Qt's catalogue and default locale of the current language. Under the C locale, a French
// file dialog showed "Folder", "unknown" and "bytes": "Folder" is asked for under the
// context Qt 6 gave the file types, which the catalogues still hold under the former one;
// "unknown" is a file type named in Qt's default locale; "bytes" and the dates are written
// in the system's locale whatever the default one.
#include "QtTranslation.h"

#include "QtText.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

constexpr long kLocaleText = 1;
// The file types of the file dialog ("Folder", "Drive", "Unknown"), and where the
// catalogues of Qt 6 still keep them.
constexpr const char* kFileTypeContext = "QAbstractFileIconProvider";
constexpr const char* kFormerFileTypeContext = "QFileDialog";
// The columns of QFileSystemModel that Qt writes in the system's locale.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Qt's catalogue of a language, with the file types looked up under their former context
// when the catalogue has none under the present one.
class QtCatalogue : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, kFileTypeContext) == 0)
            text = QTranslator::translate(kFormerFileTypeContext, sourceText, disambiguation, n);
        return text;
    }
};

// The file dialog's files with their sizes and dates written in the default locale.
class FileDetailsInDefaultLocale : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const bool written = role == Qt::DisplayRole && (index.column() == kSizeColumn || index.column() == kDateColumn);
        if (!files || !written)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        // A folder's size is left as Qt shows it on this platform.
        return files->isDir(file) ? QIdentityProxyModel::data(index, role) : QLocale().formattedDataSize(files->size(file));
    }
};

std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void InstallCatalogue(const QString& locale)
{
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto catalogue = std::make_unique<QtCatalogue>();
    if (catalogue->load(QStringLiteral("qtbase_") + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(catalogue.get());
        installed = std::move(catalogue);
    }
}

} // namespace

void FollowCurrentLanguageInQt()
{
    const QString locale = LanguageText(kLocaleText);
    InstallCatalogue(locale);
    QLocale::setDefault(QLocale(locale));
}

void ShowFileDetailsInCurrentLanguage(QFileDialog& dialog)
{
    dialog.setProxyModel(new FileDetailsInDefaultLocale(&dialog));
}
