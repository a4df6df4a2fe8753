// Small ST-Bridge documents written in the tests: a two-storey grid of nodes on stories 1FL, 2FL and
// RFL, with the members, sections and shapes a case gives.
#pragma once

#include <QByteArray>
#include <QString>

namespace tv::test {

// Nodes 1 (0,0,0), 2 (6000,0,0), 11 (0,0,4000), 12 (6000,0,4000), 13 (3000,0,4000), 21 (0,0,7500),
// 22 (6000,0,7500); stories 1FL (0), 2FL (4000), RFL (7500) listing their nodes.
inline QByteArray stbDocument(const QString& members, const QString& sections, const QString& shapes,
                              const QString& version = QStringLiteral("2.0.2")) {
    // The template fills %1 with the version attribute, %2 with the member elements inside
    // StbMembers, %3 with the section elements, and %4 with the shapes inside StbSecSteel. A
    // multi-argument arg() substitutes all four in one pass, so a "%n" inside a caller's text is
    // not replaced again. For example, stbDocument(stbColumn(...), stbColumnSection(...), shapes)
    // gives one column on the fixed node grid.
    const QString text =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<ST_BRIDGE xmlns=\"https://www.building-smart.or.jp/dl\" version=\"%1\">\n"
            "<StbModel>\n"
            "<StbNodes>\n"
            "<StbNode id=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/><StbNode id=\"2\" X=\"6000\" Y=\"0\" Z=\"0\"/>\n"
            "<StbNode id=\"11\" X=\"0\" Y=\"0\" Z=\"4000\"/><StbNode id=\"12\" X=\"6000\" Y=\"0\" "
            "Z=\"4000\"/>\n"
            "<StbNode id=\"13\" X=\"3000\" Y=\"0\" Z=\"4000\"/>\n"
            "<StbNode id=\"21\" X=\"0\" Y=\"0\" Z=\"7500\"/><StbNode id=\"22\" X=\"6000\" Y=\"0\" "
            "Z=\"7500\"/>\n"
            "</StbNodes>\n"
            "<StbStories>\n"
            "<StbStory id=\"1\" name=\"1FL\" height=\"0\"><StbNodeIdList><StbNodeId id=\"1\"/><StbNodeId "
            "id=\"2\"/></StbNodeIdList></StbStory>\n"
            "<StbStory id=\"2\" name=\"2FL\" height=\"4000\"><StbNodeIdList><StbNodeId id=\"11\"/><StbNodeId "
            "id=\"12\"/><StbNodeId id=\"13\"/></StbNodeIdList></StbStory>\n"
            "<StbStory id=\"3\" name=\"RFL\" height=\"7500\"><StbNodeIdList><StbNodeId id=\"21\"/><StbNodeId "
            "id=\"22\"/></StbNodeIdList></StbStory>\n"
            "</StbStories>\n"
            "<StbMembers>\n%2\n</StbMembers>\n"
            "<StbSections>\n%3\n<StbSecSteel>\n%4\n</StbSecSteel>\n</StbSections>\n"
            "</StbModel>\n"
            "</ST_BRIDGE>\n")
            .arg(version, members, sections, shapes);
    // The text is returned as UTF-8 bytes, the encoding its XML declaration names, so the reader
    // sees consistent bytes.
    return text.toUtf8();
}

// A steel column from node `bottom` to `top` on section `section`.
inline QString stbColumn(int id, int bottom, int top, int section, const QString& extra = {}) {
    // Each call wraps its single column in its own StbColumns element. `extra` is inserted raw
    // inside the tag for further attributes; an empty `extra` leaves only a trailing space. The
    // chained arg() calls fill the lowest remaining placeholder in turn, and `extra` goes in last,
    // so a '%' in it is never scanned again.
    return QStringLiteral(
               "<StbColumns><StbColumn id=\"%1\" name=\"C\" id_node_bottom=\"%2\" id_node_top=\"%3\" "
               "id_section=\"%4\" kind_structure=\"S\" %5/></StbColumns>")
        .arg(id)
        .arg(bottom)
        .arg(top)
        .arg(section)
        .arg(extra);
}

// A column section of one shape.
inline QString stbColumnSection(int id, const QString& name, const QString& shape, const QString& grade) {
    // The section holds one shape for the whole column height (the _Same element), and
    // strength_main carries the grade. The id is substituted first, then name, shape and grade in
    // one multi-argument pass. For example, (5, "C1", "H-400x200x8x13", "SN490B") gives a column
    // section with id 5.
    return QStringLiteral("<StbSecColumn_S id=\"%1\" name=\"%2\" floor=\"\"><StbSecSteelFigureColumn_S>"
                          "<StbSecSteelColumn_S_Same shape=\"%3\" strength_main=\"%4\"/>"
                          "</StbSecSteelFigureColumn_S></StbSecColumn_S>")
        .arg(id)
        .arg(name, shape, grade);
}

} // namespace tv::test
