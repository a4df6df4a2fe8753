// Plausibility findings of a finished run: what an estimator should look at before trusting the
// totals, each with the sheet row it comes from where there is one.
//
// - rows of the tables left with "?" (no unit weight or weld rate), once per sheet row behind them;
// - sheet entries whose mark is not in the member lists, and joint marks not in the joint list;
// - rows whose member or bolt quantity is zero (a length or count left empty or 0);
// - ratios outside the project's ranges: steel per floor area, high-strength bolts per tonne;
// - project figures refused when read.
#pragma once

#include "lists/member_lists.h"
#include "services/text_grid.h"
#include "shell/bukken_info.h"
#include "totals/totals_explain.h"
#include "totals/totals_summary.h"

#include <QList>

namespace tv::totals {

enum class FindingKind {
    NoUnitWeight,
    NoWeldRate,
    UnknownMark,
    UnknownJointMark,
    ZeroQuantity,
    RatioOutOfRange,
    RefusedFigure,
};

// "単位重量なし", "換算率なし", "リストにない符号", …
QString findingKindName(FindingKind kind);

struct Finding {
    FindingKind kind;
    QString text;
    int source = -1; // the work-file row it comes from, or -1
    SourcePlace place;
};

QList<Finding> findPlausibilityProblems(const TotalsTables& tables, const lists::MemberLists& lists,
                                        const TotalsSummary& summary, const shell::BukkenInfo& info,
                                        const QStringList& refusedFigures = {});

// The findings as a grid of five columns (種類, 内容, シート, 頁, 行), the header row first.
services::TextGrid findingsGrid(const QList<Finding>& findings);

} // namespace tv::totals
