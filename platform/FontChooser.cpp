#include "FontChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int WeightRole = Qt::UserRole;
constexpr int ItalicRole = Qt::UserRole + 1;

// The French name of the standard weight nearest to weight.
QString WeightName(int weight)
{
    static const std::pair<int, const char*> names[] = {{100, "Très maigre"}, {200, "Extra-maigre"}, {300, "Maigre"},
                                                        {400, "Normal"},      {500, "Moyen"},        {600, "Demi-gras"},
                                                        {700, "Gras"},        {800, "Extra-gras"},   {900, "Noir"}};
    const auto* nearest = &names[0];
    for (const auto& name : names)
        if (std::abs(name.first - weight) < std::abs(nearest->first - weight))
            nearest = &name;
    return QString::fromUtf8(nearest->second);
}

// A style as the list names it: its weight, and whether it is italic.
QString StyleName(int weight, bool italic)
{
    if (!italic)
        return WeightName(weight);
    if (weight == QFont::Normal)
        return QStringLiteral("Italique");
    return WeightName(weight) + QStringLiteral(" italique");
}

// The face's own styles, and the four every face can be drawn in.
QList<std::pair<int, bool>> StylesOf(const QString& family)
{
    QList<std::pair<int, bool>> styles = {
        {QFont::Normal, false}, {QFont::Normal, true}, {QFont::Bold, false}, {QFont::Bold, true}};
    for (const QString& style : QFontDatabase::styles(family)) {
        const std::pair<int, bool> own(QFontDatabase::weight(family, style), QFontDatabase::italic(family, style));
        if (own.first > 0 && !styles.contains(own))
            styles << own;
    }
    std::sort(styles.begin(), styles.end());
    return styles;
}

// A colour of the list, with its French name.
struct NamedColor {
    const char* name;
    QRgb rgb;
};
constexpr NamedColor standardColors[] = {
    {"Noir", 0x000000},    {"Bordeaux", 0x800000}, {"Vert", 0x008000},        {"Olive", 0x808000},
    {"Marine", 0x000080},  {"Violet", 0x800080},   {"Sarcelle", 0x008080},    {"Gris", 0x808080},
    {"Argenté", 0xC0C0C0}, {"Rouge", 0xFF0000},    {"Citron vert", 0x00FF00}, {"Jaune", 0xFFFF00},
    {"Bleu", 0x0000FF},    {"Fuchsia", 0xFF00FF},  {"Aqua", 0x00FFFF},        {"Blanc", 0xFFFFFF}};

// A small square of the colour, for the colour list.
QIcon Swatch(const QColor& color)
{
    QPixmap swatch(16, 12);
    swatch.fill(color);
    return QIcon(swatch);
}

// Makes the item holding data the current one; nothing when none does.
void SelectData(QComboBox* box, const QVariant& data)
{
    const int index = box->findData(data);
    if (index >= 0)
        box->setCurrentIndex(index);
}

}  // namespace

TFont ApplyFontChoice(const TFont& font, const TFontChoice& offered, const TFontChoice& chosen)
{
    TFont result = font;
    result.setFamily(chosen.family);
    result.setPointSize(chosen.pointSize);
    TFontStyles style;
    style.setFlag(fsBold, chosen.weight > QFont::Normal);
    style.setFlag(fsItalic, chosen.italic);
    style.setFlag(fsUnderline, chosen.underline);
    style.setFlag(fsStrikeOut, chosen.strikeOut);
    result.SetStyle(style);
    if (chosen.color != offered.color)
        result.Color = chosen.color;
    if (chosen.family != offered.family || chosen.script != offered.script)
        result.Charset = chosen.script;
    return result;
}

// Opens on font: its face, size, style, effects, colour and script, which
// Offered then holds.
TFontChooser::TFontChooser(const TFont& font, QWidget* parent) : QDialog(parent)
{
    BuildWindow();
    FillFaces(font.family());
    SetPointSize(font.pointSize());
    SelectStyle(font.weight(), font.italic());
    SetEffects(font.underline(), font.strikeOut());
    SelectColor(font.Color);
    SelectScript(font.Charset);
    ShowSample();
    offered_ = Choice();
}

