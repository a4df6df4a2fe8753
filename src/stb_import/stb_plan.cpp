// Captions, the floor rule and the natural order of marks.
#include "stb_import/stb_plan.h"

namespace tv::stb_import {

QString kindCaption(EntryKind kind) {
    switch (kind) {
    case EntryKind::Girder:
        return QStringLiteral("大梁");
    case EntryKind::SmallBeam:
        return QStringLiteral("小梁");
    case EntryKind::Column:
        break;
    }
    return QStringLiteral("柱");
}

QString floorOfStory(const QString& storyName) {
    QString name = storyName.trimmed();
    for (const QStringView suffix : {QStringView(u"FL"), QStringView(u"F"), QStringView(u"階")}) {
        if (name.endsWith(suffix) && name.size() > suffix.size()) {
            name.chop(suffix.size());
            break;
        }
    }
    return name;
}

bool naturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Compare the runs by value: without leading zeros, the longer run is the larger.
            QStringView ra = QStringView(a).mid(i, ei - i), rb = QStringView(b).mid(j, ej - j);
            while (ra.size() > 1 && ra.front() == u'0')
                ra = ra.mid(1);
            while (rb.size() > 1 && rb.front() == u'0')
                rb = rb.mid(1);
            if (ra.size() != rb.size())
                return ra.size() < rb.size();
            if (const int c = ra.compare(rb); c != 0)
                return c < 0;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

} // namespace tv::stb_import
