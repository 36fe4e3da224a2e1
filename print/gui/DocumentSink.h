// Where a finished document goes: the printer device renders every document into a PDF file
// first, and the sink hands that file on when the document ends (to a print queue, or to the
// file the user named) or drops it when the document is aborted, so an aborted job never
// reaches the printer.
#pragma once

#include <QString>

namespace quorvane {

class DocumentSink {
  public:
    virtual ~DocumentSink() = default;
    // The document `name` starts; false: the destination refuses it (no queue, no folder).
    virtual bool open(const QString& name) = 0;
    // The PDF file the document is being written to, once open.
    virtual QString renderFile() const = 0;
    // Hands the finished file on; false when that fails.
    virtual bool close() = 0;
    // Drops the document: nothing of it is printed or kept.
    virtual void cancel() = 0;
    // Why the last open or close failed, in words for the user.
    virtual QString errorText() const = 0;
};

} // namespace quorvane
