// The money rule of the quotation: quantities from the tables' shown texts, loss factors, rounding to
// the yen, the totals and the tax settings; and a property over generated tables and prices.
#include "quote/quotation.h"
#include "quote/quote_text.h"
#include "quote_fixtures.h"
#include "services/format_number.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tv;
using namespace tv::quote;
using totals::TableId;
using totals::TotalsTables;

namespace {

// This wraps a list of entries so that data rows can pass plain entry lists.
PriceTable prices(const QList<PriceEntry>& entries) {
    return PriceTable{entries};
}

// The result points into q.lines, so it is valid only while q lives. It is nullptr when no line
// has the key, which is why callers check it before using it.
const QuoteLine* lineOf(const Quotation& q, const QString& key) {
    for (const QuoteLine& l : q.lines)
        if (l.key == key)
            return &l;
    return nullptr;
}

} // namespace

class TestQuoteMoney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void steelLine_data();
    void steelLine();
    void boltsRoundUp_data();
    void boltsRoundUp();
    void unknownRowMakesTotalsUnknown();
    void otherTablesAndFreeLines();
    void overheadAndTax_data();
    void overheadAndTax();
    void generatedQuotationsAddUp();
};

// One steel line from the rows' shown kg: design t, required t and amount.
void TestQuoteMoney::steelLine_data() {
    QTest::addColumn<QStringList>("kg");        // rows of H鋼 SS400
    QTest::addColumn<QList<PriceEntry>>("set"); // the price table
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");

    // The row's own key 鋼材/H鋼/SS400 is priced here; an empty factor means the default.
    const auto price = [](const QString& p, const QString& factor = {}) {
        return QList<PriceEntry>{{u"鋼材/H鋼/SS400"_s, u"t"_s, p, factor}};
    };
    // 600.25 + 399.75 = 1000.00 kg, which is 1.000 t. Adding 5 % gives 1.050 t, and × 100,000 that
    // is 105,000.
    QTest::newRow("rows summed, default 5 %") << QStringList{u"600.25"_s, u"399.75"_s} << price(u"100000"_s)
                                              << u"1.000"_s << u"1.050"_s << u"105,000"_s;
    // 0.50 kg is 0.0005 t, which rounds half away from zero to 0.001.
    QTest::newRow(".0005 t rounds away from zero")
        << QStringList{u"0.50"_s} << price(u"1000"_s, u"0"_s) << u"0.001"_s << u"0.001"_s << u"1"_s;
    QTest::newRow("just under .0005 t rounds down")
        << QStringList{u"0.49"_s} << price(u"1000"_s, u"0"_s) << u"0.000"_s << u"0.000"_s << u"0"_s;
    // 11 kg is 0.011 t, and × 1.05 that is 0.01155, which rounds to 0.012. The amount uses the
    // rounded quantity: 0.012 × 100,000 = 1,200.
    QTest::newRow("required t rounded to 3 decimals")
        << QStringList{u"11.00"_s} << price(u"100000"_s) << u"0.011"_s << u"0.012"_s << u"1,200"_s;
    // 0.001 t × 500 = 0.5 yen, which rounds up to 1.
    QTest::newRow(".5 yen rounds up")
        << QStringList{u"1.00"_s} << price(u"500"_s, u"0"_s) << u"0.001"_s << u"0.001"_s << u"1"_s;
    // 0.003 × 163 = 0.489 yen, which rounds down to 0.
    QTest::newRow(".49 yen rounds down")
        << QStringList{u"3.00"_s} << price(u"163"_s, u"0"_s) << u"0.003"_s << u"0.003"_s << u"0"_s;
    // 2.000 t × 1.025 = 2.050 t, and × 90,000 that is 184,500.
    QTest::newRow("own factor with decimals") << QStringList{u"2000.00"_s} << price(u"90000"_s, u"2.5"_s)
                                              << u"2.000"_s << u"2.050"_s << u"184,500"_s;
    // With no entry for the row's own key, the name's price and its factor of 10 give 1.100 t ×
    // 80,000 = 88,000.
    QTest::newRow("name's price and factor as fallback")
        << QStringList{u"1000.00"_s} << QList<PriceEntry>{{u"鋼材/H鋼"_s, u"t"_s, u"80000"_s, u"10"_s}}
        << u"1.000"_s << u"1.100"_s << u"88,000"_s;
    // The own key's price wins, but its empty factor falls back to the name's 10 %: 1.100 × 90,000
    // = 99,000.
    QTest::newRow("row's own key wins over the name's")
        << QStringList{u"1000.00"_s}
        << QList<PriceEntry>{{u"鋼材/H鋼"_s, u"t"_s, u"80000"_s, u"10"_s},
                             {u"鋼材/H鋼/SS400"_s, u"t"_s, u"90000"_s, u""_s}}
        << u"1.000"_s << u"1.100"_s << u"99,000"_s;
    QTest::newRow("no price: amount unknown")
        << QStringList{u"1000.00"_s} << QList<PriceEntry>{} << u"1.000"_s << u"1.050"_s << u"?"_s;
}

