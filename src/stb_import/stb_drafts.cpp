// Driving the column and beam dialog models for each draft entry and adding their rows to the sheets.
//
// The beam dialog reads the member lists and its candidate files from a data root when it opens, so
// the drafts are made on a scratch data root holding the project's set files and the lists as the
// import leaves them; the project's own files change only when the caller switches the sheets in.
#include "stb_import/stb_drafts.h"

#include "beam_input/hari_inp_form.h"
#include "column_input/column_entry_dialog.h"
#include "column_input/hasira_inp_form.h"
#include "lists/list_files.h"
#include "services/prompter.h"
#include "services/text.h"
#include "sheets/entry_rows.h"
#include "sheets/sheet_layout.h"
#include "sheets/work_file.h"
#include "shell/durable_file.h"
#include "shell/record_file.h"

#include <QDir>
#include <QTemporaryDir>

namespace tv::stb_import {

using services::PromptAnswer;
using services::PromptButtons;
using services::Status;

namespace {

// The dialogs' messages, kept for the report: a draft whose dialog said anything is not made. Every
// question is answered with its safe answer, so that nothing the dialogs ask about is replaced.
class DraftPrompter : public services::Prompter {
public:
    PromptAnswer ask(const QString& text, const QString&, PromptButtons buttons) override {
        messages.append(QString(text).replace(u'\n', u' '));
        switch (buttons) {
        case PromptButtons::Ok:
            return PromptAnswer::Ok;
        case PromptButtons::OkCancel:
        case PromptButtons::YesNoCancel:
            return PromptAnswer::Cancel;
        case PromptButtons::YesNo:
            break;
        }
        return PromptAnswer::No;
    }
    QStringList messages;
};

QString draftName(const PlannedDraft& d) {
    return QStringLiteral("%1 %2階 %3 L=%4").arg(kindCaption(d.kind), d.floor, d.mark).arg(d.length);
}

// The scratch data root: the set files of `root` and the lists.
Status prepareScratch(const shell::DataRoot& root, const shell::DataRoot& scratch,
                      const lists::MemberLists& lists) {
    for (const QStringView folder : {shell::kListFolder, shell::kSetFolder, shell::kWorkDataFolder,
                                     shell::kInfoFolder, shell::kDataFolder})
        if (Status made = shell::makeFolders(scratch.folder(folder)); !made.ok())
            return made;
    const QDir set(root.folder(shell::kSetFolder));
    for (const QString& name : set.entryList(QDir::Files)) {
        QByteArray bytes;
        if (const int error = shell::readWholeFile(set.filePath(name), &bytes); error != 0)
            return Status::failure(
                QStringLiteral("「%1」を読み込めません。\n%2")
                    .arg(shell::displayPath(set.filePath(name)), shell::readFailureReason(error)));
        if (Status copied = shell::replaceFile(scratch.file(shell::kSetFolder, name), bytes); !copied.ok())
            return copied;
    }
    return lists::SaveLists(scratch, lists);
}

// The index grid row holding `mark` in `column`, or -1.
int markRow(const services::TextGrid& grid, int column, const QString& mark) {
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
        if (services::SameIdentifier(grid.text(row, column), mark))
            return row;
    return -1;
}

std::optional<sheets::EntryDialogResult> columnDraft(const lists::MemberLists& lists,
                                                     InputDialogState& shared,
                                                     const column_input::ColumnReferenceLists& reference,
                                                     const PlannedDraft& d, DraftPrompter& prompter) {
    column_input::HasiraInpForm form(lists, shared, reference, prompter);
    form.open(column_input::ColumnEntryTexts{});
    form.setKaiTx(d.floor);
    const int row = markRow(form.IndexGrid(), 1, d.mark);
    if (row < 0)
        return std::nullopt;
    form.chooseMark(row);
    form.setInpTx(column_input::LengthInput, QString::number(d.length));
    form.setInpTx(column_input::CountInput, QString::number(d.count));
    // The places of the ロ部 welds (diaphragms and the like) are not in the model: the draft has none,
    // and the report asks the estimator to enter them.
    form.setYousetuCh(1, true);
    if (!prompter.messages.isEmpty() || !form.ok())
        return std::nullopt;
    return sheets::EntryDialogResult{column_input::entryPayload(form.EntryPayload()), {}, false};
}

std::optional<sheets::EntryDialogResult> beamDraft(shell::ShellState& scratch, QString& lastFloor,
                                                   const PlannedDraft& d, DraftPrompter& prompter) {
    lists::MemberLists lists; // the dialog loads them from the scratch root
    beam_input::HariInpForm form(scratch, lists, prompter, lastFloor);
    form.open({});
    form.setKaiTx(d.floor);
    const int row = markRow(form.IndexGrid(), 0, d.mark);
    if (row < 0)
        return std::nullopt;
    form.chooseMark(row);
    // The count first: the dialog works out the lengths and weld lines only once it has a count.
    form.setInpTx(0, QString::number(d.count));
    const QString length = QString::number(d.length);
    if (d.kind == EntryKind::SmallBeam && (!d.girderAtStart.isEmpty() || !d.girderAtEnd.isEmpty())) {
        form.setTanbuOp(beam_input::EndKind::PlateConnection);
        form.setInpTx(8, length);
        if (!d.girderAtStart.isEmpty())
            form.pickGirder(9, d.girderAtStart);
        if (!d.girderAtEnd.isEmpty())
            form.pickGirder(11, d.girderAtEnd);
    } else {
        form.setTanbuOp(beam_input::EndKind::Welded);
        form.setInpTx(4, length);
        // The end sections run out to the splices (or over the haunches) the file gives.
        if (d.endStart > 0)
            form.setInpTx(5, QString::number(d.endStart));
        if (d.endEnd > 0)
            form.setInpTx(6, QString::number(d.endEnd));
    }
    if (!prompter.messages.isEmpty() || !form.ok())
        return std::nullopt;
    return form.result();
}

// Adds the rows below the last used row of the sheet.
void addRows(services::TextGrid& grid, const QList<QStringList>& rows) {
    int at = sheets::lastUsedRow(grid) + 1;
    for (const QStringList& cells : rows) {
        grid.insertRow(at);
        for (int c = sheets::kFirstCell; c <= sheets::kLastCell; ++c)
            grid.setText(at, c, sheets::storedCellText(cells.value(c)));
        ++at;
    }
}

} // namespace

DraftSheets addDrafts(const shell::DataRoot& root, const lists::MemberLists& lists,
                      const QList<PlannedDraft>& drafts) {
    DraftSheets out;
    QTemporaryDir scratchDir;
    if (!scratchDir.isValid()) {
        out.status = Status::failure(QStringLiteral("作業用の一時フォルダを作れません。"));
        return out;
    }
    shell::ShellState scratch;
    scratch.dataRoot = shell::DataRoot(scratchDir.path());
    if (out.status = prepareScratch(root, scratch.dataRoot, lists); !out.status.ok())
        return out;
    column_input::ColumnReferenceLoad reference = column_input::loadColumnReferenceLists(root);
    if (!reference.error.isEmpty()) {
        out.status = Status::failure(reference.error);
        return out;
    }

    std::array<services::TextGrid, 2> grids;
    std::array<bool, 2> changed{false, false};
    const std::array<sheets::SheetKind, 2> kinds{sheets::SheetKind::Column, sheets::SheetKind::Beam};
    for (int i = 0; i < 2; ++i) {
        sheets::setUpSheetGrid(grids[i], kinds[i]);
        const QString path = root.file(shell::kWorkDataFolder, sheets::sheetTraits(kinds[i]).fileName);
        if (out.status = sheets::loadSheet(grids[i], path); !out.status.ok())
            return out;
    }

    InputDialogState shared;
    for (const PlannedDraft& d : drafts) {
        DraftPrompter prompter;
        const int sheet = d.kind == EntryKind::Column ? 0 : 1;
        const std::optional<sheets::EntryDialogResult> result =
            sheet == 0 ? columnDraft(lists, shared, reference.lists, d, prompter)
                       : beamDraft(scratch, shared.LastFloor, d, prompter);
        if (!result) {
            const QString why = prompter.messages.isEmpty() ? QStringLiteral("符号がリストにありません。")
                                                            : prompter.messages.join(u' ');
            out.problems.append(draftName(d) + QStringLiteral(": ") + why +
                                QStringLiteral("下書きは作りません。"));
            continue;
        }
        addRows(grids[sheet], sheets::entryRows(sheets::sheetTraits(kinds[sheet]), *result));
        if (sheet == 0 && !changed[0])
            out.notes.append(QStringLiteral("柱の下書きはロ部溶接を「溶接無し」としています。ロ部溶接のある柱"
                                            "は、柱入力でヶ所数を入力してください。"));
        changed[sheet] = true;
        ++out.added;
    }
    for (int i = 0; i < 2; ++i) {
        if (!changed[i])
            continue;
        sheets::ensureSpareRows(grids[i]);
        sheets::renumber(grids[i]);
        const sheets::SheetTraits& traits = sheets::sheetTraits(kinds[i]);
        const QString path = root.file(shell::kWorkDataFolder, traits.fileName);
        const shell::EncodedLines encoded =
            shell::encodeLines(path, sheets::sheetLines(grids[i], traits.tag.toString()));
        if (out.status = encoded.status; !out.status.ok())
            return out;
        out.files.append({path, encoded.bytes});
    }
    return out;
}

} // namespace tv::stb_import
