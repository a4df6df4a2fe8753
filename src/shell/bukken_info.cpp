// Reading, checking and writing the project figures.
#include "shell/bukken_info.h"

#include "services/text.h"
#include "services/text_grid.h"
#include "shell/record_file.h"

#include <array>

namespace tv::shell {

namespace {

// label is a function because every label in the file is built by one. member selects the figure's
// text within BukkenInfo, and number marks the figures that must be positive numbers.
struct Field {
    QString (*label)();
    QString BukkenInfo::*member;
    bool number;
};

// These wrappers fix the high flag, so that each range end fits the label pointer's type.
QString steelLow() {
    return steelPerAreaLabel(false);
}
QString steelHigh() {
    return steelPerAreaLabel(true);
}
QString boltsLow() {
    return boltsPerTonLabel(false);
}
QString boltsHigh() {
    return boltsPerTonLabel(true);
}

// The order of these entries sets the order of the lines written and of the messages given.
const std::array<Field, 6> kFields{{
    {floorAreaLabel, &BukkenInfo::floorArea, true},
    {structureLabel, &BukkenInfo::structure, false},
    {steelLow, &BukkenInfo::steelPerAreaLow, true},
    {steelHigh, &BukkenInfo::steelPerAreaHigh, true},
    {boltsLow, &BukkenInfo::boltsPerTonLow, true},
    {boltsHigh, &BukkenInfo::boltsPerTonHigh, true},
}};

QString notPositive(const QString& label, const QString& text) {
    return QStringLiteral("%1「%2」は正の数ではありません。").arg(label, text);
}

// The range's two ends, each as entered or its default.
bool rangeReversed(const QString& low, const QString& high, double lowDefault, double highDefault) {
    // An end that is empty or not positive takes its default. For example, a low of "0.3" with an
    // empty high compares 0.3 to 0.25, and the range counts as reversed.
    const double l = positiveValue(low) > 0 ? positiveValue(low) : lowDefault;
    const double h = positiveValue(high) > 0 ? positiveValue(high) : highDefault;
    return l > h;
}

} // namespace

QString floorAreaLabel() {
    return QStringLiteral("延床面積");
}
QString structureLabel() {
    return QStringLiteral("構造種別");
}
QString steelPerAreaLabel(bool high) {
    return high ? QStringLiteral("鋼材量上限(t/m2)") : QStringLiteral("鋼材量下限(t/m2)");
}
QString boltsPerTonLabel(bool high) {
    return high ? QStringLiteral("高力ボルト上限(本/t)") : QStringLiteral("高力ボルト下限(本/t)");
}

double positiveValue(const QString& text) {
    double value = 0;
    // The text is trimmed before reading. The !(value > 0) test also refuses NaN, so " 12.5 "
    // gives 12.5, while "0" and "-3" give 0.
    if (!services::readsAsNumber(text.trimmed(), &value) || !(value > 0))
        return 0;
    return value;
}

QStringList bukkenInfoProblems(const BukkenInfo& info) {
    QStringList problems;
    for (const Field& field : kFields) {
        const QString& text = info.*field.member;
        // Empty texts are never reported, because empty means not entered.
        if (field.number && !text.isEmpty() && positiveValue(text) == 0)
            problems.append(notPositive(field.label(), text));
    }
    // The range check runs even when one of its ends was just reported. The refused end then
    // counts as its default.
    if (rangeReversed(info.steelPerAreaLow, info.steelPerAreaHigh, kDefaultSteelPerAreaLow,
                      kDefaultSteelPerAreaHigh))
        problems.append(QStringLiteral("鋼材量の下限が上限より大きくなっています。"));
    if (rangeReversed(info.boltsPerTonLow, info.boltsPerTonHigh, kDefaultBoltsPerTonLow,
                      kDefaultBoltsPerTonHigh))
        problems.append(QStringLiteral("高力ボルトの下限が上限より大きくなっています。"));
    return problems;
}

QString bukkenInfoPath(const DataRoot& root) {
    return root.file(kSetFolder, kBukkenInfoFile);
}

BukkenInfoRead readBukkenInfo(const DataRoot& root) {
    BukkenInfoRead result;
    const QString path = bukkenInfoPath(root);
    const LinesResult read = readLines(path);
    // When the file cannot be read, only the error is set, and info stays empty.
    if (!read.ok()) {
        result.error = read.error;
        return result;
    }
    for (const QStringList& record : splitRecords(read.lines)) {
        // The name is the record's second field and the value its third. Names outside kFields are
        // ignored, and for a repeated name the later line wins.
        const QString name = fieldAt(record, 1);
        for (const Field& field : kFields)
            if (field.label() == name)
                result.info.*field.member = fieldAt(record, 2);
    }
    for (const Field& field : kFields) {
        QString& text = result.info.*field.member;
        // A refused number is reported with the file named and then cleared, so that nothing reads
        // it as entered.
        if (field.number && !text.isEmpty() && positiveValue(text) == 0) {
            result.problems.append(notPositive(field.label(), text) +
                                   QStringLiteral("(%1の値は使いません)").arg(kBukkenInfoFile));
            text.clear();
        }
    }
    return result;
}

QStringList bukkenInfoLines(const BukkenInfo& info) {
    QStringList lines;
    for (const Field& field : kFields) {
        const QString& text = info.*field.member;
        // Figures that were not entered write no line. Each value passes through ReplaceApostrophe
        // before the fields are joined by kSeparator.
        if (!text.isEmpty())
            lines.append(
                QStringList{kBukkenInfoTag.toString(), field.label(), services::ReplaceApostrophe(text)}.join(
                    kSeparator));
    }
    return lines;
}

services::Status writeBukkenInfo(const DataRoot& root, const BukkenInfo& info) {
    return writeLines(bukkenInfoPath(root), bukkenInfoLines(info));
}

} // namespace tv::shell
