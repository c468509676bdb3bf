#include "gui/ImageCache.h"
#include "listview/ListThumb.h"
#include "model/FilterRecord.h"
#include "model/FiltersEnum.h"
#include "step2/DialogFilterSelection.h"
#include "support/HelpPages.h"
#include "support/ModalDriver.h"
#include "support/UrlCatcher.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The "Select Filter" dialog driven as a person drives it: each category button shows its
// filters in catalogue order with their icons, a click and OK (or a double-click) gives the
// chosen filter back, OK without a choice warns and stays.
class TestDialogFilterSelection : public QObject
{
    Q_OBJECT

    template <class T>
    static T* Child(QWidget* parent, const char* name)
    {
        T* child = parent->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no child %s", name);
        return child;
    }

    static QStringList Names(CListThumb* list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

    static QPoint RowCentre(CListThumb* list, int row)
    {
        return list->visualItemRect(list->item(row)).center();
    }

private slots:
    void initTestCase() { CFiltersEnum::GetInstance()->GenerateList(); }

    void opensWithAllFilters()
    {
        CDialogFilterSelection dialog;
        auto* list = Child<CListThumb>(&dialog, "listFilters");
        QCOMPARE(Names(list).size(), 14);
        QCOMPARE(Names(list).first(), QString("Text"));
        QCOMPARE(Names(list).last(), QString("Rotate"));
        QVERIFY(Child<QToolButton>(&dialog, "buttonAllFilters")->isChecked());
        QVERIFY(!Child<QToolButton>(&dialog, "buttonMarks")->isChecked());
        QCOMPARE(dialog.size(), QSize(585, 475));
        QCOMPARE(dialog.windowTitle(), QString("Select Filter"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(QApplication::focusWidget(), list);
        // Every category button has its picture.
        for (const char* name : {"buttonAllFilters", "buttonMarks", "buttonDecorations", "buttonTransform"})
            QVERIFY2(!Child<QToolButton>(&dialog, name)->icon().isNull(), name);
    }

    void categories_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("pickRow");
        QTest::addColumn<int>("chosenId");
        QTest::newRow("marks") << "buttonMarks" << QStringList{"Text", "Logo", "Mask"} << 1
                               << int(FilterId::Logo);
        QTest::newRow("decorate")
            << "buttonDecorations"
            << QStringList{"Shape Frame", "Grunge Frame", "Picture Frame", "Vintage Frame", "Raise",
                           "Shadow", "Simple Border"}
            << 5 << int(FilterId::Shadow);
        QTest::newRow("transform") << "buttonTransform"
                                   << QStringList{"Auto Rotate", "Crop", "Resize", "Rotate"} << 0
                                   << int(FilterId::AutoRotate);
        QTest::newRow("all filters")
            << "buttonAllFilters"
            << QStringList{"Text", "Logo", "Mask", "Shape Frame", "Grunge Frame", "Picture Frame",
                           "Vintage Frame", "Raise", "Shadow", "Simple Border", "Auto Rotate",
                           "Crop", "Resize", "Rotate"}
            << 12 << int(FilterId::Resize);
    }

    void categories()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, names);
        QFETCH(int, pickRow);
        QFETCH(int, chosenId);
        CModalDriver driver;
        QStringList shown;
        QList<int> icons;
        int checkedButtons = 0;
        driver.Then([&](QWidget* w) {
            auto* list = Child<CListThumb>(w, "listFilters");
            // Away first, so the button's own click refills the list.
            QTest::mouseClick(Child<QToolButton>(w, button == "buttonMarks" ? "buttonTransform" : "buttonMarks"),
                              Qt::LeftButton);
            QTest::mouseClick(Child<QToolButton>(w, button.toLatin1().constData()), Qt::LeftButton);
            shown = Names(list);
            for (int i = 0; i < list->count(); ++i)
                icons << list->item(i)->icon().isNull();
            for (QToolButton* b : w->findChildren<QToolButton*>())
                checkedButtons += b->isChecked() ? 1 : 0;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, pickRow));
            QTest::mouseClick(Child<QPushButton>(w, "Ok"), Qt::LeftButton);
        });
        CDialogFilterSelection dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(shown, names);
        QVERIFY(!icons.contains(true));
        QCOMPARE(checkedButtons, 1);
        QCOMPARE(dialog.ChosenName, names.at(pickRow));
        QCOMPARE(dialog.ChosenId, chosenId);
    }

    void iconsFollowTheCategoryRows()
    {
        // A row's icon is the sheet's tile at the catalogue's column in its category's row.
        CDialogFilterSelection dialog;
        auto* list = Child<CListThumb>(&dialog, "listFilters");
        const QImage sheet = CImageCache::GetInstance()->GetImage("Icons-Filters-64.png", false, false);
        QVERIFY(!sheet.isNull());
        const QList<SFilterInfo>& rows = CFiltersEnum::GetInstance()->Rows;
        QCOMPARE(list->count(), int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const QImage expected = StripTile(sheet, 6, rows.at(i).Icon, StripRowOrder(rows.at(i).Id / 1000))
                                        .toImage()
                                        .convertToFormat(QImage::Format_ARGB32);
            const QImage shown = list->item(i)->icon().pixmap(64, 64).toImage().convertToFormat(
                QImage::Format_ARGB32);
            QVERIFY2(!expected.isNull() && shown == expected, qPrintable(rows.at(i).Name));
        }
    }

    void doubleClickChooses()
    {
        CModalDriver driver;
        driver.Then([&](QWidget* w) {
            QTest::mouseClick(Child<QToolButton>(w, "buttonTransform"), Qt::LeftButton);
            auto* list = Child<CListThumb>(w, "listFilters");
            const QPoint p = RowCentre(list, 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
        });
        CDialogFilterSelection dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.ChosenName, QString("Crop"));
        QCOMPARE(dialog.ChosenId, int(FilterId::Crop));
    }

    void okWithoutAChoiceWarnsAndStays()
    {
        CModalDriver driver;
        QString warning;
        bool stayed = false;
        driver.Then([&](QWidget* w) {
            auto* list = Child<CListThumb>(w, "listFilters");
            // A pick, then another category: the refill drops the pick.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
            QVERIFY(!list->selectedItems().isEmpty());
            QTest::mouseClick(Child<QToolButton>(w, "buttonMarks"), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(w, "Ok"), Qt::LeftButton);
        });
        driver.Then([&](QWidget* box) {
            warning = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->accept();
        });
        CDialogFilterSelection dialog;
        QTimer::singleShot(3000, &dialog, [&] {
            stayed = dialog.isVisible();
            QTest::mouseClick(Child<QPushButton>(&dialog, "Cancel"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(warning, QString("No filter selected"));
        QVERIFY(stayed);
        QVERIFY(dialog.ChosenName.isEmpty());
        QCOMPARE(dialog.ChosenId, 0);
    }

    void escapeCancels()
    {
        CModalDriver driver;
        driver.Then([](QWidget* w) {
            auto* list = Child<CListThumb>(w, "listFilters");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 0));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        CDialogFilterSelection dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(dialog.ChosenName.isEmpty());
    }

    void f1OpensTheHelpAndStays()
    {
        CHelpPageFolder help("user-interface_select-filter.htm");
        QVERIFY(help.IsValid());
        CUrlCatcher urls;
        CModalDriver driver;
        bool stillOpen = false;
        driver.Then([&](QWidget* w) {
            QTest::keyClick(w, Qt::Key_F1);
            stillOpen = w->isVisible();
            QTest::mouseClick(Child<QPushButton>(w, "Cancel"), Qt::LeftButton);
        });
        CDialogFilterSelection dialog;
        dialog.exec();
        QVERIFY(stillOpen);
        QCOMPARE(urls.Opened, QList<QUrl>{help.PageUrl()});
    }
};

QTEST_MAIN(TestDialogFilterSelection)
#include "tst_dialogfilterselection.moc"
