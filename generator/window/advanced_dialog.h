// "Advanced": the adventure's room groups, synonyms and variables, each on a
// tab with "&Add", "&Edit" and "&Delete". Every addition, edit and deletion
// takes effect at once (generator/advanced_forms.h), deletions maintaining
// the references elsewhere; "OK" only closes the dialog. Questions and
// warnings go through the FileCommandUi.
#pragma once

#include <QDialog>

#include "generator/file_commands.h"

class QListWidget;
class QPushButton;
class QTabWidget;

namespace vortan::generator {

class AdvancedDialog : public QDialog {
    Q_OBJECT
public:
    AdvancedDialog(QWidget* parent, Document& doc, FileCommandUi& ui);

    QTabWidget* tabs() const { return tabs_; }

private:
    // The three buttons of a tab: Add, Edit, Delete.
    struct TabButtons {
        QPushButton* add = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* remove = nullptr;
    };
    // A tab of one list (room groups, variables) with its buttons and context menu.
    QWidget* list_page(const QString& caption, QListWidget*& list, TabButtons& buttons, const QString& what,
                       void (AdvancedDialog::*add)(), void (AdvancedDialog::*edit)(),
                       void (AdvancedDialog::*remove)());
    QWidget* synonyms_page();
    TabButtons make_buttons(QWidget* page, void (AdvancedDialog::*add)(), void (AdvancedDialog::*edit)(),
                            void (AdvancedDialog::*remove)());
    // A context menu "&Add <what>", "&Edit <what>", "&Delete <what>" on `list`.
    void add_context_menu(QListWidget* list, const QString& what, void (AdvancedDialog::*add)(),
                          void (AdvancedDialog::*edit)(), void (AdvancedDialog::*remove)());
    void fill_lists();
    void update_buttons();

    void add_group();
    void edit_group();
    void delete_group();
    void add_synonym();
    void edit_synonym();
    void delete_synonym();
    void add_variable();
    void edit_variable();
    void delete_variable();

    Document& doc_;
    FileCommandUi& ui_;
    QTabWidget* tabs_;
    QListWidget* groups_ = nullptr;
    QListWidget* commands_ = nullptr;
    QListWidget* alternatives_ = nullptr;
    QListWidget* variables_ = nullptr;
    TabButtons group_buttons_, synonym_buttons_, variable_buttons_;
};

}  // namespace vortan::generator
