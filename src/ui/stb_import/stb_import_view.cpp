// The ST-Bridge import preview: draws the model's grids and report, forwards edits, clicks and commands.
#include "ui/stb_import/stb_import_view.h"

#include "ui/common/qt_file_chooser.h"
#include "ui/common/qt_prompter.h"
#include "ui/common/screen_fit.h"
#include "ui/common/text_grid_view.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace tv::ui {

using stb_import::StbImportForm;

namespace {

// Builds a pane for the splitters: the caption sits above `content`, and the stretch of 1 gives
// `content` all the height the label leaves. Both widgets are reparented into the returned box,
// which `parent` owns.
QWidget* titled(const QString& title, QWidget* content, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(title, box));
    layout->addWidget(content, 1);
    return box;
}

} // namespace

StbImportView::StbImportView(StbImportForm& form, QWidget* parent) : QDialog(parent), m_form(form) {
    setWindowTitle(QStringLiteral("ST-Bridge取込 - ") + form.fileName());
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("取り込む内容を確認してください。既存の欄が「有」の行は、"
                                                "取込の欄をクリックすると置換と既存のままが切り替わります。"),
                                 this));

    // The story grid is the only editable grid. The offer callback asks the form what a cell may
    // hold. A committed text goes to setFloor by row alone, because the column argument is
    // dropped.
    m_stories = new TextGridView(form.storyGridForView(), this);
    m_stories->setObjectName(QStringLiteral("StoryGrid"));
    m_stories->setWidenToTexts(true);
    m_stories->setOfferCallback([this](int row, int column) { return m_form.storyCellOffer(row, column); });
    m_stories->setCommitCallback([this](int row, int, const QString& text) { m_form.setFloor(row, text); });
    m_entries = new TextGridView(form.entryGridForView(), this);
    m_entries->setObjectName(QStringLiteral("EntryGrid"));
    m_entries->setWidenToTexts(true);
    // Only a click in the EntryChoice column flips that row between replace and keep. Clicks in
    // other columns just select.
    connect(m_entries, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == StbImportForm::EntryChoice)
            m_form.toggleChoice(index.row());
    });
    m_drafts = new TextGridView(form.draftGridForView(), this);
    m_drafts->setObjectName(QStringLiteral("DraftGrid"));
    m_drafts->setWidenToTexts(true);

    // The list entries take the width; the stories beside them are short. Below, the drafts beside the
    // report of what is not imported.
    auto* top = new QSplitter(Qt::Horizontal, this);
    top->addWidget(titled(QStringLiteral("【階】取り込む階は編集できます"), m_stories, top));
    top->addWidget(titled(QStringLiteral("【リスト】"), m_entries, top));
    // These sizes are starting proportions of 1:3, and the splitter scales them to its real width.
    // The bottom splitter's 450:750 works the same way.
    top->setSizes({300, 900});
    layout->addWidget(top, 3);

    auto* choices = new QHBoxLayout;
    auto* replaceAll = new QPushButton(QStringLiteral("すべて置換"), this);
    auto* keepAll = new QPushButton(QStringLiteral("すべて既存のまま"), this);
    // The buttons and check boxes only change the form. The grids, boxes and report catch up
    // through the form's changed signal, connected further down.
    connect(replaceAll, &QPushButton::clicked, this, [this] { m_form.setAllReplaced(true); });
    connect(keepAll, &QPushButton::clicked, this, [this] { m_form.setAllReplaced(false); });
    m_listEntries = new QCheckBox(QStringLiteral("リストに登録する"), this);
    m_draftEntries = new QCheckBox(QStringLiteral("積算の下書きを作る"), this);
    connect(m_listEntries, &QCheckBox::toggled, this, [this](bool on) { m_form.setListEntries(on); });
    connect(m_draftEntries, &QCheckBox::toggled, this, [this](bool on) { m_form.setDrafts(on); });
    for (QWidget* w : std::initializer_list<QWidget*>{replaceAll, keepAll, m_listEntries, m_draftEntries})
        choices->addWidget(w);
    choices->addStretch();
    layout->addLayout(choices);

    m_report = new QPlainTextEdit(this);
    m_report->setReadOnly(true);
    m_report->setObjectName(QStringLiteral("Report"));
    auto* bottom = new QSplitter(Qt::Horizontal, this);
    bottom->addWidget(titled(QStringLiteral("【積算の下書き】"), m_drafts, bottom));
    bottom->addWidget(titled(QStringLiteral("【取り込まないもの・注意】"), m_report, bottom));
    bottom->setSizes({450, 750});
    layout->addWidget(bottom, 2);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("取込実行"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("Import"));
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &StbImportView::importNow);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Every change the form reports redraws all three grids, both boxes and the report. The direct
    // call draws the first state, before any signal has fired.
    connect(&m_form, &StbImportForm::changed, this, &StbImportView::redraw);
    redraw();
    // The requested size is 1280×760, anchored at the parent's top-left corner, or at (0,0) when
    // there is no parent.
    fitOnScreen(this, QSize(1280, 760), parent ? parent->geometry().topLeft() : QPoint(0, 0));
}

void StbImportView::redraw() {
    m_stories->refresh();
    m_entries->refresh();
    m_drafts->refresh();
    // While the boxes are set from the form, their toggled signals are held back. Otherwise
    // setListEntries and setDrafts would be called back into the form, which could emit changed
    // and redraw again. The blockers release at the end of the function.
    const QSignalBlocker a(m_listEntries), b(m_draftEntries);
    m_listEntries->setChecked(m_form.listEntries());
    m_draftEntries->setChecked(m_form.drafts());
    m_report->setPlainText(m_form.reportText());
}

// The dialog closes as accepted only when confirm succeeds. Otherwise it stays open so the choices
// can be changed. Cancel closes through reject without calling confirm.
void StbImportView::importNow() {
    if (m_form.confirm())
        accept();
}

// A null form from startStbImport ends the command before any preview is shown. The lists are
// reloaded only after an accepted import.
void runStbImport(lists::ListForm& list, const shell::DataRoot& root, QWidget* parent) {
    QtPrompter prompter(parent);
    QtFileChooser chooser(parent);
    const std::unique_ptr<StbImportForm> form = stb_import::startStbImport(list, root, chooser, prompter);
    if (!form)
        return;
    StbImportView view(*form, parent);
    // The prompter's messages appear over the preview while it runs. It is pointed back at
    // `parent` before the view, declared after it, is destroyed.
    prompter.setParentWidget(&view);
    const bool imported = view.exec() == QDialog::Accepted;
    prompter.setParentWidget(parent);
    if (imported)
        list.reloadLists();
}

} // namespace tv::ui
