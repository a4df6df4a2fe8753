// The 単価・見積 window's model: a bad price file refused, free lines typed in, another project's
// prices taken over, the question on closing, and the printout with its header on every page.
#include "quote/tanka_form.h"
#include "quote_fixtures.h"
#include "services/typed_text.h"
#include "shell/durable_file.h"
#include "shell/project_bundle.h"
#include "support/recording_printer.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tv;
using namespace tv::quote;
using services::PromptAnswer;
using services::PromptButtons;

namespace {

int rowOf(const services::TextGrid& grid, const QString& key) {
    for (int r = 1; r < grid.rowCount(); ++r)
        if (grid.text(r, 0) == key)
            return r;
    return -1;
}

// The texts of a printed page, in order.
QStringList pageTexts(const services::PrintPage& page) {
    QStringList texts;
    for (const services::PrintText& t : page.texts)
        texts.append(t.text);
    return texts;
}

} // namespace

class TestQuoteForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void badPriceFileIsRefused();
    void freeLineTypedIntoTheLastRow();
    void importTakesAnotherProjectsPrices();
    void closingAsksAboutUnsavedPrices();
    void headerTextsTypedAreOneStepEach();
    void printoutRepeatsItsHeaderOnEveryPage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    shell::DataRoot m_root;
    totals::TotalsTables m_tables;
    test::ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
    test::RecordingPrinter m_printer;
};

void TestQuoteForm::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    test::makeDataRoot(m_dir->path());
    m_root = shell::DataRoot(m_dir->path());
    m_tables = totals::TotalsTables();
    test::addSteel(m_tables, u"H鋼"_s, u"SS400"_s, u"1000.00"_s);
    m_printer.documents.clear();
}

// The price file's second line uses the unit kg, which is not allowed, so open() must fail with
// one error prompt naming that line and the file's shown path, and the file must not be rewritten.
void TestQuoteForm::badPriceFileIsRefused() {
    const QString path = priceFilePath(m_root);
    test::writeCp932Lines(path, {u"ZZTK'加工't'12000'"_s, u"ZZTK'運搬'kg'500'"_s});
    // The bytes are taken before the form exists, so the last compare proves that a refused open
    // leaves the file exactly as it was.
    const QByteArray before = test::readBytes(path);
    m_prompter.expectOk(
        u"単価ファイル「%1」の2行目が読めません。\n「運搬」の単位「kg」は使えません(t、m、m2、本、%、式のどれかです)。"_s
            .arg(shell::displayPath(path)),
        u"エラー"_s);
    TankaForm form(m_root, m_tables, u"A棟"_s, m_prompter, m_chooser, m_printer);
    QVERIFY(!form.open());
    TV_VERIFY_PROMPTS(m_prompter);
    QCOMPARE(test::readBytes(path), before);
}

// A free line is typed into the blank last row and then edited field by field; each edit is an
// undo step that is later taken back.
void TestQuoteForm::freeLineTypedIntoTheLastRow() {
    TankaForm form(m_root, m_tables, u"A棟"_s, m_prompter, m_chooser, m_printer);
    QVERIFY(form.open());
    // The grid ends in an empty row, and typing a name there is the only way a new line starts.
    const int last = form.PriceGrid().rowCount() - 1;
    QCOMPARE(form.PriceGrid().text(last, 0), QString());
    QVERIFY(form.commitCell(last, TankaForm::KeyColumn, u"超音波探傷検査"_s));
    // The typed name comes back with 自由/ in front of it, so the row is found by that key and not
    // by what was typed.
    const int row = rowOf(form.PriceGrid(), u"自由/超音波探傷検査"_s);
    QVERIFY(row > 0);
    QCOMPARE(form.clickCell(row, TankaForm::UnitColumn).items, priceUnits());
    QVERIFY(form.commitCell(row, TankaForm::UnitColumn, u"本"_s));
    QVERIFY(form.commitCell(row, TankaForm::FactorColumn, u"24"_s));
    // The typed 3,500 with its thousands comma is read as 3500, as the price check after the
    // rename shows.
    QVERIFY(form.commitCell(row, TankaForm::PriceColumn, u"3,500"_s));
    // The quotation picks up the edit at once: a factor of 24 at 3,500 a piece gives 24 × 3,500 =
    // 84,000.
    QCOMPARE(form.QuoteGrid().text(form.QuoteGrid().rowCount() - 6, 5), u"84,000"_s);

    // The same name again is refused.
    m_prompter.expectOk(u"「自由/超音波探傷検査」はもうあります。"_s, u"単価・見積"_s);
    // A duplicate name typed into the new blank row is refused with a prompt, and it adds no undo
    // step.
    QVERIFY(!form.commitCell(form.PriceGrid().rowCount() - 1, TankaForm::KeyColumn, u"超音波探傷検査"_s));
    TV_VERIFY_PROMPTS(m_prompter);
    // Renamed, then taken away by emptying its name.
    QVERIFY(form.commitCell(row, TankaForm::KeyColumn, u"UT検査"_s));
    QCOMPARE(form.prices().price(u"自由/UT検査"), 3500);
    // An empty name deletes the row instead of leaving a nameless line.
    QVERIFY(form.commitCell(rowOf(form.PriceGrid(), u"自由/UT検査"_s), TankaForm::KeyColumn, QString()));
    QCOMPARE(rowOf(form.PriceGrid(), u"自由/UT検査"_s), -1);
    // Six steps, each taken back in turn.
    for (int i = 0; i < 6; ++i)
        QVERIFY(form.undo());
    // The six steps are the name, unit, factor, price, rename and delete. With all six undone the
    // free line is gone, and since the refused duplicate added nothing, a seventh undo returns
    // false.
    QCOMPARE(rowOf(form.PriceGrid(), u"自由/超音波探傷検査"_s), -1);
    QVERIFY(!form.undo());
}

