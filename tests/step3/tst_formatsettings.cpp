// The format options dialog driven as a person does: every page shows what the project holds,
// OK stores what the controls show, Reset stores its defaults at once, and the colour profile
// is chosen in a real file dialog.
#include "model/FormatOptions.h"
#include "model/UserProfile.h"
#include "step3/FormatSettings.h"
#include "support/ModalDriver.h"
#include "support/UrlCatcher.h"
#include "PanelTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Act = std::function<void(CFormatSettings*)>;

// Runs the dialog for one page; `act` works the controls while it is up and closes it.
int RunDialog(int type, const Act& act)
{
    CFormatSettings dialog;
    dialog.SetFormatType(type);
    CModalDriver driver;
    driver.Then([act](QWidget* modal) { act(static_cast<CFormatSettings*>(modal)); });
    const int result = dialog.exec();
    return driver.StepsRun() == 1 ? result : -100;
}

template <typename T>
T* Find(QWidget* dialog, const char* name)
{
    T* w = dialog->findChild<T*>(QLatin1String(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

void Click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(Find<QPushButton>(dialog, button), Qt::LeftButton);
}

// A choice in a list as the keyboard makes it (the list reports it as the user's).
void Choose(QComboBox* combo, int row)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Types a whole new value into a spin box.
void TypeInto(QSpinBox* spin, int value)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
}

const char* const PageNames[] = {"pageNoSettings", "pageDefault", "pageGIF", "pageJP2", "pageJPG", "pagePDF",
                                 "pagePNG", "pageTIFF", "pageMIF", "pageHEIF", "pageWEBP", "pageAVIF"};

}

class TestFormatSettings : public QObject
{
    Q_OBJECT

private:
    CUserProfile* P = nullptr;

    void Stored()
    {
        static_cast<SFormatOptions&>(*P) = SFormatOptions();
        P->Quality = 61;
        P->FileSize = 250;
        P->FixedSize = false;
        P->PNGComp = 0;
        P->Interlaced = 1;
        P->JpegType = 2;
        P->TiffType = 4;
        P->TiffAlg = 3;
        P->PdfAlg = 0;
        P->DefaultFormat = QStringLiteral("PNG");
        P->CustomProfile = QStringLiteral("/nowhere/custom.icc");
    }

private slots:
    void initTestCase()
    {
        P = CUserProfile::GetInstance();
        P->ScriptRunning = true;   // leaves the settings store alone at exit
    }

    void init() { Stored(); }

