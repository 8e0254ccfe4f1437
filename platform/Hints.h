#pragma once
// The hint flow: the long hint of what is under the pointer or highlighted
// in a menu, which status bars in automatic-hint mode show. The application
// feeds it each time its loop goes idle; a menu, as an item is highlighted.

#include <QObject>
#include <QString>

class QWidget;

// The property that holds a control's hint, "short|long": declared by the
// layer's controls (Properties.h), a dynamic property of any other widget.
inline constexpr const char* HintProperty = "Hint";
// The hint of a control, or else of the nearest parent that has one.
QString HintOf(const QWidget* widget);

// The long hint shown now, and a signal each time it changes.
class THintFlow : public QObject {
    Q_OBJECT
public:
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& longHint);

signals:
    // Status bars in automatic-hint mode show the new hint.
    void HintChanged(const QString& longHint);

private:
    QString hint_;
};

// The program's one hint flow, made at first use.
THintFlow& HintFlow();
