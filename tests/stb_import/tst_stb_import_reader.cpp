// Reading ST-Bridge files and mapping them to list entries and draft entries: the two fixtures line
// by line, sections, floors, refused files and skipped members.
#include "stb_import/stb_fixture.h"
#include "stb_import/stb_mapping.h"
#include "stb_import/stb_reader.h"
#include "stb_import/stb_sections.h"
#include "stb_import/stb_text.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tv::stb_import;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the path by joining string literals at compile time, so the build must define
// TV_TEST_DATA_DIR as a string literal; the file itself is not checked for existence here.
QString fixture(const QString& name) {
    return QStringLiteral(TV_TEST_DATA_DIR "/stb/") + name;
}

// The plan of a document, which must be read.
ImportPlan planOf(const QByteArray& bytes) {
    // On a refusal it only logs the reason and plans whatever document the result holds; the
    // bad-file cases below show that a refused read leaves no members or nodes, so a case that
    // should read comes out as wrong counts rather than a stop.
    const StbReadResult read = readStb(bytes, u"test.stb"_s);
    if (!read.ok())
        qWarning() << read.refusal;
    return planImport(read.document);
}

// True as soon as any report line contains the text; an empty report gives false.
bool reportHas(const ImportPlan& plan, const QString& part) {
    for (const QString& line : plan.report)
        if (line.contains(part))
            return true;
    return false;
}

// Shapes the member cases use.
const QString kShapes = uR"(<StbSecRoll-H name="H1" type="H" A="400" B="200" t1="8" t2="13" r="13"/>
<StbSecRoll-H name="H2" type="H" A="500" B="200" t1="10" t2="16" r="13"/>
<StbSecRoll-H name="H3" type="H" A="600" B="200" t1="11" t2="17" r="13"/>)"_s;

} // namespace

// Each slot with a _data twin runs once per row that the twin adds, reading its columns with
// QFETCH.
class TestStbReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fixtures_data();
    void fixtures();
    void sections_data();
    void sections();
    void floorOfStory_data();
    void floorOfStory();
    void badFiles_data();
    void badFiles();
    void tooLarge();
    void badMembers_data();
    void badMembers();
    void storyWithoutNodeListMatchesHeight();
    void oneMarkTwoSectionsKeepsFirst();
    void editedFloorsAreUsed();
    void naturalOrder();
};

// Both rows describe one frame, in two versions and two encodings, so fixtures() checks them
// against one list.
void TestStbReader::fixtures_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("2.0.2 UTF-8 with namespace") << u"frame_2_0_2_utf8.stb"_s;
    QTest::newRow("1.4 Shift_JIS without namespace") << u"frame_1_4_sjis.stb"_s;
}

