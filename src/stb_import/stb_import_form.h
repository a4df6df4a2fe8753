// The preview of an ST-Bridge import (ST-Bridge取込, opened from the list window): the floor each
// story becomes (editable), the list entries with what collides with the project's lists (keep or
// replace, per line or for all), the draft sheet entries, and the report of what is skipped. Nothing
// is written until confirm(); then the list files and work files change together, or not at all.
//
// Invariants: the grids always show plan(); a changed floor plans again and keeps the choices of the
// entries that stay; only colliding entries can be replaced.
#pragma once

#include "lists/list_form.h"
#include "services/file_chooser.h"
#include "services/prompter.h"
#include "services/text_grid.h"
#include "shell/data_root.h"
#include "stb_import/stb_apply.h"
#include "stb_import/stb_model.h"

#include <QObject>

#include <memory>

namespace tv::stb_import {

class StbImportForm : public QObject {
    Q_OBJECT
public:
    // Columns of the grids.
    enum StoryColumn { StoryNameColumn = 0, StoryHeightColumn = 1, StoryFloorColumn = 2 };
    enum EntryColumn {
        EntryKindColumn = 0,
        EntryFloor = 1,
        EntryMark = 2,
        EntrySection = 3,
        EntryExisting = 4,
        EntryChoice = 5
    };

    StbImportForm(const shell::DataRoot& root, StbDocument document, QString fileName,
                  const lists::MemberLists& current, services::Prompter& prompter, QObject* parent = nullptr);

    const QString& fileName() const { return m_fileName; }
    const ImportPlan& plan() const { return m_plan; }
    const services::TextGrid& storyGrid() const { return m_storyGrid; }
    const services::TextGrid& entryGrid() const { return m_entryGrid; }
    const services::TextGrid& draftGrid() const { return m_draftGrid; }
    services::TextGrid* storyGridForView() { return &m_storyGrid; }
    services::TextGrid* entryGridForView() { return &m_entryGrid; }
    services::TextGrid* draftGridForView() { return &m_draftGrid; }
    QString reportText() const;

    // What a story-grid cell offers: the floor cells a text editor.
    services::CellOffer storyCellOffer(int row, int column) const;
    // The floor of a story row as the user edited it; the plan follows.
    void setFloor(int row, const QString& text);

    // A click on the 取込 cell of a colliding entry switches it between 置換 and 既存のまま.
    void toggleChoice(int row);
    void setAllReplaced(bool replace);
    bool replaces(int entry) const { return m_replace.value(entry); }

    bool listEntries() const { return m_choices.listEntries; }
    void setListEntries(bool on);
    bool drafts() const { return m_choices.drafts; }
    void setDrafts(bool on);

    // 取込実行: applies the plan as chosen; true when the files were switched in (after the summary).
    bool confirm();

Q_SIGNALS:
    void changed();

private:
    void replan();
    void show();

    const shell::DataRoot& m_root;
    StbDocument m_document;
    QString m_fileName;
    lists::MemberLists m_current;
    services::Prompter& m_prompter;
    QStringList m_floors;
    ImportPlan m_plan;
    QList<bool> m_collides;
    QList<bool> m_replace;
    ImportChoices m_choices;
    services::TextGrid m_storyGrid;
    services::TextGrid m_entryGrid;
    services::TextGrid m_draftGrid;
};

// ST-Bridge取込… of the list window: asks whether unsaved edits are saved (the usual question), lets
// the user choose a file and reads it. Null when the user cancelled or the file was refused (after its
// message).
std::unique_ptr<StbImportForm> startStbImport(lists::ListForm& list, const shell::DataRoot& root,
                                              services::FileChooser& chooser, services::Prompter& prompter);

} // namespace tv::stb_import
