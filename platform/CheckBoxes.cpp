#include "CheckBoxes.h"

#include "Dispatch.h"

// Any change of the state raises OnClick, as a click does.
TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { Fire(OnClick, this); });
}
