#pragma once

#include <QComboBox>

// A library's series as a drop-down in its header strip: the series list's
// names and selection, shown flat in the strip's colours. A name too long
// for the strip is cut short with an ellipsis; the list that opens shows
// every name whole.
class TSeriesBox : public QComboBox {
    Q_OBJECT
public:
    explicit TSeriesBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
