// The quotation printed on A4 portrait: on every page the title, the header (宛先, 件名, 日付,
// 見積金額, 有効期限) and the column captions, then as many lines as fit; the totals after the last
// line, then 見積条件 and 別途; the page number at the foot.
#pragma once

#include "quote/quotation.h"
#include "quote/quote_text.h"
#include "services/print_document.h"

namespace tv::quote {

services::PrintDocument printQuotation(const Quotation& quotation, const QuoteHeader& header);

} // namespace tv::quote
