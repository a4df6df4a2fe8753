// One case per window; a window that this build does not have yet answers false.
#include "ui/common/qt_window_opener.h"

#include "lists/list_form.h"
#include "shell/info_form.h"
#include "ui/beam_input/beam_entry_window.h"
#include "ui/column_input/column_entry_window.h"
#include "ui/common/info_form_view.h"
#include "ui/common/qt_file_chooser.h"
#include "ui/common/qt_printer.h"
#include "ui/common/qt_prompter.h"
#include "ui/lists/list_form_view.h"
#include "ui/registries/buzai_form_view.h"
#include "ui/registries/kansan_form_view.h"
#include "ui/registries/settei_form_view.h"
#include "ui/secondary/zatu_inp_form_view.h"
#include "ui/sheets/sheet_form_view.h"
#include "ui/stb_import/stb_import_view.h"
#include "ui/totals/syukei_form_view.h"

#include <QTimer>

namespace tv::ui {

namespace {

// The prompter, chooser and printer are made on the caller's parent because the view does not
// exist yet. They are moved to the view once it exists, so their dialogs are modal to the info
// window. All of them live on the stack until exec returns.
void showInfoForm(QWidget* parent, AppState& state) {
    QtPrompter prompter(parent);
    QtFileChooser chooser(parent);
    QtPrinter printer(prompter, chooser, pdfPlace(state));
    shell::InfoForm model(state.shell.project, prompter, printer);
    InfoFormView view(model, parent);
    prompter.setParentWidget(&view);
    chooser.setParentWidget(&view);
    printer.setParentWidget(&view);
    view.exec();
}

// Selects the entry that holds grid row `row` and brings it to the top, once the window is shown: a
// view that is not yet laid out would scroll back to the top.
void showSheetRow(sheets::SheetForm& sheet, QWidget* view, int row) {
    // -1 is what open() passes through openAt, so a window opened without a row gets no selection
    // and no scroll.
    if (row < 0)
        return;
    // The zero-delay timer runs after control returns to the event loop, once the view's exec has
    // started. The timer belongs to `view`, so it is dropped if the view goes first. The captured
    // `sheet` reference must still be valid when it fires.
    QTimer::singleShot(0, view, [&sheet, row] {
        sheet.clickRow(row);
        sheet.selectedRowToTop();
    });
}

} // namespace

// Each case returns true once it has handled its window, even when the window could not open (the
// ListForm read failure). Only an id without a case reaches default and returns false, which is
// how open() reports a window that is not there.
bool QtWindowOpener::openAt(services::WindowId id, int row) {
    switch (id) {
    case services::WindowId::InfoForm:
        showInfoForm(m_parent, m_state);
        return true;
    case services::WindowId::ListForm: {
        QtPrompter prompter(m_parent);
        lists::ListForm form(m_state.shell.dataRoot, m_state.lists, prompter);
        // open() has already shown its own message, so the case still counts as handled.
        if (!form.open())
            return true; // the lists could not be read: the message has been shown
        ListFormView view(form, m_parent);
        prompter.setParentWidget(&view);
        // The lambda holds references to the local form and view, so it is usable only while exec
        // runs.
        view.setStbImport([&form, &view, this] { runStbImport(form, m_state.shell.dataRoot, &view); });
        view.exec();
        return true;
    }
    case services::WindowId::BuzaiForm:
        showBuzaiForm(m_parent, m_state.shell.dataRoot);
        return true;
    case services::WindowId::KansanForm:
        showKansanForm(m_parent, m_state.shell.dataRoot);
        return true;
    case services::WindowId::MainInputForm: {
        QtPrompter prompter(m_parent);
        // A second opener over the same state is handed to the entry window. The callback moves
        // its parent to the sheet view, so windows opened from the entry window are modal to the
        // sheet rather than to the start window.
        QtWindowOpener helpOpener(m_parent, m_state);
        ColumnEntryWindow dialog(m_state, prompter, helpOpener);
        showSheetForm(m_parent, m_state, prompter, dialog, sheets::SheetKind::Column,
                      [&dialog, &helpOpener, row](sheets::SheetForm& sheet, QWidget* view) {
                          // The entry window is tied to this sheet's data grid and view only once
                          // showSheetForm has made them.
                          dialog.setSheet(&sheet.DataGrid(), view);
                          helpOpener.setParentWidget(view);
                          showSheetRow(sheet, view, row);
                      });
        return true;
    }
    case services::WindowId::MainInput2Form: {
        QtPrompter prompter(m_parent);
        QtWindowOpener helpOpener(m_parent, m_state);
        BeamEntryWindow dialog(m_state, prompter, helpOpener);
        showSheetForm(m_parent, m_state, prompter, dialog, sheets::SheetKind::Beam,
                      [&dialog, &helpOpener, row](sheets::SheetForm& sheet, QWidget* view) {
                          dialog.setSheet(&sheet.DataGrid(), view);
                          helpOpener.setParentWidget(view);
                          showSheetRow(sheet, view, row);
                      });
        return true;
    }
    case services::WindowId::SetteiForm:
        showSetteiForm(m_parent, m_state.shell.dataRoot);
        return true;
    case services::WindowId::ZatuInpForm:
        // This window takes the row itself instead of going through showSheetRow.
        showZatuInpForm(m_parent, m_state, row);
        return true;
    case services::WindowId::SyukeiForm:
        showSyukeiForm(m_parent, m_state);
        return true;
    default:
        return false;
    }
}

} // namespace tv::ui
