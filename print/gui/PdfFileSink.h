// Hands finished documents to a PDF file: the file at the path given is replaced in one step
// when the document ends, and left as it was when the document is aborted.
#pragma once

#include "print/gui/DocumentSink.h"

#include <QTemporaryFile>

namespace quorvane {

class PdfFileSink final : public DocumentSink {
  public:
    explicit PdfFileSink(QString path);

    bool open(const QString& name) override;
    QString renderFile() const override;
    bool close() override;
    void cancel() override;
    QString errorText() const override { return m_error; }

  private:
    QString m_path;
    QTemporaryFile m_file;
    QString m_error;
};

} // namespace quorvane
