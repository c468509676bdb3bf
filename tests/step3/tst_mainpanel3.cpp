// The Step 3 page driven as a person does: each destination, each folder layout, the format
// list and its multi-page box, the option boxes, and a profile loaded from a file shown as it
// was stored. Every check looks at what landed in the project.
#include "model/FormatsEnum.h"
#include "model/Scripts.h"
#include "model/SettingsStore.h"
#include "model/SharedTexts.h"
#include "model/StatesList.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "step3/FormatSettings.h"
#include "step3/MainPanel3.h"
#include "support/ScreenReader.h"
#include "support/ModalDriver.h"
#include "PanelTestSupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using PanelTest::ChooseRow;

int WritableRow(const QString& name, bool keepRow)
{
    int row = keepRow ? 1 : 0;
    for (const SFormatRecord& r : std::as_const(CFormatsEnum::GetInstance()->Rows)) {
        if (!r.Writable)
            continue;
        if (r.Name == name)
            return row;
        ++row;
    }
    return -1;
}

// Closes the tip that a choice brings up (unless it has been turned off).
void CloseTips(CModalDriver& driver, int count)
{
    for (int i = 0; i < count; ++i)
        driver.Then([](QWidget* modal) {
            if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("buttonOk")))
                ok->click();
            else
                modal->close();
        });
}

}

class TestMainPanel3 : public QObject
{
    Q_OBJECT

private:
    CUserProfile* P = nullptr;
    CStatesList* States = nullptr;
    std::unique_ptr<CMainPanel3> Panel;
    QTemporaryDir Folder;

    template <typename T>
    T* W(const char* name) const
    {
        return PanelTest::Control<T>(Panel.get(), name);
    }
    QString Keep() const { return SharedTexts::KeepOriginalFormatText(); }

private slots:
    void initTestCase()
    {
        P = CUserProfile::GetInstance();
        P->ScriptRunning = true;   // leaves the settings store alone at exit
        P->LaunchCount = 10;       // no process tip over the controls
        States = CStatesList::GetInstance();
        CFormatsEnum::GetInstance()->GenerateList();
    }

    void init()
    {
        WriteSettingString(QStringLiteral("GUI/Step3.OutputPath"), Folder.path());
        WriteSettingString(QStringLiteral("GUI/Step3.OutputFolder"), QStringLiteral("Processed"));
        PanelTest::ShowFreshPage(Panel, States);
    }

    void cleanup() { Panel.reset(); }

    // A new project: the folder destination in mode 0 with the remembered path, the
    // keep-original row, the multi-page box off, the option boxes as remembered.
    void newProject()
    {
        QCOMPARE(W<QComboBox>("comboDestination")->currentIndex(), 0);
        QCOMPARE(W<QStackedWidget>("swDestinations")->currentIndex(), 0);
        QCOMPARE(W<QComboBox>("comboFolderStructure")->currentIndex(), 0);
        QCOMPARE(W<QLineEdit>("editDestinationPath")->text(), QDir::toNativeSeparators(Folder.path()));
        QCOMPARE(W<QComboBox>("comboOutputFormat")->currentText(), Keep());
        QCOMPARE(W<QComboBox>("comboOutputFormat")->count(), 19);
        QVERIFY(!W<QCheckBox>("checkMultipage")->isChecked());
        QVERIFY(!W<QCheckBox>("checkMultipage")->isEnabled());
        QVERIFY(W<QCheckBox>("checkOpenFolder")->isChecked());
        QVERIFY(W<QCheckBox>("checkOriginalDate")->isChecked());
        QVERIFY(!W<QCheckBox>("checkDeleteSource")->isChecked());
        const SOutputSettings& o = P->Output;
        QCOMPARE(o.Destination, 1);
        QCOMPARE(o.OutputFolderStruct, 0);
        QCOMPARE(o.DestPath, Folder.path());
        QCOMPARE(o.OutputFolder, QStringLiteral("Processed"));
        QCOMPARE(o.OutputFormat, Keep());
        QCOMPARE(o.Multipage, false);
        QCOMPARE(o.OpenOutputFolder, true);
        QCOMPARE(o.OriginalDate, true);
        QCOMPARE(o.DeleteSource, false);
        QVERIFY(!Panel->PanelChanged);
    }

