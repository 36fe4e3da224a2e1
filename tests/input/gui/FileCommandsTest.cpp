// The file commands over a scripted file dialog: names refused or accepted before writing,
// Open and its caption, Save As, Export, and failures that must not lose the loan.
#include "input/gui/FileCommands.h"
#include "engine/LoanRecord.h"
#include "tests/shell/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace quorvane;
using namespace quorvane::test;

namespace {

struct Fixture {
    Fixture() : files(loan, chooser, frame) {
        QObject::connect(&frame, &QWidget::windowTitleChanged,
                         [this](const QString& text) { caption = text; });
    }

    // QVERIFY returns only from this helper, so the calling test keeps running after a failed
    // open, but the failure is still recorded against it.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // QVERIFY cannot be used here because its bare return does not compile in a function that
    // returns a value, so a failed open yields an empty name instead. The section line is written
    // ahead of the keys so the file reads as a loan file.
    QString writeLoan(const QString& name, const QByteArray& keys) const {
        QFile file(config.path(name));
        if (!file.open(QIODevice::WriteOnly)) {
            return {};
        }
        file.write("[Quorvane]\r\n" + keys);
        return file.fileName();
    }

    // Entries keep the list's own order, most recent first: opening car and then boat gives {boat,
    // car}.
    QStringList recent() {
        QStringList list;
        for (const std::string& entry : files.recentFiles().entries()) {
            list << QString::fromStdString(entry);
        }
        return list;
    }

    // An unreadable path gives an empty array, so a comparison with expected contents fails rather
    // than stopping the test.
    QByteArray read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are built in declaration order, so loan, chooser and frame exist before files takes
    // them in the constructor, and frame exists before statuses binds to its list.
    PrivateConfig config;
    LoanRecord loan;
    ScriptedChooser chooser;
    TestFrame frame;
    QList<int>& statuses = frame.Statuses;
    QString caption;
    FileCommands files;
};

} // namespace

class FileCommandsTest final : public QObject {
    Q_OBJECT
  private slots:
    void defaultExtension_data();
    void defaultExtension();
    void refusedNamesWriteNothing();
    void replacingAsksWithTheFullName();
    void saveAsWritesAndClearsModified();
    void openReadsTheFileAndSetsTheCaption();
    void openOfAFileThatHoldsNoLoanKeepsTheLoan_data();
    void openOfAFileThatHoldsNoLoanKeepsTheLoan();
    void openOfAnOldFileWithSomeKeys();
    void readOnlyFilesAreReplacedOnlyWhenTheUserSays();
    void openFileOfAMissingNameKeepsTheLoan();
    void recentFilesFollowOpensAndSaves();
    void recentEntryOpensOrDropsAGoneFile();
    void exportWritesElsewhereAndKeepsTheLoansName();
    void exportWritesTheScheduleFile();
    void filterTextsBecomeDialogFilters();
};

// An extension is added only when the last path component has no point. A trailing point counts as
// an extension, and a point in a folder name such as v1.2 does not.
void FileCommandsTest::defaultExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no point") << "/tmp/loan"
                              << "/tmp/loan.amt";
    QTest::newRow("has extension") << "/tmp/loan.txt"
                                   << "/tmp/loan.txt";
    QTest::newRow("trailing point") << "/tmp/loan."
                                    << "/tmp/loan.";
    QTest::newRow("point only in a folder") << "/tmp/v1.2/loan"
                                            << "/tmp/v1.2/loan.amt";
}

void FileCommandsTest::defaultExtension() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The extension is passed without its point, and the point is supplied by the call.
    QCOMPARE(FileCommands::AddDefaultExtension(name, "amt"), expected);
}

