// Draft sheet entries of an import: each made through the column or beam dialog model as OK makes
// it, then added below the last entry of its sheet, without the replacement question of the dialogs.
#pragma once

#include "lists/member_lists.h"
#include "services/status.h"
#include "shell/data_root.h"
#include "shell/project_switch.h"
#include "stb_import/stb_plan.h"

namespace tv::stb_import {

struct DraftSheets {
    services::Status status;        // the sheets or reference files could not be read
    QList<shell::StagedFile> files; // the new bytes of the changed work files
    int added = 0;
    QStringList problems; // drafts a dialog refused, with its message
    QStringList notes;    // what the estimator completes in the drafts
};

// Adds the drafts to the sheets read from `root`, with `lists` as the member lists the dialogs see
// (the lists as the import leaves them). Writes nothing to `root`.
DraftSheets addDrafts(const shell::DataRoot& root, const lists::MemberLists& lists,
                      const QList<PlannedDraft>& drafts);

} // namespace tv::stb_import
