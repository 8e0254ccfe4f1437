#include "RadioGroups.h"

#include "Announcer.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <algorithm>

namespace {

// A click anywhere on the button selects it, not only on its circle and text.
class GroupButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace

QRect RadioButtonBounds(int index, int count, int columns, QSize groupSize, int textHeight)
{
    const int rows = (count + columns - 1) / columns;
    const int width = std::max(groupSize.width() - 10, 0) / columns;
    const int usable = std::max(groupSize.height() - textHeight - 5, 0);
    const int height = usable / rows;
    const int firstTop = textHeight + 1 + (usable % rows) / 2;
    return {index / rows * width + 8, index % rows * height + firstTop, width, height};
}

// Its buttons are one exclusive group, so selecting one clears the others.
TRadioGroup::TRadioGroup(QWidget* parent) : TGroupBox(parent), selection_(new QButtonGroup(this))
{
    selection_->setExclusive(true);
}

// Less than 1 counts as 1; the buttons are arranged again.
void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::max(columns, 1);
    ArrangeButtons();
}

int TRadioGroup::ItemIndex() const
{
    return selection_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index >= 0 && index < items_.Count()) {
        buttons_[size_t(index)]->setChecked(true);
    } else if (QAbstractButton* checked = selection_->checkedButton()) {
        // An exclusive group refuses to uncheck its last checked button.
        selection_->setExclusive(false);
        checked->setChecked(false);
        selection_->setExclusive(true);
    }
}

QRadioButton* TRadioGroup::Buttons(int index) const
{
    if (index < 0 || index >= int(buttons_.size()))
        RaiseListIndexError(index);
    return buttons_[size_t(index)];
}

// A new font arranges the buttons again.
void TRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeButtons();
}

// A new size arranges the buttons again.
void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

// One more button at the end, whose position is its id in the selection.
void TRadioGroup::AddButton()
{
    auto* button = new GroupButton(this);
    // The group is one tab stop, as Qt keeps it once a button has had the
    // focus; a new button takes the group's place in the tab order, not the
    // window's end, where Tab would leave it for the wrong control.
    if (!buttons_.empty()) {
        button->setFocusPolicy(Qt::ClickFocus);
        QWidget::setTabOrder(buttons_.back(), button);
    }
    selection_->addButton(button, int(buttons_.size()));
    buttons_.push_back(button);
    button->show();
}

// Removes the last button: buttons only ever go from the end.
void TRadioGroup::RemoveLastButton()
{
    delete buttons_.back();
    buttons_.pop_back();
}

// The buttons from first to last take the captions of the items at their
// positions.
void TRadioGroup::Recaption(int first, int last)
{
    for (int i = first; i <= last; ++i)
        buttons_[size_t(i)]->setText(items_.Get(i));
}

// Places every button where RadioButtonBounds says.
void TRadioGroup::ArrangeButtons()
{
    const int count = int(buttons_.size());
    const int textHeight = QFontMetrics(font()).height();
    for (int i = 0; i < count; ++i)
        buttons_[size_t(i)]->setGeometry(RadioButtonBounds(i, count, columns_, size(), textHeight));
}

// Buttons are only added or removed at the end and take the captions of the
// items at their positions: a selected button keeps its position whatever
// happens to the items. A rewritten item recaptions its button, and the
// whole list is the result to speak.
void TRadioGroup::GroupItems::DoPut(int index, const QString& text)
{
    TStringList::DoPut(index, text);
    group_.Recaption(index, index);
    ReportResult(&group_, [this] { return Joined(QStringLiteral(", ")); });
}

// One more button; those from index on take their new captions, and the item
// inserted is the result to speak.
void TRadioGroup::GroupItems::DoInsert(int index, const QString& text)
{
    TStringList::DoInsert(index, text);
    group_.AddButton();
    group_.Recaption(index, Count() - 1);
    group_.ArrangeButtons();
    ReportResult(&group_, text);
}

// The last button goes; those from index on take their new captions.
void TRadioGroup::GroupItems::DoDelete(int index)
{
    TStringList::DoDelete(index);
    group_.RemoveLastButton();
    group_.Recaption(index, Count() - 1);
    group_.ArrangeButtons();
}