void TestQuoteMoney::steelLine() {
    QFETCH(QStringList, kg);
    QFETCH(QList<PriceEntry>, set);
    TotalsTables tables;
    for (const QString& w : kg)
        test::addSteel(tables, u"H鋼"_s, u"SS400"_s, w);
    // This total row holds an impossible 99999.00, so any line that read it would break every
    // case; design weight comes from the rows alone.
    test::addTotalRow(tables, TableId::Steel, 8, u"99999.00"_s); // never read
    const Quotation q = computeQuotation(tables, prices(set));
    const QuoteLine* line = lineOf(q, u"鋼材/H鋼/SS400"_s);
    QVERIFY(line);
    // design is kept in thousandths of a tonne and only formatted to 3 decimals here.
    QTEST(services::formatThousandths(*line->design, 3), "design");
    QTEST(quantityText(*line), "quantity");
    QTEST(amountText(line->amount), "amount");
    // A key is listed in missingPrices exactly when its line has no price.
    QCOMPARE(q.missingPrices.contains(line->key), !line->price.has_value());
}

void TestQuoteMoney::boltsRoundUp_data() {
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("quantity");

    // A count of 100 plus 4 % is exactly 104.
    QTest::newRow("4 % exact") << u"S10T"_s << u"100"_s << QString() << u"104"_s;
    // 101 × 1.04 = 105.04, which rounds up to 106 whole bolts.
    QTest::newRow("4 % of a fraction rounds up") << u"S10T"_s << u"101"_s << QString() << u"106"_s;
    QTest::newRow("anchor bolts 0 %") << u"A.BOLT(1)"_s << u"101"_s << QString() << u"101"_s;
    // 10 × 1.15 = 11.5, which rounds up to 12.
    QTest::newRow("own factor") << u"HTB-F10T"_s << u"10"_s << u"15"_s << u"12"_s;
    // 3 × 1.5 = 4.5, which rounds up to 5. The factor comes from a grade-only entry that has no
    // price.
    QTest::newRow("grade factor as fallback") << u"普通ボルト"_s << u"3"_s << u"@grade 50"_s << u"5"_s;
}

void TestQuoteMoney::boltsRoundUp() {
    QFETCH(QString, grade);
    QFETCH(QString, count);
    QFETCH(QString, factor);
    TotalsTables tables;
    test::addRow(tables, TableId::Bolt, {u""_s, grade, u"M20"_s, u"60"_s, count});
    const QString key = u"ボルト/%1/M20/60"_s.arg(grade);
    // For the @ cases the bolt's own key gets an empty factor, so the grade entry's factor
    // applies.
    PriceTable set{{{key, u"本"_s, u"100"_s, factor.startsWith(u'@') ? QString() : factor}}};
    if (factor.startsWith(u"@grade "))
        set.entries.append({u"ボルト/"_s + grade, u"本"_s, QString(), factor.mid(7)});
    const Quotation q = computeQuotation(tables, set);
    const QuoteLine* line = lineOf(q, key);
    QVERIFY(line);
    QTEST(quantityText(*line), "quantity");
    // The quantity is in thousandths, so 104 bolts is 104000. Because it is a whole count,
    // dividing by 1000 is exact, and × 100 gives the amount.
    QCOMPARE(*line->amount, line->quantity.value() / 1000 * 100);
}

