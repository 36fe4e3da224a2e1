// Starting the two programs that Quorvane offers from its Accessories menu: the desktop's own
// calculator, found on the PATH, and the companion calculator Quorvling, which lives beside
// the main program's binary. Programs are started detached, by absolute path, never through
// a shell. What the user is told when a start fails is the caller's business.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

class OutsidePrograms final {
  public:
    // `pathVariable` is searched like $PATH (empty entries, which would mean the current
    // folder, are skipped); `companionFolder` is where `quorvb` is looked for; `linkPath` is the
    // companion link's socket (CompanionLink).
    OutsidePrograms(QString pathVariable, QString companionFolder, QString linkPath);

    // From the running program: $PATH, the folder of this binary, the link in the user's private
    // folder.
    static OutsidePrograms FromEnvironment();

    // The calculators looked for, in order of preference.
    static const QStringList& CalculatorNames();

    // The absolute path of the first calculator found, or an empty text.
    QString findCalculator() const;
    // Starts the calculator; false when none was found or it could not be started.
    bool startCalculator() const;

    // Asks a running Quorvling to come forward; true when one answered.
    bool bringCompanionForward() const;
    // Starts the Quorvling beside this program; false when it is missing or cannot start.
    bool startCompanion() const;
    QString companionPath() const;

  private:
    QString m_pathVariable;
    QString m_companionFolder;
    QString m_linkPath;
};

} // namespace quorvane