void FileCommandsTest::refusedNamesWriteNothing() {
    Fixture f;
    f.loan.Modified = true;
    const QString wild = f.config.path("lo?n.amt");
    const QString star = f.config.path("*.amt");
    // Each saveAs takes the next answer in turn. The empty string stands for a cancelled dialog.
    f.chooser.Answers << wild << star << QString();
    {
        BoxAnswerer boxes({QMessageBox::Ok});
        f.files.saveAs(nullptr);
        f.files.saveAs(nullptr);
        f.files.saveAs(nullptr); // cancelled: no name, no message
        // Only the two wildcard names raise a box.
        QCOMPARE(boxes.Texts, (QStringList{"Wildcards not allowed.", "Wildcards not allowed."}));
        QCOMPARE(boxes.Captions, (QStringList{" ", " "}));
    }
    // No file at all appears in the configuration folder, so neither the refused names nor the
    // settings file were written.
    QVERIFY(QDir(f.config.path("")).entryList(QDir::Files).isEmpty());
    QVERIFY(f.loan.Modified);
    // The name a fresh loan starts with is left unchanged.
    QCOMPARE(f.loan.CurrentFileName, std::string("QUORVA.INI"));
    // One pair of statuses is reported for each of the three calls, including the cancelled one.
    QCOMPARE(f.statuses, (QList<int>{24, 22, 24, 22, 24, 22}));
}

void FileCommandsTest::replacingAsksWithTheFullName() {
    Fixture f;
    const QString existing = f.config.path("old.amt");
    f.write(existing, "keep me");
    // The first answer has no extension, and the second names the same file in full. The box
    // answers are used in order, No first and then Yes.
    f.chooser.Answers << f.config.path("old") << existing;
    BoxAnswerer boxes({QMessageBox::No, QMessageBox::Yes});
    f.files.saveAs(nullptr); // the extension is added before the test, and No keeps the file
    QCOMPARE(f.read(existing), QByteArray("keep me"));
    f.files.saveAs(nullptr);
    // Both questions show the full path, which shows that the extension was added before the
    // existence check.
    QCOMPARE(boxes.Texts, (QStringList{"Replace existing file?\n " + existing,
                                       "Replace existing file?\n " + existing}));
    QCOMPARE(boxes.Captions[0], QString("File Already Exists In This Directory"));
    QVERIFY(f.read(existing).startsWith("keep me")); // kept, then updated in place
    QVERIFY(f.read(existing).contains("[Quorvane]"));
}

