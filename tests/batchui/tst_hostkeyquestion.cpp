// The host-key question box, answered as a person would.
#include "batchui/HostKeyQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestHostKeyQuestion : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<int>("button");   // 0: Return on the default button
        QTest::addColumn<bool>("trusted");
        QTest::newRow("yes trusts") << int(QMessageBox::Yes) << true;
        QTest::newRow("no declines") << int(QMessageBox::No) << false;
        QTest::newRow("enter takes the default, no") << 0 << false;
    }

    void answers()
    {
        QFETCH(int, button);
        QFETCH(bool, trusted);
        SHostKeyInfo info;
        info.Host = "<b>files.example</b>";
        info.Port = 2222;
        info.KeyType = "ssh-ed25519";
        info.Fingerprint = "SHA256:abcdef";

        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            format = box->textFormat();
            if (button)
                box->button(QMessageBox::StandardButton(button))->click();
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(AskTrustHostKey(nullptr, info), trusted);
        QVERIFY2(text.contains("<b>files.example</b>:2222"), qPrintable(text));
        QVERIFY(text.contains("ssh-ed25519 key fingerprint"));
        QVERIFY(text.contains("SHA256:abcdef"));
        QCOMPARE(format, Qt::PlainText);
    }
};

QTEST_MAIN(TestHostKeyQuestion)
#include "tst_hostkeyquestion.moc"
