// 単価・見積 on screen: the header fields, the price grid, the quotation beside it and the prices
// still missing; the view only draws the model and hands it what the user typed.
#pragma once

#include "quote/tanka_form.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace tv::ui {

class TextGridView;

class TankaFormView : public QDialog {
    Q_OBJECT
public:
    explicit TankaFormView(quote::TankaForm& model, QWidget* parent = nullptr);

    TextGridView* priceView() const { return m_prices; }
    TextGridView* quoteView() const { return m_quote; }
    QListWidget* missingList() const { return m_missing; }

    void reject() override;

private:
    void showState();

    quote::TankaForm& m_model;
    TextGridView* m_prices;
    TextGridView* m_quote;
    QListWidget* m_missing;
    QList<std::pair<QString, QLineEdit*>> m_fields;
    QList<std::pair<QString, QPlainTextEdit*>> m_texts;
    QComboBox* m_rounding;
    bool m_closing = false;
};

struct TankaPorts {
    services::Prompter& prompter;
    services::FileChooser& chooser;
    services::PrinterPort& printer;
};

// Opens the window modally over the tables of the totals window's latest run.
void showTankaForm(QWidget* parent, const shell::DataRoot& root, const totals::TotalsTables& tables,
                   const QString& projectName, TankaPorts ports);

} // namespace tv::ui