// Both files hold the same frame, so they give the same lines; the 1.4 file names its roof story
// "R階" (read through CP932), the 2.0.2 file "RFL".
void TestStbReader::fixtures() {
    QFETCH(QString, file);
    const StbReadResult read = readStbFile(fixture(file));
    QVERIFY2(read.ok(), qPrintable(read.refusal));
    const ImportPlan plan = planImport(read.document);
    // The first eight lines are the list entries (kind, floor, mark, spec); the rest are the draft
    // lines (kind, floor, mark, a length, a last number). The small beam's list line carries 小梁 in
    // its floor field, while its draft lines carry floors 2 and R.
    const QStringList expected{
        u"柱\t1\tC1\tSN490B H-400×200×8×13"_s,
        u"柱\t1\tC2\tBCR295 400×400×16"_s,
        u"柱\t2\tC1\tSN490B H-400×200×8×13"_s,
        u"柱\t2\tC2\tBCR295 400×400×16"_s,
        u"大梁\t2\tG1\t[中央部] SN490B H-500×200×9×14 [端部] SN490B H-500×200×10×16"_s,
        u"大梁\t2\tG2\tSN400B SH-450×200×9×14"_s,
        u"大梁\tR\tG1\tSN490B BH-450×200×9×19"_s,
        u"小梁\t小梁\tB1\tSS400 H-300×150×6.5×9"_s,
        u"柱\t1\tC1\t4000\t2"_s,
        u"柱\t1\tC2\t4000\t2"_s,
        u"柱\t2\tC1\t3500\t2"_s,
        u"柱\t2\tC2\t3500\t2"_s,
        u"大梁\t2\tG1\t6000\t2"_s,
        u"大梁\t2\tG2\t5000\t2"_s,
        u"大梁\tR\tG1\t6000\t2"_s,
        u"小梁\t2\tB1\t5000\t1"_s,
        u"小梁\tR\tB1\t5000\t1"_s,
    };
    const QStringList lines = planLines(plan, true, true);
    // Comparing index by index up to the longer list makes a missing or extra line fail at its own
    // position, because value() gives an empty string past the end.
    for (qsizetype i = 0; i < std::max(lines.size(), expected.size()); ++i)
        QCOMPARE(lines.value(i), expected.value(i));

    // The list fields as the list window stores them.
    QCOMPARE(plan.entries[1].column.Shape, u"鋼管(角)"_s);
    // Spec fields are joined with ･ and keep their empty trailing slots: grade, two sides and a
    // thickness, then two empty fields.
    QCOMPARE(plan.entries[1].column.Spec1, u"BCR295･400･400･16･･"_s);
    // An empty Spec2 is still four separators, not an empty string.
    QCOMPARE(plan.entries[1].column.Spec2, u"････"_s);
    // Entry 5 is the straight G2 girder, so its end section is empty: five separators.
    QCOMPARE(plan.entries[5].beam.End, u"･････"_s);
    // Small beams lie on the G1 girders at both ends.
    QCOMPARE(plan.drafts[7].girderAtStart, u"G1"_s);
    QCOMPARE(plan.drafts[8].girderAtEnd, u"G1"_s);
    QVERIFY(plan.drafts[6].girderAtStart.isEmpty());

    // G2 is labelled floor 3, B1 floor 2 although RB1 sits on R: the stories win.
    QCOMPARE(plan.report.size(), 4);
    QVERIFY(reportHas(plan, u"断面「G2」"_s) && reportHas(plan, u"階「3」は部材の節点の階「2」"_s));
    QVERIFY(reportHas(plan, u"断面「B1」"_s) && reportHas(plan, u"階「2」は部材の節点の階「R」"_s));
    QVERIFY(reportHas(plan, u"StbGirder id=106"_s) && reportHas(plan, u"offset_start_Z=1e+021"_s));
    QVERIFY(reportHas(plan, u"StbBrace 1本"_s) && reportHas(plan, u"StbColumn(RC) 1本"_s));
}

