// The questions, messages, file dialogs, beeps and documents the program shows to the
// user, behind one interface so that tests can answer them.
#pragma once

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

class Prompts {
public:
    enum class Icon { Question, Warning, Stop, Information };
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~Prompts() = default;

    // A Yes / No question; true for Yes. No is the default: Enter throws nothing away.
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // Before changes that are not saved would be lost; Cancel is the default.
    virtual SaveChoice AskSaveChanges(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void Tell(QWidget* parent, const QString& title, const QString& text, Icon icon) = 0;
    // The chosen path, or nothing when cancelled. filter is a Qt name filter ("VAK (*.vak)").
    // The dialog opens in the last folder.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    // initialPath proposes a folder and a name; empty: the last folder, no name.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                                const QString& defaultSuffix, const QString& initialPath) = 0;
    virtual void Beep() = 0;
    // Opens a document, a web address or a "mailto:" target with the desktop.
    virtual bool OpenDocument(const QString& target) = 0;
    // Whether the desktop has a program for RTF documents.
    virtual bool CanOpenRtf() = 0;
    // The desktop's print dialog: the printer and its settings chosen into printer; false
    // when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;

    // The folder the file dialogs open in: the last one a file was opened in or saved to,
    // kept between runs. The process's own folder never follows it.
    const QString& LastFolder() const { return m_lastFolder; }
    void SetLastFolder(const QString& folder) { m_lastFolder = folder; }

private:
    QString m_lastFolder;
};

// Message boxes, file dialogs and the desktop's services.
class DesktopPrompts : public Prompts {
public:
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
    SaveChoice AskSaveChanges(QWidget* parent, const QString& title, const QString& text) override;
    void Tell(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& filter) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                        const QString& defaultSuffix, const QString& initialPath) override;
    void Beep() override;
    bool OpenDocument(const QString& target) override;
    bool CanOpenRtf() override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};
