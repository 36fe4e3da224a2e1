// The one line between Quorvane and its companion calculator Quorvling. The calculator
// listens on a per-user local socket; the main program asks it to come forward. The link
// carries nothing else: the programs share no data.
//
// Protocol: the client connects, writes "forward\n" and waits for "ok\n". A server that reads
// any other line closes the connection without answering.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace quorvane {

class CompanionLink final : public QObject {
    Q_OBJECT
  public:
    // `name` is the socket name; the default is per user ("quorvane-quorvling-<uid>"), so two
    // users on one machine never reach each other's calculator.
    explicit CompanionLink(const QString& name = DefaultName(), QObject* parent = nullptr);
    ~CompanionLink() override;

    static QString DefaultName();

    // Server side. Returns false when a running calculator already answers on the name (the
    // caller should then ask that one forward and end) or the socket cannot be made. A name
    // left behind by a calculator that crashed is cleared and taken over.
    bool listen();
    bool isListening() const;

    // Client side: true when a running calculator answered within `timeoutMs`.
    bool bringForward(int timeoutMs = 1000) const;

  signals:
    // A client asked this calculator to come forward; the answer has already been sent.
    void bringForwardRequested();

  private:
    void serveNextConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace quorvane
