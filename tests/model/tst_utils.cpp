#include "model/Utils.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
QStringList captured;
QList<QtMsgType> capturedTypes;

void captureMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    capturedTypes.append(type);
    captured.append(message);
}
}

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void base64DecodeBytes_data();
    void base64DecodeBytes();
    void base64EncodeBytes_data();
    void base64EncodeBytes();
    void base64Text_data();
    void base64Text();
    void base64DecodeStopsAtZeroByte();

    void elideText_data();
    void elideText();

    void xmlEscape_data();
    void xmlEscape();
    void xmlUnescape_data();
    void xmlUnescape();
    void xmlRoundTrip_data();
    void xmlRoundTrip();

    void logDebug_data();
    void logDebug();
};

void TestUtils::base64DecodeBytes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("full group") << QByteArray("QUJD") << QByteArray("ABC");
    QTest::newRow("three left over") << QByteArray("QUI") << QByteArray("AB");
    QTest::newRow("three and pad") << QByteArray("QUI=") << QByteArray("AB");
    QTest::newRow("two and pads") << QByteArray("QQ==") << QByteArray("A");
    QTest::newRow("single character") << QByteArray("Q") << QByteArray();
    QTest::newRow("group and single") << QByteArray("QUJDR") << QByteArray("ABC");
    QTest::newRow("blank stops") << QByteArray("QU JD") << QByteArray("A");
    QTest::newRow("line break stops") << QByteArray("QUJD\nRA==") << QByteArray("ABC");
    QTest::newRow("pad stops") << QByteArray("QUI=QUJD") << QByteArray("AB");
    QTest::newRow("url-safe character stops") << QByteArray("QUJD-_8=") << QByteArray("ABC");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("plus and slash") << QByteArray("+/+/") << QByteArray("\xfb\xff\xbf", 3);
    QTest::newRow("zero bytes kept") << QByteArray("AAAA") << QByteArray(3, '\0');
}

void TestUtils::base64DecodeBytes()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(Base64DecodeBytes(input), expected);
}

void TestUtils::base64EncodeBytes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("one byte") << QByteArray("A") << QByteArray("QQ==");
    QTest::newRow("two bytes") << QByteArray("AB") << QByteArray("QUI=");
    QTest::newRow("three bytes") << QByteArray("ABC") << QByteArray("QUJD");
    QTest::newRow("high bytes") << QByteArray("\xfb\xff\xbf", 3) << QByteArray("+/+/");
    QTest::newRow("no line breaks") << QByteArray(100, 'x') << QByteArray(100, 'x').toBase64();
}

void TestUtils::base64EncodeBytes()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const QByteArray encoded = Base64EncodeBytes(input);
    QCOMPARE(encoded, expected);
    QVERIFY(!encoded.contains('\n'));
    QCOMPARE(Base64DecodeBytes(encoded), input);
}

void TestUtils::base64Text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("ascii") << QStringLiteral("secret") << QStringLiteral("c2VjcmV0");
    QTest::newRow("non-ascii") << QStringLiteral("p\u00e4ss\u20ac") << QStringLiteral("cMOkc3Pigqw=");
    QTest::newRow("outside the BMP") << QStringLiteral("a\U0001F600b") << QStringLiteral("YfCfmIBi");
    QTest::newRow("empty") << QString() << QString();
}

void TestUtils::base64Text()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(Base64Encode(text), encoded);
    QCOMPARE(Base64Decode(encoded), text);
}

void TestUtils::base64DecodeStopsAtZeroByte()
{
    const QString encoded = QString::fromLatin1(QByteArray("ab\0cd", 5).toBase64());
    QCOMPARE(Base64Decode(encoded), QStringLiteral("ab"));
}

void TestUtils::elideText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QString>("expected");

    const QString forty = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCD");
    const QString thirtyTwo = forty.left(32);
    QTest::newRow("long, quoted") << forty << 32 << true << QStringLiteral("\"...") + forty.right(32) + QStringLiteral("\"");
    QTest::newRow("long, plain") << forty << 32 << false << QStringLiteral("...") + forty.right(32);
    QTest::newRow("exact, quoted") << thirtyTwo << 32 << true << QStringLiteral("\"") + thirtyTwo + QStringLiteral("\"");
    QTest::newRow("exact, plain") << thirtyTwo << 32 << false << thirtyTwo;
    QTest::newRow("one over") << forty.left(33) << 32 << false << QStringLiteral("...") + forty.mid(1, 32);
    QTest::newRow("empty, quoted") << QString() << 64 << true << QStringLiteral("\"\"");
    QTest::newRow("zero kept") << QStringLiteral("abc") << 0 << false << QStringLiteral("...");
    // Cutting inside a surrogate pair would leave half a character behind.
    QTest::newRow("surrogate pair at the cut") << QStringLiteral("x\U0001F600bc") << 3 << false << QStringLiteral("...bc");
    QTest::newRow("surrogate pair kept whole") << QStringLiteral("x\U0001F600bc") << 4 << false << QStringLiteral("...\U0001F600bc");
}

