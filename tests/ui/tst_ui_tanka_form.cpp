// The 単価・見積 window: a price typed into the grid changes the quotation's amount, Ctrl+Z takes it
// back, and 保存 writes the price file.
#include "../quote/quote_fixtures.h"
#include "quote/price_table.h"
#include "support/agreeing_prompter.h"
#include "support/recording_printer.h"
#include "support/scripted_file_chooser.h"
#include "support/test_files.h"
#include "ui/common/text_grid_view.h"
#include "ui/quote/tanka_form_view.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tv::test;
using namespace Qt::StringLiterals;
using tv::quote::TankaForm;

namespace {

int rowOf(const QAbstractItemModel* grid, const QString& key) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->index(r, 0).data().toString() == key)
            return r;
    return -1;
}

QString quoteCell(const QAbstractItemModel* grid, const QString& name, int column) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->index(r, 1).data().toString() == name)
            return grid->index(r, column).data().toString();
    return u"(no row)"_s;
}

} // namespace

class TestUiTankaForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editedPriceChangesTheAmountAndUndoTakesItBack();
};

void TestUiTankaForm::editedPriceChangesTheAmountAndUndoTakesItBack() {
    QTemporaryDir dir;
    makeDataRoot(dir.path());
    const tv::shell::DataRoot root(dir.path());
    tv::totals::TotalsTables tables;
    addSteel(tables, u"H鋼"_s, u"SS400"_s, u"2000.00"_s);
    AgreeingPrompter prompter;
    ScriptedFileChooser chooser;
    RecordingPrinter printer;
    TankaForm model(root, tables, u"A棟"_s, prompter, chooser, printer);
    QVERIFY(model.open());
    tv::ui::TankaFormView view(model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QAbstractItemModel* prices = view.priceView()->model();
    const QAbstractItemModel* quote = view.quoteView()->model();
    const int row = rowOf(prices, u"鋼材/H鋼/SS400"_s);
    QVERIFY(row > 0);
    QCOMPARE(quoteCell(quote, u"H鋼 SS400"_s, 2), u"2.100"_s); // 2 t designed + 5 %
    QCOMPARE(quoteCell(quote, u"H鋼 SS400"_s, 5), u"?"_s);
    QVERIFY(view.missingList()->findItems(u"鋼材/H鋼/SS400 (t)"_s, Qt::MatchExactly).size() == 1);

    // Typed into the price cell and committed with Enter.
    view.priceView()->activateCell(row, TankaForm::PriceColumn, u"98000"_s);
    QVERIFY(view.priceView()->isEditing());
    QTest::keyClick(view.priceView()->lineEditor(), Qt::Key_Return);
    QCOMPARE(prices->index(row, TankaForm::PriceColumn).data().toString(), u"98000"_s);
    QCOMPARE(quoteCell(quote, u"H鋼 SS400"_s, 5), u"205,800"_s);
    QVERIFY(view.missingList()->findItems(u"鋼材/H鋼/SS400 (t)"_s, Qt::MatchExactly).isEmpty());

    // A price that is not a whole number of yen is refused and changes nothing.
    view.priceView()->activateCell(row, TankaForm::PriceColumn, u"98000.5"_s);
    QTest::keyClick(view.priceView()->lineEditor(), Qt::Key_Return);
    QVERIFY(prompter.shown.last().contains(u"円単位の整数ではありません"_s));
    view.priceView()->cancelEditor();
    QCOMPARE(quoteCell(quote, u"H鋼 SS400"_s, 5), u"205,800"_s);

    // Ctrl+Z in the window takes the price back; Ctrl+Y makes it again.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(prices->index(row, TankaForm::PriceColumn).data().toString(), QString());
    QCOMPARE(quoteCell(quote, u"H鋼 SS400"_s, 5), u"?"_s);
    QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(quoteCell(quote, u"H鋼 SS400"_s, 5), u"205,800"_s);

    // 保存 writes the file; the header text typed in its field goes with it.
    QTest::keyClicks(view.findChild<QLineEdit*>(u"宛先"_s), u"Tozai Kensetsu"_s);
    model.command(TankaForm::Save);
    const tv::quote::PriceFileRead saved = tv::quote::readPriceFile(root);
    QCOMPARE(saved.table.price(u"鋼材/H鋼/SS400"), 98000);
    QCOMPARE(saved.table.headerText(tv::quote::kAddressee), u"Tozai Kensetsu"_s);
    QVERIFY(!model.hasUnsavedChanges());
}

QTEST_MAIN(TestUiTankaForm)
#include "tst_ui_tanka_form.moc"
