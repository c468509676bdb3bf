#include "gui/ScriptMessages.h"

#include "model/Scripts.h"

#include <QMessageBox>

void ScriptMessages::Install()
{
    CScripts::SetDefaultVersionWarningHandler([](const QString& text) {
        QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok);
        box.exec();
    });
}
