// The plan's lines for the dry run and the preview.
#include "stb_import/stb_text.h"

#include "beam_input/beam_section.h"
#include "column_input/column_section.h"

namespace tv::stb_import {

QString entrySectionText(const PlannedEntry& entry) {
    // Columns use column_input's section text. Every other kind uses the beam caption.
    if (entry.kind == EntryKind::Column)
        return column_input::sectionText(column_input::ColumnSpecs::of(entry.column));
    return beam_input::BeamSectionCaption(entry.beam);
}

// The two flags choose which blocks appear, with entries before drafts. Length and count are
// printed with QString::number.
QStringList planLines(const ImportPlan& plan, bool listEntries, bool drafts) {
    QStringList lines;
    const QChar tab = u'\t';
    if (listEntries) {
        for (const PlannedEntry& e : plan.entries)
            lines.append(kindCaption(e.kind) + tab + e.floor() + tab + e.mark() + tab + entrySectionText(e));
    }
    if (drafts) {
        for (const PlannedDraft& d : plan.drafts)
            lines.append(kindCaption(d.kind) + tab + d.floor + tab + d.mark + tab +
                         QString::number(d.length) + tab + QString::number(d.count));
    }
    return lines;
}

} // namespace tv::stb_import