// Another project's bundle holds one non-price record and three ZZTK records, one of which is a
// 見積/ header text, so the prompt counts only two price lines.
void TestQuoteForm::importTakesAnotherProjectsPrices() {
    const QString other = m_dir->filePath(u"Data/他.tkd"_s);
    test::writeBytes(other, shell::ProjectBundle::pack(
                                other, {u"ZZBW'H鋼'400*200*8*13'66'"_s, u"ZZTK'鋼材/H鋼/SS400't'91000'"_s,
                                        u"ZZTK'加工't'70000'"_s, u"ZZTK'見積/宛先'''他社"_s})
                                .bytes);
    // The current file already has 加工 at 65000, which differs from the 70000 being imported, so
    // the No answer must keep it.
    QVERIFY(writePriceFile(m_root, PriceTable{{{u"加工"_s, u"t"_s, u"65000"_s, u""_s}}}).ok());
    TankaForm form(m_root, m_tables, u"A棟"_s, m_prompter, m_chooser, m_printer);
    QVERIFY(form.open());
    // The file choice is queued before the Import command, because the command asks the chooser
    // first and the prompter after.
    m_chooser.choose(other);
    m_prompter.expect(u"「他.tkd」の単価2行を取り込みます。\n値が異なる単価も取り込んだ値で置き換えますか？\n"
                      u"(いいえ: 未設定の単価と新しい項目だけを取り込みます)"_s,
                      u"他物件から取込"_s, PromptButtons::YesNoCancel, PromptAnswer::No);
    form.command(TankaForm::Import);
    TV_VERIFY_PROMPTS(m_prompter);
    QCOMPARE(form.prices().price(u"鋼材/H鋼/SS400"), 91000);
    QCOMPARE(form.prices().price(u"加工"), 65000);             // differing: kept
    QCOMPARE(form.prices().headerText(kAddressee), QString()); // the other header is not taken
    QVERIFY(form.hasUnsavedChanges());
    // One undo takes back the whole import, so the new steel price disappears again.
    QVERIFY(form.undo());
    QCOMPARE(form.prices().price(u"鋼材/H鋼/SS400"), std::nullopt);
}

// Closing with unsaved prices asks each time. Cancel keeps the form open, and Yes saves before
// closeRequested is emitted.
void TestQuoteForm::closingAsksAboutUnsavedPrices() {
    TankaForm form(m_root, m_tables, u"A棟"_s, m_prompter, m_chooser, m_printer);
    QVERIFY(form.open());
    bool closed = false;
    connect(&form, &TankaForm::closeRequested, this, [&] { closed = true; });
    // Changing 加工's price is the edit that makes the form unsaved.
    QVERIFY(form.commitCell(rowOf(form.PriceGrid(), u"加工"_s), TankaForm::PriceColumn, u"60000"_s));
    const QString question = u"単価が変更されています。保存しますか？"_s;
    // The two answers are used in order: Cancel for the first close() and Yes for the second.
    m_prompter.expect(question, u"単価・見積"_s, PromptButtons::YesNoCancel, PromptAnswer::Cancel);
    m_prompter.expect(question, u"単価・見積"_s, PromptButtons::YesNoCancel, PromptAnswer::Yes);
    form.close();
    QVERIFY(!closed);
    form.close();
    TV_VERIFY_PROMPTS(m_prompter);
    QVERIFY(closed);
    // The saved value is read from the file on disk, so Yes really wrote it and did not only mark
    // the form clean.
    QCOMPARE(readPriceFile(m_root).table.price(u"加工"), 60000);
}

