// Stock Qt widgets doing the jobs of Tablorama's windows, its code window
// included, and nothing of Tablorama's own code: what a screen reader says
// of this program is the least it must say of Tablorama.

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

enum Page { Police, DateHeure, Geo, Langage, DragDrop };

void addButtons(QWidget* parent, int left, std::initializer_list<std::pair<int, QString>> topsAndCaptions, int width)
{
    for (const auto& [top, caption] : topsAndCaptions)
        (new QPushButton(caption, parent))->setGeometry(left, top, width, 25);
}

QWidget* makePolicePage()
{
    auto* page = new QWidget;
    auto* styles = new QGroupBox(u"Styles de Police"_s, page);
    styles->setGeometry(8, 8, 185, 113);
    int top = 16;
    for (const QString& style : {u"Gras"_s, u"Italique"_s, u"Souligné"_s, u"Barre"_s}) {
        (new QCheckBox(style, styles))->setGeometry(8, top, 97, 17);
        top += 24;
    }

    auto* panel = new QFrame(page);
    panel->setGeometry(208, 16, 305, 241);
    (new QLabel(u"Saisir du texte"_s, panel))->setGeometry(16, 16, 90, 17);
    auto* edit = new QLineEdit(panel);
    edit->setGeometry(112, 16, 193, 21);
    edit->setAccessibleName(u"Texte à ajouter"_s);
    auto* list = new QListWidget(panel);
    list->setGeometry(16, 48, 129, 185);
    list->setAccessibleName(u"Liste"_s);
    for (int item = 1; item <= 9; ++item)
        list->addItem(QString::number(item));
    auto* memo = new QPlainTextEdit(panel);
    memo->setGeometry(160, 48, 145, 185);
    memo->setAccessibleName(u"Mémo"_s);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setTabChangesFocus(true);  // Tab leaves the memo in Tablorama too
    memo->setPlainText(u"rat\nbuffle\ntigre\nchat\ndragon\nserpent\ncheval\nbouc\nsinge\ncoq\nchien\ncochon\n"_s);

    addButtons(page, 8,
               {{128, u"Ajouter un element a la ListBox"_s},
                {160, u"Ajouter au memo"_s},
                {192, u"Charger un fichier dans le memo"_s}},
               185);
    addButtons(page, 64, {{232, u"Police"_s}}, 75);
    return page;
}

QWidget* makeDateHeurePage()
{
    auto* page = new QWidget;
    auto* sentence = new QLabel(page);
    sentence->setGeometry(0, 0, 536, 17);
    sentence->setAlignment(Qt::AlignCenter);
    auto* calendar = new QCalendarWidget(page);
    calendar->setGeometry(8, 24, 345, 201);
    calendar->setAccessibleName(u"Calendrier"_s);
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    const auto showDate = [calendar, sentence] {
        sentence->setText(u"La date sélectionnée est le "_s +
                          QLocale().toString(calendar->selectedDate(), u"dddd d MMMM yyyy"_s));
    };
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, sentence, showDate);
    showDate();

    const std::pair<QString, std::function<QDate(QDate)>> steps[] = {
        {u"<<"_s, [](QDate date) { return date.addYears(-1); }},
        {u"<"_s, [](QDate date) { return date.addMonths(-1); }},
        {u">"_s, [](QDate date) { return date.addMonths(1); }},
        {u">>"_s, [](QDate date) { return date.addYears(1); }},
    };
    int left = 120;
    for (const auto& [caption, step] : steps) {
        auto* button = new QToolButton(page);
        button->setText(caption);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(left, 232, 23, 22);
        QObject::connect(button, &QToolButton::clicked, calendar,
                         [calendar, step = step] { calendar->setSelectedDate(step(calendar->selectedDate())); });
        left += 32;
    }

    auto* hour = new QGroupBox(u"Heure courante"_s, page);
    hour->setGeometry(400, 88, 121, 73);
    auto* clock = new QLabel(hour);
    clock->setGeometry(2, 31, 117, 24);
    clock->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* timer = new QTimer(page);
    QObject::connect(timer, &QTimer::timeout, clock,
                     [clock] { clock->setText(QTime::currentTime().toString(u"HH:mm:ss"_s)); });
    timer->start(1000);
    return page;
}

