#include "FileDialogs.h"

#include "FontChooser.h"
#include "Runs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

namespace {
TOpenDialog::Hook openHook;
TFontDialog::Hook fontHook;
TColorDialog::Hook colorHook;

// "texte|*.txt|html|*.html" -> {"texte (*.txt)", "html (*.html)"}
QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters;
}
}  // namespace

TOpenDialog::TOpenDialog(QObject* owner) : QObject(owner) {}

// While a hook is set, Execute hands it the dialog instead of showing it; an
// empty hook shows the dialog again.
void TOpenDialog::SetHook(Hook hook)
{
    openHook = std::move(hook);
}

bool TOpenDialog::Execute()
{
    QFileDialog dialog(QApplication::activeWindow());
    // The desktop's own dialog would keep a list of recent files.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = NameFilters(Filter);
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);

    const TNestedLoop newInput;  // what runs in the dialog is no child of the caller
    const bool accepted = openHook ? openHook(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

TFontDialog::TFontDialog(QObject* owner) : QObject(owner) {}

// While a hook is set, Execute hands it the dialog instead of showing it; an
// empty hook shows the dialog again.
void TFontDialog::SetHook(Hook hook)
{
    fontHook = std::move(hook);
}

bool TFontDialog::Execute()
{
    TFontChooser dialog(Font, QApplication::activeWindow());
    const TNestedLoop newInput;  // what runs in the dialog is no child of the caller
    const bool accepted = fontHook ? fontHook(dialog) : dialog.exec() == QDialog::Accepted;
    if (accepted)
        Font = ApplyFontChoice(Font, dialog.Offered(), dialog.Choice());
    return accepted;
}

TColorDialog::TColorDialog(QObject* owner) : QObject(owner) {}

// While a hook is set, Execute hands it the dialog instead of showing it; an
// empty hook shows the dialog again.
void TColorDialog::SetHook(Hook hook)
{
    colorHook = std::move(hook);
}

bool TColorDialog::Execute()
{
    QColorDialog dialog(Color, QApplication::activeWindow());
    // The desktop's own dialog would keep a list of custom colours.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const TNestedLoop newInput;  // what runs in the dialog is no child of the caller
    const bool accepted = colorHook ? colorHook(dialog) : dialog.exec() == QDialog::Accepted;
    if (accepted)
        Color = dialog.currentColor();
    return accepted;
}
