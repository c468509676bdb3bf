#pragma once
#include "engine/formats/ImageWriter.h"
#include "model/ImageRecord.h"
#include "platform/FileIdentity.h"
#include "platform/FileTimes.h"
#include "process/BackgroundSave.h"
#include "process/DeferredSources.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QMutex;
class CUserProfile;

// A worker's result on its way to disk and what the photo still has to do once it is there:
// the file times carried over from the source, the source deleted (or listed for after the
// delivery) when it is still the file that was read, the photo counted and its result line
// logged, followed by a line naming a source kept because it changed during the run. A photo
// whose picture data ended early keeps its source, and its line says why. One result is in hand at a time;
// it is finished before the worker logs anything of the next photo. Everything here runs on
// the worker's thread and reports through the worker's own calls.
class CSaveHandOff
{
public:
    // A photo whose result is being saved, with what it still has to do.
    struct SPending
    {
        SImageRecord Photo;
        QString OutputPath;
        QStringList Targets;
        QStringList Fresh;                       // targets that no file stood at before
        Platform::SFileStamp SourceAttributes;
        Platform::SFileIdentity SourceRead;      // the source as the photo's read found it
        QString Result;                          // its result line's text, empty for none
        // The failure line when the save fails: an unchanged copy names its source.
        QString Failure;
        QString FailurePath;
        int FailureChars = 64;
        // Its picture data ended early: its line says so and its source is never deleted.
        bool EndedEarly = false;
    };

    // The worker's reports, called on its thread in the order the photo's work takes.
    struct SReports
    {
        std::function<void()> OperationDone;
        std::function<void()> PhotoWritten;
        std::function<void(const QString& line, int flag)> Log;
        std::function<void(const QString& message, const QString& path, int screenChars)> Failure;
    };

    explicit CSaveHandOff(CUserProfile* profile) : Profile(profile) {}

    SReports Reports;
    // With a delivery destination a source is not deleted here: it is listed (under
    // OutputsMutex) and deleted once its results were delivered.
    bool DeferSourceDeletion = false;
    QList<SDeferredSource>* DeferredSources = nullptr;
    QMutex* OutputsMutex = nullptr;

    bool InHand() const { return Saver.InHand(); }
    // Hands the encoded files to the background save; the result in hand is finished first.
    void Start(SPending pending, std::vector<ImageWriter::SEncodedFile> files);
    // Waits for the result in hand and ends that photo's work.
    void Finish();

    void RestoreFileAttributes(const QString& path, const Platform::SFileStamp& source);
    static void MakeWritable(const QString& path);
    // The screen and file lines naming a source kept because it changed during the run.
    void LogSourceChanged(const QString& source);

private:
    // Deletes the source now, or lists it for after the delivery (DeferSourceDeletion); false
    // when it was kept because it changed since it was read.
    bool DeleteOrDeferSource(const SImageRecord& photo, const QStringList& targets, const Platform::SFileIdentity& read);

    CUserProfile* Profile;
    CBackgroundSave Saver;
    SPending Pending;
};
