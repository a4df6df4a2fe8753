// Number reading and formatting: the leading-number rule and every pattern the program prints with.
#include "services/format_number.h"
#include "services/num.h"

#include <QTest>

#include <limits>

using tv::services::formatNumber;
using tv::services::Num;
using namespace Qt::StringLiterals;

// Each _data slot fills a table and the slot of the same name runs once per row, reading the
// columns with QFETCH. Together the rows fix the rules for Num, for formatNumber on float and on
// double, for readFixedDecimal, and for the two grouped formatters.
class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void num_data();
    void num();
    void formatFloat_data();
    void formatFloat();
    void formatDouble_data();
    void formatDouble();
    void fixedDecimal_data();
    void fixedDecimal();
    void moneyAndThousandths();
};

// Blanks, tabs and line feeds are skipped anywhere inside the number, so "1 2 3" reads as 123.
// Reading stops at the first character that cannot continue the number: a second point, a comma, a
// parenthesis or a letter. Text with no leading number gives 0, and so do a lone sign and
// full-width digits.
void TestNumbers::num_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain integer") << u"12"_s << 12.0;
    QTest::newRow("leading blanks") << u"   12"_s << 12.0;
    QTest::newRow("blanks inside the number") << u"1 2 3"_s << 123.0;
    QTest::newRow("tab and line feed inside") << u"1\t2\n3"_s << 123.0;
    QTest::newRow("blank after the sign") << u"- 5"_s << -5.0;
    QTest::newRow("plus sign") << u"+7"_s << 7.0;
    QTest::newRow("decimal") << u"94.7"_s << 94.7;
    QTest::newRow("second point stops") << u"1.2.3"_s << 1.2;
    QTest::newRow("leading point") << u".5"_s << 0.5;
    QTest::newRow("lone minus") << u"-"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("letters first") << u"abc"_s << 0.0;
    QTest::newRow("letters after the number") << u"12ab"_s << 12.0;
    QTest::newRow("comma stops") << u"1,200"_s << 1.0;
    QTest::newRow("closing parenthesis stops") << u"3)"_s << 3.0;
    // D and E both start an exponent: "1D3" is 1×10³ = 1000 and "25e-2" is 25×10⁻² = 0.25. An
    // exponent letter with no digits after it leaves the mantissa unchanged, so "1E" stays 1.
    QTest::newRow("exponent D") << u"1D3"_s << 1000.0;
    QTest::newRow("exponent E negative") << u"25e-2"_s << 0.25;
    QTest::newRow("exponent without digits") << u"1E"_s << 1.0;
    QTest::newRow("full-width digit is no number") << u"１２"_s << 0.0;
    // Up to four hex digits wrap to a signed 16-bit value: FFFF is 65535 − 65536 = −1, and 8000 is
    // 32768 − 65536 = −32768. Five or more digits are taken as 32 bits, so 10000 stays 65536 while
    // FFFFFFFF wraps to −1. Octal follows the same rule: 177777 is 65535, which is −1. An &
    // followed by neither H nor O gives 0.
    QTest::newRow("hex FF") << u"&HFF"_s << 255.0;
    QTest::newRow("hex FFFF wraps to 16 bits") << u"&HFFFF"_s << -1.0;
    QTest::newRow("hex 8000 is the smallest short") << u"&H8000"_s << -32768.0;
    QTest::newRow("hex five digits is 32 bits") << u"&H10000"_s << 65536.0;
    QTest::newRow("hex eight digits wraps to 32 bits") << u"&HFFFFFFFF"_s << -1.0;
    QTest::newRow("octal 17") << u"&O17"_s << 15.0;
    QTest::newRow("octal 177777 wraps to 16 bits") << u"&O177777"_s << -1.0;
    QTest::newRow("ampersand alone") << u"&12"_s << 0.0;
}

void TestNumbers::num() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE on doubles compares fuzzily, so a value such as 94.7 need not match bit for bit.
    QCOMPARE(Num(text), expected);
}

