#pragma once
// A group box: a framed area with a caption that holds other controls.

#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
    void SetCaption(const QString& caption) { setTitle(caption); }
};
