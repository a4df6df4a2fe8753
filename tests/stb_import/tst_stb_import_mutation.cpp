// Thousands of damaged variants of the fixtures (cut short, bytes flipped, lines shuffled, dropped or
// doubled, attribute values swapped), read and mapped: the reader never crashes or hangs, and what it
// plans from a damaged file can still be stored. The seed is fixed, so a failure repeats.
#include "services/cp932.h"
#include "stb_import/stb_fixture.h"
#include "stb_import/stb_mapping.h"
#include "stb_import/stb_reader.h"
#include "stb_import/stb_text.h"
#include "support/test_files.h"

#include <QRandomGenerator>
#include <QTest>

using namespace tv::stb_import;
using namespace Qt::StringLiterals;

namespace {

QByteArray mutate(QByteArray bytes, QRandomGenerator& random) {
    const auto at = [&](qsizetype size) {
        return qsizetype(random.bounded(quint64(std::max<qsizetype>(size, 1))));
    };
    switch (random.bounded(5)) {
    case 0: // cut short
        return bytes.left(at(bytes.size()));
    case 1: { // flip bytes
        const int flips = 1 + int(random.bounded(8));
        for (int i = 0; i < flips && !bytes.isEmpty(); ++i)
            bytes[at(bytes.size())] = char(random.bounded(256));
        return bytes;
    }
    case 2: { // shuffle, drop or double lines
        QList<QByteArray> lines = bytes.split('\n');
        const int changes = 1 + int(random.bounded(6));
        for (int i = 0; i < changes && lines.size() > 1; ++i) {
            const qsizetype a = at(lines.size()), b = at(lines.size());
            switch (random.bounded(3)) {
            case 0:
                lines.swapItemsAt(a, b);
                break;
            case 1:
                lines.removeAt(a);
                break;
            default:
                lines.insert(a, lines[b]);
            }
        }
        return lines.join('\n');
    }
    case 3: { // one attribute value replaced by another or by junk
        static const QList<QByteArray> values{"",  "0", "-1",    "1e308", "nan", "1e+021", "abc",
                                              "･", "'", "99999", "S",     "RC",  "2FL",    "&amp;"};
        const qsizetype quote = bytes.indexOf('"', at(bytes.size()));
        const qsizetype end = quote < 0 ? -1 : bytes.indexOf('"', quote + 1);
        if (end > quote && end - quote < 64)
            bytes.replace(quote + 1, end - quote - 1, values[random.bounded(int(values.size()))]);
        return bytes;
    }
    default: { // a stretch moved elsewhere
        const qsizetype from = at(bytes.size()), length = at(200);
        const QByteArray piece = bytes.mid(from, length);
        bytes.remove(from, length);
        bytes.insert(at(bytes.size()), piece);
        return bytes;
    }
    }
}

} // namespace

class TestStbMutation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void damagedFilesNeverCrash();
};

void TestStbMutation::damagedFilesNeverCrash() {
    const QList<QByteArray> originals{
        tv::test::readBytes(QStringLiteral(TV_TEST_DATA_DIR "/stb/frame_2_0_2_utf8.stb")),
        tv::test::readBytes(QStringLiteral(TV_TEST_DATA_DIR "/stb/frame_1_4_sjis.stb")),
        tv::test::stbDocument(
            tv::test::stbColumn(5, 1, 11, 1), tv::test::stbColumnSection(1, u"C1"_s, u"H1"_s, u"SN490B"_s),
            u"<StbSecRoll-H name=\"H1\" type=\"H\" A=\"400\" B=\"200\" t1=\"8\" t2=\"13\"/>"_s)};
    QRandomGenerator random(20261211);
    int read = 0;
    for (int variant = 0; variant < 10000; ++variant) {
        QByteArray bytes = originals[variant % originals.size()];
        const int rounds = 1 + int(random.bounded(2));
        for (int i = 0; i < rounds; ++i)
            bytes = mutate(bytes, random);
        const StbReadResult result = readStb(bytes, u"damaged.stb"_s);
        if (!result.ok()) {
            QVERIFY(result.document.members.isEmpty());
            continue;
        }
        ++read;
        const ImportPlan plan = planImport(result.document);
        for (const QString& line : planLines(plan, true, true)) {
            const QStringList fields = line.split(u'\t');
            QVERIFY2(!fields[1].isEmpty() && !fields[2].isEmpty(), qPrintable(line));
            for (const QString& field : fields)
                QVERIFY2(!field.contains(u'\'') && !tv::services::Cp932::firstUnencodable(field),
                         qPrintable(line));
            QVERIFY2(!fields[2].contains(u'･'), qPrintable(line));
        }
    }
    // Enough variants stay readable for the mapping to meet damaged models, not only the reader.
    QVERIFY2(read > 1000, qPrintable(QString::number(read)));
}

QTEST_GUILESS_MAIN(TestStbMutation)
#include "tst_stb_import_mutation.moc"