void TFontChooser::BuildWindow()
{
    setWindowTitle(QStringLiteral("Police"));
    faces_ = new QListWidget;
    styles_ = new QListWidget;
    sizes_ = new QComboBox;
    sizes_->setEditable(true);
    sizes_->setInsertPolicy(QComboBox::NoInsert);
    sizes_->setValidator(new QIntValidator(1, 1638, sizes_));
    strikeOut_ = new QCheckBox(QStringLiteral("&Barré"));
    underline_ = new QCheckBox(QStringLiteral("&Souligné"));
    colors_ = new QComboBox;
    scripts_ = new QComboBox;
    sample_ = new QLabel;
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumHeight(48);

    auto* faceLabel = new QLabel(QStringLiteral("&Police :"));
    faceLabel->setBuddy(faces_);
    auto* styleLabel = new QLabel(QStringLiteral("St&yle :"));
    styleLabel->setBuddy(styles_);
    auto* sizeLabel = new QLabel(QStringLiteral("&Taille :"));
    sizeLabel->setBuddy(sizes_);
    auto* colorLabel = new QLabel(QStringLiteral("&Couleur :"));
    colorLabel->setBuddy(colors_);
    auto* scriptLabel = new QLabel(QStringLiteral("Scr&ipt :"));
    scriptLabel->setBuddy(scripts_);

    auto* effects = new QGroupBox(QStringLiteral("Effets"));
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeOut_);
    effectsLayout->addWidget(underline_);
    effectsLayout->addWidget(colorLabel);
    effectsLayout->addWidget(colors_);
    auto* example = new QGroupBox(QStringLiteral("Exemple"));
    auto* exampleLayout = new QVBoxLayout(example);
    exampleLayout->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(faceLabel, 0, 0);
    grid->addWidget(styleLabel, 0, 1);
    grid->addWidget(sizeLabel, 0, 2);
    grid->addWidget(faces_, 1, 0);
    grid->addWidget(styles_, 1, 1);
    grid->addWidget(sizes_, 1, 2, Qt::AlignTop);
    grid->addWidget(effects, 2, 0, 3, 1);
    grid->addWidget(example, 2, 1, 1, 2);
    grid->addWidget(scriptLabel, 3, 1, 1, 2);
    grid->addWidget(scripts_, 4, 1, 1, 2);
    grid->addWidget(buttons, 5, 0, 1, 3);

    for (const NamedColor& color : standardColors)
        colors_->addItem(Swatch(QColor(color.rgb)), QString::fromUtf8(color.name), QColor(color.rgb));

    connect(faces_, &QListWidget::currentTextChanged, this, &TFontChooser::FillFaceLists);
    connect(styles_, &QListWidget::currentRowChanged, this, &TFontChooser::ShowSample);
    connect(sizes_, &QComboBox::currentTextChanged, this, [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(sizes_->lineEdit()->hasAcceptableInput());
        ShowSample();
    });
    connect(strikeOut_, &QCheckBox::toggled, this, &TFontChooser::ShowSample);
    connect(underline_, &QCheckBox::toggled, this, &TFontChooser::ShowSample);
    connect(colors_, &QComboBox::currentIndexChanged, this, &TFontChooser::ShowSample);
    connect(scripts_, &QComboBox::currentIndexChanged, this, &TFontChooser::ShowSample);
}

// Lists the system's faces, and current even when the system lacks it, then
// selects current.
void TFontChooser::FillFaces(const QString& current)
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    // A face the system lacks is still offered, as the font names it.
    if (!families.contains(current, Qt::CaseInsensitive))
        families << current;
    families.sort(Qt::CaseInsensitive);
    faces_->addItems(families);
    SelectFace(current);
}

