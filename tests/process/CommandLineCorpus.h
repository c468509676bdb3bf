#pragma once
// Tools of the corpus test, which runs the built program on scripts over inputs it makes:
// files named by raw bytes (names need not be UTF-8), photos made by ImageMagick, a
// snapshot of a folder tree for before/after comparisons, the script text, and one run of the
// program with its own home, settings and temporary folders and a safety stop.
#include "engine/MagickSetup.h"
#include "model/ScriptValues.h"
#include "support/DeclaredSizes.h"

#include <Magick++.h>
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corpus {

// Raw file helpers: paths are bytes, as the file system holds them.
inline bool WriteRaw(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

inline QByteArray ReadRaw(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return QByteArray();
    QByteArray all;
    char block[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, block, sizeof block)) > 0)
        all.append(block, got);
    ::close(fd);
    return all;
}

// An encoded picture of the given coder ("JPEG", "PNG", "TIFF", "WEBP", "GIF"), noisy so
// that it does not compress to nothing.
inline QByteArray Picture(const char* coder, int w = 160, int h = 120, bool noise = false)
{
    MagickSetup::Initialize();
    Magick::Image image(Magick::Geometry(size_t(w), size_t(h)), Magick::Color("orange"));
    if (noise)
        image.addNoise(Magick::GaussianNoise);
    image.magick(coder);
    image.quality(95);
    Magick::Blob blob;
    image.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
}

// A valid PNG of some hundred bytes whose header declares width × height RGB pixels: far more
// than its data holds.
inline QByteArray DeclaredPng(quint32 width, quint32 height)
{
    const QByteArray header = DeclaredSizes::BigEndian32(width) + DeclaredSizes::BigEndian32(height)
                              + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray rows = qCompress(QByteArray(4096, 0)).mid(4);   // zlib data without Qt's length
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + DeclaredSizes::PngChunk("IHDR", header)
           + DeclaredSizes::PngChunk("IDAT", rows) + DeclaredSizes::PngChunk("IEND", QByteArray());
}

// Processes whose command line holds text (the run's own folders): a run must leave none.
inline QStringList ProcessesMentioning(const QByteArray& text)
{
    QStringList found;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (const dirent* entry = ::readdir(proc)) {
        const QByteArray pid(entry->d_name);
        bool number = false;
        pid.toInt(&number);
        if (!number)
            continue;
        QByteArray line = ReadRaw("/proc/" + pid + "/cmdline");
        if (line.contains(text))
            found << QString::fromLocal8Bit(pid + " " + line.replace('\0', ' '));
    }
    ::closedir(proc);
    return found;
}

