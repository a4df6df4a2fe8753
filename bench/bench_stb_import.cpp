// An ST-Bridge model of about 5 MB (eighteen storeys on a 20 × 20 grid: columns, girders with joint
// sections, small beams) imported as the dry run does it: read, mapped, printed as lines.
#include "stb_import/stb_mapping.h"
#include "stb_import/stb_reader.h"
#include "stb_import/stb_text.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tv::stb_import;

namespace {

// Each storey is a square grid of kGrid × kGrid points, with kSpan between neighbouring points in
// X and Y. Levels 0 to kStories give 19 layers of nodes.
constexpr int kGrid = 20;
constexpr int kStories = 18;
constexpr int kSpan = 6000;

// Node ids are story × 10000 + y × 100 + x + 1, which stay unique while the grid is under 100 per
// side. For example, story 2, x 3, y 4 gives 20000 + 400 + 3 + 1 = 20404.
QString node(int story, int x, int y) {
    return QString::number(story * 10000 + y * 100 + x + 1);
}

// Builds the whole document as one string, in the order nodes, storeys, members, sections, steel
// shapes. Members reach nodes through node() and sections through the same id formulas that the
// section loops use, so the two sides must be changed together.
QByteArray model() {
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<ST_BRIDGE xmlns=\"https://www.building-smart.or.jp/dl\" version=\"2.0.2\">\n"
                               "<StbModel>\n<StbNodes>\n");
    // There are 19 levels × 400 points = 7600 nodes, and Z rises 4000 per level.
    for (int s = 0; s <= kStories; ++s)
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x)
                t += QStringLiteral("<StbNode id=\"%1\" X=\"%2\" Y=\"%3\" Z=\"%4\" kind=\"ON_COLUMN\"/>\n")
                         .arg(node(s, x, y))
                         .arg(x * kSpan)
                         .arg(y * kSpan)
                         .arg(s * 4000);
    t += QStringLiteral("</StbNodes>\n<StbStories>\n");
    // Each storey lists the 400 node ids of its own level. Its id and name number are s + 1 and
    // its height is s × 4000.
    for (int s = 0; s <= kStories; ++s) {
        t +=
            QStringLiteral("<StbStory id=\"%1\" name=\"%2FL\" height=\"%3\" kind=\"GENERAL\"><StbNodeIdList>")
                .arg(s + 1)
                .arg(s + 1)
                .arg(s * 4000);
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x)
                t += QStringLiteral("<StbNodeId id=\"%1\"/>").arg(node(s, x, y));
        t += QStringLiteral("</StbNodeIdList></StbStory>\n");
    }
    t += QStringLiteral("</StbStories>\n<StbMembers>\n<StbColumns>\n");
    // One counter numbers both columns and girders, so member ids never repeat across the two
    // kinds.
    int id = 1;
    // One column rises from level s to s + 1 at every grid point, 7200 in all. Its section id is
    // 100 + s × 10 + (x + y) % 8; for example, s = 3, x = 2, y = 7 gives 131, which the column
    // section loop also produces.
    for (int s = 0; s < kStories; ++s)
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x)
                t += QStringLiteral(
                         "<StbColumn id=\"%1\" name=\"C%2\" id_node_bottom=\"%3\" id_node_top=\"%4\" "
                         "rotate=\"0\" id_section=\"%5\" kind_structure=\"S\" offset_bottom_X=\"0\" "
                         "offset_bottom_Y=\"0\" offset_bottom_Z=\"0\" offset_top_X=\"0\" offset_top_Y=\"0\" "
                         "offset_top_Z=\"0\" condition_bottom=\"FIX\" condition_top=\"FIX\"/>\n")
                         .arg(id++)
                         .arg((x + y) % 8 + 1)
                         .arg(node(s, x, y), node(s + 1, x, y))
                         .arg(100 + s * 10 + (x + y) % 8);
    t += QStringLiteral("</StbColumns>\n<StbGirders>\n");
    // Girders lie on levels 1 to 18: d = 0 runs to the next point in X and d = 1 to the next in Y.
    // That is 2 × 20 × 19 = 760 per level and 13680 in all, with section id 1000 + s × 10 + d.
    for (int s = 1; s <= kStories; ++s)
        for (int y = 0; y < kGrid; ++y)
            for (int x = 0; x < kGrid; ++x)
                for (int d = 0; d < 2; ++d) {
                    // Points on the last row or column have no neighbour in that direction, so no
                    // girder starts there.
                    if ((d == 0 && x + 1 >= kGrid) || (d == 1 && y + 1 >= kGrid))
                        continue;
                    t += QStringLiteral(
                             "<StbGirder id=\"%1\" name=\"G%2\" id_node_start=\"%3\" id_node_end=\"%4\" "
                             "rotate=\"0\" id_section=\"%5\" kind_structure=\"S\" isFoundation=\"false\" "
                             "joint_start=\"800\" joint_end=\"800\" kind_joint_start=\"BOLT\" "
                             "kind_joint_end=\"BOLT\"/>\n")
                             .arg(id++)
                             .arg(d + 1)
                             .arg(node(s, x, y), d == 0 ? node(s, x + 1, y) : node(s, x, y + 1))
                             .arg(1000 + s * 10 + d);
                }
    t += QStringLiteral("</StbGirders>\n</StbMembers>\n<StbSections>\n");
    // There are 18 × 8 = 144 column sections with ids 100 + s × 10 + k, covering every id the
    // columns use. Each names shape BOX-k, which is defined in the steel list below.
    for (int s = 0; s < kStories; ++s)
        for (int k = 0; k < 8; ++k)
            t += QStringLiteral("<StbSecColumn_S id=\"%1\" name=\"C%2\" floor=\"%3\" kind_column=\"COLUMN\">"
                                "<StbSecSteelFigureColumn_S><StbSecSteelColumn_S_Same shape=\"BOX-%4\" "
                                "strength_main=\"BCR295\"/></StbSecSteelFigureColumn_S></StbSecColumn_S>\n")
                     .arg(100 + s * 10 + k)
                     .arg(k + 1)
                     .arg(s + 1)
                     .arg(k);
    // There are 36 girder sections, one per level and direction. Each has three joint parts: START
    // and END use H-end and CENTER uses H-centre.
    for (int s = 1; s <= kStories; ++s)
        for (int d = 0; d < 2; ++d)
            t += QStringLiteral(
                     "<StbSecBeam_S id=\"%1\" name=\"G%2\" floor=\"%3\" kind_beam=\"GIRDER\">"
                     "<StbSecSteelFigureBeam_S>"
                     "<StbSecSteelBeam_S_Joint pos=\"START\" shape=\"H-end\" strength_main=\"SN490B\"/>"
                     "<StbSecSteelBeam_S_Joint pos=\"CENTER\" shape=\"H-centre\" strength_main=\"SN490B\"/>"
                     "<StbSecSteelBeam_S_Joint pos=\"END\" shape=\"H-end\" strength_main=\"SN490B\"/>"
                     "</StbSecSteelFigureBeam_S></StbSecBeam_S>\n")
                     .arg(1000 + s * 10 + d)
                     .arg(d + 1)
                     .arg(s + 1);
    t += QStringLiteral("<StbSecSteel>\n");
    // BOX-0 to BOX-7 have A = B = 300 + 50k and t = 12 + 2k; for example, k = 3 gives 450 and 18.
    for (int k = 0; k < 8; ++k)
        t += QStringLiteral(
                 "<StbSecRoll-BOX name=\"BOX-%1\" type=\"BCR\" A=\"%2\" B=\"%2\" t=\"%3\" r=\"40\"/>\n")
                 .arg(k)
                 .arg(300 + 50 * k)
                 .arg(12 + 2 * k);
    t += QStringLiteral(
        "<StbSecRoll-H name=\"H-end\" type=\"H\" A=\"600\" B=\"200\" t1=\"12\" t2=\"22\" r=\"13\"/>\n"
        "<StbSecRoll-H name=\"H-centre\" type=\"H\" A=\"600\" B=\"200\" t1=\"11\" t2=\"17\" r=\"13\"/>\n"
        "</StbSecSteel>\n</StbSections>\n</StbModel>\n</ST_BRIDGE>\n");
    return t.toUtf8();
}

// The model file is written once, before timing starts. Each iteration then reads the file, plans
// the import and turns the plan into lines, so only that path is measured.
void BM_StbDryRun(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("model.stb"));
    const QByteArray bytes = model();
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    qsizetype lines = 0;
    // The line count of the last iteration is kept for the counter reported after the loop.
    for (auto _ : state) {
        const StbReadResult read = readStbFile(path);
        const ImportPlan plan = planImport(read.document);
        lines = planLines(plan, true, true).size();
        benchmark::DoNotOptimize(lines);
    }
    // MB is the size of the written document in units of 1024 × 1024 bytes.
    state.counters["MB"] = double(bytes.size()) / (1024 * 1024);
    state.counters["lines"] = double(lines);
}
// Results are reported in milliseconds.
BENCHMARK(BM_StbDryRun)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