    // Each destination shows its page and its default format, and records one undo step.
    void destinations_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("formatRows");
        QTest::newRow("e-mail") << 1 << 2 << "JPG" << 18;
        QTest::newRow("FTP") << 2 << 3 << "JPG" << 18;
        QTest::newRow("folder again") << 0 << 1 << "" << 19;
    }

    void destinations()
    {
        QFETCH(int, row);
        QFETCH(int, destination);
        QFETCH(QString, format);
        QFETCH(int, formatRows);
        if (row == 0)
            ChooseRow(W<QComboBox>("comboDestination"), 1);
        P->Rename.Extension.clear();
        const int states = States->Count;
        QSignalSpy changed(Panel.get(), &CMainPanel3::SignalChanges);
        ChooseRow(W<QComboBox>("comboDestination"), row);
        QCOMPARE(P->Output.Destination, destination);
        QCOMPARE(W<QStackedWidget>("swDestinations")->currentIndex(), row);
        QCOMPARE(W<QComboBox>("comboOutputFormat")->count(), formatRows);
        const QString expected = format.isEmpty() ? Keep() : format;
        QCOMPARE(P->Output.OutputFormat, expected);
        if (!format.isEmpty())
            QVERIFY(W<QComboBox>("comboOutputFormat")->currentText().startsWith("JPG - "));
        QCOMPARE(States->Count, states + 1);
        QVERIFY(Panel->PanelChanged);
        QVERIFY(changed.size() >= 1);
        if (!format.isEmpty())
            QCOMPARE(P->Rename.Extension, QStringLiteral("jpg"));
    }

    // Without the keep-original row the first row is AVIF.
    void emailFirstRowIsAvif()
    {
        ChooseRow(W<QComboBox>("comboDestination"), 1);
        ChooseRow(W<QComboBox>("comboOutputFormat"), 0);
        QCOMPARE(P->Output.OutputFormat, QStringLiteral("AVIF"));
    }

    // The four folder layouts: which controls are usable and what the edit stands for.
    void folderLayouts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("editEnabled");
        QTest::addColumn<bool>("selectEnabled");
        QTest::addColumn<bool>("showsSubfolder");
        QTest::addColumn<int>("tips");
        QTest::newRow("selected folder") << 0 << true << true << false << 0;
        QTest::newRow("recreate structure") << 1 << true << true << false << 0;
        QTest::newRow("originals' folder") << 2 << false << false << false << 1;
        QTest::newRow("subfolder") << 3 << true << false << true << 0;
    }

    void folderLayouts()
    {
        QFETCH(int, mode);
        QFETCH(bool, editEnabled);
        QFETCH(bool, selectEnabled);
        QFETCH(bool, showsSubfolder);
        QFETCH(int, tips);
        if (mode == 0)
            ChooseRow(W<QComboBox>("comboFolderStructure"), 1);
        CModalDriver driver;
        CloseTips(driver, tips);
        const int states = States->Count;
        ChooseRow(W<QComboBox>("comboFolderStructure"), mode);
        QCOMPARE(driver.StepsRun(), tips);
        QCOMPARE(States->Count, states + 1);
        QCOMPARE(P->Output.OutputFolderStruct, mode);
        auto* edit = W<QLineEdit>("editDestinationPath");
        QCOMPARE(edit->isEnabled(), editEnabled);
        QCOMPARE(W<QPushButton>("buttonSelectFolder")->isEnabled(), selectEnabled);
        QCOMPARE(edit->text(), showsSubfolder ? QStringLiteral("Processed") : QDir::toNativeSeparators(Folder.path()));

        // Typing goes to the field the layout uses, and to its remembered key.
        if (editEnabled) {
            edit->selectAll();
            QTest::keyClicks(edit, showsSubfolder ? QStringLiteral("Edited") : Folder.path() + QStringLiteral("/out"));
            if (showsSubfolder) {
                QCOMPARE(P->Output.OutputFolder, QStringLiteral("Edited"));
                QCOMPARE(P->Output.DestPath, Folder.path());
                QCOMPARE(ReadSettingString(QStringLiteral("GUI/Step3.OutputFolder"), QString()), QStringLiteral("Edited"));
            } else {
                QCOMPARE(P->Output.DestPath, Folder.path() + QStringLiteral("/out"));
                QCOMPARE(P->Output.OutputFolder, QStringLiteral("Processed"));
                QCOMPARE(ReadSettingString(QStringLiteral("GUI/Step3.OutputPath"), QString()), Folder.path() + QStringLiteral("/out"));
            }
        }
    }

    // "#mypictures" stands for the Pictures folder and is replaced by it.
    void myPicturesResolves()
    {
        P->Output.DestPath = QStringLiteral("#MyPictures");
        Panel->RefreshPanel();
        QCOMPARE(P->Output.DestPath, QDir::fromNativeSeparators(GetPicturesFolder()));
        QCOMPARE(W<QLineEdit>("editDestinationPath")->text(), QDir::toNativeSeparators(GetPicturesFolder()));
    }

    // The multi-page box is usable for PDF, TIF and GIF only; any other format clears it.
    void formatsAndMultipage_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("multipage");
        QTest::newRow("PDF") << "PDF" << true;
        QTest::newRow("TIF") << "TIF" << true;
        QTest::newRow("GIF") << "GIF" << true;
        QTest::newRow("JPG") << "JPG" << false;
        QTest::newRow("PNG") << "PNG" << false;
        QTest::newRow("WEBP") << "WEBP" << false;
        QTest::newRow("keep original") << "" << false;
    }

    void formatsAndMultipage()
    {
        QFETCH(QString, format);
        QFETCH(bool, multipage);
        auto* formats = W<QComboBox>("comboOutputFormat");
        auto* box = W<QCheckBox>("checkMultipage");
        // Start from a ticked box on TIF.
        ChooseRow(formats, WritableRow("TIF", true));
        PanelTest::ClickBox(box);
        QCOMPARE(P->Output.Multipage, true);

        const int states = States->Count;
        ChooseRow(formats, format.isEmpty() ? 0 : WritableRow(format, true));
        if (format != "TIF")
            QCOMPARE(States->Count, states + 1);
        QCOMPARE(P->Output.OutputFormat, format.isEmpty() ? Keep() : format);
        QCOMPARE(box->isEnabled(), multipage);
        QCOMPARE(box->isChecked(), multipage);
        QCOMPARE(P->Output.Multipage, multipage);
        QCOMPARE(P->Output.WritesSingleDocument(), multipage);
        QCOMPARE(P->Rename.Extension, format.isEmpty() ? Keep().toLower() : format.toLower());
    }

    // The options button opens the page of the chosen format, titled with its name.
    void formatSettingsPage_data()
    {
        QTest::addColumn<QString>("format");   // empty: keep original
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("keep original") << "" << 1 << "";
        QTest::newRow("JP2") << "JP2" << 3 << "JP2";
        QTest::newRow("JPT") << "JPT" << 0 << "JPT";
        QTest::newRow("JPG") << "JPG" << 4 << "JPG";
        QTest::newRow("TIF") << "TIF" << 7 << "TIF";
        QTest::newRow("HEIF") << "HEIF" << 9 << "HEIF";
        QTest::newRow("WEBP") << "WEBP" << 10 << "WEBP";
        QTest::newRow("WBMP") << "WBMP" << 0 << "WBMP";
        QTest::newRow("AVIF") << "AVIF" << 11 << "AVIF";
        QTest::newRow("BMP") << "BMP" << 0 << "BMP";
    }

    void formatSettingsPage()
    {
        QFETCH(QString, format);
        QFETCH(int, type);
        QFETCH(QString, title);
        ChooseRow(W<QComboBox>("comboOutputFormat"), format.isEmpty() ? 0 : WritableRow(format, true));
        int shownType = -1;
        QString shownTitle;
        CModalDriver driver;
        driver.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<CFormatSettings*>(modal);
            if (dialog) {
                shownType = dialog->GetFormatType();
                shownTitle = dialog->windowTitle();
                QCOMPARE(dialog->findChild<QStackedWidget*>()->currentIndex(), shownType);
                dialog->findChild<QPushButton*>(QStringLiteral("buttonOK"))->click();
            } else {
                modal->close();
            }
        });
        const int states = States->Count;
        QTest::mouseClick(W<QPushButton>("buttonFormatSettings"), Qt::LeftButton);
        QCOMPARE(driver.StepsRun(), 1);
        QCOMPARE(shownType, type);
        QCOMPARE(shownTitle, title.isEmpty() ? Keep() : title);
        // OK marks the project changed with one undo step.
        QCOMPARE(States->Count, states + 1);
    }

    // Reset writes its defaults into the project at once; closing the dialog with Cancel after
    // it leaves them there, so the project is marked changed and the change is one undo step.
    // Cancel alone changes nothing and marks nothing.
    void formatSettingsCancelAfterReset_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("reset, then cancel") << true;
        QTest::newRow("cancel alone") << false;
    }

    void formatSettingsCancelAfterReset()
    {
        QFETCH(bool, reset);
        ChooseRow(W<QComboBox>("comboOutputFormat"), WritableRow(QStringLiteral("JPG"), true));
        P->Quality = 61;
        P->JpegType = 2;
        P->Interlaced = 1;
        States->PushState(0);
        Panel->UnsignalPanelChanged();
        const int states = States->Count;
        QSignalSpy marked(Panel.get(), &CMainPanel3::SignalChanges);
        CModalDriver driver;
        driver.Then([reset](QWidget* modal) {
            if (reset)
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("buttonReset")), Qt::LeftButton);
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("buttonCancel")), Qt::LeftButton);
        });
        QTest::mouseClick(W<QPushButton>("buttonFormatSettings"), Qt::LeftButton);
        QCOMPARE(driver.StepsRun(), 1);
        QCOMPARE(P->Quality, reset ? 88 : 61);
        QCOMPARE(Panel->PanelChanged, reset);
        QCOMPARE(marked.count(), reset ? 1 : 0);
        QCOMPARE(States->Count, states + (reset ? 1 : 0));
        if (reset) {
            States->Undo();
            QCOMPARE(P->Quality, 61);
            QCOMPARE(P->JpegType, 2);
            QCOMPARE(P->Interlaced, 1);
        }
    }

    // The option boxes land in the project (and the open-folder choice is remembered), whether
    // clicked or toggled by a screen reader.
    void optionBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("screenReader");
        for (bool screenReader : {false, true}) {
            const char* by = screenReader ? ", screen reader" : "";
            QTest::addRow("open folder%s", by) << "checkOpenFolder" << screenReader;
            QTest::addRow("original date%s", by) << "checkOriginalDate" << screenReader;
            QTest::addRow("delete source%s", by) << "checkDeleteSource" << screenReader;
            QTest::addRow("e-mail keeps on disk%s", by) << "checkSaveOnDiskMail" << screenReader;
        }
    }

    void optionBoxes()
    {
        QFETCH(QString, box);
        QFETCH(bool, screenReader);
        if (box == "checkSaveOnDiskMail")
            ChooseRow(W<QComboBox>("comboDestination"), 1);
        auto* check = Panel->findChild<QCheckBox*>(box);
        const bool before = check->isChecked();
        CModalDriver driver;
        if (box == "checkDeleteSource")
            CloseTips(driver, 1);
        const int states = States->Count;
        if (screenReader)
            QVERIFY(ScreenReader::Toggle(check));
        else
            PanelTest::ClickBox(check);
        QCOMPARE(check->isChecked(), !before);
        QCOMPARE(States->Count, states + 1);
        const SOutputSettings& o = P->Output;
        const bool value = box == "checkOpenFolder" ? o.OpenOutputFolder
                           : box == "checkOriginalDate" ? o.OriginalDate
                           : box == "checkDeleteSource" ? o.DeleteSource
                                                        : o.SaveOnDiskMail;
        QCOMPARE(value, !before);
        if (box == "checkOpenFolder")
            QCOMPARE(ReadSettingInt(QStringLiteral("GUI/Step3.OpenOutputFolder"), -1), before ? 0 : 1);
        if (box == "checkDeleteSource")
            QCOMPARE(driver.StepsRun(), 1);
    }

    // A profile saved to a file and loaded again: the page shows what was stored, and the
    // format is stored by its catalogue name.
    void refreshFromLoadedProfile_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("multipage");
        QTest::addColumn<QString>("shownFormat");
        QTest::addColumn<QString>("storedFormat");
        QTest::newRow("folder, png in lower case") << 1 << 0 << "png" << false << "PNG - " << "PNG";
        QTest::newRow("folder, subfolder, TIF document") << 1 << 3 << "TIF" << true << "TIF - " << "TIF";
        QTest::newRow("e-mail, keep original has no row") << 2 << 2 << "Original" << false << "AVIF - " << "AVIF";
        QTest::newRow("FTP, GIF document") << 3 << 1 << "GIF" << true << "GIF - " << "GIF";
        QTest::newRow("folder, JPG with a remembered document") << 1 << 0 << "JPG" << true << "JPG - " << "JPG";
    }

    void refreshFromLoadedProfile()
    {
        QFETCH(int, destination);
        QFETCH(int, mode);
        QFETCH(QString, format);
        QFETCH(bool, multipage);
        QFETCH(QString, shownFormat);
        QFETCH(QString, storedFormat);
        SOutputSettings& o = P->Output;
        o.Destination = destination;
        o.OutputFolderStruct = mode;
        o.OutputFolder = QStringLiteral("Web");
        o.DestPath = Folder.path() + QStringLiteral("/saved");
        o.OutputFormat = format;
        o.Multipage = multipage;
        o.OpenOutputFolder = false;
        o.OriginalDate = false;
        o.DeleteSource = true;
        o.FTPHost = QStringLiteral("photos.example.org");
        o.FTPUser = QStringLiteral("anna");
        o.FTPFolder = QStringLiteral("/gallery/");
        o.FTPPort = QStringLiteral("2121");
        o.UseSFTP = false;
        const QString file = Folder.filePath(QStringLiteral("saved.glf"));
        {
            CScripts writer(file);
            writer.ProfileName = QStringLiteral("Saved");
            QVERIFY(writer.Save(CScripts::TypeProfile));
        }
        Panel->ResetPanel();
        QCOMPARE(o.Destination, 1);
        CScripts reader(file);
        QVERIFY2(reader.Load(), qPrintable(reader.LoadError));
        Panel->RefreshPanel();

        QCOMPARE(W<QComboBox>("comboDestination")->currentIndex(), destination - 1);
        QCOMPARE(W<QStackedWidget>("swDestinations")->currentIndex(), destination - 1);
        QCOMPARE(W<QComboBox>("comboFolderStructure")->currentIndex(), mode);
        QCOMPARE(W<QLineEdit>("editDestinationPath")->text(),
                 mode == 3 ? QStringLiteral("Web") : QDir::toNativeSeparators(Folder.path() + QStringLiteral("/saved")));
        const QString shown = W<QComboBox>("comboOutputFormat")->currentText();
        if (shownFormat.isEmpty())
            QCOMPARE(shown, Keep());
        else
            QVERIFY2(shown.startsWith(shownFormat), qPrintable(shown));
        QCOMPARE(o.OutputFormat, storedFormat.isEmpty() ? Keep() : storedFormat);
        // A remembered document stays ticked, even where the batch will not write one.
        QCOMPARE(W<QCheckBox>("checkMultipage")->isChecked(), multipage);
        QCOMPARE(o.Multipage, multipage);
        QCOMPARE(o.WritesSingleDocument(), multipage && storedFormat != "JPG");
        QVERIFY(!W<QCheckBox>("checkOpenFolder")->isChecked());
        QVERIFY(!W<QCheckBox>("checkOriginalDate")->isChecked());
        QVERIFY(W<QCheckBox>("checkDeleteSource")->isChecked());
        if (destination == 3) {
            QCOMPARE(W<QLineEdit>("editFTPHost")->text(), QStringLiteral("photos.example.org"));
            QCOMPARE(W<QLineEdit>("editFTPUsername")->text(), QStringLiteral("anna"));
            QCOMPARE(W<QLineEdit>("editFTPFolder")->text(), QStringLiteral("/gallery/"));
            QCOMPARE(W<QLineEdit>("editFTPPort")->text(), QStringLiteral("2121"));
            QVERIFY(!W<QCheckBox>("checkUseSFTP")->isChecked());
            QCOMPARE(W<QCheckBox>("checkRecreateFolderStruct")->isChecked(), mode == 1);
        }
    }

    // A destination from an old file that this program has no page for (4 or 5) is refused
    // with a message; the project and the page stay as they were.
    void unknownDestinationRefused_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::newRow("4") << "4";
        QTest::newRow("5") << "5";
        QTest::newRow("0") << "0";
    }

    void unknownDestinationRefused()
    {
        QFETCH(QString, destination);
        PanelTest::ChooseRow(W<QComboBox>("comboDestination"), 1);
        const QString file = Folder.filePath(QStringLiteral("old.glf"));
        {
            CScripts writer(file);
            writer.ProfileName = QStringLiteral("Old");
            QVERIFY(writer.Save(CScripts::TypeProfile));
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        const QByteArray stored = "<Property Name=\"Destination\">2</Property>";
        QVERIFY2(bytes.contains(stored), bytes.constData());
        bytes.replace(stored, "<Property Name=\"Destination\">" + destination.toLatin1() + "</Property>");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();

        CScripts reader(file);
        QVERIFY(!reader.Load());
        QVERIFY2(reader.LoadError.contains(QStringLiteral("Destination")), qPrintable(reader.LoadError));
        QCOMPARE(P->Output.Destination, 2);
        Panel->RefreshPanel();
        QCOMPARE(W<QComboBox>("comboDestination")->currentIndex(), 1);
        QCOMPARE(P->Output.OutputFormat, QStringLiteral("JPG"));
    }

    // A cancelled folder chooser changes nothing; the next change records its undo step.
    void selectCancelledThenChange()
    {
        const QString before = P->Output.DestPath;
        CModalDriver driver;
        driver.Then([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        const int states = States->Count;
        QTest::mouseClick(W<QPushButton>("buttonSelectFolder"), Qt::LeftButton);
        QCOMPARE(driver.StepsRun(), 1);
        QCOMPARE(P->Output.DestPath, before);
        QCOMPARE(States->Count, states);
        QVERIFY(!States->Suspended);
        PanelTest::ClickBox(W<QCheckBox>("checkOriginalDate"));
        QCOMPARE(States->Count, states + 1);
    }

    // A folder chosen in the real folder dialog becomes the output folder and is remembered.
    void selectFolder()
    {
        QDir(Folder.path()).mkpath(QStringLiteral("chosen"));
        const QString chosen = Folder.filePath(QStringLiteral("chosen"));
        CModalDriver driver;
        driver.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
            static_cast<QDialog*>(dialog)->accept();
        });
        const int states = States->Count;
        QTest::mouseClick(W<QPushButton>("buttonSelectFolder"), Qt::LeftButton);
        QCOMPARE(driver.StepsRun(), 1);
        QCOMPARE(P->Output.DestPath, chosen);
        QCOMPARE(W<QLineEdit>("editDestinationPath")->text(), QDir::toNativeSeparators(chosen));
        QCOMPARE(ReadSettingString(QStringLiteral("GUI/Step3.OutputPath"), QString()), chosen);
        QCOMPARE(States->Count, states + 1);
    }
};

QTEST_MAIN(TestMainPanel3)
#include "tst_mainpanel3.moc"
