// The sheet rows of an entry that a confirmed dialog hands back, as every sheet adds them.
#pragma once

#include "sheets/entry_dialog.h"
#include "sheets/sheet_layout.h"

namespace tv::sheets {

// The rows of the entry, each of kSheetColumns cells indexed by grid column: a column entry expanded
// from its texts, a beam entry as its dialog laid it out with the entry kind and the texts on the
// first row only and trailing empty rows dropped.
QList<QStringList> entryRows(const SheetTraits& traits, const EntryDialogResult& result);

} // namespace tv::sheets
