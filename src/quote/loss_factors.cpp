// The default loss factors.
#include "quote/loss_factors.h"

namespace tv::quote {

// Built once on the first call and then shared by every caller. Its order is the order in which
// defaultSteelFactor searches it.
const QList<DefaultFactor>& steelDefaultFactors() {
    static const QList<DefaultFactor> factors{
        {QStringLiteral("H鋼"), 5},    {QStringLiteral("BH鋼"), 5},     {QStringLiteral("SH鋼"), 5},
        {QStringLiteral("CT鋼"), 5},   {QStringLiteral("鋼管(角)"), 5}, {QStringLiteral("鋼管(丸)"), 5},
        {QStringLiteral("コラム"), 5}, {QStringLiteral("山形鋼"), 5},   {QStringLiteral("C形鋼"), 5},
        {QStringLiteral("I形鋼"), 5},  {QStringLiteral("みぞ形鋼"), 5}, {QStringLiteral("丸鋼"), 5},
        {QStringLiteral("2C形鋼"), 5}, {QStringLiteral("普通鋼板"), 3}, {QStringLiteral("平鋼"), 5},
        {QStringLiteral("床版"), 5},
    };
    return factors;
}

// The first entry whose name matches exactly, with case counted, gives the result, scaled from
// whole percent to hundredths: 普通鋼板 gives 3 × 100 = 300 and H鋼 gives 500.
qint64 defaultSteelFactor(const QString& name) {
    for (const DefaultFactor& f : steelDefaultFactors())
        if (f.name == name)
            return f.percent * 100;
    return 0;
}

// The match is case-insensitive and anywhere in the text, so "a.bolt M16" gives 0. Any other
// grade, the empty one included, gives 400, which is 4 %.
qint64 defaultBoltFactor(const QString& grade) {
    return grade.contains(QStringLiteral("A.BOLT"), Qt::CaseInsensitive) ? 0 : 400;
}

} // namespace tv::quote
