// 集計サマリー: what a finished run amounts to, for checking it against the building. Steel weight by
// floor and by member kind, the totals of steel, bolts, weld, painted and coated area and
// galvanizing, and their ratios to the floor area and to the steel.
//
// Everything is taken from a finished run (its tables and the rows behind them): no file is read
// again. The weights by floor and by kind are the shares of the steel table's rows (see
// totals_explain.h), reconciled to the hundredth so that each list adds up exactly to the steel
// table's total as it shows it.
#pragma once

#include "lists/member_lists.h"
#include "services/text_grid.h"
#include "shell/bukken_info.h"
#include "totals/totals_tables.h"

#include <QList>
#include <QString>

namespace tv::totals {

// The member kinds of the summary, in its order.
enum class MemberKind { Column, Girder, SecondaryBeam, Secondary, JointPlate };
inline constexpr int kMemberKinds = 5;
QString memberKindName(MemberKind kind); // 柱, 大梁, 小梁, 副部材, 継手プレート

struct WeightGroup {
    QString name;
    qint64 hundredths = 0; // kg × 100
};

struct BoltCount {
    QString kind;
    QString count; // as the bolt table adds counts
};

struct TotalsSummary {
    QList<WeightGroup> byFloor;   // floors in the order the tables sort texts
    QList<WeightGroup> byKind;    // every kind, in MemberKind order
    qint64 steelHundredths = 0;   // the steel table's total (kg × 100)
    QList<BoltCount> bolts;       // per bolt kind, in the bolt table's order
    double highStrengthBolts = 0; // bolts of high-strength kinds
    QString weld;                 // 6 mm weld (m), the weld table's total
    QString painted;              // さび止塗装 area (m²)
    QString coated;               // other coatings' area (m²)
    QString galvanized;           // galvanized weight (kg), the galvanizing table's total
    QString floorArea;            // as entered, empty when not
    QString structure;

    double steelTons() const { return double(steelHundredths) / 100000.0; }
};

// Whether a bolt kind is a high-strength one (HTB, F8T, F10T, S10T …).
bool isHighStrengthBolt(const QString& kind);

// Whether a beam mark is a secondary beam: found only among the beam list's 小梁 entries.
bool isSecondaryBeamMark(const lists::MemberLists& lists, const QString& mark);

TotalsSummary summarize(const TotalsTables& tables, const lists::MemberLists& lists,
                        const shell::BukkenInfo& info);

// The summary as a grid of four columns (区分, 項目, 数量, 単位), the header row first.
services::TextGrid summaryGrid(const TotalsSummary& summary);

// Steel per floor area (t/m²), high-strength bolts per tonne, …; 0 when the divisor is 0.
double steelPerArea(const TotalsSummary& summary);
double highStrengthBoltsPerTon(const TotalsSummary& summary);

} // namespace tv::totals
