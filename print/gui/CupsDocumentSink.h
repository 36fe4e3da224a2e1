// Hands finished documents to a CUPS print queue. The job is made in the queue when the document
// starts (so a queue that does not take jobs refuses it at once), gets the PDF file when the
// document ends, and is cancelled when the document is aborted: the queue then holds no
// finished job and nothing is printed.
#pragma once

#include "print/gui/DocumentSink.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTemporaryFile>

namespace quorvane {

class CupsDocumentSink final : public DocumentSink {
  public:
    using Options = QList<QPair<QByteArray, QByteArray>>;

    // `queue` is the CUPS printer's name; `options` go with every job ("copies", "media", ...).
    CupsDocumentSink(QString queue, Options options);
    ~CupsDocumentSink() override;

    bool open(const QString& name) override;
    QString renderFile() const override;
    bool close() override;
    void cancel() override;
    QString errorText() const override { return m_error; }

    // The queue's number for the last job, 0 before one was made.
    int jobId() const { return m_jobId; }

  private:
    bool send();

    QString m_queue;
    Options m_options;
    QString m_documentName;
    QTemporaryFile m_file;
    int m_jobId = 0;
    bool m_jobOpen = false;
    QString m_error;
};

} // namespace quorvane
