// The strengthening systems dialog: the library's systems in a list (the built-in one first,
// read-only), the values of the one selected with their units and ranges, and the commands
// that add, duplicate and delete systems. The dialog edits a copy of the library: OK writes
// it to the user's file and makes it the program's, Cancel leaves both as they were.
#pragma once

#include "project/ReinforcementLibrary.h"

#include <QDialog>

#include <vector>

struct AppContext;
class CMessageBubble;
class CNumEdit;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

class CSystemsDialog : public QDialog {
    Q_OBJECT

public:
    CSystemsDialog(AppContext& context, QWidget* parent = nullptr);
    ~CSystemsDialog() override;

    // Adds a system of that kind and selects it, for the engineer to fill in.
    void AddSystem(ReinforcementKind kind);
    // A refused value keeps the dialog open, with the reason at its field; so does a library
    // that could not be written.
    void accept() override;

private:
    QLayout* CreateList();
    QGridLayout* CreateValues();
    void AddValueRows(QGridLayout* grid);
    QWidget* CreateButtons();
    void FillList(int selected);
    void ShowSelected(int row);
    void StoreShown();
    void Duplicate();
    void DeleteSelected();
    void Insert(ReinforcementSystem system);
    std::string FreeName(const std::string& wanted) const;
    int SelectedRow() const;
    void ShowRefusal(const LibraryEdit& edit);

    AppContext& m_context;
    ReinforcementLibrary m_library;
    // The selected system as its fields show it: the fields are bound to its values.
    ReinforcementSystem m_shown;
    QListWidget* m_list = nullptr;
    QPushButton* m_duplicate = nullptr;
    QPushButton* m_delete = nullptr;
    QLineEdit* m_name = nullptr;
    CMessageBubble* m_nameRefusal = nullptr;
    QComboBox* m_kind = nullptr;
    std::vector<CNumEdit*> m_fields;
    QLineEdit* m_approval = nullptr;
    QString m_refusal; // why the shown name was not taken; empty when it was
};
