// 150 results of 1 MB sent to a local FTP server, by a plain libcurl loop (one easy handle,
// curl_easy_perform per file) and by the run's own upload, in turns, three rounds each.
// Prints both times and the ratio; exits 1 when the run's upload takes more than 1.5 times the
// plain loop. Started by bench/upload_bench.sh, which runs the server.
//
//   upload_bench PORT USER PASSWORD WORK_FOLDER
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "process/Upload.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int Files = 150;
constexpr int FileBytes = 1000 * 1000;

size_t readFile(char* buffer, size_t size, size_t count, void* file)
{
    return std::fread(buffer, size, count, static_cast<FILE*>(file));
}

qint64 plainLoop(int port, const QByteArray& user, const QByteArray& password, const QStringList& files, int round)
{
    QElapsedTimer timer;
    timer.start();
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readFile);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_PORT, long(port));
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, 1L);
    for (const QString& file : files) {
        const QByteArray url = QStringLiteral("ftp://127.0.0.1/plain%1/%2").arg(round).arg(QFileInfo(file).fileName()).toUtf8();
        FILE* f = std::fopen(QFile::encodeName(file).constData(), "rb");
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_READDATA, f);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(FileBytes));
        const CURLcode code = curl_easy_perform(curl);
        std::fclose(f);
        if (code != CURLE_OK) {
            QTextStream(stderr) << "plain loop: " << curl_easy_strerror(code) << Qt::endl;
            break;
        }
    }
    curl_easy_cleanup(curl);
    return timer.elapsed();
}

qint64 runUpload(int port, const QString& user, const QString& password, const QStringList& files, int round, int* sent)
{
    CUserProfile* profile = CUserProfile::GetInstance();
    profile->Output.Destination = 3;
    profile->Output.SaveOnDiskFTP = true;   // the bench's files stay for the next round
    CUpload upload(profile);
    upload.TemporaryFolder = QFileInfo(files.first()).absolutePath();
    QElapsedTimer timer;
    timer.start();
    upload.UploadFTP(QStringLiteral("127.0.0.1"), user, Base64Encode(password), port, files,
                     QStringLiteral("/glimmerset%1/").arg(round), false);
    *sent = upload.UploadedCount;
    return timer.elapsed();
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "usage: upload_bench PORT USER PASSWORD WORK_FOLDER" << Qt::endl;
        return 2;
    }
    const int port = args.at(1).toInt();
    const QString user = args.at(2);
    const QString password = args.at(3);
    const QString work = args.at(4) + QStringLiteral("/results");
    CUserProfile::GetInstance()->ScriptRunning = true;
    QDir().mkpath(work);
    QStringList files;
    QRandomGenerator random(2026);
    for (int i = 0; i < Files; ++i) {
        files << work + QStringLiteral("/photo-%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        QByteArray bytes(FileBytes, '\0');
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), FileBytes / 4);
        QFile f(files.last());
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != FileBytes)
            return 2;
    }
    curl_global_init(CURL_GLOBAL_ALL);
    qint64 plain = 0;
    qint64 ours = 0;
    for (int round = 0; round < 3; ++round) {
        const qint64 p = plainLoop(port, user.toUtf8(), password.toUtf8(), files, round);
        int sent = 0;
        const qint64 o = runUpload(port, user, password, files, round, &sent);
        if (sent != Files) {
            QTextStream(stderr) << "the run's upload sent " << sent << " of " << Files << " files" << Qt::endl;
            return 1;
        }
        QTextStream(stdout) << "round " << round + 1 << ": plain loop " << p << " ms, run's upload " << o << " ms" << Qt::endl;
        plain += p;
        ours += o;
    }
    const double ratio = double(ours) / double(std::max<qint64>(plain, 1));
    QTextStream(stdout) << "150 files of 1 MB, 3 rounds: plain loop " << plain << " ms, run's upload " << ours
                        << " ms, ratio " << QString::number(ratio, 'f', 2) << " (at most 1.50)" << Qt::endl;
    return ratio <= 1.5 ? 0 : 1;
}
