// The sheet windows' model: opening, selection, the entry dialog and the row commands.
#include "sheets/sheet_form.h"

#include "lists/list_files.h"
#include "services/grid_rows_step.h"
#include "sheets/entry_rows.h"
#include "sheets/sheet_print.h"
#include "sheets/work_file.h"
#include "shell/missing_files.h"
#include "shell/working_files.h"

namespace tv::sheets {

using services::PromptAnswer;
using services::PromptButtons;

namespace {
// The caption of every message box this sheet shows, except the two that report the outcome of
// printing.
const QString kConfirm = QStringLiteral("確認");
} // namespace

// m_traits refers to the traits that sheetTraits returns for the kind. The grid is laid out for
// that kind here, before open() fills it from the work file.
SheetForm::SheetForm(SheetKind kind, shell::ShellState& shell, lists::MemberLists& lists, Ports ports,
                     QObject* parent)
    : QObject(parent), m_traits(sheetTraits(kind)), m_shell(shell), m_lists(lists), m_ports(ports) {
    setUpSheetGrid(m_grid, kind);
}

QString SheetForm::commandCaption(int index) {
    // The captions follow the Command enum's order, so index 1 is the caption for NewInput.
    static const QStringList captions{QStringLiteral("終了"),
                                      QStringLiteral("新規入力・修正"),
                                      QStringLiteral("空白行削除"),
                                      QStringLiteral("次ページ"),
                                      QStringLiteral("前ページ"),
                                      QStringLiteral("先頭ページ"),
                                      QStringLiteral("選択行を先頭にする"),
                                      QStringLiteral("入力説明"),
                                      QStringLiteral("空白行挿入"),
                                      QStringLiteral("選択行削除"),
                                      QStringLiteral("印刷")};
    // QStringList::value gives an empty caption for an index outside 0 to 10, so asking for index
    // 11 returns empty text.
    return captions.value(index);
}

QString SheetForm::workFilePath() const {
    return m_shell.dataRoot.file(shell::kWorkDataFolder, m_traits.fileName);
}

bool SheetForm::open() {
    // A work file that is missing is offered for creation first. If the user declines, the sheet
    // does not open.
    if (!shell::offerToCreateMissing({workFilePath()}, m_ports.prompter))
        return false;
    // The lists serve the entry dialog only; the sheet works without them.
    const services::Status lists = lists::LoadLists(m_shell.dataRoot, m_lists);
    // A failure to load the lists is only reported and opening goes on, because the lists serve
    // only the entry dialog.
    if (!lists.ok())
        m_ports.prompter.tellFailure(lists.error);
    // Reading the rows has to succeed, or the window stays shut. An empty grid saved by a later
    // command would otherwise overwrite the file.
    const services::Status loaded = loadSheet(m_grid, workFilePath());
    if (!loaded.ok()) {
        m_ports.prompter.tellFailure(loaded.error);
        return false;
    }
    // Any selection held before refers to rows from an earlier load, so all three indexes are
    // dropped.
    m_selected = m_previous = m_highlighted = -1;
    m_grid.setTopRow(kFirstDataRow);
    Q_EMIT changed();
    return true;
}

void SheetForm::command(int index) {
    switch (index) {
    case Close:
        Q_EMIT closeRequested();
        break;
    case NewInput:
        newInput();
        break;
    case DeleteBlankRow:
        deleteBlankRow();
        break;
    case NextPage:
        nextPage();
        break;
    case PreviousPage:
        previousPage();
        break;
    case FirstPage:
        firstPage();
        break;
    case SelectedRowToTop:
        selectedRowToTop();
        break;
    case Help:
        showHelp();
        break;
    case InsertBlankRow:
        insertBlankRow();
        break;
    case DeleteEntry:
        deleteEntry();
        break;
    case Print:
        print();
        break;
    // An index outside the enum does nothing.
    default:
        break;
    }
}

void SheetForm::clickRow(int row) {
    // Header rows and indexes past the grid are ignored, as is any click that arrives while the
    // grid has no rows.
    if (row < kFirstDataRow || row >= m_grid.rowCount())
        return;
    int first = row;
    // A continuation row of an entry walks up to the entry's first row. For example, with an entry
    // starting at row 10, a click on row 12 tests rows 12 and 11 and stops at 10. Empty rows and
    // first rows select themselves.
    if (!isEmptyRow(m_grid, row) && !startsEntry(m_grid, row)) {
        while (first > kFirstDataRow && !startsEntry(m_grid, first))
            --first;
    }
    // The painted row is read before select() moves the paint, so the view can repaint both the
    // old row and the new one.
    const int unpainted = m_highlighted;
    select(first);
    Q_EMIT rowsRepainted(unpainted, m_selected);
}

void SheetForm::select(int row) {
    m_previous = m_selected;
    m_selected = row;
    paintSelection();
}

void SheetForm::paintSelection() {
    // After rows are removed, the selection can point past the end of the grid. In that case it is
    // dropped.
    if (m_selected >= m_grid.rowCount())
        m_selected = -1;
    if (m_highlighted == m_selected)
        return;
    // Only the cell columns change colour. The old painted row is cleared before the new one is
    // painted, so at most one row carries the colour.
    for (int c = kFirstCell; c <= kLastCell; ++c) {
        if (m_highlighted >= 0)
            m_grid.setBackColor(m_highlighted, c, std::nullopt);
        if (m_selected >= 0)
            m_grid.setBackColor(m_selected, c, kSelectedRowColor);
    }
    m_highlighted = m_selected;
}

bool SheetForm::requireSelection() {
    // A header row, no selection, or an index left past the end of the grid all count as no
    // selection.
    if (m_selected >= kFirstDataRow && m_selected < m_grid.rowCount())
        return true;
    m_ports.prompter.tell(QStringLiteral("入力する行を選択してください。"), kConfirm);
    return false;
}

void SheetForm::insertEmptyRows(int at, int count) {
    // Each insert at the same index pushes the earlier ones down, which leaves count empty rows
    // starting at at. Only the painted index follows the shift (at=5, count=3: a highlight on row
    // 7 moves to row 10). m_selected is left for the caller to set.
    for (int i = 0; i < count; ++i)
        m_grid.insertRow(at);
    if (m_highlighted >= at)
        m_highlighted += count;
}

void SheetForm::removeRows(int first, int last) {
    // Rows are removed from the bottom up, so the indexes still to be removed keep their meaning.
    for (int row = last; row >= first; --row)
        m_grid.removeRow(row);
    // A painted row inside the range is lost. A painted row below it moves up by the number of
    // rows removed: with rows 4 to 6 removed, row 9 becomes row 6.
    if (m_highlighted >= first && m_highlighted <= last)
        m_highlighted = -1;
    else if (m_highlighted > last)
        m_highlighted -= last - first + 1;
}

// Empties the entry's first row and removes its further rows, and any empty rows, down to the next
// entry; below the last entry, down to the last row with text.
void SheetForm::removeEntryBelow(int row) {
    // The first row stays in place and keeps its number column. Only its cells are emptied.
    for (int c = kFirstCell; c <= kLastCell; ++c)
        m_grid.setText(row, c, QString());
    int next = row + 1;
    while (next < m_grid.rowCount() && !startsEntry(m_grid, next))
        ++next;
    // Given an entry starting at 10 and the next one at 13, rows 11 and 12 go. When no entry
    // follows, the removal runs down to the last used row, which also takes empty rows between
    // them.
    const int last = next < m_grid.rowCount() ? next - 1 : lastUsedRow(m_grid);
    if (last > row)
        removeRows(row + 1, last);
}

void SheetForm::beginChange() {
    // This is a snapshot of the data rows and the selection. finishChange() diffs the rows against
    // it.
    m_rowsBefore = services::gridRows(m_grid, kFirstDataRow);
    m_selectionBefore = {m_selected, m_previous};
}

// Saves the change that beginChange() started, records it as one step when it changed any row (a
// save that failed is reported and the step kept, as the rows are), and redraws.
void SheetForm::finishChange() {
    // The save comes before the diff, so a step is recorded even when the save failed, because the
    // rows did change.
    saveAndShow();
    services::RowsChange change =
        services::diffRows(m_rowsBefore, services::gridRows(m_grid, kFirstDataRow), kFirstDataRow, 1);
    // The snapshot is cleared so that a later change cannot diff against stale rows.
    m_rowsBefore.clear();
    if (change.isEmpty())
        return;
    using Step = services::GridRowsStep<Selection>;
    // The step keeps the selection from before and after the change. It undoes or redoes by
    // calling restoreRows() on this form.
    m_history.record(std::make_unique<Step>(
        std::move(change), m_selectionBefore, Selection{m_selected, m_previous},
        [this](int first, int count, const QList<QStringList>& rows, const Selection& selection) {
            restoreRows(first, count, rows, selection);
        }));
}

void SheetForm::saveAndShow() {
    // A failed save is reported and nothing else happens: the rows stay as edited.
    const services::Status saved = saveSheet(m_grid, workFilePath(), m_traits.tag.toString());
    if (!saved.ok())
        m_ports.prompter.tellFailure(saved.error);
    // paintSelection() also drops a selection that now lies past the grid. renumber() runs after
    // every change.
    paintSelection();
    renumber(m_grid);
    Q_EMIT changed();
}

void SheetForm::restoreRows(int first, int count, const QList<QStringList>& rows, const Selection& selection) {
    select(-1); // unpaints the selected row while its index still holds
    services::replaceRows(m_grid, first, count, rows);
    // The restored selection is painted by the paintSelection() call inside saveAndShow().
    m_selected = selection.selected;
    m_previous = selection.previous;
    saveAndShow();
}

void SheetForm::newInput() {
    if (!requireSelection())
        return;
    const int row = m_selected;
    const QString& kind = m_grid.text(row, kKindColumn);
    // A row already holding another kind's entry is refused. An empty kind means an empty row,
    // which is accepted.
    if (!kind.isEmpty() && kind != m_traits.entryKind) {
        m_ports.prompter.tell(QStringLiteral("選択行に%1以外の入力をする場合は、一旦削除してください。")
                                  .arg(m_traits.entryKind),
                              kConfirm);
        return;
    }
    // The dialog opens with the row's texts. On an empty row these are empty.
    EntryPayload payload;
    for (int i = 0; i < int(payload.size()); ++i)
        payload[size_t(i)] = m_grid.text(row, kFirstEntryText + i);
    const std::optional<EntryDialogResult> result = m_ports.dialog.edit(payload);
    // The snapshot is taken even when the dialog was cancelled. A cancel, or an empty main text,
    // changes only the spare rows, and finishChange() records nothing if no row changed.
    beginChange();
    if (result && !result->payload[size_t(m_traits.payloadMainText)].isEmpty()) {
        const QList<QStringList> rows = sheets::entryRows(m_traits, *result);
        int first = row;
        if (result->addAsNew && startsEntry(m_grid, row)) {
            // The opened entry stays; the new one follows its last row and becomes the selection.
            first = row + 1;
            // The insertion point moves past the opened entry's continuation rows. It stops at the
            // next entry or at the first empty row.
            while (first < m_grid.rowCount() && !startsEntry(m_grid, first) && !isEmptyRow(m_grid, first))
                ++first;
            insertEmptyRows(first, int(rows.size()));
            select(first);
        } else {
            removeEntryBelow(row);
            // This replaces the entry in place. Its first row is reused, so one row fewer is
            // inserted than the entry needs: a three-row entry inserts two.
            insertEmptyRows(row + 1, int(rows.size()) - 1);
        }
        for (int r = 0; r < rows.size(); ++r)
            for (int c = kFirstCell; c <= kLastCell; ++c)
                m_grid.setText(first + r, c, storedCellText(rows[r][c]));
    }
    // Spare rows are added before finishChange(), so they are saved and diffed with the change
    // itself.
    ensureSpareRows(m_grid);
    finishChange();
}

void SheetForm::deleteBlankRow() {
    if (!requireSelection())
        return;
    if (!isEmptyRow(m_grid, m_selected)) {
        m_ports.prompter.tell(QStringLiteral("空白行ではないので削除できません。"), kConfirm);
        return;
    }
    beginChange();
    // m_selected keeps its index. After saving, the row that moved up into that place is painted
    // as the selection.
    removeRows(m_selected, m_selected);
    finishChange();
}

void SheetForm::insertBlankRow() {
    if (!requireSelection())
        return;
    const int row = m_selected;
    beginChange();
    // The insert shifts the painted row down to row+1 while m_selected stays at row.
    // paintSelection() therefore moves the colour onto the new blank row.
    insertEmptyRows(row, 1);
    m_previous = row + 1;
    finishChange();
}

void SheetForm::deleteEntry() {
    if (!requireSelection())
        return;
    const int row = m_selected;
    if (startsEntry(m_grid, row)) {
        // The question names the entry by its kind, floor and mark cells.
        const QString question = m_grid.text(row, kKindColumn) + u'-' + m_grid.text(row, kFloorColumn) +
                                 QStringLiteral("階") + m_grid.text(row, kMarkColumn) +
                                 QStringLiteral("を削除します。");
        if (m_ports.prompter.ask(question, kConfirm, PromptButtons::OkCancel) != PromptAnswer::Ok)
            return;
    }
    beginChange();
    // Only the first row of an entry removes anything. On an empty row, the command only clears
    // the selection.
    if (startsEntry(m_grid, row))
        removeEntryBelow(row);
    clearSelection();
    finishChange();
}

void SheetForm::nextPage() {
    clearSelection();
    const int top = m_grid.topRow();
    bool numbered = false;
    // The view moves on only when the visible page holds a numbered row and a whole page still
    // lies below it. This keeps paging from running into the spare rows.
    for (int row = top; row < top + kPageRows && row < m_grid.rowCount(); ++row)
        numbered = numbered || !m_grid.text(row, 0).isEmpty();
    if (numbered && top + kPageRows < m_grid.rowCount() - 1)
        m_grid.setTopRow(top + kPageRows);
    Q_EMIT changed();
}

void SheetForm::previousPage() {
    clearSelection();
    const int target = m_grid.topRow() - kPageRows;
    // A top row at least one page further down moves back a whole page. A smaller positive target
    // lands on the first data row, and a target below 1 leaves the view where it is.
    if (target >= kPageRows)
        m_grid.setTopRow(target);
    else if (target >= 1)
        m_grid.setTopRow(kFirstDataRow);
    Q_EMIT changed();
}

void SheetForm::firstPage() {
    clearSelection();
    m_grid.setTopRow(kFirstDataRow);
    Q_EMIT changed();
}

void SheetForm::selectedRowToTop() {
    // When nothing is selected, only the view is redrawn.
    if (m_selected >= kFirstDataRow)
        m_grid.setTopRow(m_selected);
    Q_EMIT changed();
}

void SheetForm::showHelp() {
    // The info window reads the help file from the shared project state, so the path is set before
    // the window is opened.
    m_shell.project.helpFilePath = m_shell.dataRoot.file(shell::kInfoFolder, m_traits.helpFile);
    m_ports.opener.open(services::WindowId::InfoForm);
}

void SheetForm::print() {
    const QString title = m_traits.windowTitle.toString();
    const QString question = title + QStringLiteral("の入力を印刷します。\n"
                                                    "プリンターの電源を入れA4用紙をセット後OKしてください。\n"
                                                    "(通常使うプリンターに出力されます)");
    if (m_ports.prompter.ask(question, kConfirm, PromptButtons::OkCancel) != PromptAnswer::Ok)
        return;
    const services::Status printed = m_ports.printer.print(sheetPrintout(m_grid, m_traits.kind));
    if (!printed.ok()) {
        // A printer failure is shown with its own error text under the print caption.
        m_ports.prompter.tell(printed.error, QStringLiteral("印刷"));
        return;
    }
    m_ports.prompter.tell(QStringLiteral("終了しました。"), QStringLiteral("印刷"));
}

} // namespace tv::sheets
