// The leading-number rule, independent of the machine's locale.
#include "services/num.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tv::services {
namespace {

// Only space, tab and line feed are skipped; a carriage return or a full-width blank ends the
// number, and before any digit it makes the result 0.
bool isSkippable(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Next position at or after `i` that is not a skippable blank.
qsizetype skipBlanks(QStringView text, qsizetype i) {
    while (i < text.size() && isSkippable(text[i]))
        ++i;
    return i;
}

// Letters count only up to F, and a digit at or above `base` gives -1, so "&O78" stops at the 8
// and reads 7.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

// "&H…" and "&O…": a whole number that wraps like the 16- and 32-bit integers it was typed as.
double readRadix(QStringView text, qsizetype i, int base) {
    std::uint64_t value = 0;
    int digits = 0;
    // Blanks are skipped between digits too, so "&H 1 F" reads 31.
    for (i = skipBlanks(text, i); i < text.size(); i = skipBlanks(text, i + 1)) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            break;
        // Masking after each step keeps the low 32 bits, so extra leading digits drop out:
        // "&H123456789" keeps 0x23456789.
        value = (value * base + d) & 0xFFFFFFFFull;
        ++digits;
    }
    if (digits == 0)
        return 0;
    // The width follows the typed length: "&HFFFF" is -1 but "&H0FFFF" is 65535; octal stays
    // 16-bit up to "&O177777" (-1), while "&O200000" reads 65536.
    const bool fitsShort = base == 16 ? digits <= 4 : (digits <= 6 && value <= 0xFFFF);
    if (fitsShort)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

double Num(QStringView text) {
    qsizetype i = skipBlanks(text, 0);
    if (i < text.size() && text[i] == u'&') {
        const qsizetype k = skipBlanks(text, i + 1);
        if (k < text.size()) {
            const QChar p = text[k].toUpper();
            if (p == u'H')
                return readRadix(text, k + 1, 16);
            if (p == u'O')
                return readRadix(text, k + 1, 8);
        }
        // An "&" followed by anything else, or by nothing, reads as 0 rather than as a decimal
        // number.
        return 0;
    }

    std::string number;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            number += '-';
        // Blanks after the sign are skipped, so "- 5" reads -5; a "+" adds nothing to the string.
        i = skipBlanks(text, i + 1);
    }
    bool seenPoint = false;
    bool seenDigit = false;
    std::string mantissa;
    for (; i < text.size(); i = skipBlanks(text, i + 1)) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            mantissa += char(c.unicode());
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            mantissa += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    // A sign or point with no digit, such as "-" or ".", reads as 0.
    if (!seenDigit)
        return 0;
    number += mantissa;

    if (i < text.size()) {
        const QChar e = text[i].toUpper();
        if (e == u'E' || e == u'D') {
            std::string exponent;
            qsizetype k = skipBlanks(text, i + 1);
            if (k < text.size() && (text[k] == u'-' || text[k] == u'+')) {
                if (text[k] == u'-')
                    exponent += '-';
                k = skipBlanks(text, k + 1);
            }
            bool expDigit = false;
            for (; k < text.size() && text[k] >= u'0' && text[k] <= u'9'; k = skipBlanks(text, k + 1)) {
                exponent += char(text[k].unicode());
                expDigit = true;
            }
            // An exponent marker without digits is dropped, so "12E" and "12E+" read 12, while
            // "1D3" reads 1000.
            if (expDigit)
                number += 'e' + exponent;
        }
    }

    double value = 0;
    const char* first = number.data();
    // The sign is stripped before parsing and applied at the end, so the out-of-range branch only
    // has to pick a magnitude.
    if (!number.empty() && number.front() == '-')
        ++first;
    const auto result = std::from_chars(first, number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large for a double reads as the largest magnitude; too small as zero.
        value = (number.find("e-") != std::string::npos) ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return number.front() == '-' ? -value : value;
}

qint64 NumThousandths(QStringView text) {
    // Scales Num's result by 1000 and rounds to the nearest integer, halves away from zero: "2.5"
    // gives 2500.
    return std::llround(Num(text) * 1000.0);
}

std::optional<qint64> readFixedDecimal(QStringView text, int decimals) {
    // Full-width forms typed with an input method read as the half-width ones.
    auto halfWidth = [](QChar c) -> QChar {
        // The full-width digits U+FF10 to U+FF19 map by their offset from U+FF10.
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            return QChar(u'0' + (c.unicode() - 0xFF10));
        if (c == QChar(0xFF0E))
            return u'.';
        if (c == QChar(0xFF0C))
            return u',';
        // The minus sign U+2212 also reads as "-".
        if (c == QChar(0xFF0D) || c == QChar(0x2212))
            return u'-';
        return c;
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Only ASCII spaces and U+3000 are trimmed; a tab anywhere makes the text invalid.
    while (begin < end && (text[begin] == u' ' || text[begin] == QChar(0x3000)))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == QChar(0x3000)))
        --end;
    qsizetype i = begin;
    // Only a leading minus is accepted; "+5" fails at the digit check.
    const bool negative = i < end && halfWidth(text[i]) == u'-';
    if (negative)
        ++i;
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 10;
    qint64 value = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    // Commas group the integer digits by three ("1,234,567"); "12,5" is no number.
    bool grouped = false;
    int groupDigits = 0;
    // Once a comma has been seen, the group being read must hold exactly three digits.
    const auto groupsOk = [&] { return !grouped || groupDigits == 3; };
    for (; i < end; ++i) {
        const QChar c = halfWidth(text[i]);
        // A point needs a digit before it, so ".5" is rejected; a second point fails the digit
        // check.
        if (c == u'.' && !afterPoint && digits > 0) {
            if (!groupsOk())
                return std::nullopt;
            afterPoint = true;
            continue;
        }
        if (c == u',' && !afterPoint && digits > 0) {
            // The first group may hold one to three digits, later ones exactly three: "1234,567"
            // and "1,23,456" are rejected, as is any comma after the point.
            if (!groupsOk() || (!grouped && groupDigits > 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Extra fraction digits reject the text instead of rounding it: with 2 decimals "1.234" is
        // nullopt.
        if (afterPoint && ++fractionDigits > decimals)
            return std::nullopt;
        if (value > kLimit)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        ++digits;
        if (!afterPoint)
            ++groupDigits;
    }
    // Rejects a trailing point ("5."), a trailing comma or short last group ("1,234," or "12,5"),
    // and a sign alone.
    if (digits == 0 || (afterPoint && fractionDigits == 0) || (!afterPoint && !groupsOk()))
        return std::nullopt;
    // Pads missing decimals: with 2 decimals "1.5" reads 15 and becomes 150, and "3" becomes 300.
    for (int k = fractionDigits; k < decimals; ++k) {
        if (value > kLimit)
            return std::nullopt;
        value *= 10;
    }
    return negative ? -value : value;
}

} // namespace tv::services
