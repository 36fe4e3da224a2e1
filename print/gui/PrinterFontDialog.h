// "Select Printer Font" ("FONTSEL"): the faces the printouts can be printed in, with the
// loan's face selected when it is installed, and a sample of the selected face at the
// 12 points the dialog opens at. Only a face is chosen: the printouts set their own sizes and
// weights. SelectPrinterFont runs it over `owner` and takes the face into the loan.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace quorvane {

struct LoanRecord;

class PrinterFontDialog final : public QDialog {
    Q_OBJECT
  public:
    static constexpr int SamplePoints = 12;

    PrinterFontDialog(const QStringList& faces, const QString& face, QWidget* parent);

    // The selected face; empty when none is.
    QString face() const;
    QListWidget* faceList() const { return m_faces; }

  private:
    void showSample();

    QListWidget* m_faces;
    QLabel* m_sample;
};

// Opens the dialog at the loan's face. OK with another face (letter case counts) makes it the
// loan's `Font` and marks the loan modified; OK with the same face, or Cancel, changes nothing.
void SelectPrinterFont(QWidget* owner, LoanRecord& loan);

} // namespace quorvane
