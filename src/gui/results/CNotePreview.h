// The calculation note's pages in a window of the program, as the PDF the note is written
// to; from there the user prints them or exports them to a file. The PDF lives in a private
// temporary folder that goes with the window.
#pragma once

#include "base/TemporaryFolder.h"

#include <QDialog>

struct AppContext;
class QPdfDocument;
class QPdfView;

class CNotePreview : public QDialog {
    Q_OBJECT

public:
    CNotePreview(AppContext& context, QString projectPath, QWidget* parent = nullptr);

    // Where the note's PDF is to be written before Load.
    QString PdfPath() const;
    // Shows the pages of the PDF; false, after telling the user, when it cannot be read.
    bool Load();
    int PageCount() const;

private:
    void Print();
    void Export();

    AppContext& m_context;
    QString m_projectPath;
    TemporaryFolder m_folder;
    QPdfDocument* m_document = nullptr;
    QPdfView* m_view = nullptr;
};
