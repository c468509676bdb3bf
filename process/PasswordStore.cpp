#include "process/PasswordStore.h"

#include "model/Utils.h"

#ifdef GLIMMERSET_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#endif

namespace {

const char* const ServiceName = "Glimmerset";

#ifdef GLIMMERSET_HAVE_KEYCHAIN
// Runs a keyring job to its end. A keyring that does not answer within the limit counts as
// absent, so a missing or locked-up service never hangs an upload.
bool runJob(QKeychain::Job& job, QString* error)
{
    if (!QCoreApplication::instance()) {
        if (error)
            *error = QStringLiteral("no application object");
        return false;
    }
    job.setAutoDelete(false);
    // The fallback would write the password in clear into a settings file.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] { done = true; loop.quit(); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    job.start();
    if (!done)
        loop.exec();
    if (!done) {
        if (error)
            *error = QStringLiteral("the keyring did not answer");
        return false;
    }
    if (job.error() != QKeychain::NoError) {
        if (error)
            *error = job.errorString();
        return false;
    }
    return true;
}
#endif

}

QString CPasswordStore::Key(const QString& host, const QString& user)
{
    return user.trimmed() + QLatin1Char('@') + host.trimmed();
}

bool CPasswordStore::Save(const QString& host, const QString& user, const QString& password, QString* error)
{
#ifdef GLIMMERSET_HAVE_KEYCHAIN
    QKeychain::WritePasswordJob job(QString::fromLatin1(ServiceName));
    job.setKey(Key(host, user));
    job.setTextData(password);
    QString why;
    const bool ok = runJob(job, &why);
    if (!ok) {
        LogDebug(QStringLiteral("CPasswordStore::Save"), QStringLiteral("Password not remembered: ") + why);
        if (error)
            *error = why;
    }
    return ok;
#else
    Q_UNUSED(host)
    Q_UNUSED(user)
    Q_UNUSED(password)
    if (error)
        *error = QStringLiteral("built without keyring support");
    return false;
#endif
}

QString CPasswordStore::Load(const QString& host, const QString& user)
{
#ifdef GLIMMERSET_HAVE_KEYCHAIN
    QKeychain::ReadPasswordJob job(QString::fromLatin1(ServiceName));
    job.setKey(Key(host, user));
    QString why;
    if (!runJob(job, &why)) {
        LogDebug(QStringLiteral("CPasswordStore::Load"), QStringLiteral("No stored password: ") + why);
        return QString();
    }
    return job.textData();
#else
    Q_UNUSED(host)
    Q_UNUSED(user)
    return QString();
#endif
}

bool CPasswordStore::Remove(const QString& host, const QString& user)
{
#ifdef GLIMMERSET_HAVE_KEYCHAIN
    QKeychain::DeletePasswordJob job(QString::fromLatin1(ServiceName));
    job.setKey(Key(host, user));
    QString why;
    return runJob(job, &why);
#else
    Q_UNUSED(host)
    Q_UNUSED(user)
    return false;
#endif
}
