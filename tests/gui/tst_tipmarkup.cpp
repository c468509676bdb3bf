#include "gui/TipMarkup.h"

#include <QtTest>

using Ranges = QList<STipRange>;
Q_DECLARE_METATYPE(Ranges)

namespace {
STipRange R(int start, int length, ETipFormat format) { return STipRange{start, length, format}; }
}

class TestTipMarkup : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
};

void TestTipMarkup::parses_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ranges>("ranges");

    using F = ETipFormat;
    QTest::newRow("plain") << "Add the photos" << "Add the photos" << Ranges{};
    QTest::newRow("one bold word") << "a \\bold{b} c" << "a b c" << Ranges{R(2, 1, F::Bold)};
    QTest::newRow("two backslashes are one") << "a\\\\b" << "a\\b" << Ranges{};
    QTest::newRow("unknown word stays") << "\\big{x}" << "\\big{x}" << Ranges{};
    QTest::newRow("nested drops the outer") << "\\bold{a \\italic{b} c}" << "a b c}" << Ranges{R(2, 1, F::Italic)};
    QTest::newRow("every format") << "\\heading{H}\\italic{i}\\code{c}"
                                  << "Hic" << Ranges{R(0, 1, F::Heading), R(1, 1, F::Italic), R(2, 1, F::Code)};
    QTest::newRow("open range ends with the paragraph") << "x \\bold{to the end" << "x to the end"
                                                        << Ranges{R(2, 10, F::Bold)};
    QTest::newRow("brace without an open range") << "a } b" << "a } b" << Ranges{};
    QTest::newRow("backslash without a brace") << "C:\\bold" << "C:\\bold" << Ranges{};
    QTest::newRow("backslash at the end") << "end\\" << "end\\" << Ranges{};
    QTest::newRow("empty range") << "\\bold{}x" << "x" << Ranges{R(0, 0, F::Bold)};
    QTest::newRow("the first brace decides the word") << "\\bold text{x}" << "\\bold text{x}" << Ranges{};
}

void TestTipMarkup::parses()
{
    QFETCH(QString, markup);
    QFETCH(QString, text);
    QFETCH(Ranges, ranges);

    const STipParagraph parsed = ParseTipMarkup(markup);
    QCOMPARE(parsed.Text, text);
    QCOMPARE(parsed.Ranges.size(), ranges.size());
    for (int i = 0; i < ranges.size(); ++i)
        QVERIFY2(parsed.Ranges[i] == ranges[i], qPrintable(QStringLiteral("range %1: %2+%3")
                                                               .arg(i).arg(parsed.Ranges[i].Start).arg(parsed.Ranges[i].Length)));
}

QTEST_APPLESS_MAIN(TestTipMarkup)
#include "tst_tipmarkup.moc"
