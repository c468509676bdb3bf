// The help shipped in Data/help: every topic that F1, a help button or a tutorial link can
// open has its page, each page has a title, and every link between the pages leads to a page.
// The topics are gathered from the code itself (every quoted page name in the sources) and
// from the topic tables of the filters and the output formats, so a topic added later without
// its page fails here. A filter's page speaks of the dialog the filter really opens: its row
// headings name controls of that dialog, and it mentions zoom buttons only where the dialog
// shows them.
#include "engine/MagickSetup.h"
#include "model/FilterDescription.h"
#include "model/FiltersEnum.h"
#include "model/FormatsEnum.h"
#include "app/Settings.h"
#include "platform/DataFolder.h"
#include "step2/FilterSettings.h"
#include "step3/FormatPageRules.h"
#include "step3/OutputFormatRules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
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

// A control's text as the page writes it: no mnemonic "&", a plain apostrophe, one line.
QString PlainText(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(QChar(0x2019), QLatin1Char('\''));
    return text.simplified();
}

// Every text the dialog shows on a control that is not hidden: labels, buttons, group and tab
// titles, list items; each also without a trailing unit such as " (%)" or " (px)".
QSet<QString> DialogTexts(QWidget* dialog)
{
    QStringList texts;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->isHidden())
            texts << label->text();
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (!button->isHidden())
            texts << button->text();
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
        if (!group->isHidden())
            texts << group->title();
    for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (QComboBox* combo : dialog->findChildren<QComboBox*>())
        if (!combo->isHidden())
            for (int row = 0; row < combo->count(); ++row)
                texts << combo->itemText(row);
    static const QRegularExpression unit(QStringLiteral("\\s*\\([^()]*\\)$"));
    QSet<QString> plain;
    for (const QString& text : texts) {
        const QString shown = PlainText(text);
        if (shown.isEmpty())
            continue;
        plain.insert(shown);
        plain.insert(QString(shown).remove(unit));
    }
    return plain;
}

// The row headings of a page's tables, split where one heading names several controls
// ("Left, Top").
QStringList RowHeadings(const QString& page)
{
    static const QRegularExpression heading(QStringLiteral("<th>(.*?)</th>"));
    QStringList names;
    for (auto match = heading.globalMatch(page); match.hasNext();) {
        QString text = match.next().captured(1);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        names += text.split(QLatin1String(", "), Qt::SkipEmptyParts);
    }
    return names;
}

void AddFilterRows()
{
    QTest::addColumn<int>("typeId");
    for (const FilterDescription::SFilter& filter : FilterDescription::All())
        QTest::newRow(filter.Name) << int(filter.Id);
}

}

class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MagickSetup::Initialize();
        if (CFormatsEnum::GetInstance()->Rows.isEmpty())
            CFormatsEnum::GetInstance()->GenerateList();
        RegisterFilterRecordMetaType();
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

    // The Settings page names each choice of the layer list as the list reads it, in bold,
    // with no word after it that a reader would take for part of the name.
    void settingsPageNamesTheLayerChoicesAsTheyRead()
    {
        const QString page = ReadPage(QStringLiteral("user-interface_settings.htm"));
        QVERIFY(!page.isEmpty());
        CSettings dialog;
        auto* layers = dialog.findChild<QComboBox*>(QStringLiteral("comboLayerConfig"));
        QVERIFY(layers && layers->count() == 3);
        QStringList misnamed;
        for (int row = 0; row < layers->count(); ++row) {
            const QString item = layers->itemText(row);
            const QRegularExpression named(QStringLiteral("<b>") + QRegularExpression::escape(item)
                                           + QStringLiteral("</b>(?:[.,;:]|$)"),
                                           QRegularExpression::MultilineOption);
            if (!named.match(page).hasMatch())
                misnamed << item;
        }
        QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join(QLatin1String(" | "))));
    }

    // Each format page says what Cancel keeps: the defaults that Reset stores at once and a
    // profile file chosen with Custom stay; where Reset stores nothing, Cancel leaves the page's
    // setting as it was. None says only that Cancel closes the dialog.
    void formatPagesSayWhatCancelKeeps_data()
    {
        QTest::addColumn<int>("type");
        for (int type = 1; type < FormatPageRules::PageCount; ++type)
            QTest::newRow(qPrintable(OutputFormatRules::HelpTopic(type))) << type;
    }

    void formatPagesSayWhatCancelKeeps()
    {
        QFETCH(int, type);
        const QString page = ReadPage(OutputFormatRules::HelpTopic(type));
        QVERIFY(!page.isEmpty());
        QVERIFY(!page.contains(QLatin1String("<b>Cancel</b> closes the dialog")));
        const FormatPageRules::SPage rules = FormatPageRules::Page(type);
        if (rules.ResetStores != 0) {
            QVERIFY2(page.contains(QLatin1String("at once")), "the page does not say that Reset keeps its values at once");
            QVERIFY2(page.contains(QRegularExpression(QStringLiteral("<b>Cancel</b> after (<b>Reset</b>|either) still leaves"))),
                     "the page does not say what Cancel leaves after Reset");
        } else {
            QVERIFY2(page.contains(QLatin1String("<b>Cancel</b> leaves")), "the page does not say what Cancel leaves");
        }
        if (rules.ResetsColourProfile)
            QVERIFY2(page.contains(QLatin1String("chosen with <b>Custom</b> is also kept")),
                     "the page does not say that a chosen Custom profile is kept");
    }

    // The settings dialog of a new filter, as Add Filter opens it.
    static bool PrepareNewFilter(CFilterSettings& dialog, int typeId)
    {
        dialog.Record.Id = typeId;
        dialog.Record.Active = true;
        return dialog.Prepare();
    }

    // The dialogs of the filters edited on the photo (text, logo, crop, resize) keep the photo
    // fitted and hide their zoom buttons: their pages must not send anyone looking for them.
    void zoomButtonsOnlyWhereTheDialogShowsThem_data() { AddFilterRows(); }
    void zoomButtonsOnlyWhereTheDialogShowsThem()
    {
        QFETCH(int, typeId);
        const QString page = ReadPage(CFilterSettings::HelpTopic(typeId));
        QVERIFY(!page.isEmpty());
        CFilterSettings dialog;
        QVERIFY(PrepareNewFilter(dialog, typeId));
        auto* zoomIn = dialog.findChild<QPushButton*>(QStringLiteral("buttonZoomIn"));
        QVERIFY(zoomIn);
        if (zoomIn->isHidden())
            QVERIFY2(!page.contains(QLatin1String("zoom"), Qt::CaseInsensitive),
                     "the page speaks of zoom buttons that the dialog hides");
    }

    // Each row of a filter page's tables is headed by the name of a control in that filter's
    // settings dialog (a label, a box, a tab or a list item), as the dialog writes it.
    void rowHeadingsNameControlsOfTheDialog_data() { AddFilterRows(); }
    void rowHeadingsNameControlsOfTheDialog()
    {
        QFETCH(int, typeId);
        const QString page = ReadPage(CFilterSettings::HelpTopic(typeId));
        QVERIFY(!page.isEmpty());
        CFilterSettings dialog;
        QVERIFY(PrepareNewFilter(dialog, typeId));
        const QSet<QString> shown = DialogTexts(&dialog);
        QStringList unknown;
        for (const QString& name : RowHeadings(page))
            if (!shown.contains(name))
                unknown << name;
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("not in the dialog: ") + unknown.join(QLatin1String(" | "))));
    }
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
