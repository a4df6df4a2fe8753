// The default loss factors (所要数量の割増) of the public quantity standard for building work, used
// for a line whose key has no factor of its own.
#pragma once

#include <QList>
#include <QString>

namespace tv::quote {

struct DefaultFactor {
    QString name;   // a 名称 of the steel table
    qint64 percent; // whole percent
};

// Every 名称 the steel table can hold with its default factor, in the table's order: sections, tubes,
// bars and flat bars 5 %, plates (cut from sheet) 3 %, decks 5 %.
const QList<DefaultFactor>& steelDefaultFactors();

// The default factor of a steel 名称 in hundredths of a percent; 0 for a name the table does not know.
qint64 defaultSteelFactor(const QString& name);

// The default factor of a bolt 規格 in hundredths of a percent: anchor bolts ("A.BOLT" in the 規格)
// 0 %, every other bolt 4 %.
qint64 defaultBoltFactor(const QString& grade);

} // namespace tv::quote
