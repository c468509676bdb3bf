// The engine's rooms include one another one way only, in the order engine/README.md gives:
// every include of engine/<room>/... or of the engine object's own files (engine/*.h) is read
// from the sources and checked against what its room may include; a fault names the file and
// line. Reads the source tree the build was configured from.
#include <QtTest>

namespace {

// The engine object's own files, in engine/ itself.
const QString EngineObject = QStringLiteral(".");

// Each room and the rooms it may include, lowest first (as engine/README.md lists them).
const QList<QPair<QString, QStringList>>& Order()
{
    static const QList<QPair<QString, QStringList>> order = {
        {QStringLiteral("checks"), {}},
        {QStringLiteral("memory"), {}},
        {QStringLiteral("formats"), {"checks", "memory"}},
        {QStringLiteral("marks"), {"checks", "memory", "formats"}},
        {QStringLiteral("frames"), {"checks", "memory", "formats"}},
        {QStringLiteral("filters"), {"checks", "memory", "formats", "marks", "frames"}},
        {QStringLiteral("visible"), {"checks", "memory", "formats", "marks", "frames", "filters"}},
        {EngineObject, {"checks", "memory", "formats", "marks", "frames", "filters", "visible"}},
    };
    return order;
}

QString EngineFolder()
{
    return QStringLiteral(GLIMMERSET_SOURCE_DIR "/engine");
}

// The room a path inside engine/ belongs to: its first folder, or the engine object's.
QString RoomOf(const QString& pathInEngine)
{
    const int slash = pathInEngine.indexOf('/');
    return slash < 0 ? EngineObject : pathInEngine.left(slash);
}

// Every engine path a preprocessor line of the file names (#include, __has_include), with
// its line number, as "line: path inside engine/".
QList<QPair<int, QString>> EngineIncludes(const QString& fileName)
{
    static const QRegularExpression named(QStringLiteral("[\"<]engine/([^\">]+)[\">]"));
    QList<QPair<int, QString>> found;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {{0, QStringLiteral("<cannot be read>")}};
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++number;
        if (!line.trimmed().startsWith('#'))
            continue;
        for (auto match = named.globalMatch(line); match.hasNext();)
            found.append({number, match.next().captured(1)});
    }
    return found;
}

QString Named(const QString& room)
{
    return room == EngineObject ? QStringLiteral("the engine object") : room;
}

// The sources of a room: its folder's files, or for the engine object the files of engine/.
QStringList Sources(const QString& room)
{
    const QString folder = room == EngineObject ? EngineFolder() : EngineFolder() + '/' + room;
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    room == EngineObject ? QDirIterator::NoIteratorFlags : QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

}

class TestEngineRooms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(EngineFolder()).isDir(),
                 qPrintable("no engine folder at " + EngineFolder()));
    }

    // Every folder of engine/ is a room of the order, so none escapes the check.
    void everyFolderIsARoom()
    {
        QStringList rooms;
        for (const auto& room : Order())
            rooms.append(room.first);
        const QStringList folders = QDir(EngineFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& folder : folders)
            QVERIFY2(rooms.contains(folder), qPrintable("engine/" + folder + " has no place in the rooms' order"));
    }

    void includesRunOneWay_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("mayInclude");
        for (const auto& room : Order())
            QTest::newRow(qPrintable(Named(room.first))) << room.first << room.second;
    }

    void includesRunOneWay()
    {
        QFETCH(QString, room);
        QFETCH(QStringList, mayInclude);
        const QStringList files = Sources(room);
        QVERIFY2(!files.isEmpty(), qPrintable("no sources in " + Named(room)));
        QStringList faults;
        for (const QString& file : files) {
            const QString shown = QDir(EngineFolder() + "/..").relativeFilePath(file);
            for (const auto& [line, included] : EngineIncludes(file)) {
                const QString target = RoomOf(included);
                if (target != room && !mayInclude.contains(target)) {
                    faults.append(QStringLiteral("%1:%2 includes engine/%3, but %4 may include only: %5")
                                      .arg(shown).arg(line).arg(included, Named(room),
                                                                mayInclude.isEmpty() ? QStringLiteral("nothing else of the engine")
                                                                                     : mayInclude.join(", ")));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable('\n' + faults.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestEngineRooms)
#include "tst_engine_rooms.moc"