// A new face: lists its styles, sizes and scripts, and keeps the style, size
// and script chosen as near as the face allows.
void TFontChooser::FillFaceLists()
{
    const TFontChoice before = Choice();
    const QString family = faces_->currentItem() ? faces_->currentItem()->text() : QString();

    styles_->clear();
    for (const auto& [weight, italic] : StylesOf(family)) {
        auto* item = new QListWidgetItem(StyleName(weight, italic), styles_);
        item->setData(WeightRole, weight);
        item->setData(ItalicRole, italic);
    }
    sizes_->clear();
    QList<int> sizes = QFontDatabase::pointSizes(family);
    if (sizes.isEmpty())
        sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        sizes_->addItem(QString::number(size));
    scripts_->clear();
    QList<QFontDatabase::WritingSystem> scripts = QFontDatabase::writingSystems(family);
    if (scripts.isEmpty())
        scripts << QFontDatabase::Latin;
    for (QFontDatabase::WritingSystem script : scripts)
        scripts_->addItem(QFontDatabase::writingSystemName(script), int(script));

    SelectStyle(before.weight, before.italic);
    SetPointSize(before.pointSize);
    SelectScript(before.script);
}

// What the dialog shows now, as the user left it.
TFontChoice TFontChooser::Choice() const
{
    TFontChoice choice;
    if (const QListWidgetItem* face = faces_->currentItem())
        choice.family = face->text();
    choice.pointSize = sizes_->currentText().toInt();
    if (const QListWidgetItem* style = styles_->currentItem()) {
        choice.weight = style->data(WeightRole).toInt();
        choice.italic = style->data(ItalicRole).toBool();
    }
    choice.underline = underline_->isChecked();
    choice.strikeOut = strikeOut_->isChecked();
    choice.color = colors_->currentData().value<QColor>();
    choice.script = QFontDatabase::WritingSystem(scripts_->currentData().toInt());
    return choice;
}

// Selects the face of that name, letter case ignored; nothing when the list
// lacks it.
void TFontChooser::SelectFace(const QString& family)
{
    const QList<QListWidgetItem*> found = faces_->findItems(family, Qt::MatchFixedString);
    if (!found.isEmpty())
        faces_->setCurrentItem(found.constFirst());
}

void TFontChooser::SelectStyle(int weight, bool italic)
{
    int best = -1;
    for (int row = 0; row < styles_->count(); ++row) {
        const QListWidgetItem* item = styles_->item(row);
        if (item->data(ItalicRole).toBool() != italic)
            continue;
        const int distance = std::abs(item->data(WeightRole).toInt() - weight);
        if (best < 0 || distance < std::abs(styles_->item(best)->data(WeightRole).toInt() - weight))
            best = row;
    }
    styles_->setCurrentRow(best);
}

// Writes the size in the size box; nothing for a size of 0 or less.
void TFontChooser::SetPointSize(int pointSize)
{
    if (pointSize > 0)
        sizes_->setCurrentText(QString::number(pointSize));
}

// Checks or clears the two effect boxes.
void TFontChooser::SetEffects(bool underline, bool strikeOut)
{
    underline_->setChecked(underline);
    strikeOut_->setChecked(strikeOut);
}

// Selects a colour of the list, or adds one that is not there.
void TFontChooser::SelectColor(const QColor& color)
{
    // A colour outside the list stays offered as it is.
    if (colors_->findData(color) < 0)
        colors_->addItem(Swatch(color), QStringLiteral("Personnalisée"), color);
    SelectData(colors_, color);
}

// Selects the script; nothing when the face offers no such script.
void TFontChooser::SelectScript(QFontDatabase::WritingSystem script)
{
    SelectData(scripts_, int(script));
}

// The script's sample text, in the font and colour as they stand.
void TFontChooser::ShowSample()
{
    const TFontChoice choice = Choice();
    QFont font(choice.family);
    if (choice.pointSize > 0)
        font.setPointSize(choice.pointSize);
    font.setWeight(QFont::Weight(choice.weight));
    font.setItalic(choice.italic);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeOut);
    sample_->setFont(font);
    QPalette colours = sample_->palette();
    colours.setColor(QPalette::WindowText, choice.color);
    sample_->setPalette(colours);
    sample_->setText(QFontDatabase::writingSystemSample(choice.script));
}
