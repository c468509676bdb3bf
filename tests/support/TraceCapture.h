#pragma once
// Keeps every trace line the program writes while installed, so a test can check that a
// secret never reaches the trace.
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CTraceCapture
{
public:
    CTraceCapture() { Previous = qInstallMessageHandler(&CTraceCapture::Capture); }
    ~CTraceCapture() { qInstallMessageHandler(Previous); }

    static QString Text()
    {
        QMutexLocker lock(&Lock);
        return Lines.join(QLatin1Char('\n'));
    }

private:
    static void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        {
            QMutexLocker lock(&Lock);
            Lines.append(message);
        }
        if (Previous)
            Previous(type, context, message);
    }

    static inline QMutex Lock;
    static inline QStringList Lines;
    static inline QtMessageHandler Previous = nullptr;
};
