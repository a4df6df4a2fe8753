// Mapping the members of an ST-Bridge file to list entries and draft sheet entries.
#include "stb_import/stb_mapping.h"

#include "services/cp932.h"
#include "services/text.h"
#include "stb_import/stb_sections.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace tv::stb_import {

namespace {

// Nodes farther than this from the origin (10 km) belong to no building: a damaged or foreign value.
constexpr double kPlausibleCoordinate = 1.0e7;
// A node sits on a story's level, or on a girder, within this distance (mm).
constexpr double kOnLevel = 1.0;

QString where(const StbMember& m) {
    return QStringLiteral("%1 id=%2 (%3行目)").arg(m.element, m.id).arg(m.line);
}

// Why `text` cannot be stored in a list field, or empty.
QString unstorable(const QString& what, const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("%1が空です。").arg(what);
    if (text.contains(lists::kPartSeparator) || text.contains(u'\'') || text.contains(u':'))
        return QStringLiteral("%1「%2」に使えない文字(「･」「'」「:」)があります。").arg(what, text);
    if (const auto bad = services::Cp932::firstUnencodable(text))
        return QStringLiteral("%1「%2」の文字%3はShift-JISで保存できません。")
            .arg(what, text, services::Cp932::describe(*bad));
    return {};
}

QString identifier(const QString& text) {
    return services::HalfWidthIdentifier(services::Trim(text));
}

struct Point {
    double x, y, z;
};

double distance(const Point& a, const Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// Distance from `p` to the segment a–b.
double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double lengthSquared = dx * dx + dy * dy + dz * dz;
    double t =
        lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return distance(p, {a.x + t * dx, a.y + t * dy, a.z + t * dz});
}

// Story indices in the order from the bottom (by height, file order among equal heights).
QList<int> bottomUp(const StbDocument& doc) {
    QList<int> order(doc.stories.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&doc](int a, int b) { return doc.stories[a].height < doc.stories[b].height; });
    return order;
}

class Planner {
public:
    Planner(const StbDocument& doc, const QStringList& floors) : m_doc(doc) {
        m_plan.stories = storyFloors(doc);
        for (int i = 0; i < m_plan.stories.size() && i < floors.size(); ++i)
            m_plan.stories[i].floor = identifier(floors[i]);
        const QList<int> order = bottomUp(doc);
        for (int i = 0; i < order.size(); ++i) {
            const StbStory& story = doc.stories[order[i]];
            if (!story.hasNodeList)
                m_levelStories.append(i);
            for (const QString& id : story.nodeIds)
                if (!m_nodeStory.contains(id))
                    m_nodeStory.insert(id, i);
        }
    }

    ImportPlan run() {
        for (auto it = m_doc.duplicateShapes.cbegin(); it != m_doc.duplicateShapes.cend(); ++it)
            m_plan.report.append(
                QStringLiteral("形状名「%1」が2回以上あります(%2行目)。最初の定義を使います。")
                    .arg(it.key())
                    .arg(it.value()));
        for (const StbMember& m : m_doc.members)
            take(m);
        if (!m_notTaken.isEmpty()) {
            QStringList counts;
            for (auto it = m_notTaken.cbegin(); it != m_notTaken.cend(); ++it)
                counts.append(QStringLiteral("%1 %2本").arg(it.key()).arg(it.value()));
            m_plan.report.append(QStringLiteral("取り込み対象外の部材(鉄骨の柱・大梁・小梁以外): ") +
                                 counts.join(QStringLiteral("、")));
        }
        markPlateEnds();
        finish();
        return std::move(m_plan);
    }

private:
    struct Key {
        EntryKind kind;
        QString floor, mark;
        bool operator<(const Key& o) const {
            return std::tie(kind, floor, mark) < std::tie(o.kind, o.floor, o.mark);
        }
    };
    struct DraftKey {
        EntryKind kind;
        int story;
        QString mark;
        qint64 length;
        bool operator<(const DraftKey& o) const {
            return std::tie(kind, story, mark, length) < std::tie(o.kind, o.story, o.mark, o.length);
        }
    };

    void skip(const StbMember& m, const QString& reason) {
        m_plan.report.append(where(m) + QStringLiteral(": ") + reason + QStringLiteral("取り込みません。"));
    }

    // The story index of a node, or -1.
    int storyOf(const QString& id, const StbNode& node) const {
        if (const auto it = m_nodeStory.constFind(id); it != m_nodeStory.cend())
            return *it;
        for (int i : m_levelStories)
            if (std::abs(m_plan.stories[i].height - node.z) < kOnLevel)
                return i;
        return -1;
    }

    const StbNode* node(const StbMember& m, const QString& id) {
        const auto it = m_doc.nodes.constFind(id);
        if (it == m_doc.nodes.cend()) {
            skip(m, QStringLiteral("節点「%1」がありません。").arg(id));
            return nullptr;
        }
        if (!it->valid || std::abs(it->x) > kPlausibleCoordinate || std::abs(it->y) > kPlausibleCoordinate ||
            std::abs(it->z) > kPlausibleCoordinate) {
            skip(m, QStringLiteral("節点「%1」(%2行目)の座標が正しくありません。").arg(id).arg(it->line));
            return nullptr;
        }
        return &*it;
    }

