// The one line between Quorvane and its companion calculator Quorvling. The calculator
// listens on a local socket in a folder only this user can enter; the main program asks it to
// come forward. The link carries nothing else: the programs share no data.
//
// Protocol: the client connects, writes "forward\n" and waits for "ok\n". Each end checks that
// the other runs as the same user (SO_PEERCRED); a server that reads any other line, or no
// whole line in time, closes the connection without answering. The whole exchange takes at
// most ExchangeMs, so the main program's window never waits longer on a calculator that hangs
// or a peer that trickles bytes.
#pragma once

#include <QObject>
#include <QString>

#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

namespace quorvane {

class CompanionLink final : public QObject {
    Q_OBJECT
  public:
    static constexpr int ExchangeMs = 500;

    // `path` is the socket's path (a bare name means a socket in the temporary folder).
    explicit CompanionLink(const QString& path = DefaultPath(), QObject* parent = nullptr);
    ~CompanionLink() override;

    // The socket in this user's private folder (PrivateFolder), or an empty text when there
    // is none to be had: then there is no link, and each program goes on without it.
    static QString DefaultPath();
    // A folder for the socket that no other user can enter: `runtimeFolder` ($XDG_RUNTIME_DIR)
    // when it is a folder owned by `uid` that only its owner may enter; else "quorvane-<uid>"
    // in `tempFolder`, made with mode 0700 when missing, used only when it is a real folder
    // (not a link) owned by `uid`, and closed to others if it was not. Empty when neither will do.
    static QString PrivateFolder(const QString& runtimeFolder, const QString& tempFolder,
                                 uid_t uid);

    // The user the other end must run as: this one. Tests pretend to be someone else.
    void setPeerUser(uid_t uid) { m_peerUser = uid; }

    // Server side. Returns false when a running calculator already answers on the path (the
    // caller should then ask that one forward and end) or the socket cannot be made. A socket
    // left behind by a calculator that crashed is cleared and taken over.
    bool listen();
    bool isListening() const;

    // Client side: true when a calculator of this user answered within `timeoutMs` in all.
    bool bringForward(int timeoutMs = ExchangeMs) const;

  signals:
    // A client asked this calculator to come forward; the answer has already been sent.
    void bringForwardRequested();

  private:
    void serveNextConnection();
    void serve(QLocalSocket* socket);
    bool isPeerTrusted(const QLocalSocket& socket) const;

    QString m_path;
    uid_t m_peerUser;
    QLocalServer* m_server = nullptr;
};

} // namespace quorvane