void TestStbReader::sections_data() {
    // The expected column holds either an exact success string, always containing '|', or a piece
    // of the refusal text.
    QTest::addColumn<QString>("parts");  // the section's children
    QTest::addColumn<QString>("shapes"); // extra shapes
    QTest::addColumn<bool>("column");
    QTest::addColumn<QString>(
        "expected"); // shape･spec1 of a column, centre|end of a beam, or the refusal part

    // The noisy t1 comes out as 9 and t2 12.345 as 12.35, showing the 0.01 mm rounding.
    const QString h =
        uR"(<StbSecRoll-H name="S" type="H" A="400" B="200" t1="9.0000000000000018" t2="12.345" r="13"/>)"_s;
    QTest::newRow("rolled H, dimensions rounded to 0.01 mm")
        << uR"(<StbSecSteelColumn_S_Same shape="S" strength_main="SN490B"/>)"_s << h << true
        << u"H鋼|SN490B･H･400･200･9･12.35"_s;
    QTest::newRow("SH") << uR"(<StbSecSteelColumn_S_Same shape="S" strength_main="SN400B"/>)"_s
                        << uR"(<StbSecRoll-H name="S" type="SH" A="500" B="250" t1="9" t2="16"/>)"_s << true
                        << u"H鋼|SN400B･SH･500･250･9･16"_s;
    QTest::newRow("built-up H") << uR"(<StbSecSteelColumn_S_Same shape="S" strength_main="SN490B"/>)"_s
                                << uR"(<StbSecBuild-H name="S" A="800" B="300" t1="14" t2="25"/>)"_s << true
                                << u"H鋼|SN490B･BH･800･300･14･25"_s;
    // The box's spec keeps A=350 before B=300 as given, with no sorting of the sides.
    QTest::newRow("box: A then B as the shape gives them")
        << uR"(<StbSecSteelColumn_S_Same shape="S" strength_main="BCR295"/>)"_s
        << uR"(<StbSecRoll-BOX name="S" type="BCR" A="350" B="300" t="12" r="30"/>)"_s << true
        << u"鋼管(角)|BCR295･350･300･12･･"_s;
    QTest::newRow("built-up box with one thickness")
        << uR"(<StbSecSteelColumn_S_Same shape="S" strength_main="SN490C"/>)"_s
        << uR"(<StbSecBuild-BOX name="S" A="500" B="500" t1="25" t2="25"/>)"_s << true
        << u"鋼管(角)|SN490C･500･500･25･･"_s;
    // t1=25 and t2=28 differ, so the built-up box has two plate thicknesses and is refused.
    QTest::newRow("built-up box with two thicknesses is refused")
        << uR"(<StbSecSteelColumn_S_Same shape="S" strength_main="SN490C"/>)"_s
        << uR"(<StbSecBuild-BOX name="S" A="500" B="500" t1="25" t2="28"/>)"_s << true << u"板厚が2つ"_s;
    QTest::newRow("pipe") << uR"(<StbSecSteelColumn_S_Same shape="S" strength_main="STK400"/>)"_s
                          << uR"(<StbSecPipe name="S" D="216.3" t="5.8"/>)"_s << true
                          << u"鋼管(丸)|STK400･216.3･5.8･･･"_s;
    QTest::newRow("T column is refused")
        << uR"(<StbSecSteelColumn_S_Same shape="S" strength_main="SS400"/>)"_s
        << uR"(<StbSecRoll-T name="S" type="T" A="200" B="200" t1="8" t2="12"/>)"_s << true
        << u"StbSecRoll-T"_s;
    // H1 and H2 come from kShapes, so this row adds no shapes of its own.
    QTest::newRow("column with two shapes is refused")
        << uR"(<StbSecSteelColumn_S_NotSame pos="BOTTOM" shape="H1" strength_main="SN490B"/>
               <StbSecSteelColumn_S_NotSame pos="TOP" shape="H2" strength_main="SN490B"/>)"_s
        << QString() << true << u"柱脚・柱頭で断面が異なる"_s;
    QTest::newRow("shape missing from the library")
        << uR"(<StbSecSteelColumn_S_Same shape="NONE" strength_main="SN490B"/>)"_s << QString() << true
        << u"形状「NONE」が断面リスト"_s;
    QTest::newRow("dimension that is not a number")
        << uR"(<StbSecSteelColumn_S_Same shape="S" strength_main="SN490B"/>)"_s
        << uR"(<StbSecRoll-H name="S" type="H" A="abc" B="200" t1="8" t2="13"/>)"_s << true << u"寸法 A"_s;

    QTest::newRow("straight beam: end empty")
        << uR"(<StbSecSteelBeam_S_Straight shape="H1" strength_main="SN490B"/>)"_s << QString() << false
        << u"SN490B･H･400･200･8･13|･････"_s;
    // START and END both use H2, so that shape becomes the end section and H1 from CENTER the
    // centre.
    QTest::newRow("joint: centre from CENTER, end from the ends")
        << uR"(<StbSecSteelBeam_S_Joint pos="START" shape="H2" strength_main="SN490B"/>
               <StbSecSteelBeam_S_Joint pos="CENTER" shape="H1" strength_main="SN490B"/>
               <StbSecSteelBeam_S_Joint pos="END" shape="H2" strength_main="SN490B"/>)"_s
        << QString() << false << u"SN490B･H･400･200･8･13|SN490B･H･500･200･10･16"_s;
    // Without an END position, the end section comes from START alone.
    QTest::newRow("haunch with START and CENTER only: end from START")
        << uR"(<StbSecSteelBeam_S_Haunch pos="START" shape="H2" strength_main="SN490B"/>
               <StbSecSteelBeam_S_Haunch pos="CENTER" shape="H1" strength_main="SN490B"/>)"_s
        << QString() << false << u"SN490B･H･400･200･8･13|SN490B･H･500･200･10･16"_s;
    QTest::newRow("positions all of one shape: end empty")
        << uR"(<StbSecSteelBeam_S_Joint pos="START" shape="H1" strength_main="SN490B"/>
               <StbSecSteelBeam_S_Joint pos="CENTER" shape="H1" strength_main="SN490B"/>
               <StbSecSteelBeam_S_Joint pos="END" shape="H1" strength_main="SN490B"/>)"_s
        << QString() << false << u"SN490B･H･400･200･8･13|･････"_s;
    // The shape is the same everywhere, but the grade at the ends differs from the centre, and
    // that alone makes a separate end section.
    QTest::newRow("another grade at the ends is another section")
        << uR"(<StbSecSteelBeam_S_Joint pos="START" shape="H1" strength_main="SN490B"/>
               <StbSecSteelBeam_S_Joint pos="CENTER" shape="H1" strength_main="SN400B"/>
               <StbSecSteelBeam_S_Joint pos="END" shape="H1" strength_main="SN490B"/>)"_s
        << QString() << false << u"SN400B･H･400･200･8･13|SN490B･H･400･200･8･13"_s;
    // START, CENTER and END use H2, H1 and H3, which are three different sections, one more than
    // centre and end can hold.
    QTest::newRow("three shapes are refused")
        << uR"(<StbSecSteelBeam_S_Joint pos="START" shape="H2" strength_main="SN490B"/>
               <StbSecSteelBeam_S_Joint pos="CENTER" shape="H1" strength_main="SN490B"/>
               <StbSecSteelBeam_S_Joint pos="END" shape="H3" strength_main="SN490B"/>)"_s
        << QString() << false << u"3種類"_s;
    QTest::newRow("taper is refused")
        << uR"(<StbSecSteelBeam_S_Taper pos="START" shape="H1" strength_main="SN490B"/>
               <StbSecSteelBeam_S_Taper pos="END" shape="H2" strength_main="SN490B"/>)"_s
        << QString() << false << u"テーパー"_s;
    QTest::newRow("box girder is refused")
        << uR"(<StbSecSteelBeam_S_Straight shape="S" strength_main="BCR295"/>)"_s
        << uR"(<StbSecRoll-BOX name="S" type="BCR" A="300" B="300" t="12"/>)"_s << false << u"H形以外の梁"_s;
    // Version 1.4 names the element StbSecSteelBeam with pos attributes; these must map the same
    // way as the 2.0.2 Joint row.
    QTest::newRow("1.4 positions") << uR"(<StbSecSteelBeam pos="START" shape="H2" strength_main="SN490B"/>
               <StbSecSteelBeam pos="CENTER" shape="H1" strength_main="SN490B"/>
               <StbSecSteelBeam pos="END" shape="H2" strength_main="SN490B"/>)"_s
                                   << QString() << false << u"SN490B･H･400･200･8･13|SN490B･H･500･200･10･16"_s;
}

