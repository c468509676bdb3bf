// The five interface languages beside English, end to end: a language chosen in the settings
// dialog shows at the next start, and then every visible text of the main window (menus, step
// buttons and their tips) and of the settings dialog is translated: none is left in English
// and none is empty, and none is cut off. Every text that the program asks to translate on its
// way through the three steps has its translation in the language's file.
#include "AppTestSupport.h"
#include "app/Language.h"
#include "app/Settings.h"
#include "gui/DialogFont.h"
#include "model/FiltersEnum.h"
#include "model/UserProfile.h"
#include "step2/FilterSettings.h"
#include "support/ModalDriver.h"
#include "support/UrlCatcher.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {

using TTexts = QMap<QString, QString>;   // where the text is shown -> the text

// Words that are spelt the same in English and in the language.
bool SameWord(const QString& language, const QString& english)
{
    if (english == QLatin1String("OK"))
        return true;
    return (language == QLatin1String("It") && english == QLatin1String("&File"))
           || (language == QLatin1String("Es") && english == QLatin1String("General"));
}

// Combo rows that name fixed things and stay as they are in every language: the language
// names and the demosaicing methods after the first.
bool FixedRow(const QString& combo, int row)
{
    return combo == QLatin1String("comboLang") || (combo == QLatin1String("comboDemosaic") && row > 0);
}

// Installed beside the program's own translators, it is asked for the texts that none of them
// knows (among them every text asked for before they are installed), and keeps those that the
// language's file lacks too. Qt's own contexts are left to Qt's translations.
class CMissedTexts : public QTranslator
{
public:
    explicit CMissedTexts(const QString& file) { Loaded = Known.load(file); }

    bool Loaded = false;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
        static const QRegularExpression qtContext(QStringLiteral("^Q[A-Z]"));
        const QString where = QString::fromLatin1(context);
        const QString text = QString::fromUtf8(source);
        const bool programContext = !where.contains(qtContext) || where == QLatin1String("QObject")
                                    || where == QLatin1String("QApplication");
        if (programContext && text.contains(letters) && Known.translate(context, source, disambiguation, n).isEmpty()) {
            QMutexLocker lock(&Lock);
            Missed.insert(where + ": \"" + text + "\"");
        }
        return QString();
    }

    QStringList Texts() const
    {
        QMutexLocker lock(&Lock);
        QStringList texts = Missed.values();
        texts.sort();
        return texts;
    }

private:
    QTranslator Known;
    mutable QMutex Lock;   // the render and thumbnail threads translate too
    mutable QSet<QString> Missed;
};

void CollectMenu(QMenu* menu, const QString& path, TTexts& texts)
{
    texts.insert(path, menu->title());
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            CollectMenu(action->menu(), path + "/" + action->menu()->objectName(), texts);
        else
            texts.insert(path + "/" + action->objectName(), action->text());
    }
}

TTexts WindowTexts(MainWindow* window)
{
    TTexts texts;
    for (QAction* action : window->menuBar()->actions())
        if (action->menu())
            CollectMenu(action->menu(), action->menu()->objectName(), texts);
    auto* steps = window->findChild<QToolBar*>(QStringLiteral("Wizard Steps"));
    if (!steps)
        return texts;
    texts.insert(QStringLiteral("toolbar"), steps->windowTitle());
    int i = 0;
    for (QAction* action : steps->actions()) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString key = QStringLiteral("toolbar/%1").arg(i++);
        texts.insert(key, action->text());
        if (action->toolTip() != action->text())
            texts.insert(key + "/tip", action->toolTip());
    }
    return texts;
}

TTexts DialogTexts(QDialog* dialog)
{
    TTexts texts;
    texts.insert(QStringLiteral("title"), dialog->windowTitle());
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.insert(label->objectName(), label->text());
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            texts.insert(button->objectName(), button->text());
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
        texts.insert(group->objectName(), group->title());
    for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.insert(QStringLiteral("%1/%2").arg(tabs->objectName()).arg(i), tabs->tabText(i));
    for (QComboBox* combo : dialog->findChildren<QComboBox*>())
        for (int row = 0; row < combo->count(); ++row)
            if (!FixedRow(combo->objectName(), row))
                texts.insert(QStringLiteral("%1/%2").arg(combo->objectName()).arg(row), combo->itemText(row));
    return texts;
}

// Labels and buttons narrower than their text needs: a translated text cut off.
QStringList CutOff(QWidget* root)
{
    QStringList cut;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if ((label && !label->wordWrap() && !label->text().isEmpty()) || (button && !button->text().isEmpty())) {
            if (widget->width() < widget->sizeHint().width())
                cut << QStringLiteral("%1 (%2 < %3)").arg(widget->objectName()).arg(widget->width()).arg(widget->sizeHint().width());
        }
    }
    return cut;
}

}

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chosenLanguageShowsAtTheNextStart_data();
    void chosenLanguageShowsAtTheNextStart();

