/*
 * Sends a rendered PDF to a CUPS queue in three steps: open makes the temporary file and creates
 * the job with the options, close streams the file into the job as its one PDF document, and
 * cancel removes the job. m_jobOpen marks a job that has been created but not yet sent or
 * cancelled. The destructor cancels such a job, so an abandoned document is not printed.
 */
#include "print/gui/CupsDocumentSink.h"

#include <QDir>

#include <cups/cups.h>

namespace quorvane {
namespace {

QString LastCupsError() {
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace

CupsDocumentSink::CupsDocumentSink(QString queue, Options options)
    : m_queue(std::move(queue)), m_options(std::move(options)),
      m_file(QDir::tempPath() + QStringLiteral("/quorvane-print-XXXXXX.pdf")) {}

CupsDocumentSink::~CupsDocumentSink() {
    if (m_jobOpen) {
        cancel();
    }
}

bool CupsDocumentSink::open(const QString& name) {
    m_documentName = name;
    if (!m_file.open()) {
        m_error = m_file.errorString();
        return false;
    }
    cups_option_t* options = nullptr;
    int count = 0;
    for (const auto& [key, value] : m_options) {
        // cupsAddOption returns the new count and may reallocate the array, so both are carried
        // through the loop and freed together once the job exists.
        count = cupsAddOption(key.constData(), value.constData(), count, &options);
    }
    m_jobId = cupsCreateJob(CUPS_HTTP_DEFAULT, m_queue.toUtf8().constData(),
                            name.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    // A job id of 0 means CUPS refused the job; the file is closed and m_jobOpen stays false.
    if (m_jobId == 0) {
        m_error = LastCupsError();
        m_file.close();
        return false;
    }
    m_jobOpen = true;
    return true;
}

QString CupsDocumentSink::renderFile() const {
    return m_file.fileName();
}

bool CupsDocumentSink::close() {
    const bool sent = send();
    m_file.close();
    if (!sent) {
        cancel();
    }
    m_jobOpen = false;
    return sent;
}

bool CupsDocumentSink::send() {
    // The file is read again by name, from its start, through a second QFile.
    QFile pdf(m_file.fileName());
    if (!pdf.open(QIODevice::ReadOnly)) {
        m_error = pdf.errorString();
        return false;
    }
    const QByteArray queue = m_queue.toUtf8();
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), m_jobId,
                          m_documentName.toUtf8().constData(), CUPS_FORMAT_PDF,
                          1) != HTTP_STATUS_CONTINUE) {
        m_error = LastCupsError();
        return false;
    }
    bool written = true;
    while (written && !pdf.atEnd()) {
        const QByteArray chunk = pdf.read(64 * 1024);
        // An empty read before the end counts as a failed write and stops the loop.
        written =
            !chunk.isEmpty() &&
            cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.constData(),
                                 static_cast<std::size_t>(chunk.size())) == HTTP_STATUS_CONTINUE;
    }
    // The request is finished either way, so the connection is left in order.
    const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData());
    // Statuses up to IPP_STATUS_OK_CONFLICTING are the successful ones.
    if (!written || status > IPP_STATUS_OK_CONFLICTING) {
        m_error = LastCupsError();
        return false;
    }
    return true;
}

void CupsDocumentSink::cancel() {
    if (m_jobId != 0 && m_jobOpen) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.toUtf8().constData(), m_jobId, 0);
    }
    m_jobOpen = false;
    m_file.close();
}

} // namespace quorvane
