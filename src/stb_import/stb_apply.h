// Taking a planned import into the project: the list entries merged into the member lists (keeping
// or replacing colliding entries as chosen), the draft entries added to the sheets, and all changed
// files switched in together through the project's journaled switch, or none of them.
#pragma once

#include "lists/member_lists.h"
#include "services/status.h"
#include "shell/data_root.h"
#include "stb_import/stb_plan.h"

namespace tv::stb_import {

struct ImportChoices {
    bool listEntries = true;
    bool drafts = true;
    // Per planned entry: replace the entry of the same floor and mark that the list holds already.
    QList<bool> replace;
};

struct MergeCounts {
    int added = 0;
    int replaced = 0;
    int kept = 0; // colliding entries left as they were
};

// Per planned entry, whether its list holds a live entry of the same floor and mark (full-width and
// half-width letters and digits alike).
QList<bool> findCollisions(const ImportPlan& plan, const lists::MemberLists& lists);

// Adds the planned entries to `lists`, replacing colliding entries where `replace` says so, and
// orders the column and beam lists by floor and mark as the list window does after a registration.
MergeCounts mergeEntries(lists::MemberLists& lists, const ImportPlan& plan, const QList<bool>& replace);

struct ImportOutcome {
    services::Status status; // a failure leaves every file as it was
    MergeCounts counts;
    int draftsAdded = 0;
    QStringList draftProblems; // drafts the dialogs refused, with their message, and notes on the drafts
};

// "取り込みました: リストに追加 3件、置き換え 0件、既存のまま 1件、下書き 5件" (the parts chosen).
QString outcomeSummary(const ImportOutcome& outcome, const ImportChoices& choices);

// Reads the project's lists and sheets from `root`, applies the plan as chosen and switches the
// changed files in together.
ImportOutcome applyImport(const shell::DataRoot& root, const ImportPlan& plan, const ImportChoices& choices);

} // namespace tv::stb_import
