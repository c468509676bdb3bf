#include "step3/ProfileCatalogue.h"
#include "step3/ProfileFileEdit.h"
#include "step3/ProfileIcons.h"
#include "step3/ProfileTexts.h"

#include "ProfileTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

// The chooser's profiles without a window: the built-in texts, reading the folders, the icon
// of each profile, and renaming a profile file in place.
class TestProfileCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void builtInTexts_data();
    void builtInTexts();
    void foldersInOrder();
    void categories_data();
    void categories();
    void propertiesInDocumentOrder();
    void filesThatGiveNothing();
    void rowsOfTheViews();
    void updateAndRemoveByPlace();
    void iconIndex_data();
    void iconIndex();
    void replaceTexts_data();
    void replaceTexts();
    void rewriteKeepsTheRestOfTheFile();
    void rewriteRefusesWhatItCannotChange();

private:
    QTemporaryDir dir;
};

void TestProfileCatalogue::initTestCase()
{
    QVERIFY(dir.isValid());
    ProfileTest::SetUpModel();
}

void TestProfileCatalogue::cleanupTestCase()
{
    ProfileTest::TearDownModel();
}

void TestProfileCatalogue::builtInTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("first name") << 12041 << "Auto Gamma";
    QTest::newRow("its description") << 12091 << "Automatically adjusts gamma level";
    QTest::newRow("Reduce Noise") << 14286 << "Reduce Noise";
    QTest::newRow("its description") << 14287
                                     << "Reduces noise caused by poor lighting conditions or mobile digital cameras";
    QTest::newRow("ampersand") << 14290 << "Effect Black & White";
    QTest::newRow("last") << 14328 << "Upload photos to Facebook";
    QTest::newRow("alias of date stamp") << 12051 << "Stamps picture with date and time information";
    QTest::newRow("alias of wave") << 12089 << "Creates a horizontal wave effect";
    QTest::newRow("alias of contrast") << 12054 << "Automatically adjusts contrast";
    QTest::newRow("the gap at 14320") << 14320 << "";
    QTest::newRow("unknown") << 1 << "";
    QTest::newRow("negative") << -14286 << "";
}

void TestProfileCatalogue::builtInTexts()
{
    QFETCH(int, id);
    QTEST(GetProfileText(id), "text");
}

void TestProfileCatalogue::foldersInOrder()
{
    const QString mine = dir.filePath("order/mine");
    const QString shipped = dir.filePath("order/shipped");
    QVERIFY(ProfileTest::SaveUserProfile(mine + "/b.glf", "Bee", QString()));
    QVERIFY(ProfileTest::SaveUserProfile(mine + "/A.glf", "Ay", QString()));
    QVERIFY(ProfileTest::SaveUserProfile(mine + "/c.GLF", "Cee", QString()));
    QVERIFY(ProfileTest::SaveUserProfile(shipped + "/a.glf", "Shipped mine", QString()));
    QVERIFY(ProfileTest::WriteFile(shipped + "/edit.glf", ProfileTest::ShippedProfile("Edit", 14286, 14287, 2040)));
    // Neither a folder nor a link is read, and other extensions are not profiles.
    QVERIFY(QDir().mkpath(mine + "/folder.glf"));
    QVERIFY(QFile::link(mine + "/b.glf", mine + "/link.glf"));
    QVERIFY(ProfileTest::SaveUserProfile(mine + "/notes.txt", "Text", QString()));

    CProfileCatalogue catalogue;
    catalogue.ScanProfiles({mine, shipped, dir.filePath("order/missing")});
    QStringList names;
    for (const SProfileRecord& record : catalogue.ProfilesOf(0))
        names.append(record.Name);
    QCOMPARE(names, (QStringList{"Ay", "Bee", "Cee", "Shipped mine", "Reduce Noise"}));
    QCOMPARE(catalogue.ProfilesOf(1).first().FilePath, mine + "/A.glf");
    QCOMPARE(catalogue.ProfilesOf(2).first().Description,
             QString("Reduces noise caused by poor lighting conditions or mobile digital cameras"));
    QCOMPARE(catalogue.ProfilesOf(2).first().Icon, 2040);
}

void TestProfileCatalogue::categories_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("listedIn");   // -1: nowhere
    QTest::addColumn<bool>("userCategory");
    QTest::newRow("user-defined") << "User-Defined" << 1 << true;
    QTest::newRow("user-defined in lower case") << "user-defined" << 1 << false;
    QTest::newRow("edit") << "Edit" << 2 << false;
    QTest::newRow("output, other case") << "OUTPUT" << 3 << false;
    QTest::newRow("all profiles") << "All Profiles" << 0 << false;
    QTest::newRow("unknown") << "Effects" << -1 << false;
    QTest::newRow("none") << "" << -1 << false;
}

