// The help shipped in Data/help: every topic that F1, a help button or a tutorial link can
// open has its page, each page has a title, and every link between the pages leads to a page.
// The topics are gathered from the code itself (every quoted page name in the sources) and
// from the topic tables of the filters and the output formats, so a topic added later without
// its page fails here.
#include "model/FiltersEnum.h"
#include "platform/DataFolder.h"
#include "step2/FilterSettings.h"
#include "step3/OutputFormatRules.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const char* const SourceFolders[] = {"platform", "model", "engine", "process", "gui", "batchui", "listview",
                                     "preview", "filters", "step1", "step2", "step3", "app", "forms"};

// Every "name.htm" or "name.html" written in the program's sources.
QSet<QString> TopicsNamedInSources()
{
    static const QRegularExpression quoted(QStringLiteral("\"([A-Za-z0-9_.-]+\\.html?)\""));
    QSet<QString> topics;
    for (const char* folder : SourceFolders) {
        QDirIterator it(QStringLiteral(GLIMMERSET_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = quoted.globalMatch(text); match.hasNext();)
                topics.insert(match.next().captured(1));
        }
    }
    return topics;
}

QString ReadPage(const QString& topic)
{
    QFile page(Platform::DataFile(QStringLiteral("help/") + topic));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

}

class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("GLIMMERSET_DATA"), "GLIMMERSET_DATA is not set");
        QVERIFY2(QFileInfo(Platform::DataFile(QStringLiteral("help"))).isDir(), qPrintable(Platform::DataFile(QStringLiteral("help"))));
    }

    // The sources name the pages of the three steps, the dialogs and the tutorial; the tables
    // name one page per filter and per output format with settings.
    void everyTopicHasItsPage()
    {
        QSet<QString> topics = TopicsNamedInSources();
        QVERIFY2(topics.size() >= 8, qPrintable(QStringList(topics.values()).join(", ")));
        CFiltersEnum::GetInstance()->GenerateList();
        const QList<SFilterInfo> filters = CFiltersEnum::GetInstance()->Rows;
        QCOMPARE(filters.size(), 14);
        for (const SFilterInfo& filter : filters) {
            const QString topic = CFilterSettings::HelpTopic(filter.Id);
            QVERIFY2(!topic.isEmpty(), qPrintable(QStringLiteral("filter %1 has no topic").arg(filter.Id)));
            topics.insert(topic);
        }
        for (int type = 1; type <= 11; ++type) {
            const QString topic = OutputFormatRules::HelpTopic(type);
            QVERIFY2(!topic.isEmpty(), qPrintable(QStringLiteral("format page %1 has no topic").arg(type)));
            topics.insert(topic);
        }
        QStringList missing;
        for (const QString& topic : topics) {
            const QString page = ReadPage(topic);
            if (!page.contains(QLatin1String("<title>")) || !page.contains(QLatin1String("<h1>")))
                missing << topic;
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no help page: ") + missing.join(", ")));
    }

    // Links between pages ("See also", the contents page) and to the style sheet all lead to a file.
    void everyLinkLeadsToAPage()
    {
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
        const QStringList pages = QDir(Platform::DataFile(QStringLiteral("help")))
                                      .entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(pages.size() >= 33);
        const QStringList files = QDir(Platform::DataFile(QStringLiteral("help"))).entryList(QDir::Files);
        QStringList broken;
        for (const QString& page : pages) {
            for (auto match = link.globalMatch(ReadPage(page)); match.hasNext();) {
                const QString target = match.next().captured(1);
                if (!files.contains(target))
                    broken << page + " -> " + target;
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(", ")));
    }
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