QWidget* makeGeoPage()
{
    auto* page = new QWidget;
    (new QLabel(u"Saisir ou choisir un pays"_s, page))->setGeometry(344, 16, 180, 17);
    auto* countries = new QGroupBox(u"Pays du monde"_s, page);
    countries->setGeometry(8, 8, 297, 249);
    auto* grid = new QGridLayout(countries);
    QList<QRadioButton*> radios;
    for (const QString& country : {u"France"_s, u"Islande"_s, u"Espagne"_s, u"Australie"_s, u"Norvége"_s, u"Corée"_s}) {
        radios << new QRadioButton(country);
        grid->addWidget(radios.last(), int(radios.size() - 1) % 3, int(radios.size() - 1) / 3);
    }
    auto* choice = new QComboBox(page);
    choice->setGeometry(344, 48, 145, 21);
    choice->setEditable(true);
    choice->setAccessibleName(u"Pays à ajouter"_s);
    choice->addItems({u"Canada"_s, u"Egypte"_s, u"Gabon"_s, u"Italie"_s, u"Maroc"_s, u"Tunisie"_s});
    choice->setCurrentIndex(-1);
    addButtons(page, 384, {{104, u"Ajouter"_s}, {144, u"MAJUSCULE"_s}, {184, u"minuscule"_s}, {224, u"Normal"_s}}, 75);
    auto* upper = page->findChildren<QPushButton*>().at(1);
    QObject::connect(upper, &QPushButton::clicked, page, [radios] {
        for (QRadioButton* radio : radios)
            radio->setText(radio->text().toUpper());
    });
    return page;
}

// The day draw: a button and the sentence it writes on a label.
QWidget* makeLangagePage()
{
    auto* page = new QWidget;
    auto* sentence = new QLabel(page);
    sentence->setGeometry(8, 40, 400, 17);
    auto* draw = new QPushButton(u"Quel Jour ?"_s, page);
    draw->setGeometry(8, 8, 75, 25);
    QObject::connect(draw, &QPushButton::clicked, sentence, [sentence] {
        const QString day = QLocale().dayName(1 + int(QDateTime::currentMSecsSinceEpoch() % 7));
        sentence->setText(u"Le jour tiré au sort est le "_s + day);
    });
    return page;
}

// Two lists whose items are dragged from one to the other, Qt's own way.
QWidget* makeDragDropPage()
{
    auto* page = new QWidget;
    int left = 64;
    for (const QString& name : {u"Départ"_s, u"Arrivée"_s}) {
        auto* list = new QListWidget(page);
        list->setGeometry(left, 16, 153, 209);
        list->setAccessibleName(name);
        for (int i = 1; i <= 5; ++i)
            list->addItem(name + u' ' + QString::number(i));
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->setDefaultDropAction(Qt::MoveAction);
        left += 216;
    }
    return page;
}

// What F1 opens in the tab window: a tree of actions and the runs they
// caused, under headings that cannot be selected, opened on the first run of
// the latest action, and the code of the selected run.
void showCodeWindow(QWidget* owner)
{
    QDialog window(owner);
    window.setWindowTitle(u"Code"_s);
    auto* layout = new QVBoxLayout(&window);
    auto* tree = new QTreeWidget;
    tree->setAccessibleName(u"Événements"_s);
    tree->setHeaderHidden(true);
    const QString now = QTime::currentTime().toString(u"HH:mm:ss"_s);
    const auto add = [](auto* parent, const QString& text, bool heading = false) {
        auto* item = new QTreeWidgetItem(parent, {text});
        if (heading)
            item->setFlags(Qt::ItemIsEnabled);
        return item;
    };
    auto* actions = add(tree, u"Vos actions, la plus récente d'abord"_s, true);
    QTreeWidgetItem* latest = add(add(actions, u"Droite, à "_s + now), u"Calendar.OnChange → CalendarChange"_s);
    add(add(actions, u"Alt+D, à "_s + now), u"PageControl.OnChange → PageControlChange"_s);
    auto* program = add(tree, u"Exécutions du programme"_s, true);
    add(add(program, u"Programme, à "_s + now), u"Timer1.OnTimer → Timer1Timer"_s);
    tree->expandAll();
    tree->setCurrentItem(latest);
    layout->addWidget(tree);
    auto* code = new QPlainTextEdit(u"void CalendarChange()\n{\n}"_s);
    code->setAccessibleName(u"Gestionnaire"_s);
    code->setReadOnly(true);
    layout->addWidget(code);
    auto* close = new QPushButton(u"Fermer"_s);
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::reject);
    layout->addWidget(close);
    window.resize(720, 488);
    tree->setFocus();
    window.exec();
}

struct TabWindow {
    QDialog* dialog;
    QTabWidget* pages;
};

