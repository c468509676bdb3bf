// The crop, resize and rotate pages inside the real filter settings dialog, edited as a person
// does (choosing from lists, typing, keys on the dial, clicking boxes), then OK: the record the
// dialog hands back holds exactly what was set.
#include "preview/PreviewTestPhotos.h"
#include "step2/FilterSettings.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"

#include "model/FiltersEnum.h"
#include "model/SettingsStore.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace PreviewTest;

Q_DECLARE_METATYPE(QList<double>)

namespace {

template <class T>
T* Child(QWidget* parent, const QString& name)
{
    T* child = parent->findChild<T*>(name);
    if (!child)
        qFatal("no child %s", qPrintable(name));
    return child;
}

// One edit of a person, written "what:control:argument":
//   choose:comboDimensions:1   picks item 1 of a list with the arrow keys
//   type:spinWidth:1000        selects the field's text and types
//   key:dialDegrees:Down       one key on a control
//   click:checkNoUpscale       one click on a box or button
void Perform(QWidget* dialog, const QString& edit)
{
    const QStringList parts = edit.split(':');
    const QString what = parts.value(0);
    QWidget* control = Child<QWidget>(dialog, parts.value(1));
    if (what == "choose") {
        auto* combo = qobject_cast<QComboBox*>(control);
        const int index = parts.value(2).toInt();
        combo->setFocus();
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    } else if (what == "type") {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control, parts.value(2));
        QTest::keyClick(control, Qt::Key_Tab);
    } else if (what == "key") {
        control->setFocus();
        QTest::keyClick(control, parts.value(2) == "Up" ? Qt::Key_Up : Qt::Key_Down);
    } else if (what == "click") {
        QTest::mouseClick(control, Qt::LeftButton);
    } else {
        qFatal("unknown edit %s", qPrintable(edit));
    }
}

}

class TestGeometryDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString photo;   // 800 x 600

private slots:
    void initTestCase()
    {
        SetUpEngine();
        RegisterFilterRecordMetaType();
        CFiltersEnum::GetInstance()->GenerateList();
        QVERIFY(dir.isValid());
        photo = dir.filePath("photo.jpg");
        QVERIFY(MakePhoto(photo, 800, 600));
        WriteSettingInt("GUI/FilterSettings.ShowPreview", 1);
    }

    void editsReachTheRecord_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<bool>("readablePhoto");
        QTest::addColumn<QList<double>>("stored");  // empty: a new filter
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QList<double>>("saved");

        const QList<double> none;
        QTest::newRow("crop: new, unchanged") << int(FilterId::Crop) << true << none << QStringList{}
                                              << QList<double>{120, 90, 560, 420, 0};
        QTest::newRow("crop: to percent, left typed") << int(FilterId::Crop) << true << none
                                                      << QStringList{"choose:comboDimensions:1", "type:spinLeft:10"}
                                                      << QList<double>{10, 15, 70, 70, 1};
        QTest::newRow("crop: width typed as 0 is refused") << int(FilterId::Crop) << true << QList<double>{0, 0, 300, 200, 0}
                                                           << QStringList{"type:spinWidth:0", "type:spinHeight:150"}
                                                           << QList<double>{0, 0, 300, 150, 0};
        QTest::newRow("crop: no readable photo") << int(FilterId::Crop) << false << none << QStringList{}
                                                 << QList<double>{15, 15, 70, 70, 1};
        QTest::newRow("crop: no readable photo, to pixels keeps the numbers")
            << int(FilterId::Crop) << false << none << QStringList{"choose:comboDimensions:0"}
            << QList<double>{15, 15, 70, 70, 0};
        QTest::newRow("resize: new, unchanged") << int(FilterId::Resize) << true << none << QStringList{}
                                                << QList<double>{560, 420, 1, 0, 0, 0};
        QTest::newRow("resize: fixed width typed") << int(FilterId::Resize) << true << none
                                                   << QStringList{"choose:comboResizeBy:1", "type:spinWidth:400"}
                                                   << QList<double>{400, 300, 1, 1, 0, 0};
        QTest::newRow("resize: height typed, don't upscale") << int(FilterId::Resize) << true << none
                                                              << QStringList{"type:spinHeight:150", "click:checkNoUpscale"}
                                                              << QList<double>{200, 150, 1, 0, 0, 1};
        QTest::newRow("resize: percent, width typed") << int(FilterId::Resize) << true << none
                                                      << QStringList{"choose:comboDimensions:1", "type:spinWidth:50"}
                                                      << QList<double>{50, 50, 1, 0, 1, 0};
        QTest::newRow("resize: aspect off, sizes apart") << int(FilterId::Resize) << true << none
                                                         << QStringList{"click:checkAspectRatio", "type:spinWidth:640",
                                                                        "type:spinHeight:100"}
                                                         << QList<double>{640, 100, 0, 0, 0, 0};
        QTest::newRow("resize: a stored size larger than the photo allows is kept")
            << int(FilterId::Resize) << true << QList<double>{12000, 9000, 0, 0, 0, 0} << QStringList{}
            << QList<double>{12000, 9000, 0, 0, 0, 0};
        QTest::newRow("resize: no readable photo") << int(FilterId::Resize) << false << none << QStringList{}
                                                   << QList<double>{70, 70, 1, 0, 1, 0};
        QTest::newRow("rotate: dial turned below 0") << int(FilterId::Rotate) << true << none
                                                     << QStringList{"key:dialDegrees:Down", "choose:comboOrientation:1"}
                                                     << QList<double>{359, 1};
        QTest::newRow("rotate: right, then the spin past 359")
            << int(FilterId::Rotate) << true << QList<double>{270, 0}
            << QStringList{"type:spinDegrees:359", "key:spinDegrees:Up", "click:buttonRotateRight"}
            << QList<double>{90, 0};
    }

    void editsReachTheRecord()
    {
        QFETCH(int, typeId);
        QFETCH(bool, readablePhoto);
        QFETCH(QList<double>, stored);
        QFETCH(QStringList, edits);
        QFETCH(QList<double>, saved);

        SFilterRecord record;
        record.Id = typeId;
        record.Name = CFiltersEnum::GetInstance()->GetFilterById(uint16_t(typeId)).Name;
        record.Active = true;
        for (int i = 0; i < stored.size(); ++i)
            record.Values[i] = stored[i];
        record.ValueCount = uint8_t(stored.size());

        SImageRecord image;
        image.Path = readablePhoto ? photo : dir.filePath("gone.jpg");
        image.Folder = dir.path();

        CModalDriver driver;
        bool edited = false;
        driver.Then([&](QWidget* dialog) {
            for (const QString& edit : edits)
                Perform(dialog, edit);
            edited = true;
            auto* box = Child<QDialogButtonBox>(dialog, "buttonBox");
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QVERIFY(CFilterSettings::EditFilter(nullptr, record, image));
        QVERIFY(edited);

        QList<double> values;
        for (int i = 0; i < record.ValueCount; ++i)
            values << record.Values[i];
        QCOMPARE(values, saved);
        QCOMPARE(record.Id, typeId);
        QVERIFY(record.Active);
    }
};

QTEST_MAIN(TestGeometryDialog)
#include "tst_geometrydialog.moc"
