#include "CheckBoxes.h"

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { Fire(OnClick, this); });
}
