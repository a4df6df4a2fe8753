// What the import keeps of an ST-Bridge file: nodes, stories, members, steel sections and shapes, each
// with the line of its element so that every report can point at it. Plain data, filled by the reader
// and read by the mapping.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace tv::stb_import {

struct StbNode {
    double x = 0;
    double y = 0;
    double z = 0;
    bool valid = true; // false when a coordinate is not a number
    qint64 line = 0;
};

struct StbStory {
    QString name;
    double height = 0;
    bool heightValid = true;
    bool hasNodeList = false;
    QList<QString> nodeIds;
    qint64 line = 0;
};

enum class MemberKind { Column, Post, Girder, Beam, Other };

struct StbMember {
    MemberKind kind = MemberKind::Other;
    QString element; // the element name, for the report
    QString id;
    QString name;
    QString node1; // bottom node of a column, start node of a girder or beam
    QString node2; // top node, end node
    QString section;
    QString structure;            // kind_structure: S, RC, SRC, ...
    QList<QString> absurdOffsets; // offset attributes that are no plausible distance
    // Girders and beams: the lengths of the end parts (mm, 0 when not given or not a length): to the
    // splice (joint_start/joint_end) and of the haunch (haunch_start/haunch_end).
    double jointStart = 0;
    double jointEnd = 0;
    double haunchStart = 0;
    double haunchEnd = 0;
    qint64 line = 0;
};

// One positioned part of a steel section: its position ("" for one shape over the whole member),
// shape name and main grade.
struct StbSectionPart {
    QString pos;
    QString shape;
    QString grade;
};

struct StbSection {
    QString name;
    QString floor;
    bool haunched = false; // the positions are a haunch's (…_Haunch): the end parts are the haunches
    QList<StbSectionPart> parts;
    qint64 line = 0;
};

// A shape of the shape library: its element name (StbSecRoll-H, StbSecBuild-BOX, StbSecPipe, ...) and
// the dimension attributes, kept as written.
struct StbShape {
    QString element;
    QString type;
    QHash<QString, QString> dimensions;
    qint64 line = 0;
};

struct StbDocument {
    QString version;
    QHash<QString, StbNode> nodes;
    QList<StbStory> stories; // in file order
    QList<StbMember> members;
    QHash<QString, StbSection> columnSections; // StbSecColumn_S by id
    QHash<QString, StbSection> beamSections;   // StbSecBeam_S by id
    QHash<QString, StbShape> shapes;           // StbSecSteel children by name
    QHash<QString, qint64> duplicateShapes;    // names given twice, with the line of the second
};

} // namespace tv::stb_import
