// The ST-Bridge import preview: grids drawn from the plan, floors and choices, and the import itself.
#include "stb_import/stb_import_form.h"

#include "lists/list_files.h"
#include "services/text.h"
#include "stb_import/stb_mapping.h"
#include "stb_import/stb_reader.h"
#include "stb_import/stb_sections.h"
#include "stb_import/stb_text.h"

#include <QFileInfo>

namespace tv::stb_import {

namespace {

// The caption for the confirmation and summary messages.
const QString kConfirm = QStringLiteral("確認");

// A new entry always reads as an addition; only a colliding one shows replace or keep.
QString choiceText(bool collides, bool replace) {
    if (!collides)
        return QStringLiteral("追加");
    return replace ? QStringLiteral("置換") : QStringLiteral("既存のまま");
}

// Resets the grid to a single fixed caption row, so every call starts the grid afresh; a column
// without a given width gets 900.
void header(services::TextGrid& grid, const QStringList& captions, const QList<int>& widths) {
    grid.resize(1, int(captions.size()));
    grid.setFixedRows(1);
    for (int c = 0; c < captions.size(); ++c) {
        grid.setText(0, c, captions[c]);
        grid.setColumnWidth(c, widths.value(c, 900));
    }
}

// Identifies an entry across plans by kind, floor and mark joined with newlines. The comparison is
// exact, so a floor entered in another spelling makes a new key.
QString entryKey(const PlannedEntry& e) {
    return QString::number(int(e.kind)) + u'\n' + e.floor() + u'\n' + e.mark();
}

} // namespace

// The floors start as the document's story floors, and `replan` then builds the plan, the
// collisions and the grids.
StbImportForm::StbImportForm(const shell::DataRoot& root, StbDocument document, QString fileName,
                             const lists::MemberLists& current, services::Prompter& prompter, QObject* parent)
    : QObject(parent), m_root(root), m_document(std::move(document)), m_fileName(std::move(fileName)),
      m_current(current), m_prompter(prompter) {
    for (const StoryFloor& s : storyFloors(m_document))
        m_floors.append(s.floor);
    replan();
}

void StbImportForm::replan() {
    // The choices follow their entries through a new plan.
    QHash<QString, bool> previous;
    // On the first call `m_plan` is still empty, so no earlier choice exists and every entry
    // starts as keep.
    for (qsizetype i = 0; i < m_plan.entries.size(); ++i)
        previous.insert(entryKey(m_plan.entries[i]), m_replace.value(i));
    m_plan = planImport(m_document, m_floors);
    m_collides = findCollisions(m_plan, m_current);
    m_replace.clear();
    for (qsizetype i = 0; i < m_plan.entries.size(); ++i)
        m_replace.append(m_collides[i] && previous.value(entryKey(m_plan.entries[i])));
    show();
}

void StbImportForm::show() {
    header(m_storyGrid,
           {QStringLiteral("ST-Bridgeの階"), QStringLiteral("高さ(mm)"), QStringLiteral("取り込む階")},
           {1400, 1100, 1100});
    // `m_floors.value(i)` gives an empty text when there are fewer floors than stories.
    for (int i = 0; i < m_plan.stories.size(); ++i) {
        const StoryFloor& s = m_plan.stories[i];
        m_storyGrid.insertRow(m_storyGrid.rowCount(), {s.story, dimensionText(s.height), m_floors.value(i)});
    }
    header(m_entryGrid,
           {QStringLiteral("区分"), QStringLiteral("階"), QStringLiteral("符号"), QStringLiteral("断面"),
            QStringLiteral("既存"), QStringLiteral("取込")},
           {700, 700, 800, 5200, 600, 1100});
    // `m_collides` and `m_replace` are parallel to `m_plan.entries`, which `replan` keeps true
    // before calling `show`.
    for (qsizetype i = 0; i < m_plan.entries.size(); ++i) {
        const PlannedEntry& e = m_plan.entries[i];
        m_entryGrid.insertRow(m_entryGrid.rowCount(),
                              {kindCaption(e.kind), e.floor(), e.mark(), entrySectionText(e),
                               m_collides[i] ? QStringLiteral("有") : QString(),
                               choiceText(m_collides[i], m_replace[i])});
    }
    header(m_draftGrid,
           {QStringLiteral("区分"), QStringLiteral("階"), QStringLiteral("符号"), QStringLiteral("L(mm)"),
            QStringLiteral("本数")},
           {700, 700, 800, 900, 700});
    for (const PlannedDraft& d : m_plan.drafts)
        m_draftGrid.insertRow(m_draftGrid.rowCount(), {kindCaption(d.kind), d.floor, d.mark,
                                                       QString::number(d.length), QString::number(d.count)});
    Q_EMIT changed();
}

QString StbImportForm::reportText() const {
    if (m_plan.report.isEmpty())
        return QStringLiteral("取り込まない部材や注意はありません。");
    return m_plan.report.join(u'\n');
}

// Only the floor column of the data rows can be edited, as text; every other cell gets an empty
// offer.
services::CellOffer StbImportForm::storyCellOffer(int row, int column) const {
    if (column != StoryFloorColumn || row < m_storyGrid.fixedRows() || row >= m_storyGrid.rowCount())
        return {};
    return {services::CellOffer::Kind::Text, {}};
}

// Grid rows count the caption row, so row 1 is story 0. The text is trimmed and made half-width,
// and the whole plan is rebuilt because the floor decides which entries collide.
void StbImportForm::setFloor(int row, const QString& text) {
    const int story = row - m_storyGrid.fixedRows();
    if (story < 0 || story >= m_floors.size())
        return;
    m_floors[story] = services::HalfWidthIdentifier(services::Trim(text));
    replan();
}

// Entries that do not collide have nothing to replace and ignore the toggle; only the one cell is
// redrawn.
void StbImportForm::toggleChoice(int row) {
    const int entry = row - m_entryGrid.fixedRows();
    if (entry < 0 || entry >= m_replace.size() || !m_collides[entry])
        return;
    m_replace[entry] = !m_replace[entry];
    m_entryGrid.setText(row, EntryChoice, choiceText(true, m_replace[entry]));
    Q_EMIT changed();
}

// Setting all to replace still leaves every non-colliding entry false.
void StbImportForm::setAllReplaced(bool replace) {
    for (qsizetype i = 0; i < m_replace.size(); ++i) {
        m_replace[i] = m_collides[i] && replace;
        m_entryGrid.setText(int(i) + m_entryGrid.fixedRows(), EntryChoice,
                            choiceText(m_collides[i], m_replace[i]));
    }
    Q_EMIT changed();
}

void StbImportForm::setListEntries(bool on) {
    m_choices.listEntries = on;
    Q_EMIT changed();
}

void StbImportForm::setDrafts(bool on) {
    m_choices.drafts = on;
    Q_EMIT changed();
}

// With neither part chosen nothing is imported. Otherwise the current per-entry choices are
// attached to a copy of the choices, and `true` means the import was switched in.
bool StbImportForm::confirm() {
    if (!m_choices.listEntries && !m_choices.drafts) {
        m_prompter.tell(QStringLiteral("リストか積算の下書きのどちらかを選んでください。"), kConfirm);
        return false;
    }
    ImportChoices choices = m_choices;
    choices.replace = m_replace;
    const ImportOutcome outcome = applyImport(m_root, m_plan, choices);
    if (!outcome.status.ok()) {
        m_prompter.tellFailure(outcome.status.error + QStringLiteral("\n何も取り込んでいません。"));
        return false;
    }
    QString summary = outcomeSummary(outcome, choices);
    // Refused drafts and notes follow the counts, one per line.
    if (!outcome.draftProblems.isEmpty())
        summary += u'\n' + outcome.draftProblems.join(u'\n');
    m_prompter.tell(summary, kConfirm);
    return true;
}

std::unique_ptr<StbImportForm> startStbImport(lists::ListForm& list, const shell::DataRoot& root,
                                              services::FileChooser& chooser, services::Prompter& prompter) {
    // The list window must agree to close first; if it refuses, no import starts.
    if (!list.closeRequested())
        return nullptr;
    // Answered No: the edits are discarded, as closing the window would.
    if (list.hasUnsavedChanges() && !list.reloadLists())
        return nullptr;
    services::FileDialogRequest request;
    request.kind = services::FileDialogRequest::Kind::Open;
    request.title = QStringLiteral("ST-Bridge取込");
    request.filter = QStringLiteral("ST-Bridgeファイル(.stb)|*.stb");
    request.initialFolder = root.folder(shell::kDataFolder);
    request.defaultExtension = QStringLiteral("stb");
    const services::FileChoice choice = chooser.choose(request);
    // Cancelling the file dialog ends the import without a message.
    if (choice.outcome != services::FileChoice::Outcome::Chosen)
        return nullptr;
    StbReadResult read = readStbFile(choice.path);
    if (!read.ok()) {
        prompter.tellFailure(read.refusal);
        return nullptr;
    }
    lists::MemberLists current;
    // The lists are loaded from the files after the window's edits were saved or discarded, so the
    // collisions are judged against what is on disk.
    if (const services::Status loaded = lists::LoadLists(root, current); !loaded.ok()) {
        prompter.tellFailure(loaded.error);
        return nullptr;
    }
    // The form keeps only the file name, not the folder.
    return std::make_unique<StbImportForm>(root, std::move(read.document), QFileInfo(choice.path).fileName(),
                                           current, prompter);
}

} // namespace tv::stb_import
