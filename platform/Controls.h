#pragma once
// What every control of a layout shares: bounds in pixels, alignment to an
// edge of its parent, a font of its own or its parent's.

#include <QFont>
#include <QLayout>
#include <QRect>
#include <QWidget>
#include <vector>

// Where SetAlign glues a control: to the top or bottom edge, or to what is left.
enum TAlign { alNone, alTop, alBottom, alClient };

// Keeps aligned children glued to their parent's edges: top ones first,
// then bottom ones, the client one takes what is left.
class TAlignLayout : public QLayout {
public:
    explicit TAlignLayout(QWidget* parent);
    ~TAlignLayout() override;

    // Glues control to an edge, inside the controls already glued to it.
    void AddControl(QWidget* control, TAlign align);

    // QLayout's interface, for Qt.
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // An item and the edge it keeps to.
    struct Entry {
        QLayoutItem* item;
        TAlign align;
    };
    std::vector<Entry> entries_;
};

// Glues a control to an edge of its parent, or to the space the others leave;
// the parent gets a TAlignLayout for it.
void SetAlign(QWidget* control, TAlign align);

// Whether a window shown modally keeps input away from this one: every
// window but the modal one and the windows inside it.
bool BlockedByModalWindow(const QWidget* window);

// The control a user sees at a widget: a part of a control, such as a combo
// box's edit field or a radio button of a group, stands for the control,
// which has a name. Null for a window or what lies outside any control.
QWidget* NamedControlOf(QWidget* widget);

// Creates a control of a layout description: kind, name, parent, bounds.
template <class Control>
Control* Make(const char* name, QWidget* parent, QRect bounds)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(bounds);
    return control;
}

// A font that no longer follows its parent's: every attribute is its own.
QFont OwnFont(const QFont& font);

// The font windows and controls start with.
QFont DefaultFont();
