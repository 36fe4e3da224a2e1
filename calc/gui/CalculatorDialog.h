// The calculator's only window, "Quorvling": five fields, two spin buttons and the buttons
// Cancel, Figure, Clear and Help. It checks each field as the user leaves it, hands the field
// texts to the solver on Figure and shows what comes back; the figures themselves are the
// solver's (calc/CalculatorSolver.h). It restores its position at start and saves it when it
// closes; who asks it to come forward is the program's business.
#pragma once

#include "calc/WindowPosition.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace quorvane {

class FocusLossChecks;
class HelpViewer;
class PictureButton;
class SpinButton;

class CalculatorDialog final : public QWidget {
    Q_OBJECT
  public:
    // The page its Help button opens.
    static constexpr int HelpTopic = 22000;

    // `positionFile` keeps the window's position between runs; `helpFolder` holds the help
    // pages.
    explicit CalculatorDialog(const QString& positionFile,
                              const QString& helpFolder = QStringLiteral(":/help"),
                              QWidget* parent = nullptr);
    ~CalculatorDialog() override;

    // The field with control number `id` (402 to 407), or null.
    QLineEdit* field(int id) const;
    // The help window while it is open.
    HelpViewer* helpViewer() const;

  public slots:
    void figure();
    void clear();
    void showHelp();
    void showAbout();
    // Restores the window when it is minimised and gives it the focus.
    void bringForward();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    QWidget* buildFields();
    QWidget* buildButtons();
    void restorePosition();
    void setTerm(int years, int months);
    // Checks the field as it is left; false after it was refused and reported.
    bool checkField(QLineEdit* edit);
    void reportError(int message, QLineEdit* field);

    WindowPosition m_position;
    QString m_helpFolder;
    QLineEdit* m_amount = nullptr;
    QLineEdit* m_rate = nullptr;
    QLineEdit* m_years = nullptr;
    QLineEdit* m_months = nullptr;
    QLineEdit* m_payment = nullptr;
    SpinButton* m_yearsSpin = nullptr;
    SpinButton* m_monthsSpin = nullptr;
    QPointer<HelpViewer> m_help;
    FocusLossChecks* m_checks;
};

} // namespace quorvane