    void take(const StbMember& m) {
        const bool column = m.kind == MemberKind::Column || m.kind == MemberKind::Post;
        if (m.kind == MemberKind::Other || m.structure != u"S") {
            const QString name = m.kind == MemberKind::Other || m.structure.isEmpty()
                                     ? m.element
                                     : QStringLiteral("%1(%2)").arg(m.element, m.structure);
            ++m_notTaken[name];
            return;
        }
        const StbNode* n1 = node(m, m.node1);
        const StbNode* n2 = n1 ? node(m, m.node2) : nullptr;
        if (!n1 || !n2)
            return;
        const Point p1{n1->x, n1->y, n1->z}, p2{n2->x, n2->y, n2->z};
        const qint64 length = std::llround(distance(p1, p2)); // half away from zero
        if (length <= 0) {
            skip(m, QStringLiteral("部材の長さが0です。"));
            return;
        }
        const auto& sections = column ? m_doc.columnSections : m_doc.beamSections;
        const auto sectionIt = sections.constFind(m.section);
        if (sectionIt == sections.cend()) {
            skip(m, QStringLiteral("鉄骨断面「%1」がありません。").arg(m.section));
            return;
        }
        const StbSection& section = *sectionIt;
        int story = storyOf(m.node1, *n1);
        if (story < 0 && !column)
            story = storyOf(m.node2, *n2);
        if (story < 0) {
            skip(m, QStringLiteral("節点「%1」の階(StbStory)が決まりません。").arg(m.node1));
            return;
        }
        const QString floor = m_plan.stories[story].floor;
        const QString mark = identifier(section.name);
        for (const QString& problem :
             {unstorable(QStringLiteral("階「%1」の階名").arg(m_plan.stories[story].story), floor),
              unstorable(QStringLiteral("断面名(符号)"), mark)}) {
            if (!problem.isEmpty()) {
                skip(m, problem);
                return;
            }
        }
        for (const QString& offset : m.absurdOffsets)
            m_plan.report.append(
                where(m) +
                QStringLiteral(": オフセット %1 "
                               "は正しい値ではありません(取り込みには使わないため、部材は取り込みます)。")
                    .arg(offset));

        const EntryKind kind = column                         ? EntryKind::Column
                               : m.kind == MemberKind::Girder ? EntryKind::Girder
                                                              : EntryKind::SmallBeam;
        PlannedEntry entry;
        entry.kind = kind;
        entry.story = story;
        if (!makeEntry(m, section, floor, mark, entry))
            return;
        noteSectionFloor(section, floor);

        const Key key{kind, entry.floor(), mark};
        if (const auto existing = m_entries.find(key); existing != m_entries.end()) {
            PlannedEntry& first = existing->second;
            first.story = std::min(first.story, story);
            if (first.column != entry.column || first.beam != entry.beam) {
                if (!m_conflicts.contains(key.floor + u'\n' + mark + QString::number(int(kind)))) {
                    m_conflicts.insert(key.floor + u'\n' + mark + QString::number(int(kind)));
                    m_plan.report.append(
                        where(m) +
                        QStringLiteral(
                            ": %1階の%2「%3」は別の断面でもう取り込んでいます。最初の断面を使います。")
                            .arg(entry.floor(), kindCaption(kind), mark));
                }
            }
        } else {
            m_entries.emplace(key, entry);
        }
        PlannedDraft& draft = m_drafts[DraftKey{kind, story, mark, length}];
        if (draft.count == 0) {
            draft = {kind, story, floor, mark, length, 0, 0, 0, {}, {}};
            if (kind != EntryKind::Column && entry.beam.End != lists::emptyLine(lists::kSectionParts)) {
                draft.endStart = std::llround(section.haunched ? m.haunchStart : m.jointStart);
                draft.endEnd = std::llround(section.haunched ? m.haunchEnd : m.jointEnd);
            }
            if (kind == EntryKind::SmallBeam)
                m_beamEnds.append({DraftKey{kind, story, mark, length}, p1, p2});
        }
        ++draft.count;
        if (kind == EntryKind::Girder)
            m_girders[story].append({p1, p2, mark});
    }

