// The printout of the summary and the findings: A4 portrait, titled with the project name and the
// date, the summary's rows and then the findings' rows in ruled bands of 6 mm, 42 bands to a page.
#pragma once

#include "services/print_document.h"
#include "services/text_grid.h"

#include <QDate>

namespace tv::totals {

services::PrintDocument PrintSummary(const services::TextGrid& summary, const services::TextGrid& findings,
                                     const QString& projectName, const QDate& date);

} // namespace tv::totals