void TestProfileCatalogue::categories()
{
    QFETCH(QString, category);
    QFETCH(int, listedIn);
    QFETCH(bool, userCategory);
    const QString path = dir.filePath(QString("cat-%1.glf").arg(QTest::currentDataTag()));
    QByteArray text = ProfileTest::ShippedProfile(category, 14276, 14277, 1011);
    QVERIFY(ProfileTest::WriteFile(path, text));
    CProfileCatalogue catalogue;
    QVERIFY(catalogue.ReadProfileFile(path));
    for (int c = 0; c < 4; ++c)
        QCOMPARE(int(catalogue.Categories().at(c).profiles.size()), c == listedIn ? 1 : 0);
    // "All Profiles" lists categories 1 to 3 only.
    QCOMPARE(int(catalogue.ProfilesOf(0).size()), listedIn > 0 ? 1 : 0);
    if (listedIn >= 0) {
        const SProfileRecord record = catalogue.Categories().at(listedIn).profiles.first();
        QCOMPARE(record.Name, QString("Convert to PNG"));
        QCOMPARE(catalogue.IsUserCategory(record), userCategory);
    }
}

void TestProfileCatalogue::propertiesInDocumentOrder()
{
    const QString path = dir.filePath("order.glf");
    QVERIFY(ProfileTest::WriteFile(path, "<Profile><Filters/><Properties Class=\"Profile\">"
                                         "<Property Name=\"NameId\">14286</Property>"
                                         "<Property Name=\"Name\">Mine</Property>"
                                         "<Property Name=\"Description\">Own words</Property>"
                                         "<Property Name=\"DescriptionId\">14287</Property>"
                                         "<Property Name=\"Description\"></Property>"
                                         "<Property Name=\"Icon\">lots</Property>"
                                         "<Property Name=\"Category\">Edit</Property>"
                                         "<Property Name=\"Unknown\">x</Property>"
                                         "<Other Name=\"Name\">not a property</Other>"
                                         "</Properties>"
                                         "<Block><Properties Class=\"Profile\">"
                                         "<Property Name=\"Name\">Second</Property>"
                                         "<Property Name=\"Category\">Output</Property>"
                                         "</Properties></Block>"
                                         "<Properties Class=\"Output\"><Property Name=\"Name\">No</Property></Properties>"
                                         "</Profile>"));
    CProfileCatalogue catalogue;
    QVERIFY(catalogue.ReadProfileFile(path));
    const QList<SProfileRecord> all = catalogue.ProfilesOf(0);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all[0].Name, QString("Mine"));
    QCOMPARE(all[0].Description, QString("Reduces noise caused by poor lighting conditions or mobile digital cameras"));
    QCOMPARE(all[0].Icon, 0);
    QCOMPARE(all[0].FilePath, path);
    QCOMPARE(all[1].Name, QString("Second"));
    QCOMPARE(all[1].Description, QString());
    QCOMPARE(all[1].FilePath, path);
}

void TestProfileCatalogue::filesThatGiveNothing()
{
    const QString folder = dir.filePath("bad");
    QVERIFY(ProfileTest::WriteFile(folder + "/script.glf", "<Script><Properties Class=\"Profile\">"
                                                           "<Property Name=\"Name\">S</Property>"
                                                           "<Property Name=\"Category\">Edit</Property>"
                                                           "</Properties></Script>"));
    QVERIFY(ProfileTest::WriteFile(folder + "/broken.glf", "<Profile><Properties Class=\"Profile\">"));
    QVERIFY(ProfileTest::WriteFile(folder + "/empty.glf", QByteArray()));
    QVERIFY(ProfileTest::WriteFile(folder + "/binary.glf", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)));
    // Declared UTF-16 but written as UTF-8 (the program always reads UTF-8).
    QVERIFY(ProfileTest::WriteFile(folder + "/utf16.glf",
                                   "<?xml version=\"1.0\" encoding=\"UTF-16\"?><Profile><Properties Class=\"Profile\">"
                                   "<Property Name=\"Name\">Caf\xC3\xA9</Property>"
                                   "<Property Name=\"Category\">User-Defined</Property></Properties></Profile>"));
    CProfileCatalogue catalogue;
    QVERIFY(!catalogue.ReadProfileFile(folder + "/script.glf"));
    QVERIFY(!catalogue.ReadProfileFile(folder + "/broken.glf"));
    QVERIFY(!catalogue.ReadProfileFile(folder + "/empty.glf"));
    QVERIFY(!catalogue.ReadProfileFile(folder + "/binary.glf"));
    QVERIFY(!catalogue.ReadProfileFile(folder + "/missing.glf"));
    QVERIFY(catalogue.ProfilesOf(0).isEmpty());
    QVERIFY(catalogue.ReadProfileFile(folder + "/utf16.glf"));
    QCOMPARE(catalogue.ProfilesOf(1).first().Name, QString::fromUtf8("Caf\xC3\xA9"));
}

