// The quotation (見積書) computed from the totals tables and the price table.
//
// Money is exact: quantities are integers in thousandths, read from the text each data row of a
// table shows (its 合計 row never), and every rounding is an integer division:
// - steel: design t = the rows' kg summed, / 1000, half away from zero to 3 decimals; required t =
//   design t × (100 + factor) / 100, rounded the same way; amount = required t × price, half away
//   from zero to the yen, so that the printed quantity times the printed price gives the amount;
// - bolts: count × (100 + factor) / 100 rounded up to whole bolts;
// - 諸経費 = 小計 × rate half away from zero; 消費税 = 合計 × rate rounded as set (down by default).
// A quantity that a row shows as "?" (an unregistered unit weight or weld rate) makes its line's
// quantity unknown; a line without a price has no amount. Either makes every total unknown.
#pragma once

#include "quote/price_table.h"
#include "totals/totals_tables.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tv::quote {

enum class Group { Material, Fabrication, Weld, Bolt, Surface, Site, Free, Discount };
// 材料費, 加工費, 溶接, ボルト, 表面処理, 運搬・建方, その他, 出精値引.
QString groupName(Group group);

struct QuoteLine {
    Group group = Group::Material;
    QString key;                    // the price line's key
    QString name;                   // 名称・規格 as printed
    std::optional<qint64> design;   // thousandths, before the loss factor; nullopt = "?"
    std::optional<qint64> quantity; // thousandths, as printed; nullopt = "?"
    int decimals = 0;               // decimals always printed of the quantity
    QString unit;
    std::optional<qint64> factor; // hundredths of a percent; nullopt where no factor applies
    std::optional<qint64> price;  // yen; nullopt = not set
    std::optional<qint64> amount; // yen; nullopt when the quantity or the price is unknown
};

enum class TaxRounding { Down, HalfUp, Up };
// The stored names: 切り捨て, 四捨五入, 切り上げ.
QString taxRoundingName(TaxRounding rounding);

struct Quotation {
    QList<QuoteLine> lines;
    qint64 overheadRate = 0; // hundredths of a percent
    qint64 taxRate = 1000;
    TaxRounding taxRounding = TaxRounding::Down;
    // nullopt when a line above is unknown.
    std::optional<qint64> subtotal, overhead, total, tax, grandTotal;
    QStringList missingPrices; // keys of the lines without a price, in line order
    bool unknownQuantities = false;
};

// Header items of the quotation kept in the price table.
inline constexpr QStringView kAddressee = u"宛先";
inline constexpr QStringView kSubject = u"件名";
inline constexpr QStringView kDate = u"日付";
inline constexpr QStringView kValidity = u"有効期限";
inline constexpr QStringView kConditions = u"見積条件";
inline constexpr QStringView kExclusions = u"別途";
inline constexpr QStringView kTaxRoundingItem = u"消費税端数";

Quotation computeQuotation(const totals::TotalsTables& tables, const PriceTable& prices);

// Half away from zero of numerator / denominator (denominator > 0).
qint64 divideRounded(qint64 numerator, qint64 denominator);

// Whether a totals table row is one of its data rows (not the header, not a 合計 row).
bool isDataRow(const services::TextGrid& grid, int row);

} // namespace tv::quote