void TestStbReader::sections() {
    QFETCH(QString, parts);
    QFETCH(QString, shapes);
    QFETCH(bool, column);
    QFETCH(QString, expected);
    // The parts are wrapped in a section with id 1; the document has no members, and the extra
    // shapes are appended to kShapes so H1 to H3 are always present beside S.
    const QString section =
        column
            ? u"<StbSecColumn_S id=\"1\" name=\"X\"><StbSecSteelFigureColumn_S>%1</StbSecSteelFigureColumn_S></StbSecColumn_S>"_s
                  .arg(parts)
            : u"<StbSecBeam_S id=\"1\" name=\"X\"><StbSecSteelFigureBeam_S>%1</StbSecSteelFigureBeam_S></StbSecBeam_S>"_s
                  .arg(parts);
    const StbReadResult read = readStb(stbDocument({}, section, kShapes + shapes), u"t.stb"_s);
    QVERIFY2(read.ok(), qPrintable(read.refusal));
    QString got;
    if (column) {
        const ColumnSpec spec = columnSpec(read.document.columnSections.value(u"1"_s), read.document.shapes);
        got = spec.refusal.isEmpty() ? spec.shape + u'|' + spec.spec1 : spec.refusal;
    } else {
        const BeamSpec spec = beamSpec(read.document.beamSections.value(u"1"_s), read.document.shapes);
        got = spec.refusal.isEmpty() ? spec.centre + u'|' + spec.end : spec.refusal;
    }
    // A success is compared exactly. A refusal only has to contain the expected piece, so the rows
    // need not repeat the full message.
    QVERIFY2(got == expected || (!expected.contains(u'|') && got.contains(expected)), qPrintable(got));
}

