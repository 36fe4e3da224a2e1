// Print Preview: the pages of a printout exactly as they will print, drawn by the same code on
// a printer set up as the next job's, with page navigation, zoom and a Print button. The
// window is modal over its owner, so the loan cannot change while it shows.
#pragma once

#include "print/Printout.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace quorvane {

class PrintPreviewWindow final : public QDialog {
    Q_OBJECT
  public:
    PrintPreviewWindow(std::unique_ptr<QPrinter> printer, Printout printout, QWidget* parent);
    ~PrintPreviewWindow() override;

    QPrintPreviewWidget* preview() const { return m_preview; }
    int pageCount() const;
    int currentPage() const;
    // What drawing the pages came to (the face that stood in for the loan's, say).
    const PrintOutcome& outcome() const { return m_outcome; }
    QAction* action(const QString& objectName) const;

  signals:
    // The Print button: the window has closed, and the printout is to be printed.
    void printRequested();

  private:
    void paint(QPrinter* printer);
    void showPageNumber();
    QAction* addAction(const QString& objectName, const QString& text, const QKeySequence& keys,
                       const QIcon& icon = {});

    std::unique_ptr<QPrinter> m_printer;
    Printout m_printout;
    QPrintPreviewWidget* m_preview;
    QLabel* m_pageNumber;
    PrintOutcome m_outcome;
};

} // namespace quorvane
