// The plan as TAB text, one line per list entry (kind, floor, mark, section text as the dialogs show
// it) and one line per draft entry (kind, floor, mark, L, count), in the plan's order.
#pragma once

#include "stb_import/stb_plan.h"

#include <QStringList>

namespace tv::stb_import {

// The section text of a planned list entry: "SN490B H-400×200×8×13", or the two-section form of a
// beam with an end section.
QString entrySectionText(const PlannedEntry& entry);

QStringList planLines(const ImportPlan& plan, bool listEntries, bool drafts);

} // namespace tv::stb_import
