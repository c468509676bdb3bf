// The one rule that lets a source go after a delivery: every result of it reported delivered,
// and only a confirmed outcome is a delivery. Real files, removed or kept, read once settled
// as a run reads them.
#include "process/DeferredSources.h"
#include "process/DeliveryReport.h"
#include "support/FileSettling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

Q_DECLARE_METATYPE(EDeliveryOutcome)

namespace {

// An outcome that a later delivery path might add: the rule must keep its sources as well.
const auto LaterOutcome = EDeliveryOutcome(int(EDeliveryOutcome::Cancelled) + 1);

bool Make(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("photo") == 5;
}

}

class TestDeliveryReport : public QObject
{
    Q_OBJECT

private slots:
    // One source with two results: `first` is what the report says of one, `second` of the
    // other (a result the report does not name was never sent).
    void sourceGoesOnlyWhenEveryResultIsConfirmed_data()
    {
        QTest::addColumn<EDeliveryOutcome>("first");
        QTest::addColumn<EDeliveryOutcome>("second");
        QTest::addColumn<bool>("secondNamed");
        QTest::addColumn<bool>("deleted");
        const auto confirmed = EDeliveryOutcome::Confirmed;
        QTest::newRow("both confirmed") << confirmed << confirmed << true << true;
        QTest::newRow("one refused") << confirmed << EDeliveryOutcome::Refused << true << false;
        QTest::newRow("one not started") << confirmed << EDeliveryOutcome::NotStarted << true << false;
        QTest::newRow("one opened by the desktop's opener") << confirmed << EDeliveryOutcome::Unconfirmed << true << false;
        QTest::newRow("one with an opener still running") << confirmed << EDeliveryOutcome::StillRunning << true << false;
        QTest::newRow("one cancelled") << confirmed << EDeliveryOutcome::Cancelled << true << false;
        QTest::newRow("one with an outcome added later") << confirmed << LaterOutcome << true << false;
        QTest::newRow("one not in the report") << confirmed << confirmed << false << false;
        QTest::newRow("both opened") << EDeliveryOutcome::Unconfirmed << EDeliveryOutcome::Unconfirmed << true << false;
        QTest::newRow("both with an outcome added later") << LaterOutcome << LaterOutcome << true << false;
    }

    void sourceGoesOnlyWhenEveryResultIsConfirmed()
    {
        QFETCH(EDeliveryOutcome, first);
        QFETCH(EDeliveryOutcome, second);
        QFETCH(bool, secondNamed);
        QFETCH(bool, deleted);
        QTemporaryDir dir;
        const QString source = dir.filePath("source.jpg");
        const QStringList results{dir.filePath("result-0.jpg"), dir.filePath("result-1.jpg")};
        QVERIFY(Make(source));
        CDeliveryReport report;
        report.Set(results.first(), first);
        if (secondNamed)
            report.Set(results.last(), second);

        const int kept = DeferredSources::DeleteDelivered({{source, results, FileSettling::SettledIdentity(source)}}, report);
        QCOMPARE(QFileInfo::exists(source), !deleted);
        QCOMPARE(kept, deleted ? 0 : 1);
    }

    // Only a seen "yes" is a delivery; only a seen "no" (or nothing seen at all) is a failure
    // the user is told of. An outcome added later counts as a failure: nothing is lost by telling.
    void outcomeRules_data()
    {
        QTest::addColumn<EDeliveryOutcome>("outcome");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("failed");
        QTest::newRow("confirmed") << EDeliveryOutcome::Confirmed << true << false;
        QTest::newRow("refused") << EDeliveryOutcome::Refused << false << true;
        QTest::newRow("not started") << EDeliveryOutcome::NotStarted << false << true;
        QTest::newRow("opened") << EDeliveryOutcome::Unconfirmed << false << false;
        QTest::newRow("still running") << EDeliveryOutcome::StillRunning << false << false;
        QTest::newRow("cancelled") << EDeliveryOutcome::Cancelled << false << false;
        QTest::newRow("added later") << LaterOutcome << false << true;
    }

    void outcomeRules()
    {
        QFETCH(EDeliveryOutcome, outcome);
        QFETCH(bool, delivered);
        QFETCH(bool, failed);
        QCOMPARE(DeliveryReport::Delivered(outcome), delivered);
        QCOMPARE(DeliveryReport::Failed(outcome), failed);
    }

    // A source that is one of its own results (a name spelt another way, a link) is never
    // deleted, confirmed or not; a source without results is kept.
    void resultThatIsTheSourceKeepsIt()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("a.jpg");
        QVERIFY(Make(source));
        QVERIFY(QFile::link(source, dir.filePath("link.jpg")));
        const QStringList spellings{dir.path() + "/./a.jpg", dir.filePath("link.jpg")};
        CDeliveryReport report;
        report.Set(spellings, EDeliveryOutcome::Confirmed);
        const Platform::SFileIdentity read = FileSettling::SettledIdentity(source);
        for (const QString& result : spellings)
            DeferredSources::DeleteDelivered({{source, {result}, read}}, report);
        QVERIFY(QFileInfo::exists(source));
        QCOMPARE(DeferredSources::DeleteDelivered({{source, {}, read}}, report), 1);
        QVERIFY(QFileInfo::exists(source));
    }

    // A delivered source saved over since it was read stays, is named as changed and is not
    // counted among the sources whose results did not arrive; the other one goes.
    void changedSourceIsNamedAndKept()
    {
        QTemporaryDir dir;
        const QString changed = dir.filePath("changed.jpg");
        const QString same = dir.filePath("same.jpg");
        QVERIFY(Make(changed));
        QVERIFY(Make(same));
        const QList<SDeferredSource> sources{{changed, {dir.filePath("r0.jpg")}, FileSettling::SettledIdentity(changed)},
                                             {same, {dir.filePath("r1.jpg")}, FileSettling::SettledIdentity(same)}};
        // Renamed over: another file, as the same name.
        QVERIFY(Make(changed + ".new"));
        QCOMPARE(std::rename(QFile::encodeName(changed + ".new").constData(), QFile::encodeName(changed).constData()), 0);
        CDeliveryReport report;
        report.Set({dir.filePath("r0.jpg"), dir.filePath("r1.jpg")}, EDeliveryOutcome::Confirmed);
        QStringList named;
        QCOMPARE(DeferredSources::DeleteDelivered(sources, report, &named), 0);
        QCOMPARE(named, QStringList{changed});
        QVERIFY(QFileInfo::exists(changed));
        QVERIFY(!QFileInfo::exists(same));
    }
};

QTEST_GUILESS_MAIN(TestDeliveryReport)
#include "tst_deliveryreport.moc"
