#include "Edits.h"

#include "Windows1252.h"

#include <QEvent>
#include <QValidator>
#include <algorithm>

namespace {
class CodePageValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override
    {
        input = WithinWindows1252(input);
        position = std::min(position, int(input.size()));
        return Acceptable;
    }
};
}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new CodePageValidator(this));
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(width(), sizeHint().height());
}
