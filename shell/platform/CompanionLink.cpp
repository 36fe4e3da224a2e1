/*
 * Implements both ends of the forward exchange over a QLocalSocket. listen first tries
 * bringForward on the path, so a server that still answers keeps it; only then is a leftover
 * socket file removed and one QLocalServer made and reused. Each accepted connection has its
 * peer's user id checked, then must deliver exactly Request within ExchangeMs before Answer is
 * written and bringForwardRequested emitted. bringForward runs the client side synchronously under
 * one deadline and accepts only a reply equal to Answer.
 */
#include "shell/platform/CompanionLink.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {
namespace {

const QByteArray Request = "forward\n";
const QByteArray Answer = "ok\n";
constexpr const char* SocketName = "quorvane-quorvling";

// A real folder (not a link) owned by `uid` that no one else may enter.
bool IsPrivateFolder(const QByteArray& path, uid_t uid) {
    // lstat, not stat, so a symbolic link is judged as the link itself and fails S_ISDIR; mode &
    // 077 covers every group and other permission bit.
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid &&
           (info.st_mode & 077) == 0;
}

// abort drops the connection at once without sending anything queued; deleteLater frees the socket
// only once control is back in the event loop, since this can run inside one of the socket's own
// signals.
void DropConnection(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

} // namespace

CompanionLink::CompanionLink(const QString& path, QObject* parent)
    : QObject(parent), m_path(path), m_peerUser(::getuid()) {}

// Disconnected first, so no further newConnection reaches serveNextConnection while the link is
// being destroyed.
CompanionLink::~CompanionLink() {
    if (m_server) {
        m_server->disconnect(this);
        m_server->close();
    }
}

QString CompanionLink::PrivateFolder(const QString& runtimeFolder, const QString& tempFolder,
                                     uid_t uid) {
    // A relative runtime folder is never used, whatever its mode.
    if (runtimeFolder.startsWith('/') && IsPrivateFolder(QFile::encodeName(runtimeFolder), uid)) {
        return runtimeFolder;
    }
    const QString own = QDir(tempFolder).filePath(QStringLiteral("quorvane-%1").arg(uid));
    const QByteArray path = QFile::encodeName(own);
    ::mkdir(path.constData(), 0700);
    // The result of mkdir is not looked at: it fails when the entry already exists, and this lstat
    // decides either way whether the path is a real folder of this user.
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid) {
        return {};
    }
    // Ours, but opened to others (by an old umask, say): closed again before use.
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) {
        return {};
    }
    // Checked again after a chmod, so the folder is returned only when its final state passes.
    return IsPrivateFolder(path, uid) ? own : QString();
}

QString CompanionLink::DefaultPath() {
    const QString folder =
        PrivateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), ::getuid());
    // With the folder /run/user/1000 the path is /run/user/1000/quorvane-quorvling; with no folder
    // the path is empty, which listen and bringForward take as no link.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(SocketName);
}

bool CompanionLink::listen() {
    if (isListening()) {
        return true;
    }
    if (m_path.isEmpty()) {
        return false;
    }
    // Only a live calculator may keep the socket; one that answers wins.
    if (bringForward()) {
        return false;
    }
    // Reached only when nothing answered, so any file at the path counts as left behind.
    QLocalServer::removeServer(m_path);
    if (!m_server) {
        m_server = new QLocalServer(this);
        // UserAccessOption restricts the socket file to this user; serve still checks each peer's
        // credentials on top of that.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &CompanionLink::serveNextConnection);
    }
    // False when the socket cannot be created at m_path.
    return m_server->listen(m_path);
}

bool CompanionLink::isListening() const {
    return m_server && m_server->isListening();
}

bool CompanionLink::isPeerTrusted(const QLocalSocket& socket) const {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    // SO_PEERCRED gives the credentials of the process at the other end of a connected Unix
    // socket; a failed call or a short result is refused.
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           size == sizeof peer && peer.uid == m_peerUser;
}

void CompanionLink::serveNextConnection() {
    // Drains all pending connections, since one newConnection signal may stand for several.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        serve(socket);
    }
}

void CompanionLink::serve(QLocalSocket* socket) {
    if (!isPeerTrusted(*socket)) {
        DropConnection(socket);
        return;
    }
    // Once the client hangs up after the answer, the socket deletes itself.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A request not whole in time is not one of ours.
    QTimer::singleShot(ExchangeMs, socket, [socket] { DropConnection(socket); });
    // The timer above has the socket as its context, so it is cancelled when the socket is deleted
    // and never touches a freed one.
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            // A line longer than any request is not one of ours either.
            if (socket->bytesAvailable() > Request.size()) {
                DropConnection(socket);
            }
            return;
        }
        // readLine keeps the newline, so only exactly "forward\n" matches.
        if (socket->readLine() != Request) {
            DropConnection(socket);
            return;
        }
        socket->write(Answer);
        socket->flush();
        socket->disconnectFromServer();
        // Emitted only after the answer has been written and flushed.
        emit bringForwardRequested();
    });
}

bool CompanionLink::bringForward(int timeoutMs) const {
    if (m_path.isEmpty()) {
        return false;
    }
    // One deadline for the whole exchange: each wait gets only the time left, so connect, write
    // and read together stay within timeoutMs.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_path);
    // The server's user is checked as well, so a socket made by another user never receives the
    // request.
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime())) ||
        !isPeerTrusted(socket)) {
        return false;
    }
    socket.write(Request);
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
        return false;
    }
    QByteArray reply;
    // Each read asks for at most one byte past Answer's size: with Answer's 3 bytes at most 4 are
    // ever held, so a longer reply ends the loop and fails the comparison.
    while (!reply.endsWith('\n') && reply.size() <= Answer.size()) {
        if (socket.bytesAvailable() == 0) {
            const qint64 left = deadline.remainingTime();
            if (left <= 0 || !socket.waitForReadyRead(static_cast<int>(left))) {
                return false;
            }
        }
        reply += socket.read(Answer.size() + 1 - reply.size());
    }
    return reply == Answer;
}

} // namespace quorvane
