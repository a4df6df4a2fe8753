// ST-Bridge取込 from the list window: the question about unsaved edits, the file, the preview with its
// floors and collision choices, and the import the list window shows afterwards.
#include "lists/list_files.h"
#include "lists/list_form.h"
#include "shell/durable_file.h"
#include "stb_import/stb_import_form.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tv::stb_import;
using namespace tv::test;
using namespace Qt::StringLiterals;
using tv::services::PromptAnswer;
using tv::services::PromptButtons;

namespace {

// The frame document's preview lists eight entries in this order: C1, C2 (floor 1), C1, C2 (floor
// 2), G1, G2 (floor 2), G1 (R), then B1. It also makes nine drafts.
const QString kFrame = QStringLiteral(TV_TEST_DATA_DIR "/stb/frame_2_0_2_utf8.stb");

// A data root whose beam list holds 2 G1 (another section) and 3 G1.
struct Project {
    // dir is declared before root, so it is constructed first; the constructor's initializer then
    // builds root from dir.path(). Reordering these members would hand root a path from an
    // unconstructed directory.
    QTemporaryDir dir;
    tv::shell::DataRoot root;
    tv::lists::MemberLists lists;
    Project() : root(dir.path()) {
        makeDataRoot(dir.path());
        // Both beam lines are written in CP932. 2 G1 collides with the frame's 2 G1, which has
        // another section. 3 G1 collides only once the preview's R floor is renamed 3.
        writeCp932Lines(
            root.file(tv::shell::kListFolder, tv::lists::kHariListFile),
            {u"ZZLB'2'G1'SS400･H･300･150･6.5･9'･････"_s, u"ZZLB'3'G1'SS400･H･300･150･6.5･9'･････"_s});
    }
};

// Gathers one column's texts from the data rows only, starting at fixedRows() so the header rows
// are skipped.
QStringList column(const tv::services::TextGrid& grid, int column) {
    QStringList texts;
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
        texts.append(grid.text(row, column));
    return texts;
}

} // namespace

class TestStbImportForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unsavedEditsAreAskedAboutFirst_data();
    void unsavedEditsAreAskedAboutFirst();
    void refusedFileIsToldAndNothingOpens();
    void previewChoicesAndFloors();
    void confirmImportsAndTheListWindowShowsIt();
    void failedImportChangesNothing();
};

// Each row gives the answer to the save question, whether the import form opens, and whether the
// typed column reaches the list file. Yes saves and opens, No discards and opens, and Cancel does
// neither.
void TestStbImportForm::unsavedEditsAreAskedAboutFirst_data() {
    QTest::addColumn<PromptAnswer>("answer");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("saved");
    QTest::newRow("save") << PromptAnswer::Yes << true << true;
    QTest::newRow("discard") << PromptAnswer::No << true << false;
    QTest::newRow("cancel") << PromptAnswer::Cancel << false << false;
}

void TestStbImportForm::unsavedEditsAreAskedAboutFirst() {
    QFETCH(PromptAnswer, answer);
    QFETCH(bool, opens);
    QFETCH(bool, saved);
    Project p;
    ScriptedPrompter prompter;
    tv::lists::ListForm list(p.root, p.lists, prompter);
    QVERIFY(list.open());
    list.selectCategory(tv::lists::ListCategory::Hasira);
    // These go into input boxes 0 to 7 in order: floor 5, mark C9, then grade, shape and the four
    // dimensions.
    const QStringList typed{u"5"_s, u"C9"_s, u"SS400"_s, u"H"_s, u"200"_s, u"100"_s, u"5.5"_s, u"8"_s};
    for (int i = 0; i < typed.size(); ++i)
        list.setInpTx(i, typed[i]);
    // Registering puts the entry in the grid but not in the file, which is what makes the list
    // unsaved.
    list.registerEntry();
    QVERIFY(list.hasUnsavedChanges());

    // The save question comes first. After Yes, a save confirmation follows, and the scripted
    // prompter checks that order.
    prompter.expect(u"リストデータを保存しますか？"_s, u"確認"_s, PromptButtons::YesNoCancel, answer);
    if (saved)
        prompter.expectOk(u"リストデータを保存しました。"_s, u"確認"_s);
    ScriptedFileChooser chooser;
    // A file is queued only when the import should go on; allUsed() then shows it was taken.
    if (opens)
        chooser.choose(kFrame);
    const std::unique_ptr<StbImportForm> form = startStbImport(list, p.root, chooser, prompter);
    TV_VERIFY_PROMPTS(prompter);
    QCOMPARE(form != nullptr, opens);
    QVERIFY(chooser.allUsed());
    const QByteArray hasira = readBytes(p.root.file(tv::shell::kListFolder, tv::lists::kHasiraListFile));
    QCOMPARE(hasira.contains("C9"), saved);
    // Saved or discarded, nothing is left unsaved once the import goes on; cancelled, the edit stays.
    QCOMPARE(list.hasUnsavedChanges(), !opens);
    // The grid keeps the row when it was saved, or when Cancel left the edit alone; discarding
    // clears it.
    QCOMPARE(list.hasiraGrid().rowCount() > list.hasiraGrid().fixedRows(), saved || !opens);
}

