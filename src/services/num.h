// The one number reader: the leading number of a text, as every quantity field is read.
#pragma once

#include <QStringView>

#include <optional>

namespace tv::services {

// Reads the leading number of `text`, or 0 when it has none.
// Blanks, tabs and line feeds are skipped anywhere inside the number; an optional sign, digits with
// at most one decimal point and an optional exponent (E or D) follow. "&H" reads hexadecimal and
// "&O" octal whole numbers (up to 4 hex digits wrap to signed 16 bits, longer ones to signed 32 bits).
// The first other character ends the number. The decimal point is always ".".
double Num(QStringView text);

// The number a cell of a computed table shows, in thousandths (rounded half away from zero): the
// tables show at most three decimals, so the result is the shown decimal exactly.
qint64 NumThousandths(QStringView text);

// A typed or stored decimal read strictly into an integer of `decimals` fixed decimals: blanks at
// both ends, an optional "-", digits (commas between them allowed), optionally "." and at most
// `decimals` digits; full-width digits, point, comma and minus read as their half-width forms.
// nullopt for anything else, an empty text included, or a value too large to hold.
std::optional<qint64> readFixedDecimal(QStringView text, int decimals);

} // namespace tv::services