private:
    // Opens the settings dialog from the Edit menu, keeps its texts, and either picks the
    // language row and presses OK (answering the restart warning) or cancels.
    TTexts RunSettings(MainWindow* window, int languageRow);

    AppTest::SWindowFixture Fixture;
};

void TestTranslations::initTestCase()
{
    AppTest::SWindowFixture::NameApplication();
    QVERIFY2(!qEnvironmentVariableIsEmpty("GLIMMERSET_DATA"), "GLIMMERSET_DATA is not set");
}

void TestTranslations::init()
{
    Fixture.Prepare();
}

void TestTranslations::cleanup()
{
    Fixture.Reset();
}

TTexts TestTranslations::RunSettings(MainWindow* window, int languageRow)
{
    TTexts texts;
    bool warned = false;
    CModalDriver driver;
    driver.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<CSettings*>(modal);
        QVERIFY(dialog);
        texts = DialogTexts(dialog);
        const QStringList cut = CutOff(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
        if (languageRow < 0) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("buttonCancel")), Qt::LeftButton);
            return;
        }
        auto* languages = dialog->findChild<QComboBox*>(QStringLiteral("comboLang"));
        languages->setFocus();
        QTest::keyClick(languages, Qt::Key_Home);
        for (int i = 0; i < languageRow; ++i)
            QTest::keyClick(languages, Qt::Key_Down);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("buttonOK")), Qt::LeftButton);
    });
    if (languageRow > 0) {
        driver.Then([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            warned = true;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
    }
    AppTest::Action(window, "actionSettings")->trigger();
    if (driver.StepsLeft() != 0 || (languageRow > 0 && !warned))
        qWarning("the settings dialog did not run as expected");
    return texts;
}

void TestTranslations::chosenLanguageShowsAtTheNextStart_data()
{
    QTest::addColumn<int>("row");          // the row of the settings dialog's language list
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fileMenu"); // one text to see that the language is there

    QTest::newRow("German") << 1 << "De" << "&Datei";
    QTest::newRow("French") << 2 << "Fr" << "&Fichier";
    QTest::newRow("Spanish") << 3 << "Es" << "&Archivo";
    QTest::newRow("Italian") << 4 << "It" << "&File";
    QTest::newRow("Japanese") << 5 << "Ja" << QString::fromUtf8("ファイル(&F)");
}

void TestTranslations::chosenLanguageShowsAtTheNextStart()
{
    QFETCH(int, row);
    QFETCH(QString, code);
    QFETCH(QString, fileMenu);

    // First start, in English: choose the language; it waits for the next start.
    MainWindow* window = Fixture.Start();
    const TTexts englishWindow = WindowTexts(window);
    const TTexts englishSettings = RunSettings(window, row);
    QVERIFY(englishWindow.size() > 20);
    QVERIFY(englishSettings.size() > 20);
    QCOMPARE(window->findChild<QMenu*>(QStringLiteral("menuFile"))->title(), QStringLiteral("&File"));
    Fixture.Window.reset();

    // Next start, in the chosen language.
    CMissedTexts missed(qEnvironmentVariable("GLIMMERSET_DATA") + "/translations/Ln_" + code + ".qm");
    QVERIFY(missed.Loaded);
    QCoreApplication::installTranslator(&missed);
    const auto removeMissed = qScopeGuard([&] { QCoreApplication::removeTranslator(&missed); });
    window = Fixture.Start();
    QCOMPARE(CUserProfile::GetInstance()->LanguageId, int(Language::IdForCode(code)));
    QCOMPARE(window->findChild<QMenu*>(QStringLiteral("menuFile"))->title(), fileMenu);
    const TTexts translatedWindow = WindowTexts(window);
    auto* steps = window->findChild<QToolBar*>(QStringLiteral("Wizard Steps"));
    const QStringList cutSteps = CutOff(steps);
    QVERIFY2(cutSteps.isEmpty(), qPrintable(cutSteps.join(", ")));
    // The Step 1 and Step 2 pages, reached by their toolbar buttons, show their words whole.
    QList<QAction*> pages;
    for (QAction* action : steps->actions())
        if (action->isCheckable())
            pages << action;
    QVERIFY(pages.size() >= 2);
    for (int step = 0; step < 2; ++step) {
        QTest::mouseClick(steps->widgetForAction(pages[step]), Qt::LeftButton);
        QCOMPARE(window->CurrentStep(), step);
        const QStringList cutPage = CutOff(window->centralWidget());
        QVERIFY2(cutPage.isEmpty(), qPrintable(QStringLiteral("step %1: ").arg(step + 1) + cutPage.join(", ")));
    }
    // The Step 3 page's lists (destination and folder layout rows) are in the language too.
    QVERIFY(pages.size() >= 3);
    QTest::mouseClick(steps->widgetForAction(pages[2]), Qt::LeftButton);
    QCOMPARE(window->CurrentStep(), 2);
    const QStringList cutStep3 = CutOff(window->centralWidget());
    QVERIFY2(cutStep3.isEmpty(), qPrintable(QStringLiteral("step 3: ") + cutStep3.join(", ")));
    // The toolbar's step, the page's settings group and the output format's settings button
    // are three things, named apart in every language (one word would fit all three).
    {
        const auto plain = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&"))); };
        auto* group = window->centralWidget()->findChild<QGroupBox*>(QStringLiteral("groupSettings"));
        auto* button = window->centralWidget()->findChild<QAbstractButton*>(QStringLiteral("buttonFormatSettings"));
        QVERIFY(group && button);
        const QStringList words{plain(pages[2]->text()), plain(group->title()), plain(button->text())};
        QVERIFY2(QSet<QString>(words.cbegin(), words.cend()).size() == 3, qPrintable(words.join(" / ")));
    }
    // The dialogs the Step 3 and Step 2 pages and the menus open, each closed again as it comes up.
    const auto openAndClose = [](const QString& what, const std::function<void()>& open) {
        CModalDriver driver;
        driver.Then([](QWidget* modal) { QTimer::singleShot(0, modal, [modal] { static_cast<QDialog*>(modal)->reject(); }); });
        open();
        QTRY_VERIFY2(driver.StepsLeft() == 0, qPrintable(what));
    };
    const auto click = [&](const char* button) {
        auto* opener = window->centralWidget()->findChild<QAbstractButton*>(QLatin1String(button));
        QVERIFY2(opener, button);
        openAndClose(QLatin1String(button), [opener] { QTest::mouseClick(opener, Qt::LeftButton); });
    };
    click("buttonFormatSettings");
    QTest::mouseClick(steps->widgetForAction(pages[1]), Qt::LeftButton);
    QCOMPARE(window->CurrentStep(), 1);
    click("buttonAddFilter");
    click("buttonCustom");
    // Process without photos: the warning that there is nothing to process.
    for (const char* action : {"actionSelect_Profile", "actionAbout_Us", "actionProcess"})
        openAndClose(QLatin1String(action), [&] { AppTest::Action(window, action)->trigger(); });
    // Every filter's settings dialog, with its widget's lists and labels.
    for (const SFilterInfo& filter : CFiltersEnum::GetInstance()->Rows) {
        SFilterRecord record;
        record.Id = filter.Id;
        record.Name = filter.Name;
        openAndClose(filter.Name, [&] { CFilterSettings::EditFilter(window, record, SImageRecord()); });
    }
    // F1 opens the page's help, which is the English one in every language.
    {
        CUrlCatcher urls({QStringLiteral("file")});
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(urls.Opened, QList<QUrl>{QUrl::fromLocalFile(qEnvironmentVariable("GLIMMERSET_DATA")
                                                              + "/help/user-interface_step2_add-filters.htm")});
    }

    const QStringList notTranslated = missed.Texts();
    QVERIFY2(notTranslated.isEmpty(), qPrintable(QStringLiteral("without a translation:\n") + notTranslated.join("\n")));
    const std::pair<const char*, QStringList> englishRows[] = {
        {"comboDestination", {"Folder on My Computer (default)", "Send via E-mail", "Upload to FTP"}},
        {"comboFolderStructure",
         {"Use selected folder as output destination", "Recreate original folder structure in selected folder",
          "Use original photos' folder as output destination", "Create a subfolder in the original photos' folder"}}};
    for (const auto& [name, english] : englishRows) {
        auto* combo = window->findChild<QComboBox*>(QLatin1String(name));
        QVERIFY2(combo, name);
        QCOMPARE(combo->count(), english.size());
        for (int row = 0; row < combo->count(); ++row) {
            const QString shown = combo->itemText(row);
            QVERIFY2(!shown.trimmed().isEmpty() && shown != english.at(row), qPrintable(QStringLiteral("%1/%2: ").arg(name).arg(row) + shown));
        }
    }
    const TTexts translatedSettings = RunSettings(window, -1);

    for (const auto& [english, translated] : {std::pair{englishWindow, translatedWindow},
                                              std::pair{englishSettings, translatedSettings}}) {
        QCOMPARE(translated.keys(), english.keys());
        QStringList untranslated;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString shown = translated.value(it.key());
            if (shown.trimmed().isEmpty() || (shown == it.value() && !SameWord(code, it.value())))
                untranslated << it.key() + ": \"" + shown + "\"";
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("\n")));
    }

    // Qt's own texts come in the language too: the standard buttons of a question.
    QMessageBox question(QMessageBox::Question, QString(), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::Cancel, window);
    QVERIFY(question.button(QMessageBox::Yes)->text() != QLatin1String("&Yes"));
    QVERIFY(question.button(QMessageBox::Cancel)->text() != QLatin1String("Cancel"));

    // The font dialog of the text watermark, fixed in size, still shows its words whole.
    CDialogFont font(window);
    font.FillControls();
    font.show();
    QVERIFY(QTest::qWaitForWindowExposed(&font));
    QCOMPARE(font.findChild<QCheckBox*>(QStringLiteral("checkStrikeOut"))->text(),
             QCoreApplication::translate("CDialogFont", "Strike Out"));
    const QStringList cut = CutOff(&font);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
