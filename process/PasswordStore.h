#pragma once
#include <QString>

// The upload password lives in the desktop keyring (Secret Service or KWallet through
// QtKeychain), keyed by host and user, never in the settings store or a profile. Where no
// keyring runs the password is simply not remembered: Save reports false and Load finds
// nothing. The password itself is never traced.
class CPasswordStore
{
public:
    static QString Key(const QString& host, const QString& user);

    // False (reason in *error) when no keyring took it.
    static bool Save(const QString& host, const QString& user, const QString& password, QString* error = nullptr);
    // Empty when nothing is stored or no keyring answers.
    static QString Load(const QString& host, const QString& user);
    static bool Remove(const QString& host, const QString& user);
};
