// The desktop implementation of the prompts.
#include "Prompts.h"

#include "QtTranslation.h"
#include "shell/DesktopApplications.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QUrl>

namespace {

// Maps the program's icons to Qt's, with Stop shown as Critical; the fallback after the switch
// only answers values outside the enum.
QMessageBox::Icon ToBoxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Stop: return QMessageBox::Critical;
    case Prompts::Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QUrl TargetUrl(const QString& target)
{
    const QUrl url(target);
    // A scheme of more than one letter marks a target such as "mailto:" or "https:"; a single
    // letter is read as a Windows drive, so "C:/x.rtf" opens as a local file, as does a path with
    // no scheme at all.
    return url.scheme().size() > 1 ? url : QUrl::fromLocalFile(target);
}

// The file chosen in the dialog, shown in the program's language; nothing when cancelled.
std::optional<QString> ChosenFile(QFileDialog& dialog)
{
    ShowFileDetailsInCurrentLanguage(dialog);
    // An accepted dialog with no selection also gives nothing, so first() is never called on an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

bool DesktopPrompts::AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    // No is the default button, so Enter answers No.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

Prompts::SaveChoice DesktopPrompts::AskSaveChanges(QWidget* parent, const QString& title, const QString& text)
{
    switch (QMessageBox::warning(parent, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                 QMessageBox::Cancel)) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    // Any other result, such as closing the box, counts as Cancel.
    default: return SaveChoice::Cancel;
    }
}

void DesktopPrompts::Tell(QWidget* parent, const QString& title, const QString& text, Icon icon)
{
    QMessageBox box(ToBoxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> DesktopPrompts::OpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    QFileDialog dialog(parent, title, LastFolder(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // ExistingFile makes the dialog accept only a file that is there; ReadOnly keeps it from
    // offering to rename or delete files.
    dialog.setOption(QFileDialog::ReadOnly);
    return ChosenFile(dialog);
}

std::optional<QString> DesktopPrompts::SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                                    const QString& defaultSuffix, const QString& initialPath)
{
    QFileDialog dialog(parent, title, initialPath.isEmpty() ? LastFolder() : initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is added when the typed name has none.
    dialog.setDefaultSuffix(defaultSuffix);
    // The questions before replacing files are the command's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return ChosenFile(dialog);
}

void DesktopPrompts::Beep()
{
    QApplication::beep();
}

bool DesktopPrompts::OpenDocument(const QString& target)
{
    // A plain path goes through TargetUrl as a file URL, so characters such as '#' stay part of
    // the file name instead of being read as a fragment.
    return QDesktopServices::openUrl(TargetUrl(target));
}

bool DesktopPrompts::CanOpenRtf()
{
    return IsExtensionRegistered("rtf");
}

bool DesktopPrompts::ChoosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    // The dialog works on the caller's printer object; only Accepted counts as a choice.
    return dialog.exec() == QDialog::Accepted;
}