void FileCommandsTest::saveAsWritesAndClearsModified() {
    Fixture f;
    f.loan.Modified = true;
    f.loan.Years = 15;
    // The chosen name has no extension, so the file must appear under target + ".amt".
    const QString target = f.config.path("house");
    f.chooser.Answers << target;
    f.files.saveAs(nullptr);
    QCOMPARE(f.chooser.Requests[0].Title, QString("Save As"));
    QVERIFY(f.read(target + ".amt").contains("Years=15\r\n"));
    QCOMPARE(f.loan.CurrentFileName, (target + ".amt").toStdString());
    QVERIFY(!f.loan.Modified);
    // After the save, the caption that was captured is still empty.
    QVERIFY(f.caption.isEmpty()); // only opening a file changes the caption

    // A write that fails keeps the old name, keeps Modified and says why.
    f.loan.Modified = true;
    // A plain file is used as a folder in the next path, so the file below it cannot be created.
    QFile blocker(f.config.path("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.chooser.Answers << blocker.fileName() + "/x.amt";
    BoxAnswerer boxes({QMessageBox::Ok});
    f.files.saveAs(nullptr);
    QCOMPARE(boxes.Texts.size(), 1);
    // The text only begins with this, because the reason for the failure follows the path.
    QVERIFY(boxes.Texts[0].startsWith("Unable to Write\n " + blocker.fileName() + "/x.amt"));
    // Write failures use the program's name as the caption, whereas wildcard refusals use a single
    // space.
    QCOMPARE(boxes.Captions[0], QString("Quorvane"));
    QCOMPARE(f.loan.CurrentFileName, (target + ".amt").toStdString());
    QVERIFY(f.loan.Modified);
}

void FileCommandsTest::openReadsTheFileAndSetsTheCaption() {
    Fixture f;
    const QString path = f.config.path("car.amt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A value the dialogs refuse does not stop the file opening: the user mends it there.
    file.write("[Quorvane]\r\nAmount=20000.00\r\nYears=5\r\nPday=300\r\n");
    file.close();
    f.loan.Modified = true;
    f.chooser.Answers << path;
    f.files.open(nullptr);
    QCOMPARE(f.chooser.Requests[0].Mode, FileRequest::Kind::Open);
    QCOMPARE(f.loan.Amount, 20000.0);
    QCOMPARE(f.loan.Years, 5);
    QCOMPARE(f.loan.Pday, 300);
    QCOMPARE(f.loan.CurrentFileName, path.toStdString());
    // Only opening a file sets the caption, which is the program name and the full path.
    QCOMPARE(f.caption, "Quorvane - " + path);
    QVERIFY(f.loan.Modified); // opening does not touch it
    QCOMPARE(f.statuses, (QList<int>{23, 22}));
}

void FileCommandsTest::openOfAFileThatHoldsNoLoanKeepsTheLoan_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: a folder
    QTest::addColumn<QString>("problem");
    // The bytes come from a fixed formula, so each run uses the same data. Each value lies between
    // 0 and 250, for example 13 at i = 0 and 151 at i = 1, so NULs and other non-text bytes are
    // included.
    QByteArray noise(2048, '\0');
    for (int i = 0; i < noise.size(); ++i) {
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    }
    QTest::newRow("folder") << QByteArray() << "Is a directory";
    QTest::newRow("random bytes") << noise << "Not a text file";
    QTest::newRow("text without the section")
        << QByteArray("Dear Sir,\r\nYears=5\r\n") << "No [Quorvane] section, so not a loan file";
    QTest::newRow("another program's settings")
        << QByteArray("[Window]\nWidth=640\n") << "No [Quorvane] section, so not a loan file";
}

void FileCommandsTest::openOfAFileThatHoldsNoLoanKeepsTheLoan() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    Fixture f;
    const QString path = f.config.path("chosen.amt");
    if (bytes.isEmpty()) {
        // A directory is made at the path the dialog returns, so the open meets a folder rather
        // than a file.
        QVERIFY(QDir().mkpath(path));
    } else {
        f.write(path, bytes);
    }
    f.loan.Years = 12;
    f.chooser.Answers << path;
    // The Yes is queued behind the Ok for any box raised by the save further down. The open itself
    // is expected to show a single box.
    BoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Yes});
    f.files.open(nullptr);
    QCOMPARE(boxes.Texts, QStringList{"Unable to Read\n " + path + "\n\n" + problem});
    QCOMPARE(boxes.Captions, QStringList{"Quorvane"});
    // The loan's fields, name and caption all stay as they were before the refused open.
    QCOMPARE(f.loan.Years, 12);
    QCOMPARE(f.loan.CurrentFileName, std::string("QUORVA.INI"));
    QVERIFY(f.caption.isEmpty());

    // A later Save writes the loan's own file, not the one that was refused.
    f.loan.Modified = true;
    f.files.save(nullptr);
    // The settings file now exists, which shows that the save used the loan's current name.
    QVERIFY(QFile::exists(f.config.settingsFile()));
    // The folder row has no bytes to compare. For the other rows, the refused file must be left
    // byte for byte as it was.
    if (!bytes.isEmpty()) {
        QCOMPARE(f.read(path), bytes);
    }
}

void FileCommandsTest::openOfAnOldFileWithSomeKeys() {
    Fixture f;
    const QString path = f.config.path("old.amt");
    // The section and key are in lower case, a comment line comes first, and the lines end in bare
    // LF. The key is still read, so section and key matching ignores case.
    f.write(path, "; from 1993\n[QUORVANE]\nyears=7\n");
    // Months is set to something other than its default, so the check below shows that the open
    // replaced it.
    f.loan.Months = 4;
    f.chooser.Answers << path;
    f.files.open(nullptr);
    QCOMPARE(f.loan.Years, 7);
    QCOMPARE(f.loan.Months, 0); // the default for a key the file lacks
    QCOMPARE(f.loan.CurrentFileName, path.toStdString());
}

