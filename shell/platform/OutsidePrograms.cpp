/*
 * Finds and launches outside programs from three texts fixed at construction: a PATH-like list,
 * the companion's folder and the link path. findCalculator checks the calculator names in order
 * against the absolute PATH folders. startCalculator and startCompanion both go through
 * StartDetached, which refuses anything that is not an executable file given by an absolute path.
 * bringCompanionForward only asks over the link and starts nothing.
 */
#include "shell/platform/OutsidePrograms.h"

#include "shell/platform/CompanionLink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace quorvane {
namespace {

bool StartDetached(const QString& program) {
    const QFileInfo file(program);
    // A relative path, a folder or a file without execute permission is refused before any process
    // is started.
    if (!file.isAbsolute() || !file.isFile() || !file.isExecutable()) {
        return false;
    }
    return QProcess::startDetached(program, {});
}

} // namespace

OutsidePrograms::OutsidePrograms(QString pathVariable, QString companionFolder, QString linkPath)
    : m_pathVariable(std::move(pathVariable)), m_companionFolder(std::move(companionFolder)),
      m_linkPath(std::move(linkPath)) {}

OutsidePrograms OutsidePrograms::FromEnvironment() {
    return OutsidePrograms(qEnvironmentVariable("PATH"), QCoreApplication::applicationDirPath(),
                           CompanionLink::DefaultPath());
}

const QStringList& OutsidePrograms::CalculatorNames() {
    static const QStringList names = {"gnome-calculator", "kcalc",        "galculator", "mate-calc",
                                      "qalculate-gtk",    "qalculate-qt", "xcalc"};
    return names;
}

QString OutsidePrograms::findCalculator() const {
    QStringList folders;
    for (const QString& folder : m_pathVariable.split(':', Qt::SkipEmptyParts)) {
        // Relative entries would make the answer depend on the current folder.
        if (QFileInfo(folder).isAbsolute()) {
            folders << folder;
        }
    }
    // An empty folder list would make findExecutable search the system PATH instead, so the search
    // stops here.
    if (folders.isEmpty()) {
        return {};
    }
    // Names are tried one at a time across all folders, so the earliest name found wins: a kcalc
    // anywhere on the PATH is chosen over an xcalc, even when xcalc's folder comes first.
    for (const QString& name : CalculatorNames()) {
        const QString found = QStandardPaths::findExecutable(name, folders);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

bool OutsidePrograms::startCalculator() const {
    const QString calculator = findCalculator();
    return !calculator.isEmpty() && StartDetached(calculator);
}

bool OutsidePrograms::bringCompanionForward() const {
    return CompanionLink(m_linkPath).bringForward();
}

QString OutsidePrograms::companionPath() const {
    // The companion is always the file "quorvb" in the given folder, with no PATH search.
    return m_companionFolder + "/quorvb";
}

bool OutsidePrograms::startCompanion() const {
    return StartDetached(companionPath());
}

} // namespace quorvane