void TestStbReader::floorOfStory_data() {
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("floor");
    // Each row strips one trailing FL, F or 階 from the story name; B1FL keeps its B1.
    QTest::newRow("FL") << u"2FL"_s << u"2"_s;
    QTest::newRow("roof FL") << u"RFL"_s << u"R"_s;
    QTest::newRow("F") << u"3F"_s << u"3"_s;
    QTest::newRow("階") << u"1階"_s << u"1"_s;
    QTest::newRow("penthouse roof") << u"PHRFL"_s << u"PHR"_s;
    QTest::newRow("only the last suffix goes") << u"B1FL"_s << u"B1"_s;
    QTest::newRow("no suffix") << u"R"_s << u"R"_s;
    // When stripping would leave nothing, the name stays whole, so a floor is never empty.
    QTest::newRow("a name that would be empty stays") << u"FL"_s << u"FL"_s;
}

void TestStbReader::floorOfStory() {
    QFETCH(QString, story);
    QFETCH(QString, floor);
    // Qualified because the slot of the same name would otherwise hide the free function.
    QCOMPARE(tv::stb_import::floorOfStory(story), floor);
}

void TestStbReader::badFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // An empty but valid document; the cut-short row halves it.
    const QByteArray good = stbDocument({}, {}, {});
    QTest::newRow("not XML") << QByteArray("ZZLH'1'C1'H鋼\r\n") << u"XML"_s;
    QTest::newRow("empty file") << QByteArray() << u"XMLファイルではありません"_s;
    QTest::newRow("another XML document")
        << QByteArray("<?xml version=\"1.0\"?>\n<svg version=\"1.1\"/>") << u"2行目"_s;
    QTest::newRow("unknown version 2.1.1") << stbDocument({}, {}, {}, u"2.1.1"_s) << u"版「2.1.1」"_s;
    QTest::newRow("no version") << stbDocument({}, {}, {}, QString()) << u"版「」"_s;
    QTest::newRow("cut short") << good.left(good.size() / 2) << u"XMLとして正しくありません"_s;
    // The entities expand to many copies of a; the row expects a refusal naming the document type
    // declaration.
    QTest::newRow("entity bomb behind a document type")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE ST_BRIDGE [\n<!ENTITY a \"aaaaaaaaaa\">\n"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n<ST_BRIDGE "
                      "version=\"2.0.2\">&b;</ST_BRIDGE>")
        << u"文書型宣言"_s;
    // A document type is refused even without entities, citing its line.
    QTest::newRow("document type without entities")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE ST_BRIDGE>\n<ST_BRIDGE version=\"2.0.2\"/>")
        << u"(2行目)"_s;
    QTest::newRow("another encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"EUC-JP\"?>\n<ST_BRIDGE version=\"2.0.2\"/>")
        << u"EUC-JP"_s;
    // The length 6 is given because the bytes hold NULs, which would end a plain C string early.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0?\0", 6) << u"UTF-16"_s;
    // The declared encoding cannot decode these attribute bytes; the refusal gives the line and
    // names UTF-8.
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ST_BRIDGE version=\"2.0.2\" a=\"\x93\xFA\"/>")
        << u"(2行目)。\nUTF-8として読めない"_s;
    QTest::newRow("bytes that are not Shift_JIS")
        << QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ST_BRIDGE version=\"1.4.00\" "
                      "a=\"\x81\x20\"/>")
        << u"(2行目)。\nShift_JISとして読めない"_s;
}

