#pragma once
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

// What is learnt once from a file that ships with the program (a frame picture's size, its
// clear window) and kept for every later ask, from any thread. Two threads asking at once for
// a file not seen yet may both read it; the one value stands.
template <typename Value>
class CKeptPerFile
{
public:
    template <typename Read>
    Value Get(const QString& path, Read read)
    {
        {
            QMutexLocker locker(&lock);
            const auto found = known.constFind(path);
            if (found != known.constEnd())
                return found.value();
        }
        const Value value = read(path);
        QMutexLocker locker(&lock);
        known.insert(path, value);
        return value;
    }

private:
    QMutex lock;
    QHash<QString, Value> known;
};