void TestUtils::elideText()
{
    QFETCH(QString, text);
    QFETCH(int, maxChars);
    QFETCH(bool, quoted);
    QFETCH(QString, expected);
    QCOMPARE(ElideText(text, maxChars, quoted), expected);
}

void TestUtils::xmlEscape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all five") << QStringLiteral("<a&b>\"c'") << QStringLiteral("&lt;a&amp;b&gt;&quot;c&apos;");
    QTest::newRow("entity text") << QStringLiteral("&lt;") << QStringLiteral("&amp;lt;");
    QTest::newRow("plain") << QStringLiteral("Glimmerset 2024") << QStringLiteral("Glimmerset 2024");
    QTest::newRow("non-ascii untouched") << QStringLiteral("\u00e9\u20ac") << QStringLiteral("\u00e9\u20ac");
}

void TestUtils::xmlEscape()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(XmlEscape(text), expected);
}

void TestUtils::xmlUnescape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all five") << QStringLiteral("&lt;&gt;&quot;&apos;&amp;") << QStringLiteral("<>\"'&");
    QTest::newRow("escaped entity stays an entity") << QStringLiteral("&amp;lt;") << QStringLiteral("&lt;");
    QTest::newRow("case-sensitive") << QStringLiteral("&LT;&Amp;") << QStringLiteral("&LT;&Amp;");
    QTest::newRow("numeric reference untouched") << QStringLiteral("&#60;&#x3C;") << QStringLiteral("&#60;&#x3C;");
    QTest::newRow("other entity untouched") << QStringLiteral("&nbsp;") << QStringLiteral("&nbsp;");
}

void TestUtils::xmlUnescape()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(XmlUnescape(text), expected);
}

void TestUtils::xmlRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("entity lt") << QStringLiteral("&lt;");
    QTest::newRow("entity amp") << QStringLiteral("&amp;");
    QTest::newRow("escaped entity") << QStringLiteral("&amp;lt;");
    QTest::newRow("markup") << QStringLiteral("<b>\"Tom's\" & Jerry</b>");
    QTest::newRow("ampersand runs") << QStringLiteral("&&;;&");
    QTest::newRow("entity-like words") << QStringLiteral("&quot&apos;x&gt");
    QTest::newRow("empty") << QString();
}

void TestUtils::xmlRoundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(XmlUnescape(XmlEscape(text)), text);
}

void TestUtils::logDebug_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("expectedTail");
    QTest::newRow("empty detail") << QStringLiteral("MainWindow::LoadScript") << QString()
                                  << QStringLiteral(" MainWindow::LoadScript");
    QTest::newRow("with detail") << QStringLiteral("CScripts::ParseOutput") << QStringLiteral("change1: 3")
                                 << QStringLiteral(" CScripts::ParseOutput. change1: 3");
    QTest::newRow("latin-1 kept") << QStringLiteral("A::B") << QStringLiteral("Caf\u00e9 \u00d8")
                                  << QStringLiteral(" A::B. Caf\u00e9 \u00d8");
    QTest::newRow("outside latin-1") << QStringLiteral("A::B") << QStringLiteral("5 \u20ac \u0416")
                                     << QStringLiteral(" A::B. 5 ? ?");
    QTest::newRow("pair is one character") << QStringLiteral("A::B") << QStringLiteral("x\U0001F600y")
                                           << QStringLiteral(" A::B. x?y");
    QTest::newRow("name outside latin-1") << QStringLiteral("\u20ac::B") << QString() << QStringLiteral(" ?::B");
    // A photo's name may hold anything: the trace line stays one line, escaped as names are.
    QTest::newRow("line break in a name") << QStringLiteral("A::B") << QStringLiteral("/p/bad\n - Processed FAKE-B.jpg")
                                          << QStringLiteral(" A::B. /p/bad\\n - Processed FAKE-B.jpg");
    QTest::newRow("escape and return") << QStringLiteral("A::B") << QStringLiteral("a\x1b[2Jb\rc")
                                       << QStringLiteral(" A::B. a\\x1B[2Jb\\rc");
    QTest::newRow("direction marks") << QStringLiteral("A::B") << QStringLiteral("a\u202eb\u200fc\u2066d")
                                     << QStringLiteral(" A::B. a\\u202Eb\\u200Fc\\u2066d");
}

void TestUtils::logDebug()
{
    QFETCH(QString, name);
    QFETCH(QString, detail);
    QFETCH(QString, expectedTail);

    captured.clear();
    capturedTypes.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    LogDebug(name, detail);
    qInstallMessageHandler(previous);

    QCOMPARE(captured.size(), 1);
    QCOMPARE(capturedTypes.first(), QtDebugMsg);
    const QString line = captured.first();
    static const QRegularExpression time(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d{3})$"));
    const QRegularExpressionMatch match = time.match(line.left(12));
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QVERIFY(match.captured(1).toInt() < 24);
    QVERIFY(match.captured(2).toInt() < 60);
    QCOMPARE(line.mid(12), expectedTail);
}

QTEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
