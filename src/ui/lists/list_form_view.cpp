// The list registration window: drawing the model, keys, focus and commands. It only draws the
// model and forwards what the user does; the panels are built in list_form_panels.cpp.
#include "ui/lists/list_form_view.h"

#include "ui/common/screen_fit.h"
#include "ui/common/text_grid_view.h"
#include "ui/common/undo_actions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tv::ui {

using lists::BeamKind;
using lists::ColumnShape;
using lists::ListCategory;
using lists::ListForm;
using lists::ListPanel;

// The stack's pages must stay in this order. redraw shows page int(m_form.category()), so the
// column, beam, joint and gusset pages have to sit at the indices of their category ids.
ListFormView::ListFormView(ListForm& form, QWidget* parent) : QDialog(parent), m_form(form) {
    setWindowTitle(QStringLiteral("リスト登録"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    buildTop(layout);

    m_panels = new QStackedWidget(this);
    m_panels->addWidget(buildColumnPanel());
    m_panels->addWidget(buildBeamPanel());
    m_panels->addWidget(buildJointPanel());
    auto* gussets =
        new QLabel(QStringLiteral("※ガセット類はここでは登録しません（登録する項目はありません）。"), this);
    gussets->setObjectName(QStringLiteral("GussetNote"));
    gussets->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_panels->addWidget(gussets);
    layout->addWidget(m_panels, 1);

    // Button ids are cast straight to the model's enums, so each button's id must equal its enum
    // value. The model answers a pick with changed, which brings the view back through redraw.
    connect(m_categories, &QButtonGroup::idClicked, this,
            [this](int id) { m_form.selectCategory(ListCategory(id)); });
    connect(m_shapes, &QButtonGroup::idClicked, this,
            [this](int id) { m_form.selectShape(ColumnShape(id)); });
    connect(m_beamKinds, &QButtonGroup::idClicked, this,
            [this](int id) { m_form.selectBeamKind(BeamKind(id)); });
    connect(&m_form, &ListForm::changed, this, &ListFormView::redraw);
    connect(&m_form, &ListForm::focusRequested, this, &ListFormView::focusField);
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    // WindowShortcut lets F12 register from any child of the dialog, including an open grid
    // editor.
    f12->setContext(Qt::WindowShortcut);
    connect(f12, &QShortcut::activated, this, &ListFormView::registerEntry);
    // This has to run after the build functions, because it connects to the grids, fields and
    // editors they create.
    addUndoCommands();
    redraw();
    // As wide as the grids want, centred, but within the screen's available area.
    const QSize size(1180, 680);
    // The top-left corner is placed half the size up and left of the client area's centre. For
    // 1180×680 that is 590 px left and 340 px up, which centres the window before fitOnScreen
    // keeps it on screen.
    fitOnScreen(this, size, clientAreaFor(this).center() - QPoint(size.width() / 2, size.height() / 2));
}

ListFormView::~ListFormView() = default;

void ListFormView::addUndoCommands() {
    // An open grid editor is dropped first: the step puts back the grid it edits.
    const UndoActions undo = addUndoActions(
        this, m_form.history(),
        [this] {
            m_jointGrid->cancelEditor();
            m_form.undo();
        },
        [this] {
            m_jointGrid->cancelEditor();
            m_form.redo();
        });
    // A right click on a grid opens the two commands.
    for (TextGridView* grid : {m_hasiraGrid, m_hariGrid, m_jointGrid})
        connect(grid, &TextGridView::cellRightClicked, this, [undo] { showUndoMenu(undo, QCursor::pos()); });
    // A field or grid editor takes Ctrl+Z for its own typing first.
    for (const Field& field : m_columnFields)
        passSpentUndoKeys(field.edit);
    for (const Field& field : m_beamFields)
        passSpentUndoKeys(field.edit);
    // These are the joint mark field and both of the joint grid's editors.
    for (QLineEdit* editor : {m_jointMark, m_jointGrid->lineEditor(), m_jointGrid->listEditor()})
        passSpentUndoKeys(editor);
}

// Setting an equal text is skipped, so the cursor in a field being typed in is not moved to the
// end.
void ListFormView::setFieldText(const Field& field, const QString& text) {
    if (field.edit->text() != text)
        field.edit->setText(text);
}

// The items are compared first, so that redrawing does nothing to a combo that is already right.
// Clearing drops the edit text, so it is saved and put back after the new items are added.
void ListFormView::setCandidates(QComboBox* combo, const QStringList& items) {
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.append(combo->itemText(i));
    if (shown == items)
        return;
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setEditText(text);
}

// An empty function hides the button, and a set one shows it.
void ListFormView::setStbImport(std::function<void()> import) {
    m_stbImport = std::move(import);
    m_stbImportButton->setVisible(bool(m_stbImport));
}

void ListFormView::redraw() {
    // The flag blocks re-entry: if anything set below makes the model emit changed, the nested
    // call returns at once.
    if (m_updating)
        return;
    m_updating = true;
    m_categories->button(int(m_form.category()))->setChecked(true);
    m_panels->setCurrentIndex(int(m_form.category()));
    m_shapes->button(int(m_form.shape()))->setChecked(true);
    // Only the frame at the shape's index is visible; for example, shape 1 shows frame 1 and hides
    // frames 0 and 2.
    for (int i = 0; i < 3; ++i)
        m_shapeFrames[i]->setVisible(i == int(m_form.shape()));
    m_beamKinds->button(int(m_form.beamKind()))->setChecked(true);
    // Greyed while 小梁 locks it, so that the lock is seen.
    m_beamFields[0].edit->setReadOnly(m_form.beamFloorLocked());
    m_beamFields[0].edit->setEnabled(!m_form.beamFloorLocked());

    for (int k : {2, 8, 13, 18, 22})
        setCandidates(m_columnFields[k].combo, m_form.gradeCandidates());
    setCandidates(m_columnFields[3].combo, m_form.columnTypeCandidates());
    for (int k : {2, 8})
        setCandidates(m_beamFields[k].combo, m_form.gradeCandidates());
    for (int k : {3, 9})
        setCandidates(m_beamFields[k].combo, m_form.beamTypeCandidates());
    for (int k = 0; k < ListForm::kColumnFieldCount; ++k)
        setFieldText(m_columnFields[k], m_form.InpTx(k));
    for (int k = 0; k < ListForm::kBeamFieldCount; ++k)
        setFieldText(m_beamFields[k], m_form.HariInpTx(k));
    if (m_jointMark->text() != m_form.JointInpTx())
        m_jointMark->setText(m_form.JointInpTx());
    m_galvanized->setChecked(m_form.MekkiCh());
    m_jointNotice->setText(m_form.jointNotice());

    // The list is rebuilt only when its texts differ from the model's, so an unchanged list keeps
    // its selection and scroll.
    QStringList marks;
    for (int i = 0; i < m_jointMarks->count(); ++i)
        marks.append(m_jointMarks->item(i)->text());
    if (marks != m_form.jointMarks()) {
        m_jointMarks->clear();
        m_jointMarks->addItems(m_form.jointMarks());
    }
    m_hasiraGrid->refresh();
    m_hariGrid->refresh();
    // The joint grid is left as it is while its editor is open, so the typing in progress is kept.
    if (!m_jointGrid->isEditing())
        m_jointGrid->refresh();
    m_updating = false;
}

void ListFormView::focusField(ListPanel panel, int index) {
    // Any panel other than Column or Beam goes to the joint mark field, and index is then unused.
    // end(false) puts the cursor after the text without selecting it.
    QLineEdit* edit = panel == ListPanel::Column ? m_columnFields[index].edit
                      : panel == ListPanel::Beam ? m_beamFields[index].edit
                                                 : m_jointMark;
    edit->setFocus(Qt::OtherFocusReason);
    edit->end(false);
}

// Enter moves on to the next field of the panel, in the order of the fields.
void ListFormView::focusNextField(QObject* edit) {
    QList<QLineEdit*> order;
    for (int k : m_form.columnFieldOrder())
        order.append(m_columnFields[k].edit);
    if (order.contains(edit)) {
        // The modulo wraps the last field round to the first: with 5 fields, Enter in the fifth
        // (index 4) goes to (4+1)%5 = 0.
        order[(order.indexOf(edit) + 1) % order.size()]->setFocus(Qt::TabFocusReason);
        return;
    }
    order.clear();
    // While the floor field is locked and disabled, it is left out of the order.
    for (int k = m_form.beamFloorLocked() ? 1 : 0; k < ListForm::kBeamFieldCount; ++k)
        order.append(m_beamFields[k].edit);
    if (order.contains(edit)) {
        order[(order.indexOf(edit) + 1) % order.size()]->setFocus(Qt::TabFocusReason);
        return;
    }
    if (edit == m_jointMark) {
        services::TextGrid* grid = m_form.jointGridForView();
        // Enter in the joint mark moves to the first row under the fixed rows, in the flange
        // column. The refresh shows that new current cell before focus arrives.
        grid->setCurrent(grid->fixedRows(), ListForm::kJointFlangeColumn);
        m_jointGrid->refresh();
        m_jointGrid->setFocus(Qt::TabFocusReason);
    }
}

bool ListFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (qobject_cast<QLineEdit*>(watched) || qobject_cast<QComboBox*>(watched))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* combo = qobject_cast<QComboBox*>(watched);
            focusNextField(combo ? combo->lineEdit() : watched);
            // Returning true swallows the key, so QDialog never treats Enter as pressing a default
            // button. A combo passes its line edit, because the orders hold line edits.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ListFormView::registerEntry() {
    // If the open joint editor's text cannot be committed, the model is not asked to register.
    if (m_jointGrid->isEditing() && !m_jointGrid->commitEditor())
        return;
    m_form.registerEntry();
}

void ListFormView::runCommand(int index) {
    if (index == ListForm::Register) {
        registerEntry();
        return;
    }
    if (index == ListForm::Finish) {
        if (m_jointGrid->isEditing() && !m_jointGrid->commitEditor())
            return;
        // The dialog closes only when the model's finish succeeds.
        if (m_form.finish())
            accept();
        return;
    }
    // Any other index is handed to the model unchanged.
    m_form.command(index);
}

void ListFormView::reject() {
    // The window stays open unless the model agrees to close.
    if (m_form.closeRequested())
        QDialog::reject();
}

} // namespace tv::ui
