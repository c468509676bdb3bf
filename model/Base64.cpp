#include "model/Utils.h"

// Value of a Base64 character of the standard alphabet, or -1 outside it.
static int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

QByteArray Base64EncodeBytes(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64Encoding);
}

// Qt's own decoder skips characters outside the alphabet; the stored form stops at the first one.
QByteArray Base64DecodeBytes(const QByteArray& base64)
{
    QByteArray out;
    out.reserve(base64.size() / 4 * 3 + 3);
    quint32 group = 0;
    int count = 0;
    for (const char c : base64) {
        const int value = base64Value(c);
        if (value < 0)
            break;
        group = (group << 6) | static_cast<quint32>(value);
        if (++count == 4) {
            out.append(static_cast<char>((group >> 16) & 0xFF));
            out.append(static_cast<char>((group >> 8) & 0xFF));
            out.append(static_cast<char>(group & 0xFF));
            group = 0;
            count = 0;
        }
    }
    if (count > 1) {
        group <<= 6 * (4 - count);
        out.append(static_cast<char>((group >> 16) & 0xFF));
        if (count == 3)
            out.append(static_cast<char>((group >> 8) & 0xFF));
    }
    return out;
}

QString Base64Encode(const QString& text)
{
    return QString::fromLatin1(Base64EncodeBytes(text.toUtf8()));
}

QString Base64Decode(const QString& base64)
{
    const QByteArray bytes = Base64DecodeBytes(base64.toUtf8());
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}