void TestProfileCatalogue::rowsOfTheViews()
{
    const QString folder = dir.filePath("rows");
    QVERIFY(ProfileTest::SaveUserProfile(folder + "/u1.glf", "U1", QString()));
    QVERIFY(ProfileTest::SaveUserProfile(folder + "/u2.glf", "U2", QString()));
    QVERIFY(ProfileTest::WriteFile(folder + "/v1.glf", ProfileTest::ShippedProfile("Output", 14270, 14271, 1008)));
    QVERIFY(ProfileTest::WriteFile(folder + "/w1.glf", ProfileTest::ShippedProfile("Edit", 14282, 14283, 2000)));
    CProfileCatalogue catalogue;
    catalogue.ScanProfiles({folder});
    // All: user, then edit, then output.
    QCOMPARE(catalogue.GetProfileAt(0, 0).Name, QString("U1"));
    QCOMPARE(catalogue.GetProfileAt(0, 1).Name, QString("U2"));
    QCOMPARE(catalogue.GetProfileAt(0, 2).Name, QString("Auto Rotate"));
    QCOMPARE(catalogue.GetProfileAt(0, 3).Name, QString("Convert to JPEG with High Quality"));
    QCOMPARE(catalogue.GetProfileAt(3, 0).Name, QString("Convert to JPEG with High Quality"));
    QCOMPARE(catalogue.GetProfileAt(1, 1).Name, QString("U2"));
    QCOMPARE(catalogue.GetProfileAt(0, 4).FilePath, QString());
    QCOMPARE(catalogue.GetProfileAt(2, 1).FilePath, QString());
    QCOMPARE(catalogue.GetProfileAt(-1, 0).FilePath, QString());
    QCOMPARE(catalogue.GetProfileAt(1, -1).FilePath, QString());
}

void TestProfileCatalogue::updateAndRemoveByPlace()
{
    // Two user profiles of one name: editing the second must not touch the first.
    const QString folder = dir.filePath("same");
    QVERIFY(ProfileTest::SaveUserProfile(folder + "/one.glf", "Web", "first"));
    QVERIFY(ProfileTest::SaveUserProfile(folder + "/two.glf", "Web", "second"));
    CProfileCatalogue catalogue;
    catalogue.ScanProfiles({folder});
    SProfileRecord second = catalogue.GetProfileAt(0, 1);
    QCOMPARE(second.FilePath, folder + "/two.glf");
    second.Name = "Web large";
    catalogue.UpdateProfile(0, 1, second);
    QCOMPARE(catalogue.GetProfileAt(1, 0).Name, QString("Web"));
    QCOMPARE(catalogue.GetProfileAt(1, 0).FilePath, folder + "/one.glf");
    QCOMPARE(catalogue.GetProfileAt(1, 1).Name, QString("Web large"));
    QCOMPARE(catalogue.GetProfileAt(1, 1).FilePath, folder + "/two.glf");

    catalogue.RemoveProfilesOf(folder + "/one.glf");
    QCOMPARE(catalogue.ProfilesOf(0).size(), 1);
    QCOMPARE(catalogue.GetProfileAt(0, 0).FilePath, folder + "/two.glf");
}

void TestProfileCatalogue::iconIndex_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("index");
    // 10 format icons, then 18 x 6 filter icons; the category's cell is (0, 3): 10 + 54.
    QTest::newRow("category icon") << 0 << -1 << 64;
    QTest::newRow("format icon") << 1008 << -1 << 8;
    QTest::newRow("format icon past the strip") << 1015 << -1 << 64;
    QTest::newRow("filter icon") << 2302 << -1 << 10 + 3 * 18 + 2;
    QTest::newRow("filter icon, last row") << 2517 << -1 << 10 + 5 * 18 + 17;
    QTest::newRow("filter column past the strip") << 2020 << -1 << 64;
    QTest::newRow("filter row past the strip") << 2900 << -1 << 64;
    QTest::newRow("other copies the previous") << 7 << 40 << 40;
    QTest::newRow("other, first listed") << 3000 << -1 << 64;
    QTest::newRow("negative") << -5 << 12 << 12;
}

