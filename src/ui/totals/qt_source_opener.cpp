// A listed sheet row names its sheet and data row; the sheets number their grid rows after two
// header rows.
#include "ui/totals/qt_source_opener.h"

#include "ui/common/qt_window_opener.h"

namespace tv::ui {

namespace {

constexpr int kHeaderRows = 2; // both sheets and the secondary-member sheet

} // namespace

void QtSourceOpener::openAt(const totals::SourcePlace& place) {
    using services::WindowId;
    const WindowId id = place.sheet == totals::SourceSheet::Column ? WindowId::MainInputForm
                        : place.sheet == totals::SourceSheet::Beam ? WindowId::MainInput2Form
                                                                   : WindowId::ZatuInpForm;
    QtWindowOpener(m_parent, m_state).openAt(id, kHeaderRows + place.row - 1);
}

} // namespace tv::ui
