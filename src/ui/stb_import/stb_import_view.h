// StbImportView: the ST-Bridge import preview (ST-Bridge取込) over a StbImportForm model.
#pragma once

#include "lists/list_form.h"
#include "stb_import/stb_import_form.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace tv::ui {

class TextGridView;

class StbImportView : public QDialog {
    Q_OBJECT
public:
    explicit StbImportView(stb_import::StbImportForm& form, QWidget* parent = nullptr);

private:
    void redraw();
    void importNow();

    stb_import::StbImportForm& m_form;
    TextGridView* m_stories = nullptr;
    TextGridView* m_entries = nullptr;
    TextGridView* m_drafts = nullptr;
    QCheckBox* m_listEntries = nullptr;
    QCheckBox* m_draftEntries = nullptr;
    QPlainTextEdit* m_report = nullptr;
};

// ST-Bridge取込… of the list window: the question about unsaved edits, the file dialog, the preview,
// and the list window showing its lists again after an import.
void runStbImport(lists::ListForm& list, const shell::DataRoot& root, QWidget* parent);

} // namespace tv::ui