void TestStbImportForm::refusedFileIsToldAndNothingOpens() {
    Project p;
    ScriptedPrompter prompter;
    tv::lists::ListForm list(p.root, p.lists, prompter);
    QVERIFY(list.open());
    const QString bad = p.dir.filePath(u"bad.stb"_s);
    writeBytes(bad, "<?xml version=\"1.0\"?>\n<ST_BRIDGE version=\"2.1.1\"/>");
    prompter.expectOk(u"ST-Bridgeファイル「bad.stb」を取り込めません(2行目)。\n"
                      u"ST-Bridgeの版「2.1.1」には対応していません(1.4と2.0.xに対応しています)。"_s,
                      u"エラー"_s);
    ScriptedFileChooser chooser;
    chooser.choose(bad);
    QVERIFY(!startStbImport(list, p.root, chooser, prompter));
    TV_VERIFY_PROMPTS(prompter);
}

void TestStbImportForm::previewChoicesAndFloors() {
    Project p;
    ScriptedPrompter prompter;
    tv::lists::ListForm list(p.root, p.lists, prompter);
    QVERIFY(list.open());
    ScriptedFileChooser chooser;
    chooser.choose(kFrame);
    const std::unique_ptr<StbImportForm> form = startStbImport(list, p.root, chooser, prompter);
    QVERIFY(form);
    QCOMPARE(form->fileName(), u"frame_2_0_2_utf8.stb"_s);
    // Stories 1FL, 2FL and RFL are offered as floors 1, 2 and R.
    QCOMPARE(column(form->storyGrid(), StbImportForm::StoryFloorColumn),
             QStringList({u"1"_s, u"2"_s, u"R"_s}));
    QCOMPARE(column(form->entryGrid(), StbImportForm::EntryMark),
             QStringList({u"C1"_s, u"C2"_s, u"C1"_s, u"C2"_s, u"G1"_s, u"G2"_s, u"G1"_s, u"B1"_s}));
    // Entry grid rows follow one header row, so row 5 is entry index 4, the 2 G1 girder with its
    // centre and end sections.
    QCOMPARE(form->entryGrid().text(5, StbImportForm::EntrySection),
             u"[中央部] SN490B H-500×200×9×14 [端部] SN490B H-500×200×10×16"_s);
    // 2 G1 collides (kept unless chosen); the others are added.
    QCOMPARE(column(form->entryGrid(), StbImportForm::EntryChoice),
             QStringList({u"追加"_s, u"追加"_s, u"追加"_s, u"追加"_s, u"既存のまま"_s, u"追加"_s, u"追加"_s,
                          u"追加"_s}));
    // Toggling a colliding row switches it between kept and replaced; a row without a collision
    // stays 追加.
    form->toggleChoice(5);
    QCOMPARE(form->entryGrid().text(5, StbImportForm::EntryChoice), u"置換"_s);
    form->toggleChoice(1); // no collision: nothing to choose
    QCOMPARE(form->entryGrid().text(1, StbImportForm::EntryChoice), u"追加"_s);
    // One header row plus the nine drafts.
    QCOMPARE(form->draftGrid().rowCount(), 1 + 9);

    // R becomes 3: R G1 now collides with 3 G1 and starts as kept; 2 G1 keeps its choice.
    QCOMPARE(form->storyCellOffer(3, StbImportForm::StoryFloorColumn).kind,
             tv::services::CellOffer::Kind::Text);
    QCOMPARE(form->storyCellOffer(3, StbImportForm::StoryNameColumn).kind,
             tv::services::CellOffer::Kind::None);
    // The full-width ３ becomes 3 on row 7 (R G1), which now collides with the project's 3 G1 and
    // starts as kept.
    form->setFloor(3, u"３"_s);
    QCOMPARE(form->entryGrid().text(7, StbImportForm::EntryFloor), u"3"_s);
    QCOMPARE(form->entryGrid().text(7, StbImportForm::EntryChoice), u"既存のまま"_s);
    QCOMPARE(form->entryGrid().text(5, StbImportForm::EntryChoice), u"置換"_s);
    // Replace-all and keep-all change only colliding rows; row 1 stays 追加 throughout.
    form->setAllReplaced(true);
    QCOMPARE(form->entryGrid().text(7, StbImportForm::EntryChoice), u"置換"_s);
    QCOMPARE(form->entryGrid().text(1, StbImportForm::EntryChoice), u"追加"_s);
    form->setAllReplaced(false);
    QCOMPARE(form->entryGrid().text(5, StbImportForm::EntryChoice), u"既存のまま"_s);
    // The report counts members the import leaves out, such as the one brace.
    QVERIFY(form->reportText().contains(u"StbBrace 1本"_s));
    TV_VERIFY_PROMPTS(prompter);
}

