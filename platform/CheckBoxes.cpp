#include "CheckBoxes.h"

#include "Dispatch.h"

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { Fire(OnClick, this); });
}
