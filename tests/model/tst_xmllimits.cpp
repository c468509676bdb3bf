#include "model/XmlLimits.h"

#include <QtTest>

// The stream check a profile or script passes before it is parsed into a tree.
class TestXmlLimits : public QObject
{
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("elements");
        QTest::addColumn<QString>("reason");
        const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n");
        QTest::newRow("a real script") << decl + "<Script><Images><Image Path=\"/a.jpg\"/></Images>"
                                                 "<Filters><Filter Id=\"1000\"><Param Type=\"float\">1</Param>"
                                                 "</Filter></Filters></Script>"
                                       << 4 << 6 << QString();
        QTest::newRow("4 deep") << "<a><b><c><d/></c></b></a>" << 4 << 100 << QString();
        QTest::newRow("5 deep") << "<a><b><c><d><e/></d></c></b></a>" << 4 << 100
                                << "nested more than 4 deep";
        QTest::newRow("deep inside, after siblings") << "<a><b/><b/><b><c><d><e/></d></c></b></a>" << 4
                                                     << 100 << "nested more than 4 deep";
        QTest::newRow("siblings do not nest") << "<a><b/><b/><b/></a>" << 2 << 100 << QString();
        QTest::newRow("4 elements") << "<a><b/><b/><b/></a>" << 100 << 4 << QString();
        QTest::newRow("5 elements") << "<a><b/><b/><b/><b/></a>" << 100 << 4 << "more than 4 elements";
        QTest::newRow("not well-formed: left to the parser") << "<a><b></a>" << 2 << 2 << QString();
        QTest::newRow("empty") << QString() << 1 << 1 << QString();
    }
    void check()
    {
        QFETCH(QString, text);
        QFETCH(int, depth);
        QFETCH(int, elements);
        QFETCH(QString, reason);
        const QString found = XmlLimits::Check(text, depth, elements);
        if (reason.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(reason), qPrintable(found));
    }

    void shippedBoundsAreGenerous()
    {
        QVERIFY(XmlLimits::MaxDepth >= 16);
        QVERIFY(XmlLimits::MaxElements >= 500000);
        QVERIFY(XmlLimits::MaxBytes >= (qint64(32) << 20));
    }
};

QTEST_GUILESS_MAIN(TestXmlLimits)
#include "tst_xmllimits.moc"