void TestStbImportForm::confirmImportsAndTheListWindowShowsIt() {
    Project p;
    ScriptedPrompter prompter;
    tv::lists::ListForm list(p.root, p.lists, prompter);
    QVERIFY(list.open());
    ScriptedFileChooser chooser;
    chooser.choose(kFrame);
    const std::unique_ptr<StbImportForm> form = startStbImport(list, p.root, chooser, prompter);
    QVERIFY(form);
    // This replaces 2 G1 and writes no drafts. R G1 does not collide with 3 G1 here, so the count
    // is 7 added, 1 replaced and 0 kept.
    form->toggleChoice(5);
    form->setDrafts(false);
    prompter.expectOk(u"取り込みました: リストに追加 7件、置き換え 1件、既存のまま 0件"_s, u"確認"_s);
    QVERIFY(form->confirm());
    QVERIFY(list.reloadLists());
    TV_VERIFY_PROMPTS(prompter);
    // After reloading, the beam list reads 2 G1, 2 G2, 3 G1, R G1, B1. The first row's grade
    // SN490B shows the replacement took effect.
    QCOMPARE(column(list.hariGrid(), 2), QStringList({u"G1"_s, u"G2"_s, u"G1"_s, u"G1"_s, u"B1"_s}));
    QCOMPARE(list.hariGrid().text(list.hariGrid().fixedRows(), 3), u"SN490B"_s);
    QCOMPARE(column(list.hasiraGrid(), 2), QStringList({u"C1"_s, u"C2"_s, u"C1"_s, u"C2"_s}));
    QVERIFY(!list.hasUnsavedChanges());
    // With drafts off, the column work file stays empty.
    QVERIFY(readBytes(p.root.file(tv::shell::kWorkDataFolder, u"WorkData-1.ini"_s)).isEmpty());
}

void TestStbImportForm::failedImportChangesNothing() {
    Project p;
    ScriptedPrompter prompter;
    tv::lists::ListForm list(p.root, p.lists, prompter);
    QVERIFY(list.open());
    ScriptedFileChooser chooser;
    chooser.choose(kFrame);
    const std::unique_ptr<StbImportForm> form = startStbImport(list, p.root, chooser, prompter);
    QVERIFY(form);
    const QByteArray hari = readBytes(p.root.file(tv::shell::kListFolder, tv::lists::kHariListFile));
    // The third field is the rename step, so the fourth rename of the import fails.
    const tv::shell::ScopedWriteFaults faults({-1, -1, 4, -1});
    QVERIFY(!form->confirm());
    // The failure is told (its reason depends on the step that failed), and that nothing was imported.
    QCOMPARE(prompter.failures().size(), 1);
    QVERIFY2(prompter.failures()[0].contains(u"[エラー]"_s) &&
                 prompter.failures()[0].endsWith(u"何も取り込んでいません。"_s),
             qPrintable(prompter.failures()[0]));
    // The beam list keeps its bytes and the beam work file stays empty.
    QCOMPARE(readBytes(p.root.file(tv::shell::kListFolder, tv::lists::kHariListFile)), hari);
    QVERIFY(readBytes(p.root.file(tv::shell::kWorkDataFolder, u"WorkData-2.ini"_s)).isEmpty());
}

// The tests run without a GUI application; prompts and file choices come from the scripted
// helpers.
QTEST_GUILESS_MAIN(TestStbImportForm)
#include "tst_stb_import_form.moc"
