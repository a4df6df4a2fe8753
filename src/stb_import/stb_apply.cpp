// Merging the planned entries into the lists and switching the changed files in together.
#include "stb_import/stb_apply.h"

#include "lists/list_files.h"
#include "services/text.h"
#include "services/text_grid.h"
#include "shell/project_switch.h"
#include "shell/record_file.h"
#include "stb_import/stb_drafts.h"

namespace tv::stb_import {

using services::Status;

namespace {

// Scans in list order and returns the index of the first entry that is not deleted and whose floor
// and mark both match by `SameIdentifier`, or -1 when none does; deleted entries never count as a
// collision.
template <typename Entry> int findLive(const QList<Entry>& list, const QString& floor, const QString& mark) {
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!list[i].isDeleted() && services::SameIdentifier(list[i].Floor, floor) &&
            services::SameIdentifier(list[i].Mark, mark))
            return int(i);
    return -1;
}

// The live entries ordered by floor, then mark, with the grid's generic sort (as the list window
// orders its grid), and the empty last element.
template <typename Entry> void sortByFloorAndMark(QList<Entry>& list) {
    // Only live entries are carried over, so deleted entries are dropped from the list for good by
    // this sort.
    QList<Entry> live;
    for (const Entry& e : std::as_const(list))
        if (!e.isDeleted())
            live.append(e);
    // Column 0 keeps each row's index into `live`, so once the rows are sorted the new order can
    // be read back as entries; columns 1 and 2 hold the floor and mark the sort compares.
    services::TextGrid grid(int(live.size()), 3);
    for (int row = 0; row < live.size(); ++row) {
        grid.setText(row, 0, QString::number(row));
        grid.setText(row, 1, live[row].Floor);
        grid.setText(row, 2, live[row].Mark);
    }
    // Sorts the rows by the floor column, then the mark column.
    grid.sortRows(0, grid.rowCount() - 1, 1, 2);
    QList<Entry> sorted;
    for (int row = 0; row < grid.rowCount(); ++row)
        sorted.append(live[grid.text(row, 0).toInt()]);
    sorted.append(Entry{});
    list = std::move(sorted);
}

// Adds the entry when no live entry has its floor and mark, overwrites the match in place when
// `replace` is set, and otherwise only counts it as kept. For example, a planned C1 on floor 2
// against a live C1 on floor 2 with `replace` false leaves the list alone and raises `kept` by 1.
template <typename Entry>
void put(QList<Entry>& list, const Entry& entry, bool replace, MergeCounts& counts) {
    const int at = findLive(list, entry.Floor, entry.Mark);
    if (at < 0) {
        lists::appendEntry(list, entry);
        ++counts.added;
    } else if (replace) {
        list[at] = entry;
        ++counts.replaced;
    } else {
        ++counts.kept;
    }
}

} // namespace

// The result is parallel to `plan.entries`: column entries are checked against the column list and
// all other kinds against the beam list, and index i is what `replace[i]` refers to later.
QList<bool> findCollisions(const ImportPlan& plan, const lists::MemberLists& lists) {
    QList<bool> collisions;
    for (const PlannedEntry& e : plan.entries)
        collisions.append(e.kind == EntryKind::Column ? findLive(lists.HasiraList, e.floor(), e.mark()) >= 0
                                                      : findLive(lists.HariList, e.floor(), e.mark()) >= 0);
    return collisions;
}

// `replace.value(i)` gives false past the end of `replace`, so an entry without a choice keeps the
// existing one. Each `put` sees the entries added before it, so a second planned entry with the
// same floor and mark collides with the first.
MergeCounts mergeEntries(lists::MemberLists& lists, const ImportPlan& plan, const QList<bool>& replace) {
    MergeCounts counts;
    for (qsizetype i = 0; i < plan.entries.size(); ++i) {
        const PlannedEntry& e = plan.entries[i];
        if (e.kind == EntryKind::Column)
            put(lists.HasiraList, e.column, replace.value(i), counts);
        else
            put(lists.HariList, e.beam, replace.value(i), counts);
    }
    // The sort runs only after every `put`, because sorting inside the loop would not change which
    // entries `findLive` finds, but doing it once keeps the order as the list window leaves it.
    sortByFloorAndMark(lists.HasiraList);
    sortByFloorAndMark(lists.HariList);
    return counts;
}

// Only the chosen parts are listed; with neither chosen, only the leading caption remains.
QString outcomeSummary(const ImportOutcome& outcome, const ImportChoices& choices) {
    QStringList parts;
    if (choices.listEntries)
        parts << QStringLiteral("リストに追加 %1件、置き換え %2件、既存のまま %3件")
                     .arg(outcome.counts.added)
                     .arg(outcome.counts.replaced)
                     .arg(outcome.counts.kept);
    if (choices.drafts)
        parts << QStringLiteral("積算の下書き %1件").arg(outcome.draftsAdded);
    return QStringLiteral("取り込みました: ") + parts.join(QStringLiteral("、"));
}

// The lists are loaded even when list entries are not chosen, because the drafts are made against
// them. Every changed file is only staged until `switchFiles`, so each early return leaves the
// project files untouched.
ImportOutcome applyImport(const shell::DataRoot& root, const ImportPlan& plan, const ImportChoices& choices) {
    ImportOutcome outcome;
    lists::MemberLists lists;
    if (outcome.status = lists::LoadLists(root, lists); !outcome.status.ok())
        return outcome;
    QList<shell::StagedFile> staged;
    if (choices.listEntries) {
        outcome.counts = mergeEntries(lists, plan, choices.replace);
        // Encodes the lines for the list file at `path` and stages the bytes; an encoding failure
        // is returned and stops the import.
        const auto stage = [&](QStringView name, const QStringList& lines) {
            const QString path = root.file(shell::kListFolder, name);
            const shell::EncodedLines encoded = shell::encodeLines(path, lines);
            if (!encoded.status.ok())
                return encoded.status;
            staged.append({path, encoded.bytes});
            return Status::success();
        };
        // Deleted entries are left out of the lines written.
        QStringList hasira, hari;
        for (const lists::HasiraListEntry& e : std::as_const(lists.HasiraList))
            if (!e.isDeleted())
                hasira.append(lists::hasiraLine(e));
        for (const lists::HariListEntry& e : std::as_const(lists.HariList))
            if (!e.isDeleted())
                hari.append(lists::hariLine(e));
        if (outcome.status = stage(lists::kHasiraListFile, hasira); !outcome.status.ok())
            return outcome;
        if (outcome.status = stage(lists::kHariListFile, hari); !outcome.status.ok())
            return outcome;
    }
    // The drafts see the lists with the merged entries when list entries were chosen, and as
    // loaded otherwise.
    if (choices.drafts && !plan.drafts.isEmpty()) {
        DraftSheets sheets = addDrafts(root, lists, plan.drafts);
        if (outcome.status = sheets.status; !outcome.status.ok())
            return outcome;
        outcome.draftsAdded = sheets.added;
        outcome.draftProblems = sheets.problems + sheets.notes;
        staged += sheets.files;
    }
    // Nothing staged, as when only drafts are chosen and the plan has none: the outcome keeps the
    // successful load status and nothing is written.
    if (staged.isEmpty())
        return outcome;
    // The list files and the draft sheets go through one switch, so they change together or not at
    // all.
    outcome.status = shell::switchFiles(root, staged);
    return outcome;
}

} // namespace tv::stb_import
