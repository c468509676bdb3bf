#pragma once
// Shared set-up of the batch worker and run tests: real ImageMagick, small photos made
// in the test, the project singletons reset to a plain "write JPEG into one folder" run, and a
// harness that runs workers the way the run object (CBatchRun) does (queued signals, shared lists).
#include "engine/MagickSetup.h"
#include "model/FormatsEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"
#include "process/OverwriteAnswer.h"
#include "process/ProcessThread.h"
#include "support/TestSupport.h"

#include <Magick++.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace ProcessRun {

inline void SetUp()
{
    MagickSetup::Initialize();
    CFormatsEnum* formats = CFormatsEnum::GetInstance();
    if (formats->Rows.isEmpty())
        formats->GenerateList();
    CUserProfile::GetInstance()->ScriptRunning = true; // leave the settings store alone
}

// A plain run: every photo written as JPEG into dest, names kept, nothing else on.
inline void ResetProject(const QString& dest)
{
    CUserProfile* p = CUserProfile::GetInstance();
    p->ScriptRunning = true;
    p->Silent = false;
    p->MonitorMode = false;
    p->Monitor = SMonitorSettings();
    p->UseMulticore = false;
    p->Quality = 88;
    p->FixedSize = false;
    p->JpegType = 1;
    p->TiffType = 2;
    p->MultipageWrite = 0;
    p->DefaultFormat = "JPG";
    p->Step2.CounterReset = false;
    SOutputSettings out;
    out.OutputFolderStruct = 0;
    out.OutputFolder = "Processed";
    out.DestPath = dest;
    out.OutputFormat = "JPG";
    out.Destination = 1;
    p->Output = out;
    SRenameSettings naming;
    naming.Pattern = "[Filename].[Extension]";
    naming.Extension = "jpg";
    p->Rename = naming;
    CListFilters::GetInstance()->Filters.clear();
    CListImages::GetInstance()->Images.clear();
}

inline SImageRecord Record(const QString& path, int listIndex = 0, int folderIndex = 0)
{
    SImageRecord r;
    r.Path = path;
    const int slash = path.lastIndexOf('/');
    r.Folder = path.left(slash);
    const QString file = path.mid(slash + 1);
    const int dot = file.lastIndexOf('.');
    r.BaseName = dot < 0 ? file : file.left(dot);
    r.Extension = dot < 0 ? QString() : file.mid(dot + 1);
    r.ListIndex = listIndex;
    r.FolderIndex = folderIndex;
    return r;
}

// Puts the photos into the project's list in this order.
inline void SetPhotos(const QStringList& paths)
{
    QList<SImageRecord>& list = CListImages::GetInstance()->Images;
    list.clear();
    for (const QString& path : paths)
        list.append(Record(path, int(list.size())));
}

// A small solid photo of the given size, written by ImageMagick.
inline void MakePhoto(const QString& path, int w = 32, int h = 24, const char* colour = "red")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    Magick::Image image(Magick::Geometry(w, h), Magick::Color(colour));
    image.quality(90);
    image.write(QFile::encodeName(path).constData());
}

// What ImageMagick says of a MakeGarbage photo named .jpg: how its "Failed to load" line ends.
inline const QString GarbageReason = QStringLiteral(": Not a JPEG file: starts with 0x74 0x68");

inline void MakeGarbage(const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray("this is not a picture at all ") .repeated(20));
}

