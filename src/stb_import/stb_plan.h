// What an ST-Bridge file gives the project: the floor of each story, the member-list entries, the
// draft sheet entries and the report of what was skipped and why.
//
// Invariants: entries hold each (kind, floor, mark) once, and drafts each (kind, floor, mark, length)
// once; both are in the order the import shows them (kind, story from the bottom, mark in natural
// order, then length). Every text in them can be stored: no "･", no "'", only characters CP932 holds.
#pragma once

#include "lists/member_lists.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tv::stb_import {

enum class EntryKind { Column = 0, Girder = 1, SmallBeam = 2 };

// "柱", "大梁", "小梁".
QString kindCaption(EntryKind kind);

// A story of the file and the floor text its members get.
struct StoryFloor {
    QString story; // StbStory@name
    QString floor; // the floor text (floorOfStory, or as the user edited it)
    double height = 0;
};

struct PlannedEntry {
    EntryKind kind = EntryKind::Column;
    int story = 0; // index into ImportPlan::stories (for a small beam, the lowest story it appears on)
    lists::HasiraListEntry column; // kind Column
    lists::HariListEntry beam;     // kinds Girder and SmallBeam

    const QString& floor() const { return kind == EntryKind::Column ? column.Floor : beam.Floor; }
    const QString& mark() const { return kind == EntryKind::Column ? column.Mark : beam.Mark; }
};

struct PlannedDraft {
    EntryKind kind = EntryKind::Column;
    int story = 0;
    QString floor; // the story's floor, for small beams too
    QString mark;
    qint64 length = 0; // mm
    int count = 0;
    // Beams with an end section: the lengths of the end parts at the start and the end (mm; the
    // splice distance, or the haunch length of a haunched section), 0 when the file gives none.
    qint64 endStart = 0;
    qint64 endEnd = 0;
    // Small beams: the mark of the girder each end node lies on (joined to it by plates), or empty.
    QString girderAtStart;
    QString girderAtEnd;
};

struct ImportPlan {
    QList<StoryFloor> stories; // from the bottom
    QList<PlannedEntry> entries;
    QList<PlannedDraft> drafts;
    QStringList report; // one line per skipped member, section or other note
};

// The floor text of a story name: the name without a trailing "FL", "F" or "階" ("2FL" → "2",
// "RFL" → "R", "3階" → "3"); a name that would become empty stays as it is.
QString floorOfStory(const QString& storyName);

// Natural order of marks: runs of digits compare by value ("C2" before "C10"), the rest as text.
bool naturalLess(const QString& a, const QString& b);

} // namespace tv::stb_import
