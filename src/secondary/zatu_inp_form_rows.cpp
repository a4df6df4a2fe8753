// The secondary-member sheet's selection, row commands and paging.
#include "secondary/zatu_inp_form.h"

namespace tv::secondary {

using services::PromptAnswer;
using services::PromptButtons;

namespace {

// The title of every message and question on this sheet.
const QString kConfirm = QStringLiteral("確認");

} // namespace

// Selection --------------------------------------------------------------------------------------

void ZatuInpForm::paintRow(int row, bool selected) {
    // Rows outside the data rows, -1 included, are ignored, so callers may pass a stale m_selected
    // or m_previousSelected as it stands. Column 0, the row number, is never coloured.
    if (!isDataRow(row))
        return;
    const std::optional<services::Rgb> color =
        selected ? std::optional<services::Rgb>(kSelectedRowColor) : std::nullopt;
    for (int c = 1; c < kColumns; ++c)
        m_grid.setBackColor(row, c, color);
    Q_EMIT rowsChanged(row, row);
}

// The old selection is remembered for the history. Selecting the same row again repaints it
// without uncolouring it first.
void ZatuInpForm::selectRow(int row) {
    m_previousSelected = m_selected;
    m_selected = row;
    if (m_previousSelected != row)
        paintRow(m_previousSelected, false);
    paintRow(row, true);
    Q_EMIT changed();
}

void ZatuInpForm::clearSelection() {
    if (m_selected < 0)
        return;
    paintRow(m_selected, false);
    m_previousSelected = m_selected;
    m_selected = -1;
    Q_EMIT changed();
}

// Tells the user to pick a row when none is selected; the row commands return at once then.
bool ZatuInpForm::needsSelection() {
    if (isDataRow(m_selected))
        return true;
    m_prompter.tell(QStringLiteral("入力する行を選択してください。"), kConfirm);
    return false;
}

// Row commands -----------------------------------------------------------------------------------

void ZatuInpForm::afterRowCommand() {
    // The rows are renumbered and the view told before the file is written; the history step is
    // recorded after the save, whatever the save's outcome.
    renumber();
    Q_EMIT gridChanged();
    Q_EMIT changed();
    save();
    recordRowCommand();
}

void ZatuInpForm::deleteBlankRow() {
    hideEditor();
    if (!needsSelection())
        return;
    const int row = m_selected;
    // Only a row whose ZatuRow is empty may be removed here.
    if (!rowAt(row).isEmpty()) {
        m_prompter.tell(QStringLiteral("空白行ではないので削除できません。"), kConfirm);
        return;
    }
    beginRowCommand();
    m_grid.removeRow(row);                  // its highlight goes with it
    // Removing the only data row would leave the grid with caption rows alone, so an empty row is
    // put back.
    if (m_grid.rowCount() == kFirstDataRow) // keep a row to type in
        m_grid.insertRow(kFirstDataRow);
    // The row below moved up into the removed place and takes the highlight; if the removed row
    // was the last one, the selection is dropped.
    if (isDataRow(row))
        paintRow(row, true); // the row that moved up into the selected place
    else
        m_selected = -1;
    afterRowCommand();
}

void ZatuInpForm::insertBlankRow() {
    hideEditor();
    if (!needsSelection())
        return;
    const int row = m_selected;
    beginRowCommand();
    m_grid.insertRow(row);
    // insertRow pushed the selected row down with its colour, so it is uncoloured and the new
    // blank row at the old place is selected.
    paintRow(row + 1, false); // the selected row moved down with its highlight
    paintRow(row, true);
    afterRowCommand();
}

void ZatuInpForm::deleteSelectedRow() {
    hideEditor();
    if (!needsSelection())
        return;
    const int row = m_selected;
    const QString& category = m_grid.text(row, BuzaiCell);
    // For example, category X, floor 2 and position Y1 ask 「X-2階Y1を削除します。」; a row without a
    // category gets the plain question.
    const QString question = category.isEmpty()
                                 ? QStringLiteral("選択行を削除します。")
                                 : category + u'-' + m_grid.text(row, FloorCell) + u'階' +
                                       m_grid.text(row, PositionCell) + QStringLiteral("を削除します。");
    if (m_prompter.ask(question, kConfirm, PromptButtons::OkCancel) != PromptAnswer::Ok)
        return;
    beginRowCommand();
    // The row is emptied rather than removed, so later rows keep their places; renumber() then
    // follows from afterRowCommand.
    for (int c = 1; c < kColumns; ++c)
        m_grid.setText(row, c, QString());
    clearSelection();
    afterRowCommand();
}

// Paging -----------------------------------------------------------------------------------------

void ZatuInpForm::setTop(int row) {
    m_grid.setTopRow(row);
    Q_EMIT scrolled();
}

// The paging commands clear the selection, as the column and beam sheets do, also when the page
// does not move.
void ZatuInpForm::nextPage() {
    hideEditor();
    clearSelection();
    const int top = m_grid.topRow();
    bool numbered = false;
    // The page moves only if it shows at least one numbered data row and the next top stays before
    // the last row. With 100 rows, top 2 moves to 40, and top 62 stays because 100 >= 99.
    for (int r = top; r < top + kPageRows && r < m_grid.rowCount() && !numbered; ++r)
        numbered = isDataRow(r) && !m_grid.text(r, 0).isEmpty();
    if (!numbered || top + kPageRows >= m_grid.rowCount() - 1)
        return;
    setTop(top + kPageRows);
}

void ZatuInpForm::previousPage() {
    hideEditor();
    clearSelection();
    // From top 78 the new top is 40; from top 40, t is 2, which is below kPageRows, so the first
    // data row is used; from top 2, t is -36 and nothing moves.
    const int t = m_grid.topRow() - kPageRows;
    if (t < 1)
        return;
    setTop(t >= kPageRows ? t : kFirstDataRow);
}

void ZatuInpForm::firstPage() {
    hideEditor();
    clearSelection();
    setTop(kFirstDataRow);
}

void ZatuInpForm::selectedRowToTop() {
    hideEditor();
    // The selection is kept, unlike the paging commands.
    if (isDataRow(m_selected))
        setTop(m_selected);
}

void ZatuInpForm::showRow(int row) {
    if (!isDataRow(row))
        return;
    hideEditor();
    selectRow(row);
    setTop(row);
}

} // namespace tv::secondary
