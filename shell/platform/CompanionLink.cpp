#include "shell/platform/CompanionLink.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace quorvane {
namespace {

const QByteArray Request = "forward\n";
const QByteArray Answer = "ok\n";

} // namespace

CompanionLink::CompanionLink(const QString& name, QObject* parent)
    : QObject(parent), m_name(name) {}

CompanionLink::~CompanionLink() {
    if (m_server) {
        m_server->disconnect(this);
        m_server->close();
    }
}

QString CompanionLink::DefaultName() {
    return QStringLiteral("quorvane-quorvling-%1").arg(::getuid());
}

bool CompanionLink::listen() {
    if (isListening()) {
        return true;
    }
    // Only a live calculator may keep the name; one that answers wins.
    if (bringForward(300)) {
        return false;
    }
    QLocalServer::removeServer(m_name);
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &CompanionLink::serveNextConnection);
    }
    return m_server->listen(m_name);
}

bool CompanionLink::isListening() const {
    return m_server && m_server->isListening();
}

void CompanionLink::serveNextConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // A line longer than any request is not one of ours.
                if (socket->bytesAvailable() > 64) {
                    socket->abort();
                }
                return;
            }
            const QByteArray line = socket->readLine();
            if (line != Request) {
                socket->abort();
                return;
            }
            socket->write(Answer);
            socket->flush();
            socket->disconnectFromServer();
            emit bringForwardRequested();
        });
    }
}

bool CompanionLink::bringForward(int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(Request);
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    QByteArray reply;
    while (!reply.endsWith('\n') && reply.size() < 16) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(timeoutMs)) {
            return false;
        }
        reply += socket.read(16 - reply.size());
    }
    return reply == Answer;
}

} // namespace quorvane