TabWindow makeTabWindow(QWidget* owner)
{
    auto* dialog = new QDialog(owner);
    dialog->setWindowTitle(u"frmOnglet"_s);
    dialog->setGeometry(238, 123, 536, 348);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget;
    bar->setFixedHeight(33);
    auto* status = new QStatusBar;
    auto* clickReport = new QLabel;
    status->addWidget(clickReport, 1);
    const std::pair<Qt::ArrowType, QString> arrows[] = {
        {Qt::LeftArrow, u"Flèche gauche"_s},
        {Qt::UpArrow, u"Flèche haut"_s},
        {Qt::DownArrow, u"Flèche bas"_s},
        {Qt::RightArrow, u"Flèche droite"_s},
    };
    int left = 32;
    for (const auto& [arrow, name] : arrows) {
        auto* button = new QToolButton(bar);
        button->setArrowType(arrow);
        button->setAccessibleName(name);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(left, 8, 23, 22);
        QObject::connect(button, &QToolButton::clicked, clickReport,
                         [clickReport, name = name] { clickReport->setText(u"Vous avez cliqué sur : "_s + name); });
        left += 32;
    }
    auto* transtipage = new QPushButton(u"Test transtipage"_s, bar);
    transtipage->setGeometry(160, 4, 120, 25);
    QObject::connect(transtipage, &QPushButton::clicked, clickReport,
                     [clickReport] { clickReport->setText(u"Transtipage incorrect"_s); });

    auto* pages = new QTabWidget;
    pages->addTab(makePolicePage(), u"&Police"_s);
    pages->addTab(makeDateHeurePage(), u"&Date && Heure"_s);
    pages->addTab(makeGeoPage(), u"&Géographie"_s);
    pages->addTab(makeLangagePage(), u"&Langage Pascal"_s);
    pages->addTab(makeDragDropPage(), u"D&rag and Drop"_s);
    pages->setCurrentIndex(Geo);

    layout->addWidget(bar);
    layout->addWidget(pages, 1);
    layout->addWidget(status);
    transtipage->setFocus();
    QObject::connect(new QShortcut(Qt::Key_F1, dialog), &QShortcut::activated, dialog,
                     [dialog] { showCodeWindow(dialog); });
    return {dialog, pages};
}

struct Command {
    QString caption;
    QString hint;
    QKeySequence shortcut;
};

QAction* makeAction(QMainWindow* window, const Command& command)
{
    auto* action = new QAction(command.caption, window);
    action->setShortcut(command.shortcut);
    action->setStatusTip(command.hint);
    return action;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTranslator qtFrench;  // Tablorama reads the toolkit's own texts in French; so must its yardstick
    if (qtFrench.load(QLocale(QLocale::French), u"qtbase"_s, u"_"_s,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    QMainWindow window;
    window.setWindowTitle(u"Tablorama"_s);
    window.setGeometry(199, 125, 536, 329);
    window.setCentralWidget(new QWidget);
    window.statusBar();
    const TabWindow tabWindow = makeTabWindow(&window);

    QAction* open = makeAction(&window, {u"&Ouvrir"_s, u"Ouvrir fenetre Onglet"_s, Qt::CTRL | Qt::Key_O});
    QObject::connect(open, &QAction::triggered, tabWindow.dialog, &QDialog::exec);
    QAction* quit = makeAction(&window, {u"&Quitter"_s, u"Quitter l'application"_s, Qt::CTRL | Qt::Key_Q});
    QObject::connect(quit, &QAction::triggered, &window, &QMainWindow::close);

    const std::pair<Page, Command> pageCommands[] = {
        {Police, {u"&Police"_s, u"Ouvrir onglet Police"_s, Qt::CTRL | Qt::Key_P}},
        {DateHeure, {u"&Date && Heure"_s, u"Ouvrir onglet Date & Heure"_s, Qt::CTRL | Qt::Key_D}},
        {Geo, {u"&Géographie"_s, u"Ouvrir onglet Géographie"_s, Qt::CTRL | Qt::Key_G}},
        {Langage, {u"&Langage Pascal"_s, u"Ouvrir onglet Langage Pascal"_s, Qt::CTRL | Qt::Key_L}},
        {DragDrop, {u"D&rag and Drop"_s, u"Ouvrir onglet Drag and Drop"_s, Qt::CTRL | Qt::Key_R}},
    };
    QList<QAction*> pageActions;
    for (const auto& [page, command] : pageCommands) {
        QAction* action = makeAction(&window, command);
        QObject::connect(action, &QAction::triggered, tabWindow.dialog, [tabWindow, page = page] {
            tabWindow.pages->setCurrentIndex(page);
            tabWindow.dialog->exec();
        });
        pageActions.append(action);
    }

    QMenu* fileMenu = window.menuBar()->addMenu(u"&Fichier"_s);
    fileMenu->addActions({open, quit});
    QMenu* viewMenu = window.menuBar()->addMenu(u"&Voir"_s);
    viewMenu->addAction(u"&Onglets"_s)->setStatusTip(u"Ouvrir onglet Police"_s);
    QMenu* pageMenu = viewMenu->addMenu(u"O&nglet"_s);
    pageMenu->menuAction()->setStatusTip(u"Ouvrir onglet Date & Heure"_s);
    pageMenu->addActions(pageActions);

    QToolBar* fileBar = window.addToolBar(u"tlbfFichier"_s);
    fileBar->addActions({open, quit});
    QToolBar* viewBar = window.addToolBar(u"tlbrVoir"_s);
    viewBar->addActions(pageActions);

    QWidget* surface = window.centralWidget();
    surface->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* separator = new QAction(surface);
    separator->setSeparator(true);
    auto* contextPages = new QMenu(u"O&nglets"_s, surface);
    contextPages->addActions(pageActions);
    surface->addActions({open, quit, separator, contextPages->menuAction()});

    window.show();
    return QApplication::exec();
}
