#pragma once
// Text typed or pasted into a one-line box stays within the code page: other
// characters become "?" and the text ends at a zero character.

#include <QValidator>

class TCodePageText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
