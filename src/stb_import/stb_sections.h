// A steel section of the file as the member lists hold it: the column's 種類 and section ①, or the
// beam's centre and end sections, with dimensions from the shape's attributes (never from its name).
#pragma once

#include "stb_import/stb_model.h"

#include <QString>

namespace tv::stb_import {

struct ColumnSpec {
    QString shape;   // "H鋼", "鋼管(角)", "鋼管(丸)"
    QString spec1;   // six parts
    QString refusal; // why the lists cannot hold the section; the rest is empty then
};

struct BeamSpec {
    QString centre; // six parts
    QString end;    // six parts, all empty when the ends are the centre's section
    QString refusal;
};

ColumnSpec columnSpec(const StbSection& section, const QHash<QString, StbShape>& shapes);
BeamSpec beamSpec(const StbSection& section, const QHash<QString, StbShape>& shapes);

// A dimension as the lists store it: rounded to 0.01 mm, trailing zeros dropped ("9.0000000000000018"
// → "9", "12.5" → "12.5").
QString dimensionText(double millimetres);

} // namespace tv::stb_import