// The value column is float, so the binary value has only float precision before the pattern is
// applied. For example, 123456789.0f is stored as 123456792 and prints as 123456800.00, which
// keeps seven significant digits.
void TestNumbers::formatFloat_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // Quantities "#####0.00"
    QTest::newRow("quantity rounds half up") << 2.675f << u"#####0.00"_s << u"2.68"_s;
    QTest::newRow("quantity of zero") << 0.0f << u"#####0.00"_s << u"0.00"_s;
    QTest::newRow("quantity negative half") << -0.125f << u"#####0.00"_s << u"-0.13"_s;
    // A negative value that rounds to zero keeps its minus sign: −0.001 gives "-0.00" and −0.4
    // gives "-0". Only negative zero itself, in the last row, prints with no sign.
    QTest::newRow("quantity tiny negative keeps sign") << -0.001f << u"#####0.00"_s << u"-0.00"_s;
    // The integer part is never cut to fit the width of the pattern: seven digits still print in
    // full under six places.
    QTest::newRow("quantity beyond pattern width") << 1234567.0f << u"#####0.00"_s << u"1234567.00"_s;
    QTest::newRow("quantity seven significant digits") << 123456789.0f << u"#####0.00"_s << u"123456800.00"_s;
    // Counts "#####0", "0", "###", "#", "####"
    QTest::newRow("count half away from zero") << 2.5f << u"#####0"_s << u"3"_s;
    QTest::newRow("count negative half") << -2.5f << u"#####0"_s << u"-3"_s;
    QTest::newRow("count of a half") << 0.5f << u"#####0"_s << u"1"_s;
    QTest::newRow("count negative below half") << -0.4f << u"#####0"_s << u"-0"_s;
    QTest::newRow("zero pattern") << 7.5f << u"0"_s << u"8"_s;
    // A # place prints nothing for a zero digit. A pattern made only of # therefore gives an empty
    // string for a value that rounds to 0, and a bare "-" when that value was negative.
    QTest::newRow("hash pattern of zero is empty") << 0.0f << u"###"_s << QString();
    QTest::newRow("hash pattern negative below half") << -0.4f << u"###"_s << u"-"_s;
    QTest::newRow("hash pattern rounds") << 12.5f << u"####"_s << u"13"_s;
    QTest::newRow("single hash of a small value") << 0.4f << u"#"_s << QString();
    // Free format "######.#####"
    QTest::newRow("free decimals") << 2.456f << u"######.#####"_s << u"2.456"_s;
    QTest::newRow("free half has no leading zero") << 0.5f << u"######.#####"_s << u".5"_s;
    QTest::newRow("free whole keeps the point") << 12.0f << u"######.#####"_s << u"12."_s;
    QTest::newRow("free zero is a point") << 0.0f << u"######.#####"_s << u"."_s;
    QTest::newRow("free negative") << -0.25f << u"######.#####"_s << u"-.25"_s;
    // Metres "##0.000", "0.000"
    QTest::newRow("metres") << 0.0654f << u"##0.000"_s << u"0.065"_s;
    QTest::newRow("metres half") << 1.2345f << u"0.000"_s << u"1.235"_s;
    QTest::newRow("metres negative") << -12.345f << u"##0.000"_s << u"-12.345"_s;
    // Optional decimals "##0.##0", "###0.##0", "####0.##0", "###0.#0"
    QTest::newRow("three decimals padded to the last zero") << 0.2f << u"##0.##0"_s << u"0.200"_s;
    QTest::newRow("three decimals rounded") << 0.7894f << u"##0.##0"_s << u"0.789"_s;
    // 0.0125 is exactly half at the third decimal and rounds up to 0.013.
    QTest::newRow("three decimals exact half") << 0.0125f << u"###0.##0"_s << u"0.013"_s;
    QTest::newRow("three decimals large") << 1234.5f << u"####0.##0"_s << u"1234.500"_s;
    QTest::newRow("two decimals padded") << 0.5f << u"###0.#0"_s << u"0.50"_s;
    QTest::newRow("two decimals half") << 1.205f << u"###0.#0"_s << u"1.21"_s;
    // Evaluator intermediates "###0.0######", "###0.0###"
    QTest::newRow("intermediate product third") << 1.0f / 3.0f << u"###0.0######"_s << u"0.3333333"_s;
    QTest::newRow("intermediate whole keeps one decimal") << -12.0f << u"###0.0######"_s << u"-12.0"_s;
    // With at most four decimals, 1.0033333 shortens to 1.0033 and zero stays "0.0".
    QTest::newRow("intermediate sum four decimals") << 1.0033333f << u"###0.0###"_s << u"1.0033"_s;
    QTest::newRow("intermediate sum of zero") << 0.0f << u"###0.0###"_s << u"0.0"_s;
    QTest::newRow("negative zero has no sign") << -0.0f << u"#####0.00"_s << u"0.00"_s;
}