void TestProfileCatalogue::iconIndex()
{
    QFETCH(int, icon);
    QFETCH(int, previous);
    SProfileIconGrid grid;
    grid.filterColumns = 18;
    grid.formatCount = 10;
    grid.iconCount = 10 + 18 * 6;
    SProfileRecord record;
    record.Icon = icon;
    QTEST(ProfileIconIndex(record, QSize(0, 3), grid, previous), "index");
}

void TestProfileCatalogue::replaceTexts_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");
    const QString file = "<Profile>\r\n<Properties Class=\"Profile\">\r\n"
                         "<Property Name=\"Name\">Old</Property>\r\n"
                         "<Property Name=\"Description\">Was</Property>\r\n"
                         "</Properties>\r\n<Property Name=\"Name\">Later</Property>\r\n</Profile>\r\n";
    QTest::newRow("both texts, line ends kept")
        << file << "New" << "Is"
        << QString(file).replace(">Old<", ">New<").replace(">Was<", ">Is<") << true;
    QTest::newRow("escaped") << file << "Tom & Jerry <2>" << "\"quoted\" 'too'"
                             << QString(file)
                                    .replace(">Old<", ">Tom &amp; Jerry &lt;2&gt;<")
                                    .replace(">Was<", ">&quot;quoted&quot; &apos;too&apos;<")
                             << true;
    QTest::newRow("control characters dropped") << file << QString("A\x01" "B") << "" << QString(file)
                                                                                           .replace(">Old<", ">AB<")
                                                                                           .replace(">Was<", "><")
                                                << true;
    QTest::newRow("no description tag") << "<Property Name=\"Name\">Old</Property>" << "New" << "Is"
                                        << "<Property Name=\"Name\">New</Property>" << true;
    QTest::newRow("name tag not closed") << "<Property Name=\"Name\">Old" << "New" << "Is"
                                         << "<Property Name=\"Name\">Old" << false;
    QTest::newRow("neither") << "<Profile/>" << "New" << "Is" << "<Profile/>" << false;
    QTest::newRow("other spelling is not the tag") << "<Property  Name=\"Name\">Old</Property>" << "New" << ""
                                                   << "<Property  Name=\"Name\">Old</Property>" << false;
}

void TestProfileCatalogue::replaceTexts()
{
    QFETCH(QString, before);
    QFETCH(QString, name);
    QFETCH(QString, description);
    bool changed = false;
    QTEST(ProfileFileEdit::ReplaceTexts(before, name, description, &changed), "after");
    QTEST(changed, "changed");
}

void TestProfileCatalogue::rewriteKeepsTheRestOfTheFile()
{
    const QString path = dir.filePath("rewrite/web.glf");
    QVERIFY(ProfileTest::SaveUserProfile(path, "Web", "For the web"));
    const QByteArray before = ProfileTest::ReadFile(path);
    QVERIFY(ProfileFileEdit::RewriteProfile(path, "Web & print", "Für Drucker <A4>"));
    const QByteArray after = ProfileTest::ReadFile(path);
    QCOMPARE(QString::fromUtf8(after),
             QString::fromUtf8(before)
                 .replace(">Web<", ">Web &amp; print<")
                 .replace(">For the web<", QString::fromUtf8(">F\xC3\xBCr Drucker &lt;A4&gt;<")));
    QVERIFY(!after.startsWith("\xEF\xBB\xBF"));
    // The program reads the new texts back.
    CScripts scripts(path);
    QVERIFY(scripts.Load());
    QCOMPARE(scripts.ProfileName, QString("Web & print"));
    QCOMPARE(scripts.ProfileDescription, QString::fromUtf8("F\xC3\xBCr Drucker <A4>"));
}

void TestProfileCatalogue::rewriteRefusesWhatItCannotChange()
{
    QVERIFY(!ProfileFileEdit::RewriteProfile(dir.filePath("rewrite/missing.glf"), "A", "B"));
    QVERIFY(!QFileInfo::exists(dir.filePath("rewrite/missing.glf")));
    const QString odd = dir.filePath("rewrite/odd.glf");
    const QByteArray text = "<Profile><Properties Class=\"Profile\"><Property Name=\"Name\">Old</Properties></Profile>";
    QVERIFY(ProfileTest::WriteFile(odd, text));
    QVERIFY(!ProfileFileEdit::RewriteProfile(odd, "A", "B"));
    QCOMPARE(ProfileTest::ReadFile(odd), text);
}

QTEST_MAIN(TestProfileCatalogue)
#include "tst_profilecatalogue.moc"
