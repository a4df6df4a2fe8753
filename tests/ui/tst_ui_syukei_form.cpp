// The totals window offscreen: a run fills the shown grid, the options switch the frame, and
// "Excelに送る" puts the shown table on the clipboard; "Excelファイルに保存…" asks for a file.
#include "support/fake_clipboard.h"
#include "support/recording_printer.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "totals/totals_project.h"
#include "ui/common/text_grid_view.h"
#include "ui/secondary/zatu_inp_form_view.h"
#include "ui/sheets/sheet_form_view.h"
#include "ui/totals/qt_source_opener.h"
#include "ui/totals/syukei_form_view.h"
#include "ui/totals/totals_check_panel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tv::test;
using namespace tv::totals;
using namespace tv::ui;
using namespace Qt::StringLiterals;
using tv::services::PromptAnswer;
using tv::services::PromptButtons;

class TestUiSyukeiForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsSwitchesAndCopies();
    void doubleClickListsTheRowsBehindAndOpensTheSheet();
};

namespace {

// The first visible window of type View once it is shown and has handled its first events, within a
// few seconds.
template <typename View> View* shownWindow() {
    for (int i = 0; i < 200; ++i) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<View*>(w); view && view->isVisible()) {
                QTest::qWait(50);
                return view;
            }
        QTest::qWait(10);
    }
    return nullptr;
}

// A double click in the middle of a grid cell.
void doubleClick(TextGridView* grid, int row, int column) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