// A "?" in a row (an unregistered unit weight or weld rate) makes its line and everything from
// 小計 on unknown; the other lines keep their amounts.
void TestQuoteMoney::unknownRowMakesTotalsUnknown() {
    TotalsTables tables;
    test::addSteel(tables, u"H鋼"_s, u"SS400"_s, u"1000.00"_s);
    test::addSteel(tables, u"普通鋼板"_s, u"SS400"_s, u"?"_s);
    const PriceTable set{{{u"鋼材/H鋼"_s, u"t"_s, u"100000"_s, u""_s},
                          {u"鋼材/普通鋼板"_s, u"t"_s, u"100000"_s, u""_s},
                          {u"加工"_s, u"t"_s, u"50000"_s, u""_s}}};
    const Quotation q = computeQuotation(tables, set);
    QCOMPARE(amountText(lineOf(q, u"鋼材/H鋼/SS400"_s)->amount), u"105,000"_s);
    QCOMPARE(quantityText(*lineOf(q, u"鋼材/普通鋼板/SS400"_s)), u"?"_s);
    // 加工 works from the frame's total weight, so the unknown plate makes it unknown as well.
    QCOMPARE(quantityText(*lineOf(q, u"加工"_s)), u"?"_s); // the frame's weight is unknown too
    QVERIFY(q.unknownQuantities);
    const QStringList text = quotationText(q);
    // With no 諸経費 or 消費税 entries the defaults of 0 % and 10 % show, but every amount is ?.
    QCOMPARE(text.mid(text.size() - 5), (QStringList{u"小計\t?"_s, u"諸経費\t0%\t?"_s, u"合計\t?"_s,
                                                     u"消費税\t10%\t?"_s, u"総額\t?"_s}));
}

// Weld, bolts, coating, galvanizing, shop and site work, free lines and the discount, each on its
// own quantity; the JOINT table is never priced.
void TestQuoteMoney::otherTablesAndFreeLines() {
    TotalsTables tables;
    test::addSteel(tables, u"H鋼"_s, u"SS400"_s, u"1500.40"_s);
    // A deck row is measured by area in m2 and is priced by its name's key. It is left out of the
    // design weight that 加工, 運搬 and 建方 use.
    test::addRow(tables, TableId::Steel, {u"2"_s, u"床版"_s, u"QL99"_s, u""_s, u"120.50"_s, u"m2"_s, u"-"_s});
    test::addRow(tables, TableId::Weld, {u""_s, u"HT2"_s, u"9"_s, u"10.5"_s, u"1.5"_s, u"15.75"_s});
    test::addRow(tables, TableId::Weld, {u""_s, u"HF1"_s, u"6"_s, u"2.125"_s, u"1"_s, u"2.125"_s});
    test::addTotalRow(tables, TableId::Weld, 5, u"17.875"_s);
    test::addRow(tables, TableId::Coating, {u""_s, u"さび止塗装"_s, u""_s, u"30.25"_s});
    test::addRow(tables, TableId::Galv,
                 {u"1"_s, u"H鋼"_s, u"X"_s, u"1"_s, u"m"_s, u"1"_s, u"kg/m"_s, u"250.50"_s});
    test::addRow(
        tables, TableId::Joint,
        {u"1"_s, u"普通鋼板"_s, u"SS400"_s, u"9"_s, u"1"_s, u"m2"_s, u"70.65"_s, u"kg/m2"_s, u"70.65"_s});
    // 1500.40 kg gives 1.500 t for 加工: × 120,000 = 180,000. For a free line the factor acts as its
    // count: 12.5 × 1,200 = 15,000.
    const PriceTable set{{{u"鋼材/床版"_s, u"m2"_s, u"4000"_s, u"0"_s},
                          {u"加工"_s, u"t"_s, u"120000"_s, u""_s},
                          {u"建方"_s, u"t"_s, u"30000"_s, u""_s},
                          {u"溶接"_s, u"m"_s, u"700"_s, u""_s},
                          {u"塗装/さび止塗装/"_s, u"m2"_s, u"450"_s, u""_s},
                          {u"溶融亜鉛めっき"_s, u"t"_s, u"90000"_s, u""_s},
                          {u"自由/工作図"_s, u"式"_s, u"150000"_s, u"1"_s},
                          {u"自由/超音波探傷検査"_s, u"本"_s, u"1200"_s, u"12.5"_s},
                          {u"出精値引"_s, u"式"_s, u"-3000"_s, u""_s}}};
    const Quotation q = computeQuotation(tables, set);
    QStringList keys;
    for (const QuoteLine& l : q.lines)
        keys.append(l.key + u'=' + quantityText(l) + u'=' + amountText(l.amount));
    // The lines come in a fixed order: steel, shop work, weld, coating, galvanizing, transport,
    // erection, free lines, then the discount. The JOINT row produces no line.
    QCOMPARE(keys, (QStringList{
                       u"鋼材/H鋼/SS400=1.575=?"_s,        // 1.500 t design + 5 %, no price
                       u"鋼材/床版/QL99=120.50=482,000"_s, // by area, the name's price
                       u"加工=1.500=180,000"_s,            // design weight, decks left out
                       u"溶接=17.875=12,513"_s,            // 12,512.5 rounds up
                       u"塗装/さび止塗装/=30.25=13,613"_s, // 13,612.5
                       u"溶融亜鉛めっき=0.251=22,590"_s,   // 250.50 kg → 0.251 t (away from zero)
                       u"運搬=1.500=?"_s,
                       u"建方=1.500=45,000"_s,
                       u"自由/工作図=1=150,000"_s,
                       u"自由/超音波探傷検査=12.5=15,000"_s,
                       u"出精値引=1=-3,000"_s,
                   }));
    QCOMPARE(q.missingPrices, (QStringList{u"鋼材/H鋼/SS400"_s, u"運搬"_s}));
    // Because two prices are missing, 小計 and everything after it stay unknown.
    QVERIFY(!q.subtotal);
}

