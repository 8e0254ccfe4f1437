#pragma once
// A group box: a framed area with a caption that holds other controls.

#include "Properties.h"

#include <QGroupBox>

// A group box drawn the classic way, its caption on the frame's top line.
class TGroupBox : public QGroupBox, public TControlProperties<TGroupBox> {
    Q_OBJECT
    CONTROL_PROPERTIES
    PROPERTY(QString, Caption)
public:
    explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

protected:
    // The caption sits on the frame's top line, so the controls placed at
    // the layout's positions stay clear of it.
    void paintEvent(QPaintEvent* event) override;
};
