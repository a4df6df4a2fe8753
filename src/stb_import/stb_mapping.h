// From the members of an ST-Bridge file to member-list entries and draft sheet entries.
//
// Steel (kind_structure S) columns and posts, girders and small beams are taken; every other member
// is counted and named in the report. A member takes its floor from its nodes: a column the story
// whose node list holds its bottom node (or, for a story without a node list, whose height is the
// node's Z), a girder or small beam the story of its start node (else its end node). Its mark is its
// section's name. A member with a fault (a missing node or section, a zero length, a node beyond any
// building, a name the lists cannot store) is skipped and reported with its element and line.
#pragma once

#include "stb_import/stb_model.h"
#include "stb_import/stb_plan.h"

namespace tv::stb_import {

// The stories from the bottom, each with the floor text floorOfStory gives it.
QList<StoryFloor> storyFloors(const StbDocument& doc);

// The plan for `doc`. `floors`, when given, holds the floor text of each story of storyFloors(doc)
// (as the user edited them); otherwise the stories' own floor texts are used.
ImportPlan planImport(const StbDocument& doc, const QStringList& floors = {});

} // namespace tv::stb_import
