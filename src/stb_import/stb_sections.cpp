// Steel sections of the file turned into the section fields of the member lists.
#include "stb_import/stb_sections.h"

#include "lists/member_lists.h"
#include "services/format_number.h"

#include <cmath>
#include <optional>

namespace tv::stb_import {

namespace {

// The family chooses the list's shape name in columnSpec; beamSpec accepts only H.
enum class Family { H, Box, Pipe };

// One shape with its grade, as the parts of a list section.
struct ShapeSpec {
    Family family = Family::H;
    QStringList parts; // six parts, grade first
    QString refusal;
};

// Missing, non-numeric, zero, negative and over-1.0e5 values all give nullopt, which shapeSpec
// turns into a refusal naming the attribute.
std::optional<double> dimension(const StbShape& shape, const QString& name) {
    bool ok = false;
    const double value = shape.dimensions.value(name).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0 || value > 1.0e5)
        return std::nullopt;
    return value;
}

// The shape's element decides the family and which dimension attributes are read, in order. parts
// is built as grade, then the type (H family only), then the dimensions, padded with empty strings
// to kSectionParts. Example: StbSecRoll-H with type SH, A=400, B=200, t1=8, t2=13 and grade SN490B
// gives SN490B, SH, 400, 200, 8, 13.
ShapeSpec shapeSpec(const StbSectionPart& part, const QHash<QString, StbShape>& shapes) {
    ShapeSpec spec;
    const auto found = shapes.constFind(part.shape);
    if (found == shapes.cend()) {
        spec.refusal = QStringLiteral("形状「%1」が断面リスト(StbSecSteel)にありません。").arg(part.shape);
        return spec;
    }
    const StbShape& shape = *found;
    QStringList names;
    QString type;
    if (shape.element == u"StbSecRoll-H" || shape.element == u"StbSecBuild-H") {
        spec.family = Family::H;
        type = shape.element == u"StbSecBuild-H" ? QStringLiteral("BH")
               : shape.type == u"SH"             ? QStringLiteral("SH")
                                                 : QStringLiteral("H");
        names = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("t1"), QStringLiteral("t2")};
    } else if (shape.element == u"StbSecRoll-BOX") {
        spec.family = Family::Box;
        names = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("t")};
    } else if (shape.element == u"StbSecBuild-BOX") {
        spec.family = Family::Box;
        names = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("t1")};
        // The two thicknesses are compared as raw attribute text.
        if (shape.dimensions.value(QStringLiteral("t1")) != shape.dimensions.value(QStringLiteral("t2"))) {
            spec.refusal =
                QStringLiteral("形状「%1」は板厚が2つあり(t1・t2)、リストの角形鋼管に登録できません。")
                    .arg(part.shape);
            return spec;
        }
    } else if (shape.element == u"StbSecPipe") {
        spec.family = Family::Pipe;
        names = {QStringLiteral("D"), QStringLiteral("t")};
    } else {
        spec.refusal =
            QStringLiteral("形状「%1」(%2)はリストに登録できません。").arg(part.shape, shape.element);
        return spec;
    }
    spec.parts.append(part.grade.trimmed());
    if (!type.isEmpty())
        spec.parts.append(type);
    for (const QString& name : std::as_const(names)) {
        const std::optional<double> value = dimension(shape, name);
        if (!value) {
            spec.refusal =
                QStringLiteral("形状「%1」の寸法 %2 がありません(または正しい数値ではありません)。")
                    .arg(part.shape, name);
            return spec;
        }
        spec.parts.append(dimensionText(*value));
    }
    // Padding keeps the parts of every family the same length, so joinParts and the comparisons in
    // columnSpec and beamSpec line up.
    while (spec.parts.size() < lists::kSectionParts)
        spec.parts.append(QString());
    return spec;
}

} // namespace

// Rounds to two decimals. A trailing decimal point, left when both decimal digits drop, is
// removed.
QString dimensionText(double millimetres) {
    QString text = services::formatNumber(millimetres, u"0.##");
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// Every part must produce identical parts, or the column is refused. The shape name comes from the
// family of the first part.
ColumnSpec columnSpec(const StbSection& section, const QHash<QString, StbShape>& shapes) {
    ColumnSpec result;
    if (section.parts.isEmpty()) {
        result.refusal = QStringLiteral("断面に形状がありません。");
        return result;
    }
    std::optional<ShapeSpec> first;
    for (const StbSectionPart& part : section.parts) {
        ShapeSpec spec = shapeSpec(part, shapes);
        if (!spec.refusal.isEmpty()) {
            result.refusal = spec.refusal;
            return result;
        }
        if (first && first->parts != spec.parts) {
            result.refusal = QStringLiteral("柱脚・柱頭で断面が異なる柱はリストに登録できません。");
            return result;
        }
        first = spec;
    }
    result.shape = first->family == Family::H     ? lists::kShapeH.toString()
                   : first->family == Family::Box ? lists::kShapeSquareTube.toString()
                                                  : lists::kShapeRoundTube.toString();
    result.spec1 = lists::joinParts(first->parts);
    return result;
}

// Every part must be in the H family. Distinct part lists are collected in first-seen order.
// Example: START and END with shape X and CENTER with Y give X and Y, so the centre is Y and the
// end is X.
BeamSpec beamSpec(const StbSection& section, const QHash<QString, StbShape>& shapes) {
    BeamSpec result;
    if (section.parts.isEmpty()) {
        result.refusal = QStringLiteral("断面に形状がありません。");
        return result;
    }
    QList<QStringList> distinct;
    std::optional<QStringList> centre;
    for (const StbSectionPart& part : section.parts) {
        const ShapeSpec spec = shapeSpec(part, shapes);
        if (!spec.refusal.isEmpty()) {
            result.refusal = spec.refusal;
            return result;
        }
        if (spec.family != Family::H) {
            result.refusal =
                QStringLiteral("H形以外の梁(形状「%1」)はリストに登録できません。").arg(part.shape);
            return result;
        }
        // When more than one part is at CENTER, the last one wins.
        if (part.pos == u"CENTER")
            centre = spec.parts;
        if (!distinct.contains(spec.parts))
            distinct.append(spec.parts);
    }
    if (distinct.size() > 2) {
        result.refusal = QStringLiteral("3種類の形状からなる梁はリストに登録できません。");
        return result;
    }
    // Two shapes with no CENTER part cannot say which one is the centre, so the beam is refused.
    if (distinct.size() == 2 && !centre) {
        result.refusal = QStringLiteral(
            "中央部の位置(CENTER)がなく形状が2種類の梁(テーパーなど)はリストに登録できません。");
        return result;
    }
    const QStringList& centreParts = centre ? *centre : distinct.first();
    result.centre = lists::joinParts(centreParts);
    // The end section is the other shape (START, END or a haunch position); the same as the centre
    // when there is none, which the list writes as an empty end.
    result.end = distinct.size() == 2
                     ? lists::joinParts(distinct.first() == centreParts ? distinct.last() : distinct.first())
                     : lists::emptyLine(lists::kSectionParts);
    return result;
}

} // namespace tv::stb_import
