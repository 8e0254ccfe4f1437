#pragma once
// One-line edit boxes. Their height follows their font; a character typed
// outside the code page becomes "?".

#include <QLineEdit>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

protected:
    void changeEvent(QEvent* event) override;
};