void TestQuoteMoney::overheadAndTax_data() {
    QTest::addColumn<QString>("overhead"); // rate in %
    QTest::addColumn<QString>("tax");      // rate in %, empty = 10
    QTest::addColumn<QString>("rounding"); // empty = 切り捨て
    QTest::addColumn<QStringList>("expected");

    // 小計 = 12,345 yen throughout.
    QTest::newRow("no overhead, tax 10 % down")
        << u""_s << u""_s << u""_s
        << QStringList{u"小計\t12,345"_s, u"諸経費\t0%\t0"_s, u"合計\t12,345"_s, u"消費税\t10%\t1,234"_s,
                       u"総額\t13,579"_s};
    // 10 % of 12,345 is 1,234.5, which rounds up to 1,235. 合計 is then 13,580, and the tax of
    // exactly 1,358 makes a total of 14,938.
    QTest::newRow("overhead .5 rounds up")
        << u"10"_s << u""_s << u""_s
        << QStringList{u"小計\t12,345"_s, u"諸経費\t10%\t1,235"_s, u"合計\t13,580"_s, u"消費税\t10%\t1,358"_s,
                       u"総額\t14,938"_s};
    // 1,234.5 rounds half up to 1,235.
    QTest::newRow("tax half up") << u""_s << u""_s << u"四捨五入"_s
                                 << QStringList{u"小計\t12,345"_s, u"諸経費\t0%\t0"_s, u"合計\t12,345"_s,
                                                u"消費税\t10%\t1,235"_s, u"総額\t13,580"_s};
    // 8 % of 12,345 is 987.6, which rounds up to 988.
    QTest::newRow("tax up, 8 %") << u""_s << u"8"_s << u"切り上げ"_s
                                 << QStringList{u"小計\t12,345"_s, u"諸経費\t0%\t0"_s, u"合計\t12,345"_s,
                                                u"消費税\t8%\t988"_s, u"総額\t13,333"_s};
    // 2.5 % of 12,345 is 308.625, which rounds to 309; a tax of 0 % leaves 合計 unchanged.
    QTest::newRow("overhead with decimals")
        << u"2.5"_s << u"0"_s << u""_s
        << QStringList{u"小計\t12,345"_s, u"諸経費\t2.5%\t309"_s, u"合計\t12,654"_s, u"消費税\t0%\t0"_s,
                       u"総額\t12,654"_s};
}

void TestQuoteMoney::overheadAndTax() {
    QFETCH(QString, overhead);
    QFETCH(QString, tax);
    QFETCH(QString, rounding);
    PriceTable set{{{u"自由/工作図"_s, u"式"_s, u"12345"_s, u"1"_s}}};
    if (!overhead.isEmpty())
        set.entries.append({u"諸経費"_s, u"%"_s, QString(), overhead});
    if (!tax.isEmpty())
        set.entries.append({u"消費税"_s, u"%"_s, QString(), tax});
    // This is set even when empty, and empty means the default 切り捨て.
    set.setHeaderText(kTaxRoundingItem, rounding);
    const QStringList text = quotationText(computeQuotation(TotalsTables(), set));
    // Only the one free line comes before the five total rows, so mid(1) leaves exactly those
    // five.
    QTEST(text.mid(1), "expected");
}