// Every refusal must name the file in 「」 brackets and the reason, and leave the document without
// members or nodes.
void TestStbReader::badFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const StbReadResult read = readStb(bytes, u"bad.stb"_s);
    QVERIFY(!read.ok());
    QVERIFY2(read.refusal.contains(u"「bad.stb」"_s) && read.refusal.contains(reason),
             qPrintable(read.refusal));
    QVERIFY(read.document.members.isEmpty() && read.document.nodes.isEmpty());
}

void TestStbReader::tooLarge() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.stb"_s);
    const QByteArray bytes = stbDocument({}, {}, {});
    writeBytes(path, bytes);
    // The limit is inclusive: a file exactly at the limit reads, and one byte less refuses it as
    // too large.
    QVERIFY(readStbFile(path, bytes.size()).ok());
    const StbReadResult read = readStbFile(path, bytes.size() - 1);
    QVERIFY(!read.ok());
    QVERIFY2(read.refusal.contains(u"大きすぎ"_s), qPrintable(read.refusal));
    // A path that does not exist is refused too; the temporary directory is removed when it goes
    // out of scope.
    QVERIFY(!readStbFile(dir.filePath(u"missing.stb"_s)).ok());
}

void TestStbReader::badMembers_data() {
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("sectionName");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("nodes"); // extra nodes
    QTest::addColumn<bool>("imported");
    QTest::addColumn<QString>("reason");

    // The column refers to node 99, which the document does not define.
    QTest::newRow("missing node") << stbColumn(5, 1, 99, 1) << u"C1"_s << u"SN490B"_s << QString() << false
                                  << u"節点「99」がありません"_s;
    QTest::newRow("missing section") << stbColumn(5, 1, 11, 7) << u"C1"_s << u"SN490B"_s << QString() << false
                                     << u"鉄骨断面「7」"_s;
    // Both ends on node 1 give a member of length 0.
    QTest::newRow("zero length") << stbColumn(5, 1, 1, 1) << u"C1"_s << u"SN490B"_s << QString() << false
                                 << u"長さが0"_s;
    // The extra node's Z of 1e21 lies beyond any building, so the member that uses it is refused,
    // naming the node.
    QTest::newRow("node beyond any building")
        << stbColumn(5, 1, 98, 1) << u"C1"_s << u"SN490B"_s << uR"(<StbNode id="98" X="0" Y="0" Z="1e21"/>)"_s
        << false << u"節点「98」"_s;
    QTest::newRow("node coordinate not a number")
        << stbColumn(5, 1, 98, 1) << u"C1"_s << u"SN490B"_s << uR"(<StbNode id="98" X="0" Y="0" Z="x"/>)"_s
        << false << u"座標が正しくありません"_s;
    // The stored text uses ･ and the apostrophe as separators, so a mark holding either is
    // refused.
    QTest::newRow("mark holding ･") << stbColumn(5, 1, 11, 1) << u"C･1"_s << u"SN490B"_s << QString() << false
                                    << u"使えない文字"_s;
    QTest::newRow("mark holding an apostrophe")
        << stbColumn(5, 1, 11, 1) << u"C'1"_s << u"SN490B"_s << QString() << false << u"使えない文字"_s;
    // The emoji has no CP932 code, so the mark could not be saved in Shift-JIS.
    QTest::newRow("mark CP932 cannot store") << stbColumn(5, 1, 11, 1) << u"C😀"_s << u"SN490B"_s << QString()
                                             << false << u"Shift-JISで保存できません"_s;
    QTest::newRow("grade CP932 cannot store")
        << stbColumn(5, 1, 11, 1) << u"C1"_s << u"SN490B☃"_s << QString() << false << u"鋼材規格"_s;
    QTest::newRow("empty mark") << stbColumn(5, 1, 11, 1) << QString() << u"SN490B"_s << QString() << false
                                << u"断面名(符号)が空"_s;
    // An absurd offset is only reported; the member is still imported, which is why imported is
    // true.
    QTest::newRow("absurd offset: reported, imported")
        << stbColumn(5, 1, 11, 1, u"offset_bottom_Z=\"1e+021\""_s) << u"C1"_s << u"SN490B"_s << QString()
        << true << u"offset_bottom_Z=1e+021"_s;
    QTest::newRow("offset that is not a number: reported, imported")
        << stbColumn(5, 1, 11, 1, u"offset_top_X=\"abc\""_s) << u"C1"_s << u"SN490B"_s << QString() << true
        << u"offset_top_X=abc"_s;
    // Node 97 at Z=-500 lies under every story, so no floor can be found for the column.
    QTest::newRow("bottom node on no story")
        << stbColumn(5, 97, 11, 1) << u"C1"_s << u"SN490B"_s
        << uR"(<StbNode id="97" X="0" Y="0" Z="-500"/>)"_s << false << u"階(StbStory)が決まりません"_s;
}

