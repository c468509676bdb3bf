// The loader's version warning, shown as a box once the window's messages are installed.
#include "gui/ScriptMessages.h"
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/Scripts.h"
#include "model/UserProfile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestScriptMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CUserProfile::GetInstance()->ScriptRunning = true; // leave the settings store alone
        CFormatsEnum::GetInstance()->GenerateList();
        CFiltersEnum::GetInstance()->GenerateList();
    }

    void cleanupTestCase()
    {
        CScripts::SetDefaultVersionWarningHandler({});
        CListImages::DeleteInstance();
        CListFilters::DeleteInstance();
        CUserProfile::DeleteInstance();
        CFiltersEnum::DeleteInstance();
        CFormatsEnum::DeleteInstance();
    }

    void versionWarning_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<int>("boxes");
        QTest::newRow("other version, window") << "2" << true << 1;
        QTest::newRow("same version, window") << "1" << true << 0;
        // Without the window's messages the warning is only traced: nothing waits for a click.
        QTest::newRow("other version, no window") << "2" << false << 0;
    }

    void versionWarning()
    {
        QFETCH(QString, version);
        QFETCH(bool, installed);
        QFETCH(int, boxes);
        CScripts::SetDefaultVersionWarningHandler({});
        if (installed)
            ScriptMessages::Install();

        QTemporaryDir dir;
        const QString path = dir.filePath("old.gls");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<Script Version=\"%1\">\n<Images>\n</Images>\n</Script>\n")
                       .arg(version).toUtf8());
        file.close();

        QStringList texts;
        QTimer clicker;
        connect(&clicker, &QTimer::timeout, this, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QVERIFY(box->windowTitle().isEmpty());
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        clicker.start(20);
        CScripts script(path);
        QVERIFY(script.Load());
        QCOMPARE(texts.size(), boxes);
        if (boxes)
            QCOMPARE(texts.first(), script.VersionWarning);
    }
};

QTEST_MAIN(TestScriptMessages)
#include "tst_scriptmessages.moc"