// Generated tables and prices: every amount is its printed quantity times its price under the rule,
// the lines add up to 小計, and 合計, 消費税 and 総額 follow; each steel line's design t is its rows'
// kg / 1000 rounded half away from zero to 3 decimals.
void TestQuoteMoney::generatedQuotationsAddUp() {
    // The fixed seed makes every run generate the same 300 projects, so a failure can be repeated.
    QRandomGenerator random(29);
    const QStringList names{u"H鋼"_s, u"普通鋼板"_s, u"平鋼"_s, u"鋼管(角)"_s};
    const QStringList grades{u"SS400"_s, u"SN490B"_s};
    for (int project = 0; project < 300; ++project) {
        TotalsTables tables;
        QMap<QString, qint64> kgByKey; // hundredths of kg, summed exactly
        const int rows = random.bounded(1, 12);
        for (int r = 0; r < rows; ++r) {
            const QString name = names[random.bounded(names.size())];
            const QString grade = grades[random.bounded(grades.size())];
            // Weights up to 49,999.99 kg are written with two decimals, so the exact hundredths
            // summed alongside match the shown texts.
            const qint64 hundredths = random.bounded(0, 5'000'000);
            test::addSteel(tables, name, grade,
                           services::formatNumber(double(hundredths) / 100, u"#####0.00"));
            kgByKey[u"鋼材/%1/%2"_s.arg(name, grade)] += hundredths;
        }
        // The steel total row again holds a value that must not be used.
        test::addTotalRow(tables, TableId::Steel, 8, u"0.00"_s);
        // Between 0 and 3 bolt rows are added, each with its own size (M18, M20, M22), and only b
        // == 1 is an anchor bolt, so each row matches one of the three bolt prices below.
        for (int b = random.bounded(0, 4); b > 0; --b)
            test::addRow(tables, TableId::Bolt,
                         {u""_s, b == 1 ? u"A.BOLT(1)"_s : u"S10T"_s, u"M%1"_s.arg(16 + 2 * b), u"60"_s,
                          QString::number(random.bounded(1, 3000))});
        PriceTable set;
        for (const QString& name : names)
            for (const QString& grade : grades)
                set.entries.append(
                    {u"鋼材/%1/%2"_s.arg(name, grade), u"t"_s,
                     QString::number(random.bounded(50'000, 400'000)),
                     random.bounded(2) ? QString() : QString::number(random.bounded(0, 1000) / 100.0)});
        for (int b = 1; b < 4; ++b)
            set.entries.append(
                {u"ボルト/%1/M%2/60"_s.arg(b == 1 ? u"A.BOLT(1)"_s : u"S10T"_s).arg(16 + 2 * b), u"本"_s,
                 QString::number(random.bounded(10, 2000)), QString()});
        for (const QString& key : {u"加工"_s, u"運搬"_s, u"建方"_s})
            set.entries.append({key, u"t"_s, QString::number(random.bounded(1'000, 200'000)), QString()});
        set.entries.append({u"出精値引"_s, u"式"_s, QString::number(-random.bounded(0, 100'000)), QString()});
        set.entries.append(
            {u"諸経費"_s, u"%"_s, QString(), QString::number(random.bounded(0, 1500) / 100.0)});
        // Every generated table must pass the same check the file reader applies, so the quotation
        // is computed only from valid prices.
        QCOMPARE(tableProblem(set), QString());

        const Quotation q = computeQuotation(tables, set);
        qint64 sum = 0;
        for (const QuoteLine& line : q.lines) {
            // Every key the tables produce has a price here, so each line must have an amount.
            QVERIFY2(line.amount, qPrintable(line.key));
            // The printed quantity and price give the printed amount, rounded half away from zero.
            const double exact = double(*line.quantity) * double(*line.price) / 1000.0;
            QVERIFY2(std::abs(double(*line.amount) - exact) <= 0.5, qPrintable(line.key));
            // Quantity and price multiply to thousandths of a yen, which divideRounded brings back
            // to whole yen, half away from zero.
            QCOMPARE(*line.amount, divideRounded(*line.quantity * *line.price, 1000));
            sum += *line.amount;
            if (line.group == Group::Material)
                QCOMPARE(*line.design, divideRounded(kgByKey.value(line.key) * 10, 1000));
        }
        QCOMPARE(*q.subtotal, sum);
        QCOMPARE(*q.total, *q.subtotal + *q.overhead);
        QCOMPARE(*q.grandTotal, *q.total + *q.tax);
        // The tax is truncated by integer division, and divided by 10000, so the default 10 %
        // needs a taxRate of 1000.
        QCOMPARE(*q.tax, *q.total * q.taxRate / 10000);
    }
}

QTEST_GUILESS_MAIN(TestQuoteMoney)
#include "tst_quote_money.moc"
