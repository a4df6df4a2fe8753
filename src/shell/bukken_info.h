// The project figures (物件情報): the building's total floor area and structure type, and the
// ranges the plausibility check holds the totals against. Kept in set/BukkenInfo.ini, which the
// bundle carries with the project (tag ZZBI), one line per figure: ZZBI'<name>'<value>.
//
// A missing or empty file, or a figure without a line, means nothing entered (the ranges then take
// their defaults). A number that is not positive is never used: the window refuses it, and a file
// holding one reports it.
#pragma once

#include "services/status.h"
#include "shell/data_root.h"

#include <QString>
#include <QStringList>

namespace tv::shell {

inline constexpr QStringView kBukkenInfoFile = u"BukkenInfo.ini";
inline constexpr QStringView kBukkenInfoTag = u"ZZBI";

// The figures as entered: texts, empty when not entered. Numbers are checked by bukkenInfoProblems.
struct BukkenInfo {
    QString floorArea; // 延床面積 (m²)
    QString structure; // 構造種別, free text
    // Plausible ranges: steel per floor area (t/m²) and high-strength bolts per tonne of steel.
    QString steelPerAreaLow;
    QString steelPerAreaHigh;
    QString boltsPerTonLow;
    QString boltsPerTonHigh;

    bool operator==(const BukkenInfo&) const = default;
};

// The ranges a user has not set.
inline constexpr double kDefaultSteelPerAreaLow = 0.05;
inline constexpr double kDefaultSteelPerAreaHigh = 0.25;
inline constexpr double kDefaultBoltsPerTonLow = 20;
inline constexpr double kDefaultBoltsPerTonHigh = 150;

// The names of the figures as the file and the messages give them.
QString floorAreaLabel(); // "延床面積"
QString structureLabel(); // "構造種別"
QString steelPerAreaLabel(bool high);
QString boltsPerTonLabel(bool high);

// The value of a number field when it is a positive number; 0 when empty or not positive.
double positiveValue(const QString& text);

// What is wrong with the figures: each number field that is not empty and not a positive number,
// and a range whose lower end exceeds its upper end; empty when all is well.
QStringList bukkenInfoProblems(const BukkenInfo& info);

struct BukkenInfoRead {
    BukkenInfo info;
    QStringList problems; // figures refused (not used), named
    QString error;        // the file cannot be read: nothing entered is known
};

QString bukkenInfoPath(const DataRoot& root);

// Reads the figures; refused numbers are reported in problems and left empty in info.
BukkenInfoRead readBukkenInfo(const DataRoot& root);
// The lines of the file for `info`: only the figures entered.
QStringList bukkenInfoLines(const BukkenInfo& info);
services::Status writeBukkenInfo(const DataRoot& root, const BukkenInfo& info);

} // namespace tv::shell
