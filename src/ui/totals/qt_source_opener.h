// The Qt side of SourceOpener: opens the sheet window of a listed row, modal to the totals window.
#pragma once

#include "state/app_state.h"
#include "totals/source_opener.h"

class QWidget;

namespace tv::ui {

class QtSourceOpener : public totals::SourceOpener {
public:
    QtSourceOpener(QWidget* parent, AppState& state) : m_parent(parent), m_state(state) {}
    void openAt(const totals::SourcePlace& place) override;
    void setParentWidget(QWidget* parent) { m_parent = parent; }

private:
    QWidget* m_parent;
    AppState& m_state;
};

} // namespace tv::ui
