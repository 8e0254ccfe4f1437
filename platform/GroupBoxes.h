#pragma once
// A frame with a caption around a group of controls.

#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
    void SetCaption(const QString& caption) { setTitle(caption); }
};
