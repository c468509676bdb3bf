#include "step3/DialogProfileSave.h"

#include "ProfileTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// "Profile's Properties" as Save Profile As uses it: the name is asked for, the description is
// optional, and what was typed is what gets saved.
class TestProfileSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void form();
    void okGivesTheTypedTexts();
    void emptyNameIsRefused();
    void cancelKeepsTheCallersTexts();
    void saveProfileAsWritesNameAndDescription();
};

namespace {

QLineEdit* NameEdit(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>("editName");
}

QPlainTextEdit* DescriptionEdit(QWidget* dialog)
{
    return dialog->findChild<QPlainTextEdit*>("editDesc");
}

void Click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

}

void TestProfileSave::initTestCase()
{
    ProfileTest::SetUpModel();
}

void TestProfileSave::cleanupTestCase()
{
    ProfileTest::TearDownModel();
}

void TestProfileSave::form()
{
    CDialogProfileSave dialog;
    QCOMPARE(dialog.windowTitle(), QString("Profile's Properties"));
    QCOMPARE(dialog.size(), QSize(290, 245));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        labels.append(label->text());
    QVERIFY(labels.contains("Specify a name and description for this profile"));
    QVERIFY(labels.contains("Name"));
    QVERIFY(labels.contains("Description"));
    QVERIFY(dialog.name.isEmpty());
    QVERIFY(dialog.description.isEmpty());
}

void TestProfileSave::okGivesTheTypedTexts()
{
    CDialogProfileSave dialog;
    dialog.name = "holiday";
    QString shown;
    QTimer::singleShot(0, this, [&] {
        shown = NameEdit(&dialog)->text();
        NameEdit(&dialog)->selectAll();
        QTest::keyClicks(NameEdit(&dialog), "Holiday prints");
        DescriptionEdit(&dialog)->setFocus();
        QTest::keyClicks(DescriptionEdit(&dialog), "10 x 15 cm");
        Click(&dialog, "buttonOk");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(shown, QString("holiday"));
    QCOMPARE(dialog.name, QString("Holiday prints"));
    QCOMPARE(dialog.description, QString("10 x 15 cm"));
}

void TestProfileSave::emptyNameIsRefused()
{
    CDialogProfileSave dialog;
    QString warning;
    bool stayedOpen = false;
    QTimer::singleShot(0, this, [&] {
        NameEdit(&dialog)->clear();
        ProfileTest::AnswerBox(this, QMessageBox::Ok, &warning);
        Click(&dialog, "buttonOk");
        stayedOpen = dialog.isVisible();
        // Blanks are a name, taken as typed.
        QTest::keyClicks(NameEdit(&dialog), "  ");
        Click(&dialog, "buttonOk");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(warning, QString("Please specify a name for the new profile"));
    QVERIFY(stayedOpen);
    QCOMPARE(dialog.name, QString("  "));
}

void TestProfileSave::cancelKeepsTheCallersTexts()
{
    CDialogProfileSave dialog;
    dialog.name = "Web";
    dialog.description = "Small";
    QTimer::singleShot(0, this, [&] {
        NameEdit(&dialog)->clear();
        DescriptionEdit(&dialog)->setPlainText("changed");
        ProfileTest::AnswerBox(this, QMessageBox::Ok);
        Click(&dialog, "buttonOk");   // refused: no name
        Click(&dialog, "buttonCancel");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.name, QString("Web"));
    QCOMPARE(dialog.description, QString("Small"));
}

void TestProfileSave::saveProfileAsWritesNameAndDescription()
{
    // Save Profile As: the file's base name is offered, the user types a description.
    QTemporaryDir dir;
    const QString path = dir.filePath("Studio portraits.glf");
    CDialogProfileSave dialog;
    dialog.name = "Studio portraits";
    dialog.description = QString();
    QTimer::singleShot(0, this, [&] {
        QTest::keyClicks(DescriptionEdit(&dialog), "Crop & frame");
        Click(&dialog, "buttonOk");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(ProfileTest::SaveUserProfile(path, dialog.name, dialog.description));
    CScripts scripts(path);
    QVERIFY(scripts.Load());
    QCOMPARE(scripts.ProfileName, QString("Studio portraits"));
    QCOMPARE(scripts.ProfileDescription, QString("Crop & frame"));
    QVERIFY(ProfileTest::ReadFile(path).contains("<Property Name=\"Description\">Crop &amp; frame</Property>"));
}

QTEST_MAIN(TestProfileSave)
#include "tst_profilesave.moc"
