// Port: opening a sheet at one of its rows, for the totals window's lists of sheet rows.
#pragma once

#include "totals/totals_explain.h"

namespace tv::totals {

class SourceOpener {
public:
    virtual ~SourceOpener() = default;
    // Shows the sheet of `place` with its row selected at the top; returns when the sheet is closed.
    virtual void openAt(const SourcePlace& place) = 0;
};

} // namespace tv::totals