void TestUiSyukeiForm::runsSwitchesAndCopies() {
    QTemporaryDir dir;
    makeDataFolders(dir.path());
    const tv::shell::DataRoot root(dir.path());
    writeTotalsProject(root);
    ScriptedPrompter prompter;
    RecordingPrinter printer;
    FakeClipboard clipboard;
    ScriptedFileChooser chooser;
    tv::lists::MemberLists lists;
    SyukeiForm model(root, u"A棟"_s, lists, prompter, printer, clipboard, chooser);
    QVERIFY(model.open());
    SyukeiFormView view(model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QAbstractItemModelTester tester(view.gridView(0)->model());
    // 単価・見積 prices the tables of a run: it waits for 集計開始.
    bool quoteOpened = false;
    view.setQuoteCommand([&] { quoteOpened = true; });
    QLabel* quote = view.findChild<QLabel*>(u"QuoteCommand"_s);
    QVERIFY(!quote->isEnabled());

    prompter
        .expectOk(u"単位重量が登録されていない部材があります。\n登録後再度集計してください。"_s, u"確認"_s)
        .expectOk(u"終了しました。"_s, u"集計"_s);
    QTest::mouseClick(view.findChild<QLabel*>(u"CmdGd_1"_s), Qt::LeftButton);
    QCOMPARE(view.gridView(0)->model()->rowCount(), 1 + int(expectedSteel().size()));
    QCOMPARE(view.gridView(0)->model()->index(1, 8).data().toString(), u"462.00"_s);
    QVERIFY(quote->isEnabled());
    QTest::mouseClick(quote, Qt::LeftButton);
    QVERIFY(quoteOpened);
    // Group numbers show once for their rows: the two C形鋼, the four plates.
    QCOMPARE(view.gridView(0)->rowSpan(2, 0), 2);
    QCOMPARE(view.gridView(0)->rowSpan(5, 0), 4);

    QTest::mouseClick(view.findChild<QRadioButton*>(u"HyojiOp_4"_s), Qt::LeftButton);
    QCOMPARE(model.HyojiOp(), 4);
    QCOMPARE(view.findChild<QStackedWidget*>()->currentIndex(), 4);
    QVERIFY(view.gridView(4)->isVisible() && !view.gridView(0)->isVisible());

    prompter.expect(
        u"「溶融亜鉛メッキ」の集計結果をExcelのシートに貼り付けできます。\n①Excelの貼り付けしたいシート上"
        u"の任意のセルをクリックします。\n②Excel上で「編集」＞「貼り付け」を実行します。"_s,
        u"確認"_s, PromptButtons::OkCancel, PromptAnswer::Ok);
    QTest::mouseClick(view.findChild<QLabel*>(u"CmdGd_3"_s), Qt::LeftButton);
    // The galvanizing table as shown: its header, then the rows worked out for the project.
    QString galv = u"\t分類\tサイズ\t数量\t数量\t単位重量\t単位重量\t総重量(Kg)"_s;
    for (const QStringList& row : expectedGalv())
        galv += u'\r' + row.join(u'\t');
    QCOMPARE(clipboard.texts, QStringList{galv});

    // "Excelファイルに保存…" asks for the file; a cancelled dialog writes nothing.
    chooser.cancel();
    QTest::mouseClick(view.findChild<QLabel*>(u"CmdGd_4"_s), Qt::LeftButton);
    QCOMPARE(chooser.requests().value(0).fileName, u"A棟-集計.xlsx"_s);
    TV_VERIFY_PROMPTS(prompter);

    QTest::mouseClick(view.findChild<QLabel*>(u"CmdGd_0"_s), Qt::LeftButton);
    QVERIFY(!view.isVisible());
}

// A double click on a table row lists the sheet rows behind it; a double click on a listed row opens
// its sheet with that row selected at the top.
void TestUiSyukeiForm::doubleClickListsTheRowsBehindAndOpensTheSheet() {
    QTemporaryDir dir;
    makeDataFolders(dir.path());
    tv::AppState state;
    state.shell.dataRoot = tv::shell::DataRoot(dir.path());
    writeTotalsProject(state.shell.dataRoot);
    ScriptedPrompter prompter;
    RecordingPrinter printer;
    FakeClipboard clipboard;
    ScriptedFileChooser chooser;
    SyukeiForm model(state.shell.dataRoot, u"A棟"_s, state.lists, prompter, printer, clipboard, chooser);
    QVERIFY(model.open());
    SyukeiFormView view(model);
    QtSourceOpener sources(&view, state);
    model.check().setSourceOpener(&sources);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    prompter
        .expectOk(u"単位重量が登録されていない部材があります。\n登録後再度集計してください。"_s, u"確認"_s)
        .expectOk(u"終了しました。"_s, u"集計"_s);
    QTest::mouseClick(view.findChild<QLabel*>(u"CmdGd_1"_s), Qt::LeftButton);
    TV_VERIFY_PROMPTS(prompter);

    // The round bar is the third row of the secondary-member sheet.
    TextGridView* steel = view.gridView(0);
    int roundBar = -1;
    for (int row = 1; row < steel->model()->rowCount(); ++row)
        if (steel->model()->index(row, 1).data().toString() == u"丸鋼"_s)
            roundBar = row;
    QVERIFY(roundBar > 0);
    doubleClick(steel, roundBar, 3);
    TextGridView* list = view.explanationPanel()->view();
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(list->model()->index(1, 0).data().toString(), u"副部材積算"_s);
    QCOMPARE(list->model()->index(1, 2).data().toString(), u"3"_s);

    int topRow = -1;
    QString selectedText;
    QTimer::singleShot(0, [&] {
        if (auto* sheet = shownWindow<ZatuInpFormView>()) {
            topRow = sheet->grid()->grid()->topRow();
            selectedText = sheet->grid()->grid()->text(topRow, 6);
            sheet->reject();
        }
    });
    doubleClick(list, 1, 5);
    QCOMPARE(topRow, 4); // two header rows, then data row 3
    QCOMPARE(selectedText, u"φ22"_s);

    // A finding with a sheet row opens it the same way: the C鋼 without a unit weight is on the beam sheet.
    TextGridView* findings = view.checkPanel()->findingsView();
    QCOMPARE(findings->model()->index(1, 2).data().toString(), u"梁積算"_s);
    bool beamSheetShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* sheet = shownWindow<SheetFormView>()) {
            beamSheetShown = sheet->windowTitle().contains(u"梁"_s);
            sheet->reject();
        }
    });
    doubleClick(findings, 1, 1);
    QVERIFY(beamSheetShown);

    // A floor area typed into the summary gives the ratio to it; one that is not a number is refused.
    QLineEdit* area = view.checkPanel()->figureEdit(tv::totals::TotalsCheck::FloorArea);
    area->setFocus();
    QTest::keyClicks(area, u"10"_s);
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(tv::shell::readBukkenInfo(state.shell.dataRoot).info.floorArea, u"10"_s);
    const tv::services::TextGrid* summary = view.checkPanel()->summaryView()->grid();
    QVERIFY(tv::totals::tableText(*summary).contains(u"鋼材量/延床面積\t0.074\tt/m2"_s));
    prompter.expectOk(u"延床面積「x」は正の数ではありません。"_s, u"確認"_s);
    area->selectAll();
    QTest::keyClicks(area, u"x"_s);
    QTest::keyClick(area, Qt::Key_Return);
    TV_VERIFY_PROMPTS(prompter);
    QCOMPARE(area->text(), u"10"_s);
}

QTEST_MAIN(TestUiSyukeiForm)
#include "tst_ui_syukei_form.moc"
