#include "Windows.h"

#include "Application.h"
#include "UOnglet/Onglet.h"
#include "UPrincipale/Principale.h"

#include <QTest>

void Windows::CreateProgramWindows()
{
    if (frmPrincipale)
        return;
    Application->CreateForm(frmPrincipale);
    Application->CreateForm(frmOnglet);
    frmPrincipale->show();
    frmPrincipale->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmPrincipale));
}

void Windows::Settle(int milliseconds)
{
    QTest::qWait(milliseconds);
}

void Windows::CloseTabWindow()
{
    if (frmOnglet->isVisible())
        frmOnglet->close();
}

MessageBoxRecorder::MessageBoxRecorder()
{
    SetMessageBoxHook([this](const MessageBoxRequest& request) { boxes.push_back(request); });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    SetMessageBoxHook({});
}

QStringList MessageBoxRecorder::Texts() const
{
    QStringList texts;
    for (const MessageBoxRequest& box : boxes)
        texts << box.text;
    return texts;
}