void TestStbReader::badMembers() {
    QFETCH(QString, members);
    QFETCH(QString, sectionName);
    QFETCH(QString, grade);
    QFETCH(QString, nodes);
    QFETCH(bool, imported);
    QFETCH(QString, reason);
    QByteArray bytes = stbDocument(members, stbColumnSection(1, sectionName, u"H1"_s, grade), kShapes);
    // Extra nodes go in just before the closing </StbNodes> tag, so they join the node list that
    // stbDocument writes.
    bytes.replace("</StbNodes>", (nodes + u"</StbNodes>"_s).toUtf8());
    const ImportPlan plan = planOf(bytes);
    // Each case yields exactly one report line; imported decides whether one entry and one draft,
    // or none, come out.
    QCOMPARE(plan.entries.size(), imported ? 1 : 0);
    QCOMPARE(plan.drafts.size(), imported ? 1 : 0);
    QCOMPARE(plan.report.size(), 1);
    // The report names the element and its line (the members start on line 16 of the document).
    QVERIFY2(plan.report[0].contains(u"StbColumn id=5 (16行目)"_s) && plan.report[0].contains(reason),
             qPrintable(plan.report[0]));
}

// A story without a node list takes the nodes whose Z is its height.
void TestStbReader::storyWithoutNodeListMatchesHeight() {
    // The column runs from node 11 to node 21.
    QByteArray bytes =
        stbDocument(stbColumn(5, 11, 21, 1), stbColumnSection(1, u"C1"_s, u"H1"_s, u"SN490B"_s), kShapes);
    // The replace needs the exact text that stbDocument writes for that story's node list. Once it
    // is gone, the story matches nodes by height, and the column still lands on floor 2 with
    // length 3500.
    bytes.replace(
        R"(<StbNodeIdList><StbNodeId id="11"/><StbNodeId id="12"/><StbNodeId id="13"/></StbNodeIdList>)", "");
    const ImportPlan plan = planOf(bytes);
    QCOMPARE(planLines(plan, true, true),
             QStringList({u"柱\t2\tC1\tSN490B H-400×200×8×13"_s, u"柱\t2\tC1\t3500\t1"_s}));
}

