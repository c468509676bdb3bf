#include "model/HardwareProfile.h"

#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>

// The flag is fixed at start-up, so each scale factor runs in its own process: this test binary
// started again in child mode.
static const char* const ChildMode = "GLIMMERSET_HARDWARE_CHILD";

class TestHardwareProfile : public QObject
{
    Q_OBJECT

private slots:
    void hiDpiByScale_data();
    void hiDpiByScale();
    void oneInstanceUntilDeleted();
};

void TestHardwareProfile::hiDpiByScale_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("1.0") << QStringLiteral("1") << QByteArray("hidpi=0 ratio=1");
    QTest::newRow("1.5") << QStringLiteral("1.5") << QByteArray("hidpi=0 ratio=1.5");
    QTest::newRow("2.0") << QStringLiteral("2") << QByteArray("hidpi=1 ratio=2");
    QTest::newRow("3.0") << QStringLiteral("3") << QByteArray("hidpi=1 ratio=3");
}

void TestHardwareProfile::hiDpiByScale()
{
    QFETCH(QString, scale);
    QFETCH(QByteArray, expected);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildMode), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), expected);
}

void TestHardwareProfile::oneInstanceUntilDeleted()
{
    CHardwareProfile* first = CHardwareProfile::GetInstance();
    QVERIFY(first);
    QCOMPARE(CHardwareProfile::GetInstance(), first);
    QCOMPARE(first->IsHiDPI(), qGuiApp->devicePixelRatio() >= 2.0);
    CHardwareProfile::DeleteInstance();
    CHardwareProfile::DeleteInstance(); // a second delete is harmless
    QVERIFY(CHardwareProfile::GetInstance());
    CHardwareProfile::DeleteInstance();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(ChildMode)) {
        QGuiApplication app(argc, argv);
        const bool hiDpi = CHardwareProfile::GetInstance()->IsHiDPI();
        std::printf("hidpi=%d ratio=%g\n", hiDpi ? 1 : 0, app.devicePixelRatio());
        CHardwareProfile::DeleteInstance();
        return 0;
    }
    QGuiApplication app(argc, argv);
    TestHardwareProfile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hardware.moc"
