// The ST-Bridge import preview on the two-storey fixture: a floor edited in the story grid, a
// collision switched by a click, the import run from its button; and the list window's button.
#include "lists/list_files.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "support/test_files.h"
#include "ui/common/text_grid_view.h"
#include "ui/lists/list_form_view.h"
#include "ui/stb_import/stb_import_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tv::test;
using namespace Qt::StringLiterals;
using tv::stb_import::StbImportForm;

class TestUiStbImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void previewEditsChoosesAndImports();
    void listWindowOffersTheImport();
};

// The beam list already holds 2 G1, so the fixture's 2 G1 collides with it.
void TestUiStbImport::previewEditsChoosesAndImports() {
    QTemporaryDir dir;
    makeDataRoot(dir.path());
    const tv::shell::DataRoot root(dir.path());
    writeCp932Lines(root.file(tv::shell::kListFolder, tv::lists::kHariListFile),
                    {u"ZZLB'2'G1'SS400･H･300･150･6.5･9'･････"_s});
    tv::lists::MemberLists lists;
    ScriptedPrompter prompter;
    tv::lists::ListForm list(root, lists, prompter);
    QVERIFY(list.open());
    ScriptedFileChooser chooser;
    // When the import asks for a file, the chooser returns this fixture path.
    chooser.choose(QStringLiteral(TV_TEST_DATA_DIR "/stb/frame_2_0_2_utf8.stb"));
    // A null form would mean the import did not start, so the test stops there.
    const std::unique_ptr<StbImportForm> form = tv::stb_import::startStbImport(list, root, chooser, prompter);
    QVERIFY(form);

    tv::ui::StbImportView view(*form);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The grids are found by object name, and all three must exist before they are indexed.
    auto* stories = view.findChild<tv::ui::TextGridView*>(u"StoryGrid"_s);
    auto* entries = view.findChild<tv::ui::TextGridView*>(u"EntryGrid"_s);
    auto* drafts = view.findChild<tv::ui::TextGridView*>(u"DraftGrid"_s);
    QVERIFY(stories && entries && drafts);
    QCOMPARE(entries->model()->rowCount(), 9);
    QCOMPARE(drafts->model()->rowCount(), 10);
    QVERIFY(view.findChild<QPlainTextEdit*>(u"Report"_s)->toPlainText().contains(u"StbBrace 1本"_s));

    // The roof story's floor typed as "RF" in the story grid: the roof entries follow.
    stories->activateCell(3, StbImportForm::StoryFloorColumn, u"RF"_s);
    // activateCell opens a line editor with the typed text. Committing it writes through the form,
    // so row 7 reads RF both in the form's grid and in the view's model.
    QVERIFY(stories->lineEditor());
    QVERIFY(stories->commitEditor());
    QCOMPARE(form->entryGrid().text(7, StbImportForm::EntryFloor), u"RF"_s);
    QCOMPARE(entries->model()->index(7, StbImportForm::EntryFloor).data().toString(), u"RF"_s);

    // A click on the 取込 cell of the colliding 2 G1 replaces it.
    const QModelIndex choice = entries->model()->index(5, StbImportForm::EntryChoice);
    // A click at the centre of the cell's visual rectangle switches the choice from its default to
    // 置換.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualRect(choice).center());
    QCOMPARE(entries->model()->index(5, StbImportForm::EntryChoice).data().toString(), u"置換"_s);

    // Screenshots are taken only when TV_SCREENSHOT_DIR is set, with both grids scrolled to their
    // left edge first.
    if (!qEnvironmentVariableIsEmpty("TV_SCREENSHOT_DIR")) {
        view.resize(1240, 720);
        for (QTableView* grid : {static_cast<QTableView*>(stories), static_cast<QTableView*>(entries)})
            grid->horizontalScrollBar()->setValue(0);
        view.grab().save(qEnvironmentVariable("TV_SCREENSHOT_DIR") + u"/stb_import_preview.png"_s);
    }

    // The answer is scripted before the click because the import shows the prompt during the
    // click: 7 added, 1 replaced, 9 drafts.
    prompter.expectOk(
        u"取り込みました: リストに追加 7件、置き換え 1件、既存のまま 0件、積算の下書き 9件\n"
        u"柱の下書きはロ部溶接を「溶接無し」としています。ロ部溶接のある柱は、柱入力でヶ所数を入力してください。"_s,
        u"確認"_s);
    view.findChild<QPushButton*>(u"Import"_s)->click();
    // Fails if any scripted prompt was not shown.
    TV_VERIFY_PROMPTS(prompter);
    QCOMPARE(view.result(), int(QDialog::Accepted));
    // The import must have written both the beam list and the beam work sheet.
    const QString hari =
        QString::fromUtf8(readBytes(root.file(tv::shell::kListFolder, tv::lists::kHariListFile)));
    QVERIFY(!hari.isEmpty());
    QVERIFY(!readBytes(root.file(tv::shell::kWorkDataFolder, u"WorkData-2.ini"_s)).isEmpty());
}

// The button shows once the window is given the import, and runs it.
void TestUiStbImport::listWindowOffersTheImport() {
    QTemporaryDir dir;
    makeDataRoot(dir.path());
    const tv::shell::DataRoot root(dir.path());
    tv::lists::MemberLists lists;
    ScriptedPrompter prompter;
    tv::lists::ListForm list(root, lists, prompter);
    QVERIFY(list.open());
    tv::ui::ListFormView view(list);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* button = view.findChild<QPushButton*>(u"StbImport"_s);
    // The button stays hidden until setStbImport gives the window an action.
    QVERIFY(button && !button->isVisible());
    int runs = 0;
    // The callback only counts runs, so the click is checked without starting an import.
    view.setStbImport([&runs] { ++runs; });
    QVERIFY(button->isVisible());
    if (!qEnvironmentVariableIsEmpty("TV_SCREENSHOT_DIR"))
        view.grab().save(qEnvironmentVariable("TV_SCREENSHOT_DIR") + u"/list_window_stb_button.png"_s);
    button->click();
    QCOMPARE(runs, 1);
}

QTEST_MAIN(TestUiStbImport)
#include "tst_ui_stb_import.moc"