    bool makeEntry(const StbMember& m, const StbSection& section, const QString& floor, const QString& mark,
                   PlannedEntry& entry) {
        QStringList grades;
        if (entry.kind == EntryKind::Column) {
            const ColumnSpec spec = cachedColumn(m.section, section);
            if (!spec.refusal.isEmpty()) {
                skip(m, spec.refusal);
                return false;
            }
            entry.column = {floor,
                            mark,
                            spec.shape,
                            spec.spec1,
                            lists::emptyLine(lists::kCutTeeParts),
                            lists::emptyLine(lists::kCutTeeParts),
                            {},
                            {}};
            grades.append(lists::splitParts(spec.spec1, 1).value(0));
        } else {
            const BeamSpec spec = cachedBeam(m.section, section);
            if (!spec.refusal.isEmpty()) {
                skip(m, spec.refusal);
                return false;
            }
            const QString listFloor =
                entry.kind == EntryKind::SmallBeam ? lists::kSecondaryBeamFloor.toString() : floor;
            entry.beam = {listFloor, mark, spec.centre, spec.end};
            grades.append(lists::splitParts(spec.centre, 1).value(0));
            if (spec.end != lists::emptyLine(lists::kSectionParts))
                grades.append(lists::splitParts(spec.end, 1).value(0));
        }
        for (const QString& grade : std::as_const(grades)) {
            const QString problem = unstorable(QStringLiteral("鋼材規格(strength_main)"), grade);
            if (!problem.isEmpty()) {
                skip(m, problem);
                return false;
            }
        }
        return true;
    }

    ColumnSpec cachedColumn(const QString& id, const StbSection& section) {
        auto it = m_columnSpecs.find(id);
        if (it == m_columnSpecs.end())
            it = m_columnSpecs.insert(id, columnSpec(section, m_doc.shapes));
        return *it;
    }
    BeamSpec cachedBeam(const QString& id, const StbSection& section) {
        auto it = m_beamSpecs.find(id);
        if (it == m_beamSpecs.end())
            it = m_beamSpecs.insert(id, beamSpec(section, m_doc.shapes));
        return *it;
    }

    // The section's own floor label disagrees with the story: the story wins, and the report says so.
    void noteSectionFloor(const StbSection& section, const QString& floor) {
        const QString own = identifier(floorOfStory(section.floor));
        if (own.isEmpty() || own == floor)
            return;
        const QString key = section.name + u'\n' + section.floor + u'\n' + floor;
        if (m_floorNotes.contains(key))
            return;
        m_floorNotes.insert(key);
        m_plan.report.append(
            QStringLiteral(
                "断面「%1」(%2行目)の階「%3」は部材の節点の階「%4」と異なります。節点の階で取り込みます。")
                .arg(section.name)
                .arg(section.line)
                .arg(section.floor, floor));
    }

    // Small beams are joined by plates to the girders their end nodes lie on.
    void markPlateEnds() {
        for (const BeamEnds& ends : std::as_const(m_beamEnds)) {
            PlannedDraft& draft = m_drafts[ends.key];
            const auto girderAt = [&](const Point& p) {
                for (const Girder& g : m_girders.value(ends.key.story))
                    if (distanceToSegment(p, g.start, g.end) < kOnLevel)
                        return g.mark;
                return QString();
            };
            draft.girderAtStart = girderAt(ends.start);
            draft.girderAtEnd = girderAt(ends.end);
        }
    }

    void finish() {
        for (const auto& [key, entry] : m_entries)
            m_plan.entries.append(entry);
        std::stable_sort(m_plan.entries.begin(), m_plan.entries.end(),
                         [](const PlannedEntry& a, const PlannedEntry& b) {
                             if (a.kind != b.kind)
                                 return a.kind < b.kind;
                             if (a.story != b.story)
                                 return a.story < b.story;
                             return naturalLess(a.mark(), b.mark());
                         });
        for (const auto& [key, draft] : m_drafts)
            m_plan.drafts.append(draft);
        std::stable_sort(m_plan.drafts.begin(), m_plan.drafts.end(),
                         [](const PlannedDraft& a, const PlannedDraft& b) {
                             if (a.kind != b.kind)
                                 return a.kind < b.kind;
                             if (a.story != b.story)
                                 return a.story < b.story;
                             if (a.mark != b.mark)
                                 return naturalLess(a.mark, b.mark);
                             return a.length < b.length;
                         });
    }

    struct BeamEnds {
        DraftKey key;
        Point start, end;
    };

    const StbDocument& m_doc;
    ImportPlan m_plan;
    QHash<QString, int> m_nodeStory;
    QList<int> m_levelStories;
    std::map<Key, PlannedEntry> m_entries;
    std::map<DraftKey, PlannedDraft> m_drafts;
    struct Girder {
        Point start, end;
        QString mark;
    };
    QHash<int, QList<Girder>> m_girders;
    QList<BeamEnds> m_beamEnds;
    QHash<QString, ColumnSpec> m_columnSpecs;
    QHash<QString, BeamSpec> m_beamSpecs;
    QSet<QString> m_floorNotes;
    QSet<QString> m_conflicts;
    QMap<QString, int> m_notTaken;
};

} // namespace

QList<StoryFloor> storyFloors(const StbDocument& doc) {
    QList<StoryFloor> floors;
    for (int i : bottomUp(doc)) {
        const StbStory& story = doc.stories[i];
        floors.append({story.name, identifier(floorOfStory(story.name)), story.height});
    }
    return floors;
}

ImportPlan planImport(const StbDocument& doc, const QStringList& floors) {
    return Planner(doc, floors).run();
}

} // namespace tv::stb_import
