#pragma once
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A small HTTP server on 127.0.0.1 for the update check: answers every GET with the reply the
// test set, and remembers the request lines and headers it got. The hostile modes never end
// their reply: a Content-Length of 10^12, a body without length that never stops, or one byte
// of a 1000-byte reply every 200 ms; they count what they sent and when the client hung up.
class CLocalHttpServer
{
public:
    enum class EMode { Normal, CutOff, Status404, HugeLength, Endless, Trickle };

    CLocalHttpServer()
    {
        Server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&Server, &QTcpServer::newConnection, &Server, [this] {
            while (QTcpSocket* socket = Server.nextPendingConnection())
                Serve(socket);
        });
    }

    bool IsListening() const { return Server.isListening(); }
    QString Url(const QString& path = QStringLiteral("/versions.xml")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Server.serverPort()).arg(path);
    }
    void SetReply(const QByteArray& body, EMode mode = EMode::Normal)
    {
        Body = body;
        Mode = mode;
    }
    const QList<QByteArray>& Requests() const { return Received; }
    qint64 BytesSent() const { return Sent; }
    int HungUp() const { return Disconnects; }

private:
    void Serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            Pending[socket] += socket->readAll();
            if (!Pending[socket].contains("\r\n\r\n"))
                return;
            Received.append(Pending.take(socket));
            Answer(socket);
        });
    }

    // Keeps the socket's send queue topped up while the client reads.
    void Flood(QTcpSocket* socket)
    {
        const QByteArray chunk(64 * 1024, 'x');
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * chunk.size())
            Sent += socket->write(chunk);
    }

    void AnswerHostile(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++Disconnects; });
        if (Mode == EMode::Trickle) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 1000\r\n\r\n");
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [this, socket] { Sent += socket->write("<"); });
            timer->start(200);
            return;
        }
        socket->write(Mode == EMode::HugeLength
                          ? QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 1000000000000\r\n\r\n")
                          : QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n"));
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { Flood(socket); });
        Flood(socket);
    }

    void Answer(QTcpSocket* socket)
    {
        if (Mode == EMode::HugeLength || Mode == EMode::Endless || Mode == EMode::Trickle) {
            AnswerHostile(socket);
            return;
        }
        if (Mode == EMode::Status404) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else {
            // A cut-off answer promises more than it sends, then hangs up.
            const qsizetype promised = Mode == EMode::CutOff ? Body.size() * 4 + 100 : Body.size();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(promised) + "\r\n\r\n");
            socket->write(Body);
        }
        socket->flush();
        socket->disconnectFromHost();
    }

    QTcpServer Server;
    QByteArray Body;
    EMode Mode = EMode::Normal;
    QHash<QTcpSocket*, QByteArray> Pending;
    QList<QByteArray> Received;
    qint64 Sent = 0;
    int Disconnects = 0;
};
