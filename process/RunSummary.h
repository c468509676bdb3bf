#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>

// What a batch run did, for callers that do not watch it (script runs, tests).
struct SRunSummary
{
    int32_t Photos = 0;        // photos of the project's list
    int32_t PhotosDone = 0;    // photos written or copied
    int32_t Errors = 0;
    int32_t Threads = 0;
    int32_t Uploaded = 0;      // files uploaded (FTP destination)
    bool Interrupted = false;
    bool Finished = false;     // every worker ended and the delivery is over
    bool DeliveryFailed = false;   // not every result reached the server or the mail client
    QString KeptFolder;        // where the results of a failed delivery wait
    qint64 ElapsedMs = 0;      // paused time not counted
    QStringList OutputFiles;
};