// One mark on one floor with two different sections: the first is kept and the report says so; the
// draft entries of both members stay under the mark.
void TestStbReader::oneMarkTwoSectionsKeepsFirst() {
    // Both girders carry mark G1 on floor 2, but use sections 1 (H1) and 2 (H2).
    const QString members =
        uR"(<StbGirders><StbGirder id="7" name="G" id_node_start="11" id_node_end="13" id_section="1" kind_structure="S"/>
<StbGirder id="8" name="G" id_node_start="13" id_node_end="12" id_section="2" kind_structure="S"/></StbGirders>)"_s;
    const QString sections =
        uR"(<StbSecBeam_S id="1" name="G1" floor="2"><StbSecSteelFigureBeam_S><StbSecSteelBeam_S_Straight shape="H1" strength_main="SN490B"/></StbSecSteelFigureBeam_S></StbSecBeam_S>
<StbSecBeam_S id="2" name="G1" floor="2"><StbSecSteelFigureBeam_S><StbSecSteelBeam_S_Straight shape="H2" strength_main="SN490B"/></StbSecSteelFigureBeam_S></StbSecBeam_S>)"_s;
    const ImportPlan plan = planOf(stbDocument(members, sections, kShapes));
    // Only the first section's spec appears; both girders come out in one draft line under G1,
    // whose last field is 2.
    QCOMPARE(planLines(plan, true, true),
             QStringList({u"大梁\t2\tG1\tSN490B H-400×200×8×13"_s, u"大梁\t2\tG1\t3000\t2"_s}));
    QCOMPARE(plan.report.size(), 1);
    QVERIFY(plan.report[0].contains(u"StbGirder id=8"_s) && plan.report[0].contains(u"最初の断面"_s));
}

// The floors edited in the preview replace the story names' floors; an empty one skips its members.
void TestStbReader::editedFloorsAreUsed() {
    const StbReadResult read = readStbFile(fixture(u"frame_2_0_2_utf8.stb"_s));
    QVERIFY(read.ok());
    // Each story gets a floor derived by floorOfStory; the third is the roof, RFL to R.
    const QList<StoryFloor> floors = storyFloors(read.document);
    QCOMPARE(floors.size(), 3);
    QCOMPARE(floors[2].story, u"RFL"_s);
    QCOMPARE(floors[2].floor, u"R"_s);
    // One floor per story, in story order: a full-width ２ for the second and an empty one for RFL,
    // which skips every member on that story.
    const ImportPlan plan = planImport(read.document, {u"1"_s, u"２"_s, QString()});
    // Entry 2 is the first column on the second story, so its floor shows the edited, half-width
    // value.
    QCOMPARE(plan.entries[2].column.Floor, u"2"_s); // typed full-width, stored half-width
    for (const PlannedEntry& e : plan.entries)
        QVERIFY(e.floor() != u"R"_s);
    QVERIFY(reportHas(plan, u"階「RFL」の階名が空です"_s));
}

void TestStbReader::naturalOrder() {
    // Digit runs compare as numbers, so 2 sorts before 10; a name that is a prefix of another
    // sorts first; letters compare as text.
    QVERIFY(naturalLess(u"C2"_s, u"C10"_s));
    QVERIFY(!naturalLess(u"C10"_s, u"C2"_s));
    QVERIFY(naturalLess(u"C1"_s, u"C1A"_s));
    QVERIFY(naturalLess(u"B1"_s, u"C1"_s));
    // G02 sorts before G3 because 2 is less than 3 as a number, whatever the leading zero.
    QVERIFY(naturalLess(u"G02"_s, u"G3"_s));
    // The order is strict: equal names are not less than each other.
    QVERIFY(!naturalLess(u"C1"_s, u"C1"_s));
}

QTEST_GUILESS_MAIN(TestStbReader)
#include "tst_stb_import_reader.moc"