    // Each page shows the stored values; the person changes every control; OK stores them.
    void pagesRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        for (int type = 0; type < CFormatSettings::TypeCount; ++type)
            QTest::newRow(PageNames[type]) << type;
    }

    void pagesRoundTrip()
    {
        QFETCH(int, type);
        QString shownPage;
        QStringList shown;
        const int result = RunDialog(type, [&](CFormatSettings* d) {
            shownPage = d->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
            for (QComboBox* combo : d->findChildren<QComboBox*>()) {
                if (combo->isVisibleTo(d))
                    shown << combo->objectName() + QLatin1Char('=') + combo->currentText();
            }
            for (QSpinBox* spin : d->findChildren<QSpinBox*>()) {
                if (spin->isVisibleTo(d))
                    shown << spin->objectName() + QLatin1Char('=') + QString::number(spin->value());
            }
            switch (type) {
            case CFormatSettings::TypeDefault:
                Choose(Find<QComboBox>(d, "comboOutputFormat"), 15);   // TIF
                break;
            case CFormatSettings::TypeGIF:
                Choose(Find<QComboBox>(d, "comboInterlaceGIF"), 0);
                break;
            case CFormatSettings::TypeJP2:
                TypeInto(Find<QSpinBox>(d, "spinSizeQualityJP2"), 40);
                Choose(Find<QComboBox>(d, "comboInterlaceJP2"), 0);
                break;
            case CFormatSettings::TypeJPG:
                TypeInto(Find<QSpinBox>(d, "spinSizeQualityJPG"), 40);
                PanelTest::ClickBox(Find<QCheckBox>(d, "checkFixedSizeJPG"));
                TypeInto(Find<QSpinBox>(d, "spinFixedSizeJPG"), 321);
                Choose(Find<QComboBox>(d, "comboColorsJPG"), 0);
                Choose(Find<QComboBox>(d, "comboInterlaceJPG"), 0);
                break;
            case CFormatSettings::TypePDF:
                TypeInto(Find<QSpinBox>(d, "spinSizeQualityPDF"), 40);
                Choose(Find<QComboBox>(d, "comboCompressionPDF"), 3);
                break;
            case CFormatSettings::TypePNG:
                PanelTest::ClickBox(Find<QCheckBox>(d, "checkBestCompressionPNG"));
                Choose(Find<QComboBox>(d, "comboInterlacePNG"), 0);
                break;
            case CFormatSettings::TypeTIFF:
                TypeInto(Find<QSpinBox>(d, "spinSizeQualityTIF"), 40);
                Choose(Find<QComboBox>(d, "comboCompressionTIF"), 6);
                Choose(Find<QComboBox>(d, "comboColorsTIF"), 1);
                break;
            case CFormatSettings::TypeMIF:
                TypeInto(Find<QSpinBox>(d, "spinSizeQualityMIF"), 40);
                break;
            case CFormatSettings::TypeHEIF:
                TypeInto(Find<QSpinBox>(d, "spinSizeQualityHEIF"), 40);
                break;
            case CFormatSettings::TypeWEBP:
                TypeInto(Find<QSpinBox>(d, "spinSizeQualityWEBP"), 40);
                break;
            case CFormatSettings::TypeAVIF:
                TypeInto(Find<QSpinBox>(d, "spinSizeQualityAVIF"), 40);
                break;
            default:
                break;
            }
            Click(d, "buttonOK");
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(shownPage, QString::fromLatin1(PageNames[type]));

        // What the page showed of the stored values, and what OK stored.
        QStringList expectedShown;
        SFormatOptions expected;
        static_cast<SFormatOptions&>(expected) = static_cast<SFormatOptions&>(*P);
        switch (type) {
        case CFormatSettings::TypeDefault:
            expectedShown = QStringList{"comboOutputFormat=PNG"};
            QCOMPARE(P->DefaultFormat, QStringLiteral("TIF"));
            break;
        case CFormatSettings::TypeGIF:
            expectedShown = QStringList{"comboInterlaceGIF=Line Interlace"};
            QCOMPARE(P->Interlaced, 0);
            break;
        case CFormatSettings::TypeJP2:
            expectedShown = QStringList{"comboInterlaceJP2=Line Interlace", "spinSizeQualityJP2=61"};
            QCOMPARE(P->Quality, 40);
            QCOMPARE(P->Interlaced, 0);
            break;
        case CFormatSettings::TypeJPG:
            expectedShown = QStringList{"comboColorsJPG=CMYK - 32 bpp", "comboInterlaceJPG=Line Interlace",
                                        "spinSizeQualityJPG=61", "spinFixedSizeJPG=250"};
            QCOMPARE(P->Quality, 40);
            QCOMPARE(P->FixedSize, true);
            QCOMPARE(P->FileSize, 321);
            QCOMPARE(P->JpegType, 0);
            QCOMPARE(P->Interlaced, 0);
            break;
        case CFormatSettings::TypePDF:
            expectedShown = QStringList{"comboCompressionPDF=Jpeg - High Quality / Small Size", "spinSizeQualityPDF=61"};
            QCOMPARE(P->Quality, 40);
            QCOMPARE(P->PdfAlg, 3);
            break;
        case CFormatSettings::TypePNG:
            expectedShown = QStringList{"comboInterlacePNG=Line Interlace"};
            QCOMPARE(P->PNGComp, 1);
            QCOMPARE(P->Interlaced, 0);
            break;
        case CFormatSettings::TypeTIFF:
            expectedShown = QStringList{"comboCompressionTIF=Jpeg - High Quality / Small Size",
                                        "comboColorsTIF=CMYK - 32 bpp", "spinSizeQualityTIF=61"};
            QCOMPARE(P->Quality, 40);
            QCOMPARE(P->TiffAlg, 6);
            QCOMPARE(P->TiffType, 1);
            break;
        case CFormatSettings::TypeMIF:
        case CFormatSettings::TypeHEIF:
        case CFormatSettings::TypeWEBP:
        case CFormatSettings::TypeAVIF:
            expectedShown = QStringList{QStringLiteral("spinSizeQuality%1=61").arg(QString::fromLatin1(PageNames[type]).mid(4).replace("TIFF", "TIF"))};
            QCOMPARE(P->Quality, 40);
            break;
        default:
            // The page without settings stores nothing.
            QCOMPARE(P->Quality, 61);
            QCOMPARE(P->DefaultFormat, QStringLiteral("PNG"));
            break;
        }
        std::sort(shown.begin(), shown.end());
        std::sort(expectedShown.begin(), expectedShown.end());
        QCOMPARE(shown, expectedShown);
    }

    // Values an old or hand-edited file may hold: a number shown clamped to its control's
    // range; a list index the list does not hold shows no current item, and OK stores -1.
    void storedValuesOutOfRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("list");      // the field's list; empty for a number
        QTest::addColumn<QString>("afterOk");
        const int jpg = CFormatSettings::TypeJPG;
        const int tiff = CFormatSettings::TypeTIFF;
        QTest::newRow("quality 0") << jpg << "Quality" << "0" << "" << "1";
        QTest::newRow("quality 150") << int(CFormatSettings::TypeWEBP) << "Quality" << "150" << "" << "100";
        QTest::newRow("interlace 2") << int(CFormatSettings::TypeGIF) << "Interlaced" << "2" << "comboInterlaceGIF" << "-1";
        QTest::newRow("interlace -1") << int(CFormatSettings::TypePNG) << "Interlaced" << "-1" << "comboInterlacePNG" << "-1";
        QTest::newRow("interlace 3 on JPG") << jpg << "Interlaced" << "3" << "comboInterlaceJPG" << "-1";
        QTest::newRow("jpeg colours 4") << jpg << "JpegType" << "4" << "comboColorsJPG" << "-1";
        QTest::newRow("jpeg colours huge") << jpg << "JpegType" << "2147483647" << "comboColorsJPG" << "-1";
        QTest::newRow("tiff colours 6") << tiff << "TiffType" << "6" << "comboColorsTIF" << "-1";
        QTest::newRow("tiff colours negative") << tiff << "TiffType" << "-2147483648" << "comboColorsTIF" << "-1";
        QTest::newRow("tiff compression 7") << tiff << "TiffAlg" << "7" << "comboCompressionTIF" << "-1";
        QTest::newRow("pdf compression 4") << int(CFormatSettings::TypePDF) << "PdfAlg" << "4" << "comboCompressionPDF" << "-1";
        QTest::newRow("jpeg colours last") << jpg << "JpegType" << "3" << "" << "3";
        QTest::newRow("tiff compression last") << tiff << "TiffAlg" << "6" << "" << "6";
        QTest::newRow("default format lower case") << int(CFormatSettings::TypeDefault) << "DefaultFormat" << "webp" << "" << "WEBP";
    }

    void storedValuesOutOfRange()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, list);
        QFETCH(QString, afterOk);
        auto value = [&]() -> QString {
            if (field == "Quality") return QString::number(P->Quality);
            if (field == "Interlaced") return QString::number(P->Interlaced);
            if (field == "JpegType") return QString::number(P->JpegType);
            if (field == "TiffType") return QString::number(P->TiffType);
            if (field == "TiffAlg") return QString::number(P->TiffAlg);
            if (field == "PdfAlg") return QString::number(P->PdfAlg);
            return P->DefaultFormat;
        };
        if (field == "Quality") P->Quality = stored.toInt();
        else if (field == "Interlaced") P->Interlaced = stored.toInt();
        else if (field == "JpegType") P->JpegType = stored.toInt();
        else if (field == "TiffType") P->TiffType = stored.toInt();
        else if (field == "TiffAlg") P->TiffAlg = stored.toInt();
        else if (field == "PdfAlg") P->PdfAlg = stored.toInt();
        else P->DefaultFormat = stored;
        QStringList withoutItem;
        QString fieldListText = QStringLiteral("not shown");
        QCOMPARE(RunDialog(type, [&](CFormatSettings* d) {
                     for (QComboBox* combo : d->findChildren<QComboBox*>()) {
                         if (combo->isVisibleTo(d) && combo->currentIndex() < 0)
                             withoutItem << combo->objectName();
                     }
                     if (!list.isEmpty())
                         fieldListText = Find<QComboBox>(d, qPrintable(list))->currentText();
                     Click(d, "buttonOK");
                 }),
                 int(QDialog::Accepted));
        // Only the field's own list is without a current item, and it shows no text.
        QCOMPARE(withoutItem, list.isEmpty() ? QStringList() : QStringList{list});
        if (!list.isEmpty())
            QCOMPARE(fieldListText, QString());
        QCOMPARE(value(), afterOk);
    }

    // A default format that names no writable format (a profile may carry any text) shows no
    // current format, and OK stores none; a part of a name selects the first format holding it.
    void defaultFormatNamingNoFormat_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterOk");
        QTest::newRow("unknown") << "XYZ" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("a file name") << "photo.jpg" << "" << "";
        QTest::newRow("part of a name") << "ebp" << "WEBP" << "WEBP";
        QTest::newRow("lower case") << "tif" << "TIF" << "TIF";
    }

    void defaultFormatNamingNoFormat()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, afterOk);
        P->DefaultFormat = stored;
        QString shownText = QStringLiteral("not shown");
        QCOMPARE(RunDialog(CFormatSettings::TypeDefault, [&](CFormatSettings* d) {
                     shownText = Find<QComboBox>(d, "comboOutputFormat")->currentText();
                     Click(d, "buttonOK");
                 }),
                 int(QDialog::Accepted));
        QCOMPARE(shownText, shown);
        QCOMPARE(P->DefaultFormat, afterOk);
    }

    // Reset stores its defaults at once: Cancel keeps them, but the default format waits for OK.
    void resetThenCancel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("ok");
        QTest::newRow("JPEG, cancel") << int(CFormatSettings::TypeJPG) << false;
        QTest::newRow("TIFF, cancel") << int(CFormatSettings::TypeTIFF) << false;
        QTest::newRow("default format, cancel") << int(CFormatSettings::TypeDefault) << false;
        QTest::newRow("default format, OK") << int(CFormatSettings::TypeDefault) << true;
        QTest::newRow("PNG, OK") << int(CFormatSettings::TypePNG) << true;
    }

    void resetThenCancel()
    {
        QFETCH(int, type);
        QFETCH(bool, ok);
        P->FixedSize = true;
        bool qualityEnabled = false;
        bool sizeEnabled = true;
        RunDialog(type, [&](CFormatSettings* d) {
            Click(d, "buttonReset");
            if (type == CFormatSettings::TypeJPG) {
                qualityEnabled = Find<QSpinBox>(d, "spinSizeQualityJPG")->isEnabled();
                sizeEnabled = Find<QSpinBox>(d, "spinFixedSizeJPG")->isEnabled();
            }
            if (type == CFormatSettings::TypeTIFF)
                qualityEnabled = !Find<QSpinBox>(d, "spinSizeQualityTIF")->isEnabled();
            Click(d, ok ? "buttonOK" : "buttonCancel");
        });
        const QString defaultProfile = (P->SetDefaultColorProfile(), P->CustomProfile);
        switch (type) {
        case CFormatSettings::TypeJPG:
            QVERIFY(qualityEnabled);
            QVERIFY(!sizeEnabled);
            QCOMPARE(P->Quality, 88);
            QCOMPARE(P->FixedSize, false);
            QCOMPARE(P->FileSize, 100);
            QCOMPARE(P->Interlaced, 0);
            QCOMPARE(P->JpegType, 1);
            QCOMPARE(P->CustomProfile, defaultProfile);
            break;
        case CFormatSettings::TypeTIFF:
            QVERIFY(qualityEnabled);   // the LZW default leaves quality off
            QCOMPARE(P->TiffAlg, 0);
            QCOMPARE(P->Quality, 88);
            QCOMPARE(P->TiffType, 2);
            break;
        case CFormatSettings::TypeDefault:
            QCOMPARE(P->DefaultFormat, ok ? QStringLiteral("JPG") : QStringLiteral("PNG"));
            break;
        case CFormatSettings::TypePNG:
            QCOMPARE(P->PNGComp, 1);
            QCOMPARE(P->Interlaced, 0);
            break;
        }
    }

    // The quality pair is usable only where quality applies.
    void qualityEnabling_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");   // -1: as the page was filled
        QTest::addColumn<bool>("enabled");
        QTest::newRow("PDF Jpeg") << int(CFormatSettings::TypePDF) << 1 << "comboCompressionPDF" << 0 << true;
        QTest::newRow("PDF Zip") << int(CFormatSettings::TypePDF) << 0 << "comboCompressionPDF" << 3 << false;
        QTest::newRow("PDF filled LZW") << int(CFormatSettings::TypePDF) << 1 << "" << -1 << false;
        QTest::newRow("PDF filled Jpeg") << int(CFormatSettings::TypePDF) << 0 << "" << -1 << true;
        QTest::newRow("TIFF Jpeg") << int(CFormatSettings::TypeTIFF) << 0 << "comboCompressionTIF" << 3 << true;
        QTest::newRow("TIFF LZW") << int(CFormatSettings::TypeTIFF) << 3 << "comboCompressionTIF" << 0 << false;
        QTest::newRow("TIFF none") << int(CFormatSettings::TypeTIFF) << 3 << "comboCompressionTIF" << 6 << false;
        QTest::newRow("TIFF filled LZW") << int(CFormatSettings::TypeTIFF) << 0 << "" << -1 << false;
        QTest::newRow("TIFF filled Jpeg") << int(CFormatSettings::TypeTIFF) << 3 << "" << -1 << true;
    }

    void qualityEnabling()
    {
        QFETCH(int, type);
        QFETCH(int, stored);
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(bool, enabled);
        P->PdfAlg = stored;
        P->TiffAlg = stored;
        bool slider = !enabled;
        bool spin = !enabled;
        RunDialog(type, [&](CFormatSettings* d) {
            if (row >= 0)
                Choose(d->findChild<QComboBox*>(list), row);
            const QString suffix = type == CFormatSettings::TypePDF ? "PDF" : "TIF";
            slider = d->findChild<QSlider*>("sliderSizeQuality" + suffix)->isEnabled();
            spin = d->findChild<QSpinBox*>("spinSizeQuality" + suffix)->isEnabled();
            Click(d, "buttonCancel");
        });
        QCOMPARE(slider, enabled);
        QCOMPARE(spin, enabled);
    }

    void fixedSizeToggles()
    {
        QList<bool> states;
        RunDialog(CFormatSettings::TypeJPG, [&](CFormatSettings* d) {
            auto* box = Find<QCheckBox>(d, "checkFixedSizeJPG");
            for (int i = 0; i < 2; ++i) {
                PanelTest::ClickBox(box);
                states << Find<QSlider>(d, "sliderSizeQualityJPG")->isEnabled() << Find<QSpinBox>(d, "spinFixedSizeJPG")->isEnabled();
            }
            Click(d, "buttonCancel");
        });
        QCOMPARE(states, (QList<bool>{false, true, true, false}));
    }

    void sliderAndSpinFollowEachOther()
    {
        int spinAfterSlider = 0;
        int sliderAfterSpin = 0;
        RunDialog(CFormatSettings::TypeAVIF, [&](CFormatSettings* d) {
            auto* slider = Find<QSlider>(d, "sliderSizeQualityAVIF");
            slider->setFocus();
            QTest::keyClick(slider, Qt::Key_End);
            spinAfterSlider = Find<QSpinBox>(d, "spinSizeQualityAVIF")->value();
            TypeInto(Find<QSpinBox>(d, "spinSizeQualityAVIF"), 17);
            sliderAfterSpin = slider->value();
            Click(d, "buttonOK");
        });
        QCOMPARE(spinAfterSlider, 100);
        QCOMPARE(sliderAfterSpin, 17);
        QCOMPARE(P->Quality, 17);
    }

    // F1 opens the page's help topic; the page without settings has none.
    void helpTopic_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("topic");
        QTest::newRow("no settings") << 0 << "";
        QTest::newRow("keep original") << 1 << "formats_original.htm";
        QTest::newRow("JPEG") << 4 << "formats_jpg.htm";
        QTest::newRow("TIFF") << 7 << "formats_tiff.htm";
        QTest::newRow("AVIF") << 11 << "formats_avif.html";
    }

    void helpTopic()
    {
        QFETCH(int, type);
        QFETCH(QString, topic);
        QTemporaryDir data;
        QDir(data.path()).mkpath(QStringLiteral("help"));
        for (const char* page : {"formats_original.htm", "formats_jpg.htm", "formats_tiff.htm", "formats_avif.html"}) {
            QFile f(data.filePath(QStringLiteral("help/") + QLatin1String(page)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QByteArray before = qgetenv("GLIMMERSET_DATA");
        qputenv("GLIMMERSET_DATA", QFile::encodeName(data.path()));
        CUrlCatcher catcher({QStringLiteral("file")});
        bool stillOpen = false;
        RunDialog(type, [&](CFormatSettings* d) {
            QTest::keyClick(d, Qt::Key_F1);
            stillOpen = d->isVisible();
            Click(d, "buttonCancel");
        });
        qputenv("GLIMMERSET_DATA", before);
        QVERIFY(stillOpen);
        if (topic.isEmpty()) {
            QCOMPARE(catcher.Opened.size(), 0);
        } else {
            QCOMPARE(catcher.Opened.size(), 1);
            QCOMPARE(catcher.Opened.first().fileName(), topic);
        }
    }

    // "Custom" opens a real file dialog that lists .icc and .icm files; a chosen file becomes
    // the custom profile at once, a cancelled dialog puts the list back to the colours the
    // page opened with (or the person chose last), also after a Reset that showed others.
    void customProfileFromFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("customRow");
        QTest::addColumn<QString>("pick");   // empty: cancel
        QTest::addColumn<bool>("resetFirst");
        QTest::newRow("JPEG, .icc") << int(CFormatSettings::TypeJPG) << "comboColorsJPG" << 3 << "press.icc" << false;
        QTest::newRow("TIFF, .icm") << int(CFormatSettings::TypeTIFF) << "comboColorsTIF" << 5 << "screen.icm" << false;
        QTest::newRow("JPEG, cancelled") << int(CFormatSettings::TypeJPG) << "comboColorsJPG" << 3 << "" << false;
        QTest::newRow("TIFF, cancelled") << int(CFormatSettings::TypeTIFF) << "comboColorsTIF" << 5 << "" << false;
        QTest::newRow("JPEG, Reset, cancelled") << int(CFormatSettings::TypeJPG) << "comboColorsJPG" << 3 << "" << true;
        QTest::newRow("TIFF, Reset, cancelled") << int(CFormatSettings::TypeTIFF) << "comboColorsTIF" << 5 << "" << true;
    }

    void customProfileFromFile()
    {
        QFETCH(int, type);
        QFETCH(QString, list);
        QFETCH(int, customRow);
        QFETCH(QString, pick);
        QFETCH(bool, resetFirst);
        QTemporaryDir folder;
        for (const char* name : {"press.icc", "screen.icm", "notes.txt"}) {
            QFile f(folder.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("profile");
        }
        P->CustomProfile = folder.filePath(QStringLiteral("old.icc"));
        const QString before = P->CustomProfile;
        const int rememberedRow = type == CFormatSettings::TypeJPG ? P->JpegType : P->TiffType;

        QStringList listed;
        QString nameFilter;
        QString rowAfter;
        CFormatSettings dialog;
        dialog.SetFormatType(type);
        CModalDriver driver;
        driver.Then([&](QWidget* d) {
            auto* combo = d->findChild<QComboBox*>(list);
            if (resetFirst) {
                Click(d, "buttonReset");
                // Reset shows other colours than the page opened with.
                QVERIFY(combo->currentIndex() != rememberedRow);
            }
            // One choice, with the mouse: no row passed on the way becomes the remembered one.
            PanelTest::ChooseRow(combo, customRow);
        });
        // The file dialog comes up inside the list's choice; a poll finds it.
        bool fileDialogSeen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QFileDialog* files = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible())
                    files = f;
            }
            if (!files || fileDialogSeen)
                return;
            fileDialogSeen = true;
            nameFilter = files->selectedNameFilter();
            auto* view = files->findChild<QListView*>(QStringLiteral("listView"));
            (void)QTest::qWaitFor([&] { return view && view->model()->rowCount(view->rootIndex()) >= 2; }, 5000);
            QTest::qWait(200);
            for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()); ++r)
                listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
            if (pick.isEmpty()) {
                files->reject();
            } else {
                // Typed into the name field, as a person does.
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(folder.filePath(pick));
                static_cast<QDialog*>(files)->accept();
            }
            QTimer::singleShot(0, &dialog, [&] {
                rowAfter = dialog.findChild<QComboBox*>(list)->currentText();
                dialog.findChild<QPushButton*>(QStringLiteral("buttonCancel"))->click();
            });
        });
        poll.start(20);
        dialog.exec();
        QCOMPARE(driver.StepsRun(), 1);
        QVERIFY(fileDialogSeen);
        QCOMPARE(nameFilter, QStringLiteral("ICC Profiles (*.icc *.icm)"));
        listed.sort();
        if (!resetFirst)   // after Reset it starts in the default profile's folder
            QCOMPARE(listed, (QStringList{"press.icc", "screen.icm"}));
        if (pick.isEmpty()) {
            if (!resetFirst)   // Reset puts the default profile in at once
                QCOMPARE(P->CustomProfile, before);
            QCOMPARE(rowAfter, dialog.findChild<QComboBox*>(list)->itemText(rememberedRow));
        } else {
            QCOMPARE(P->CustomProfile, folder.filePath(pick));
            QCOMPARE(rowAfter, QStringLiteral("Custom"));
        }
    }
};

QTEST_MAIN(TestFormatSettings)
#include "tst_formatsettings.moc"
