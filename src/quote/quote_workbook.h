// The totals workbook with the quotation as a further sheet, 見積.
#pragma once

#include "quote/quotation.h"
#include "quote/quote_text.h"
#include "services/status.h"
#include "totals/totals_workbook.h"

namespace tv::quote {

// The 見積 sheet: the header texts, the lines with quantities, prices and amounts as numbers (an
// unknown one as the text "?"), the totals, the conditions.
totals::ExtraSheet quoteSheet(const Quotation& quotation, const QuoteHeader& header);

// Writes the six totals sheets and the 見積 sheet to `path` as `totals --xlsx` writes the six.
services::Status writeQuoteWorkbook(const totals::TotalsTables& tables, const Quotation& quotation,
                                    const PriceTable& prices, const QString& projectName,
                                    const QString& path);

} // namespace tv::quote