void TestNumbers::formatFloat() {
    QFETCH(float, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    // formatNumber is called with a float here; the double rows below pass a double.
    QCOMPARE(formatNumber(value, pattern), expected);
}

void TestNumbers::formatDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // 2.67499995231628 is the float 2.675f written out, and as a double it stays below the half,
    // giving 2.67. The literal 2.675 read at 15 significant digits is 2.67500000000000, so it
    // rounds up to 2.68.
    QTest::newRow("double just below the half") << 2.67499995231628 << u"#####0.00"_s << u"2.67"_s;
    QTest::newRow("double 2.675 reads as its 15 digits") << 2.675 << u"#####0.00"_s << u"2.68"_s;
    // A double holds all nine digits of 123456789, unlike the float row that printed 123456800.
    QTest::newRow("double keeps all nine digits") << 123456789.0 << u"#####0.00"_s << u"123456789.00"_s;
    QTest::newRow("double negative half") << -0.125 << u"#####0.00"_s << u"-0.13"_s;
    QTest::newRow("double zero") << 0.0 << u"###"_s << QString();
    // 0.1 + 0.2 is 0.30000000000000004 in binary. Read at 15 significant digits it becomes 0.3,
    // which prints as "0.300".
    QTest::newRow("double sum of tenths") << 0.1 + 0.2 << u"###0.##0"_s << u"0.300"_s;
}

void TestNumbers::formatDouble() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(formatNumber(value, pattern), expected);
}

// Typed prices, rates and quantities read strictly into fixed decimals.
void TestNumbers::fixedDecimal_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    // Commas are accepted only as thousands groups: every group after the first has exactly three
    // digits, and the first has at most three. Full-width digits and points are read as well. The
    // result is the number scaled by 10 to the power decimals: "2.5" with 3 decimals is 2.500 ×
    // 10³ = 2500.
    QTest::addColumn<qint64>("expected"); // -1: refused
    QTest::newRow("integer") << u"98000"_s << 0 << qint64(98000);
    QTest::newRow("grouped by three") << u"1,234,567"_s << 0 << qint64(1234567);
    QTest::newRow("blanks at the ends") << u" 12 "_s << 0 << qint64(12);
    QTest::newRow("negative") << u"-5000"_s << 0 << qint64(-5000);
    // "１２．５" with 2 decimals is 12.50 × 10² = 1250.
    QTest::newRow("full-width") << u"１２．５"_s << 2 << qint64(1250);
    QTest::newRow("decimals padded") << u"2.5"_s << 3 << qint64(2500);
    // More decimals than requested are refused rather than rounded, and so is any decimal when 0
    // decimals are kept.
    QTest::newRow("too many decimals") << u"1.2345"_s << 3 << qint64(-1);
    QTest::newRow("decimals where none are kept") << u"1200.5"_s << 0 << qint64(-1);
    QTest::newRow("comma not grouping three") << u"12,5"_s << 0 << qint64(-1);
    QTest::newRow("first group too long") << u"1234,567"_s << 0 << qint64(-1);
    QTest::newRow("letters") << u"12万"_s << 0 << qint64(-1);
    QTest::newRow("empty") << QString() << 0 << qint64(-1);
    // A point with no digit after it is refused.
    QTest::newRow("lone point") << u"1."_s << 2 << qint64(-1);
    // Twenty nines exceed the largest qint64, about 9.22×10¹⁸, so the text is refused rather than
    // wrapped.
    QTest::newRow("too large") << u"99999999999999999999"_s << 0 << qint64(-1);
}

void TestNumbers::fixedDecimal() {
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(qint64, expected);
    // value_or(-1) turns a refusal into −1, so one column covers both cases; no accepted row
    // expects −1.
    QCOMPARE(tv::services::readFixedDecimal(text, decimals).value_or(-1), expected);
}

void TestNumbers::moneyAndThousandths() {
    using tv::services::formatThousandths;
    using tv::services::formatYen;
    // formatYen groups by three with commas. The minimum qint64 is a case of its own because its
    // size has no positive qint64 to negate into.
    QCOMPARE(formatYen(0), u"0"_s);
    QCOMPARE(formatYen(-1234567), u"-1,234,567"_s);
    QCOMPARE(formatYen(std::numeric_limits<qint64>::min()), u"-9,223,372,036,854,775,808"_s);
    // The first argument is in thousandths: 1234500 is 1234.5. The rows fit reading the second
    // argument as the fewest decimals shown. With 0, trailing zeros are trimmed, so 7000 prints
    // "7" with no point. With 2, −5 still shows all three places, as −0.005.
    QCOMPARE(formatThousandths(1234500, 3), u"1,234.500"_s);
    QCOMPARE(formatThousandths(1234500, 0), u"1,234.5"_s);
    QCOMPARE(formatThousandths(-5, 2), u"-0.005"_s);
    QCOMPARE(formatThousandths(7000, 0), u"7"_s);
}

// QTEST_APPLESS_MAIN creates no application object, which is enough for calls that only read and
// format numbers.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_services_numbers.moc"