inline QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves other bytes over the photo at path the way editors and sync tools do: a new file renamed
// over it, or the same file rewritten in place. Either way the new content has as many bytes and
// the photo's access and modification times are put back, so that only the file itself (renamed
// over) or its status-change time (in place) tells. Returns the new bytes, empty on failure.
inline QByteArray SaveOver(const QString& path, bool inPlace)
{
    QByteArray bytes = Bytes(path);
    struct stat before {};
    if (bytes.size() < 64 || ::stat(QFile::encodeName(path).constData(), &before) != 0)
        return QByteArray();
    for (int i = int(bytes.size()) / 2; i < int(bytes.size()) / 2 + 16; ++i)
        bytes[i] = char(bytes[i] ^ 0x5A);
    // A file system stamps times from a clock that ticks every few milliseconds: the save comes
    // a tick after the photo's last change, as any save by a person or a program does.
    const QString probe = path + ".tick";
    for (int i = 0; i < 100000; ++i) {
        struct stat now {};
        QFile tick(probe);
        if (!tick.open(QIODevice::WriteOnly) || tick.write("t", 1) != 1)
            return QByteArray();
        tick.close();
        if (::stat(QFile::encodeName(probe).constData(), &now) != 0)
            return QByteArray();
        if (now.st_ctim.tv_sec != before.st_ctim.tv_sec || now.st_ctim.tv_nsec != before.st_ctim.tv_nsec)
            break;
    }
    QFile::remove(probe);
    const QString written = inPlace ? path : path + ".saving";
    QFile file(written);
    // ReadWrite neither truncates nor makes a new file: the same inode gets the new bytes.
    if (!file.open(inPlace ? QIODevice::ReadWrite : QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QByteArray();
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    if (::utimensat(AT_FDCWD, QFile::encodeName(written).constData(), times, 0) != 0)
        return QByteArray();
    if (!inPlace && std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0)
        return QByteArray();
    return bytes;
}

inline QSize PixelSize(const QString& path)
{
    Magick::Image image;
    try {
        image.ping(QFile::encodeName(path).constData());
    } catch (const Magick::Warning&) {
    } catch (const std::exception&) {
        return QSize();
    }
    return QSize(int(image.columns()), int(image.rows()));
}

inline int Frames(const QString& path)
{
    std::vector<Magick::Image> frames;
    try {
        Magick::readImages(&frames, QFile::encodeName(path).constData());
    } catch (const Magick::Warning&) {
    } catch (const std::exception&) {
        return 0;
    }
    return int(frames.size());
}

// Resize to exactly w x h pixels.
inline SFilterRecord ResizeFilter(int w, int h)
{
    SFilterRecord r;
    r.Id = 5040;
    r.Name = "Resize";
    r.ValueCount = 6;
    r.Values[0] = w;
    r.Values[1] = h;
    r.Active = true;
    return r;
}

// A record no filter knows: the engine refuses it, so it always fails.
inline SFilterRecord BrokenFilter()
{
    SFilterRecord r;
    r.Id = 9999;
    r.Name = "Broken";
    r.Active = true;
    return r;
}

inline QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The folders of a test run: src/ for the photos, dest/ for the outputs.
struct SRunFolders
{
    QTemporaryDir Dir;

    QString Src(const QString& name) const { return Dir.filePath("src/" + name); }
    QString Dest(const QString& name) const { return Dir.filePath("dest/" + name); }

    // Empties both folders and resets the project to a plain run into dest.
    void Reset()
    {
        QDir(Dir.path()).removeRecursively();
        QDir().mkpath(Dir.filePath("src"));
        QDir().mkpath(Dir.filePath("dest"));
        ResetProject(Dir.filePath("dest"));
    }

    // An older file at dest/name.
    void Existing(const QString& name, const QByteArray& bytes = "old") const
    {
        QFile f(Dest(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

    // src/<stem>0.jpg ... in the project's list, in this order; the one at index broken is no
    // picture at all.
    QStringList Photos(const QString& stem, int count, int broken = -1) const
    {
        QStringList photos;
        for (int i = 0; i < count; ++i) {
            photos.append(Src(QString("%1%2.jpg").arg(stem).arg(i)));
            if (i == broken)
                MakeGarbage(photos.last());
            else
                MakePhoto(photos.last());
        }
        SetPhotos(photos);
        return photos;
    }
};

// Runs workers as the run object does: photo k to worker k mod n, queued signals into this
// (GUI) thread, shared lists and mutexes.
class CWorkerRun
{
public:
    QMutex Prompt, Folder, Reserved, Outputs;
    QStringList ReservedNames, OutputFiles;
    QStringList Screen, File;      // log lines by flag (flag 0 goes to both)
    QStringList Prompts;           // paths asked about
    int Images = 0, Operations = 0, Finished = 0;
    std::vector<std::unique_ptr<CProcessThread>> Workers;
    QObject Context;
    // The scripted answerer: returns the answer; may change path (Rename).
    std::function<int(CProcessThread* worker, QString& path)> Answerer;
    // Runs on the worker's thread after each finished photo (e.g. to stop the run there).
    std::function<void(CProcessThread* worker)> AfterImage;

    void Create(int n)
    {
        CUserProfile* p = CUserProfile::GetInstance();
        const QList<SImageRecord> photos = CListImages::GetInstance()->Images;
        for (int z = 0; z < n; ++z) {
            auto worker = std::make_unique<CProcessThread>(p, CListFilters::GetInstance(),
                                                           CListImages::GetInstance(),
                                                           CFormatsEnum::GetInstance());
            CProcessThread* w = worker.get();
            for (const SImageRecord& photo : photos) {
                if (photo.ListIndex % n == z)
                    w->Jobs.append(photo);
            }
            w->PromptMutex = &Prompt;
            w->FolderMutex = &Folder;
            w->ReservedMutex = &Reserved;
            w->OutputsMutex = &Outputs;
            w->ReservedNames = &ReservedNames;
            w->OutputFiles = &OutputFiles;
            w->ThreadIndex = z;
            QObject::connect(w, &CProcessThread::AppendLog, &Context, [this](QString msg, int flag) {
                if (flag == 0 || flag == 1)
                    Screen.append(msg);
                if (flag == 0 || flag == 2)
                    File.append(msg);
            });
            QObject::connect(w, &CProcessThread::IncProgressOperation, &Context, [this] { ++Operations; });
            QObject::connect(w, &CProcessThread::IncProgressImage, &Context, [this] { ++Images; });
            QObject::connect(w, &CProcessThread::ThreadFinished, &Context, [this] { ++Finished; });
            QObject::connect(w, &CProcessThread::IncProgressImage, w, [this, w] {
                if (AfterImage)
                    AfterImage(w);
            }, Qt::DirectConnection);
            QObject::connect(w, &CProcessThread::ShowOverwriteDlg, &Context, [this, w](QString path, int) {
                Prompts.append(path);
                if (!Answerer)
                    return; // nobody answers: the worker keeps waiting
                QString newPath = path;
                const int answer = Answerer(w, newPath);
                if (answer < 0)
                    return;
                w->Answer = answer;
                w->AnswerPath = newPath;
                w->WaitingForAnswer.store(false, std::memory_order_release);
            });
            Workers.push_back(std::move(worker));
        }
    }

    void Start()
    {
        for (auto& w : Workers)
            w->start();
    }

    // Processes events until every worker has reported its end (bounded, in case of a hang).
    bool Wait(int boundMs = 30000)
    {
        QElapsedTimer t;
        t.start();
        while (Finished < int(Workers.size()) && t.elapsed() < boundMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        for (auto& w : Workers)
            w->wait(5000);
        QCoreApplication::processEvents();
        return Finished == int(Workers.size());
    }

    bool Run(int n = 1)
    {
        Create(n);
        Start();
        return Wait();
    }

    int Errors() const
    {
        int e = 0;
        for (const auto& w : Workers)
            e += w->ErrorCount;
        return e;
    }

    int Written() const
    {
        int e = 0;
        for (const auto& w : Workers)
            e += w->PhotosWritten;
        return e;
    }

    int FileLinesWith(const QString& text) const
    {
        int n = 0;
        for (const QString& line : File)
            n += line.startsWith(" - " + text + " ") ? 1 : 0;
        return n;
    }
};

}
