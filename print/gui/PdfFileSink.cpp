#include "print/gui/PdfFileSink.h"

#include "engine/FileReplace.h"

#include <QDir>

namespace quorvane {

PdfFileSink::PdfFileSink(QString path)
    : m_path(std::move(path)),
      m_file(QDir::tempPath() + QStringLiteral("/quorvane-pdf-XXXXXX.pdf")) {}

bool PdfFileSink::open(const QString&) {
    if (!m_file.open()) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

QString PdfFileSink::renderFile() const {
    return m_file.fileName();
}

bool PdfFileSink::close() {
    QFile rendered(m_file.fileName());
    if (!rendered.open(QIODevice::ReadOnly)) {
        m_error = rendered.errorString();
        return false;
    }
    const QByteArray bytes = rendered.readAll();
    m_file.close();
    const FileWrite write =
        ReplaceFile(QFile::encodeName(m_path).toStdString(),
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!write.Written) {
        m_error = QString::fromStdString(write.Problem);
        return false;
    }
    return true;
}

void PdfFileSink::cancel() {
    m_file.close();
}

} // namespace quorvane