// Successive typings into one header field count as a single undo step. That is why, after
// addressee and validity have been set, two undos empty both fields and a third has nothing left.
void TestQuoteForm::headerTextsTypedAreOneStepEach() {
    TankaForm form(m_root, m_tables, u"A棟"_s, m_prompter, m_chooser, m_printer);
    QVERIFY(form.open());
    for (const QString& typed : {u"東"_s, u"東西"_s, u"東西建設"_s})
        QVERIFY(form.setHeaderText(kAddressee, typed));
    QVERIFY(form.setHeaderText(kValidity, u"30日"_s));
    QCOMPARE(form.header().addressee, u"東西建設"_s);
    QCOMPARE(form.header().subject, u"A棟"_s); // the project's name until one is typed
    // A character the CP932 file cannot hold is refused as it is typed.
    m_prompter.expectOk(services::refusedCharacterMessage(U'😀'), u"単価・見積"_s);
    // The emoji is refused and the addressee keeps 東西建設; the refusal adds no undo step.
    QVERIFY(!form.setHeaderText(kAddressee, u"東西建設😀"_s));
    TV_VERIFY_PROMPTS(m_prompter);
    QVERIFY(form.undo());
    QCOMPARE(form.headerText(kValidity), QString());
    QVERIFY(form.undo());
    // The addressee goes back to empty, not to 東 or 東西, which shows that the three typings were
    // merged.
    QCOMPARE(form.headerText(kAddressee), QString());
    QVERIFY(!form.undo());
}

void TestQuoteForm::printoutRepeatsItsHeaderOnEveryPage() {
    // Lengths 40, 45, up to 385 give each bolt row its own key, so there are 70 bolt lines.
    for (int i = 0; i < 70; ++i)
        test::addRow(m_tables, totals::TableId::Bolt,
                     {u""_s, u"S10T"_s, u"M20"_s, QString::number(40 + 5 * i), u"100"_s});
    QVERIFY(writePriceFile(m_root, PriceTable{{{u"鋼材/H鋼"_s, u"t"_s, u"100000"_s, u""_s}}}).ok());
    TankaForm form(m_root, m_tables, u"A棟"_s, m_prompter, m_chooser, m_printer);
    // Today is fixed so that the printed date text can be compared exactly.
    form.setToday(QDate(2026, 12, 11));
    QVERIFY(form.open());
    QVERIFY(form.setHeaderText(kConditions, u"現場溶接は含みません。"_s));
    form.command(TankaForm::Print);
    QCOMPARE(m_printer.documents.size(), 1);
    const services::PrintDocument& document = m_printer.documents.first();
    QCOMPARE(document.pages.size(), 3); // 74 lines and 5 totals at 30 rows a page
    for (int p = 0; p < document.pages.size(); ++p) {
        const QStringList texts = pageTexts(document.pages[p]);
        QVERIFY(!document.pages[p].landscape);
        // Every page, not only the first, starts with the title, the date and the addressee line,
        // which is blank because no addressee was typed.
        QCOMPARE(texts.mid(0, 3),
                 (QStringList{u"御　見　積　書"_s, u"2026年12月11日"_s, u"　　　　　　　　　御中"_s}));
        QVERIFY(texts.contains(u"件名：A棟"_s));
        QVERIFY(texts.contains(u"￥?－"_s)); // bolts without a price: the total is unknown
        QVERIFY(texts.contains(u"金額"_s));
        // The page number is each page's last text, in the form page / total.
        QCOMPARE(texts.last(), u"%1 / 3"_s.arg(p + 1));
    }
    const QStringList first = pageTexts(document.pages.first());
    // From init's 1000.00 kg of H鋼: 1.000 t plus the default 5 % is 1.050 t, and 1.050 × 100,000 =
    // 105,000.
    QVERIFY(first.contains(u"105,000"_s)); // the steel line's amount as the quotation shows it
    const QStringList last = pageTexts(document.pages.last());
    // 総額 and the typed conditions are looked for on the last page.
    QVERIFY(last.contains(u"総額"_s));
    QVERIFY(last.contains(u"現場溶接は含みません。"_s));
}

QTEST_GUILESS_MAIN(TestQuoteForm)
#include "tst_quote_form.moc"
