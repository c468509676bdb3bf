#include "platform/WriteJournalFormat.h"

namespace Platform::WriteJournalFormat {

namespace {

// The kernel's largest pid (PID_MAX_LIMIT on 64-bit systems).
constexpr qint64 LargestPid = 4 * 1024 * 1024;
constexpr char Separator = ' ';

bool IsDigits(const QByteArray& text)
{
    if (text.isEmpty() || text.size() > 20)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool IsHex(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

bool ParseNumber(const QByteArray& text, quint64& value)
{
    bool ok = false;
    value = IsDigits(text) ? text.toULongLong(&ok) : 0;
    return ok;
}

bool IsCleanFolder(const QByteArray& folder)
{
    if (!folder.startsWith('/') || folder.contains('\0'))
        return false;
    for (const QByteArray& part : folder.split('/')) {
        if (part == "." || part == "..")
            return false;
    }
    return true;
}

bool ParseLine(const QByteArray& line, qint64 pid, SEntry& entry)
{
    const QList<QByteArray> fields = line.split(Separator);
    if (fields.size() != 4 || !ParseNumber(fields[0], entry.Device) || !ParseNumber(fields[1], entry.Inode))
        return false;
    entry.Folder = QByteArray::fromPercentEncoding(fields[2]);
    entry.Name = QByteArray::fromPercentEncoding(fields[3]);
    return IsCleanFolder(entry.Folder) && IsTemporaryNameOf(entry.Name, pid);
}

}

QByteArray Header()
{
    return QByteArrayLiteral("Glimmerset write journal 2\n");
}

QByteArray EntryLine(const SEntry& entry)
{
    return QByteArray::number(entry.Device) + Separator + QByteArray::number(entry.Inode) + Separator
           + entry.Folder.toPercentEncoding("/") + Separator + entry.Name.toPercentEncoding() + '\n';
}

bool ParseJournal(const QByteArray& bytes, qint64 pid, QList<SEntry>& entries)
{
    entries.clear();
    if (!bytes.startsWith(Header()))
        return false;
    QList<QByteArray> lines = bytes.mid(Header().size()).split('\n');
    lines.removeLast();   // empty when the last line is finished, else the unfinished one
    for (const QByteArray& line : std::as_const(lines)) {
        SEntry entry;
        if (!ParseLine(line, pid, entry)) {
            entries.clear();
            return false;
        }
        entries.append(entry);
    }
    return true;
}

bool IsTemporaryNameOf(const QByteArray& name, qint64 pid)
{
    if (pid <= 1 || !name.startsWith('.') || name.contains('/') || name.contains('\0'))
        return false;
    const QByteArray marker = '.' + QByteArray::number(pid) + '-';
    const qsizetype at = name.lastIndexOf(marker);
    // At least one character of the result's own name between the leading dot and the marker.
    return at >= 2 && IsHex(name.mid(at + marker.size()));
}

qint64 ParsePid(const QByteArray& digits)
{
    quint64 pid = 0;
    if (digits.startsWith('0') || !ParseNumber(digits, pid) || pid <= 1 || pid > quint64(LargestPid))
        return -1;
    return qint64(pid);
}

}