inline QByteArray RandomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// True when the file decodes whole: a cut-off file reports a warning and fails here.
inline bool DecodesWhole(const QByteArray& path, QSize* size = nullptr)
{
    try {
        Magick::Image image;
        image.read(path.toStdString());
        if (size)
            *size = QSize(int(image.columns()), int(image.rows()));
        return image.columns() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// One entry of a tree: its kind, mode and content (a link's target for a link).
struct SEntry
{
    char Kind = '?';   // f file, d folder, l link, p pipe
    unsigned Mode = 0;
    QByteArray Content;
    bool operator==(const SEntry& o) const { return Kind == o.Kind && Mode == o.Mode && Content == o.Content; }
};
using Snapshot = QMap<QByteArray, SEntry>;   // path below the root -> entry

// Everything below root, read without following links; folders named in skip are left out.
inline void Take(const QByteArray& root, const QByteArray& below, const QList<QByteArray>& skip, Snapshot& into)
{
    DIR* dir = ::opendir((root + below).constData());
    if (!dir)
        return;
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    for (const QByteArray& name : names) {
        const QByteArray relative = below + "/" + name;
        if (skip.contains(relative))
            continue;
        const QByteArray full = root + relative;
        struct stat st {};
        if (::lstat(full.constData(), &st) != 0)
            continue;
        SEntry entry;
        entry.Mode = st.st_mode & 07777;
        if (S_ISLNK(st.st_mode)) {
            entry.Kind = 'l';
            char target[4096];
            const ssize_t n = ::readlink(full.constData(), target, sizeof target);
            entry.Content = QByteArray(target, n > 0 ? n : 0);
            entry.Mode = 0;
        } else if (S_ISDIR(st.st_mode)) {
            entry.Kind = 'd';
            Take(root, relative, skip, into);
        } else if (S_ISFIFO(st.st_mode)) {
            entry.Kind = 'p';
        } else {
            entry.Kind = 'f';
            entry.Content = ReadRaw(full);
        }
        into.insert(relative, entry);
    }
}

inline Snapshot Take(const QByteArray& root, const QList<QByteArray>& skip = {})
{
    Snapshot snapshot;
    Take(root, QByteArray(), skip, snapshot);
    return snapshot;
}

inline QByteArray XmlText(QByteArray text)
{
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;")
        .replace('\n', "&#10;").replace('\r', "&#13;").replace('\t', "&#9;");
}

// The settings of one script run.
struct SScript
{
    QList<QByteArray> Images;        // Image entries (names that XML can carry)
    QByteArray SearchFolder;         // a Search entry over this folder ("*"), when not empty
    bool Resize = true;              // a Resize to fit 64 px, so every photo is decoded
    bool Silent = false;
    bool DisableNotifications = false;
    bool DeleteSource = false;
    QByteArray DestPath;
    int Destination = 1;
    QByteArray FtpPort;              // an FTP destination on 127.0.0.1
    int Quality = 90;

    QByteArray Text() const
    {
        QByteArray images;
        // Written as the program saves them.
        for (const QByteArray& path : Images)
            images += "\t\t<Image Path=\"" + ScriptValues::EscapeTextTwice(QString::fromUtf8(path)).toUtf8() + "\" />\n";
        if (!SearchFolder.isEmpty())
            images += "\t\t<Search Path=\"" + XmlText(SearchFolder) + "/*\" />\n";
        QByteArray filters;
        if (Resize) {
            filters = "\t\t<Filter Id=\"5040\">\n";
            for (const char* value : {"64", "64", "1", "0", "0", "0"})
                filters += QByteArray("\t\t\t<Param Type=\"float\">") + value + "</Param>\n";
            filters += "\t\t</Filter>\n";
        }
        const auto property = [](const char* name, const QByteArray& value) {
            return QByteArray("\t\t<Property Name=\"") + name + "\">" + XmlText(value) + "</Property>\n";
        };
        const auto bit = [](bool on) { return QByteArray(on ? "1" : "0"); };
        return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Script Version=\"1\""
               + QByteArray(Silent ? " Mode=\"Silent\"" : "") + ">\n"
               + "\t<Properties Class=\"Script\">\n" + property("DisableNotifications", bit(DisableNotifications))
               + property("HideProcessing", "0") + "\t</Properties>\n"
               + "\t<Images>\n" + images + "\t</Images>\n"
               + "\t<Filters>\n" + filters + "\t</Filters>\n"
               + "\t<Properties Class=\"Rename\">\n" + property("FilenameFormat", "[Filename]")
               + property("PresetRename", "3") + property("LowerCaseExt", "1") + "\t</Properties>\n"
               + "\t<Properties Class=\"Output\">\n" + property("Destination", QByteArray::number(Destination))
               + property("OutputFolderStruct", "0") + property("DestPath", DestPath)
               + property("DeleteSource", bit(DeleteSource)) + property("SaveOnDiskFTP", "0")
               + property("FTPHost", "127.0.0.1") + property("FTPPort", FtpPort)
               + property("FTPUser", "nobody") + property("FTPFolder", "/up") + property("UseSFTP", "0")
               + "\t</Properties>\n"
               + "\t<Properties Class=\"Format\">\n" + property("OutputFormat", "JPG")
               + property("Quality", QByteArray::number(Quality)) + "\t</Properties>\n"
               + "</Script>\n";
    }
};

// What one run of the program left.
struct SRunResult
{
    bool Ended = false;      // false: the safety stop had to end it
    int Status = -1;
    QString Errors;          // its standard error
};

// Runs the program on script with home, settings and temporary folders of its own (under
// home), no display, started in folder. A run still going after limitMs is killed: that is a
// failure of the run, not a time limit on the work.
inline SRunResult RunProgram(const QString& program, const QString& script, const QString& home,
                             const QString& folder, const QString& dataFolder = QString(),
                             int limitMs = 90000)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!dataFolder.isEmpty())
        env.insert("GLIMMERSET_DATA", dataFolder);
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("TMPDIR", home + "/tmp");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(program, {script});
    SRunResult result;
    result.Ended = process.waitForFinished(limitMs);
    if (!result.Ended) {
        process.kill();
        process.waitForFinished();
    }
    result.Errors = QString::fromLocal8Bit(process.readAllStandardError());
    result.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    return result;
}

}