void FileCommandsTest::readOnlyFilesAreReplacedOnlyWhenTheUserSays() {
    Fixture f;
    const QString loanFile = f.config.path("locked.amt");
    const QString sheet = f.config.path("locked.wkt");
    // Both the loan file and the export target start out read-only with known contents.
    for (const QString& path : {loanFile, sheet}) {
        f.write(path, "keep");
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const QString question = "The file\n %1\nis read-only. Replace it anyway?";
    f.loan.CurrentFileName = loanFile.toStdString();
    f.loan.Modified = true;
    {
        // No: nothing is written, the changes stay marked and a close would stop.
        BoxAnswerer boxes({QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes, QMessageBox::No});
        // Declining the read-only question makes querySaveChanges return false.
        QVERIFY(!f.files.querySaveChanges(nullptr));
        f.chooser.Answers << sheet;
        f.files.exportAs(nullptr);
        QCOMPARE(boxes.Texts,
                 (QStringList{"Save current changes to\n " + loanFile + "?", question.arg(loanFile),
                              "Replace existing file?\n " + sheet, question.arg(sheet)}));
        // The caption of the second box is the read-only caption, not the save-changes one.
        QCOMPARE(boxes.Captions[1], QString("File Is Read-Only"));
    }
    QCOMPARE(f.read(loanFile), QByteArray("keep"));
    QCOMPARE(f.read(sheet), QByteArray("keep"));
    QVERIFY(f.loan.Modified);
    {
        // The same four boxes come up again, and both files below are written, so both read-only
        // questions were accepted this time.
        BoxAnswerer boxes({QMessageBox::Yes});
        QVERIFY(f.files.querySaveChanges(nullptr));
        f.chooser.Answers << sheet;
        f.files.exportAs(nullptr);
        QCOMPARE(boxes.Texts.size(), 4);
    }
    // The section is preceded by a line break, so the written file has something before the
    // section.
    QVERIFY(f.read(loanFile).contains("\r\n[Quorvane]\r\nAmount=100000.00\r\n"));
    // The export is a quoted, comma-separated sheet that starts with its heading row.
    QVERIFY(f.read(sheet).startsWith("\" \",\"[ AMORTIZATION SCHEDULE ]\""));
    QVERIFY(!f.loan.Modified);
    // Neither replaced file has gained any write permission.
    for (const QString& path : {loanFile, sheet}) {
        QCOMPARE(QFileInfo(path).permissions() &
                     (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions()); // still read-only
    }
}

void FileCommandsTest::openFileOfAMissingNameKeepsTheLoan() {
    Fixture f;
    f.loan.Years = 12;
    const QString missing = f.config.path("gone.AMT");
    BoxAnswerer boxes({QMessageBox::Ok});
    // openFile reports the failure through its return value and also with a box that carries the
    // system's reason.
    QVERIFY(!f.files.openFile(nullptr, missing));
    QCOMPARE(boxes.Texts,
             QStringList{"Unable to Read\n " + missing + "\n\nNo such file or directory"});
    QCOMPARE(f.loan.Years, 12); // not the defaults a missing file would read as
    QCOMPARE(f.loan.CurrentFileName, std::string("QUORVA.INI"));
    // A failed open adds nothing to the recent list.
    QVERIFY(f.recent().isEmpty());
}

void FileCommandsTest::recentFilesFollowOpensAndSaves() {
    Fixture f;
    const QString car = f.writeLoan("car.AMT", "Years=5\r\n");
    const QString boat = f.writeLoan("boat.AMT", "Years=7\r\n");
    f.chooser.Answers << car << boat;
    f.files.open(nullptr);
    f.files.open(nullptr);
    // Each open puts its file at the front, so the file opened second comes first.
    QCOMPARE(f.recent(), (QStringList{boat, car}));

    // Saving puts the file first; the settings file is not a loan file of the list.
    f.loan.Modified = true;
    f.chooser.Answers << f.config.path("house");
    f.files.saveAs(nullptr);
    f.loan.Modified = true;
    // Pointing the loan at car and saving moves car back to the front, ahead of house.amt.
    f.loan.CurrentFileName = car.toStdString();
    {
        BoxAnswerer boxes({QMessageBox::Yes});
        f.files.save(nullptr);
    }
    QCOMPARE(f.recent(), (QStringList{car, f.config.path("house.amt"), boat}));
    // Saving under the settings name writes that file but leaves the list at its three entries.
    f.loan.CurrentFileName = f.loan.SettingsFileName;
    f.loan.Modified = true;
    {
        BoxAnswerer boxes({QMessageBox::Yes});
        f.files.save(nullptr);
    }
    QVERIFY(QFile::exists(f.config.settingsFile()));
    QCOMPARE(f.recent().size(), 3);

    // An export is not a loan file; a failed open is not listed.
    f.chooser.Answers << f.config.path("sheet");
    f.files.exportAs(nullptr);
    {
        BoxAnswerer boxes({QMessageBox::Ok});
        // The open of a missing file shows one box, which is answered Ok, and the list does not
        // change.
        f.files.openFile(nullptr, f.config.path("missing.AMT"));
    }
    QCOMPARE(f.recent(), (QStringList{car, f.config.path("house.amt"), boat}));
}

void FileCommandsTest::recentEntryOpensOrDropsAGoneFile() {
    Fixture f;
    const QString car = f.writeLoan("car.AMT", "Years=5\r\n");
    const QString boat = f.writeLoan("boat.AMT", "Years=7\r\n");
    // Both opens succeed, and the later one sets the loan, so Years holds boat's 7.
    QVERIFY(f.files.openFile(nullptr, car));
    QVERIFY(f.files.openFile(nullptr, boat));
    QCOMPARE(f.loan.Years, 7);

    // The second entry (car) opens after the question about unsaved changes, and moves up.
    f.loan.Modified = true;
    {
        BoxAnswerer boxes({QMessageBox::Cancel});
        // The index counts from zero, so 1 is the second entry. With the list {boat, car}, that
        // entry is car.
        f.files.openRecent(nullptr, 1);
        QCOMPARE(boxes.Texts, QStringList{"Save current changes to\n " + boat + "?"});
    }
    // Cancel at the question stops the open, so the loan still holds boat's values.
    QCOMPARE(f.loan.Years, 7);
    // With Modified cleared, the next openRecent asks no question and opens at once.
    f.loan.Modified = false;
    f.files.openRecent(nullptr, 1);
    QCOMPARE(f.loan.Years, 5);
    QCOMPARE(f.caption, "Quorvane - " + car);
    QCOMPARE(f.recent(), (QStringList{car, boat}));

    // A file that has gone is taken off with a message, and the loan stays.
    QVERIFY(QFile::remove(boat));
    f.loan.Modified = true;
    {
        BoxAnswerer boxes({QMessageBox::Ok});
        f.files.openRecent(nullptr, 1);
        QCOMPARE(boxes.Texts, QStringList{"Unable to Read\n " + boat +
                                          "\n\nThe file is no longer there; it is taken off "
                                          "the list of recent files."});
        QCOMPARE(boxes.Captions, QStringList{"Quorvane"});
    }
    QCOMPARE(f.recent(), QStringList{car});
    QCOMPARE(f.loan.Years, 5);
    // The loan keeps car's values and name when the entry fails.
    QCOMPARE(f.loan.CurrentFileName, car.toStdString());
    // The list now has one entry, so index 4 is past the end.
    f.files.openRecent(nullptr, 4); // past the end: nothing
}

void FileCommandsTest::exportWritesElsewhereAndKeepsTheLoansName() {
    Fixture f;
    QString written;
    // The writer records the path it is given instead of writing anything, and it returns an empty
    // string.
    f.files.setExportWriter([&written](LoanRecord&, const std::string& path) {
        written = QString::fromStdString(path);
        return std::string();
    });
    f.loan.Modified = true;
    f.chooser.Answers << f.config.path("sheet");
    f.files.exportAs(nullptr);
    const FileRequest& request = f.chooser.Requests[0];
    QCOMPARE(request.Title, QString("Export As"));
    QCOMPARE(request.Filter, QString("Export Files(*.WKT)"));
    QCOMPARE(request.DefaultSuffix, QString("wkt"));
    QCOMPARE(request.HelpTopic, 20000);
    // The default suffix from the request is added in lower case to a name that has no extension.
    QCOMPARE(written, f.config.path("sheet.wkt"));
    // Export leaves the loan's name and its Modified flag unchanged.
    QCOMPARE(f.loan.CurrentFileName, std::string("QUORVA.INI"));
    QVERIFY(f.loan.Modified);
    QCOMPARE(f.statuses, (QList<int>{31, 22}));
}

void FileCommandsTest::exportWritesTheScheduleFile() {
    Fixture f;
    f.chooser.Answers << f.config.path("loan");
    // No writer is set here, so the default one writes the real file.
    f.files.exportAs(nullptr);
    QFile file(f.config.path("loan.wkt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("\" \",\"[ AMORTIZATION SCHEDULE ]\"\r\n"));
}

void FileCommandsTest::filterTextsBecomeDialogFilters() {
    QCOMPARE(FileCommands::DialogFilter(814), QString("Data Files(*.AMT)"));
    QCOMPARE(FileCommands::DialogFilter(815), QString("Export Files(*.WKT)"));
    // An id that has no string gives an empty filter.
    QCOMPARE(FileCommands::DialogFilter(1), QString()); // no such string
}

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
