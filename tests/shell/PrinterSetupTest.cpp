// Printer Setup against a real CUPS server: the private server of the test fixture
// (tests/print/cups-fixture.sh) with two PDF printers, the second one ("SECOND_QUEUE") sorting
// before the default; or, run against the fixture's empty server, without any printer. The
// list's lines, their order and device strings; the line the dialog opens at; double-click;
// queues added and deleted while it is open; Setup and Fonts with OK and Cancel; and a job
// after OK, which goes to the chosen queue turned as chosen.
#include "engine/LoanRecord.h"
#include "print/gui/FontFaces.h"
#include "print/gui/PrintJobs.h"
#include "print/gui/PrinterFontDialog.h"
#include "print/gui/PrinterSetupDialog.h"
#include "resources/QuorvaCommands.h"
#include "resources/QuorvaStrings.h"
#include "shell/gui/ToolBar.h"
#include "shell/platform/PictureButton.h"
#include "tests/shell/CupsServer.h"
#include "tests/shell/PrintingProgram.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Runs `act` once, on the first modal dialog named `name` that is up and active.
class WhenModal final : public QObject {
  public:
    WhenModal(QString name, std::function<void(QDialog&)> act)
        : m_name(std::move(name)), m_act(std::move(act)) {
        connect(&m_timer, &QTimer::timeout, this, &WhenModal::check);
        m_timer.start(20);
    }
    bool Done = false;

  private:
    void check() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (Done || !dialog || dialog->objectName() != m_name || !dialog->isVisible() ||
            QApplication::activeWindow() != dialog) {
            return;
        }
        Done = true;
        m_timer.stop();
        m_act(*dialog);
    }

    QString m_name;
    std::function<void(QDialog&)> m_act;
    QTimer m_timer;
};

// A loan, its print jobs and a frame to hold the dialog.
struct Setup {
    LoanRecord Loan;
    TestFrame Frame;
    PrintJobs Jobs{Loan, Frame};

    Setup() {
        Frame.resize(800, 600);
        Frame.show();
    }
    // The dialog, shown (not modal) and active, so the test can work it directly.
    std::unique_ptr<PrinterSetupDialog> open(int watchInterval = 0) {
        auto dialog =
            std::make_unique<PrinterSetupDialog>(Loan, Jobs, Frame, nullptr, watchInterval);
        dialog->show();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog.get(); })) {
            qWarning("the dialog did not become active");
        }
        return dialog;
    }
};

QStringList Lines(const PrinterSetupDialog& dialog) {
    QStringList lines;
    for (int i = 0; i < dialog.printerList()->count(); ++i) {
        lines << dialog.printerList()->item(i)->text();
    }
    return lines;
}

// The device URI the list shows for a queue that was moved to another one.
QString MovedDevice() {
    return FixtureValue("DEVICE") + "moved";
}

// Puts the server's queues back as the fixture made them, whatever a test did to them.
struct RestoreQueues {
    ~RestoreQueues() {
        CupsCommand("lpadmin", {"-p", FixtureValue("QUEUE"), "-v", FixtureValue("DEVICE")});
        CupsCommand("lpadmin", {"-d", FixtureValue("QUEUE")});
        for (const QString& added : Added) {
            CupsCommand("lpadmin", {"-x", added});
        }
    }
    // A queue of the test's own, with the fixture's device and no driver, or the driver of
    // `ppd`; removed at the end.
    bool add(const QString& queue, const QString& ppd = {}) {
        Added << queue;
        QStringList model = {"-m", "raw"};
        if (!ppd.isEmpty()) {
            model = QStringList{"-P", ppd};
        }
        return CupsCommand("lpadmin",
                           QStringList{"-p", queue, "-E", "-v", FixtureValue("DEVICE")} + model);
    }
    QStringList Added;
};

QPushButton* ButtonOf(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    if (QPushButton* button = ButtonOf(dialog, which)) {
        button->click();
    } else {
        dialog.reject();
    }
}

// What the printer's setup showed when it opened.
struct SetupShown {
    bool Landscape = false;
    QPageSize::PageSizeId Size = QPageSize::Custom;
    int Source = 0;
    int Copies = 0;
};

SetupShown ReadSetup(QDialog& dialog) {
    SetupShown shown;
    if (auto* landscape = dialog.findChild<QRadioButton*>("landscape")) {
        shown.Landscape = landscape->isChecked();
    }
    if (auto* sizes = dialog.findChild<QComboBox*>("pageSizeCombo")) {
        shown.Size = qvariant_cast<QPageSize>(sizes->currentData()).id();
    }
    shown.Source = dialog.findChild<QComboBox*>("PaperSource")->currentData().toInt();
    shown.Copies = dialog.findChild<QSpinBox*>("Copies")->value();
    return shown;
}

void ChooseSize(QDialog& dialog, QPageSize::PageSizeId id) {
    auto* sizes = dialog.findChild<QComboBox*>("pageSizeCombo");
    for (int i = 0; i < sizes->count(); ++i) {
        if (qvariant_cast<QPageSize>(sizes->itemData(i)).id() == id) {
            sizes->setCurrentIndex(i);
            return;
        }
    }
    qWarning("the printer has no such paper size");
}

// Words of at least four letters on the pages of a PDF that run along the page's long side,
// and those that run across it (pdftotext's word boxes).
struct WordRuns {
    int Along = 0;
    int Across = 0;
};

WordRuns RunsOfWords(const QString& pdf) {
    QProcess tool;
    tool.start("pdftotext", {"-bbox", pdf, "-"});
    tool.waitForFinished(30000);
    const QString boxes = QString::fromUtf8(tool.readAllStandardOutput());
    WordRuns runs;
    double width = 0;
    double height = 0;
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]{4,})<)re");
    for (const QString& line : boxes.split('\n')) {
        if (const auto found = page.match(line); found.hasMatch()) {
            width = found.captured(1).toDouble();
            height = found.captured(2).toDouble();
        } else if (const auto each = word.match(line); each.hasMatch()) {
            const double across = each.captured(3).toDouble() - each.captured(1).toDouble();
            const double down = each.captured(4).toDouble() - each.captured(2).toDouble();
            const bool horizontal = across > down;
            (horizontal == (width > height) ? runs.Along : runs.Across)++;
        }
    }
    return runs;
}

} // namespace

class PrinterSetupTest final : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void listsEachQueueSortedWithItsDeviceString();
    void opensAtTheChosenElseTheDefaultElseTheFirstPrinter();
    void doubleClickActsAsOk();
    void followsQueuesAddedAndDeletedWhileOpen();
    void setupOpensWithTheLoansSettingsAndOkStoresThem();
    void setupOffersTheQueuesTraysThatLoansCanKeep();
    void setupOfAQueueThatIsGoneSaysSo();
    void fontsTakeOnlyAnotherFace();
    void aJobAfterOkGoesToTheChosenQueueTurnedAsChosen();

  private:
    QString m_queue;
    QString m_second;
    QString m_port;
};

void PrinterSetupTest::initTestCase() {
    m_queue = FixtureValue("QUEUE");
    m_second = FixtureValue("SECOND_QUEUE");
    m_port = FixtureValue("DEVICE");
    QVERIFY2(!m_queue.isEmpty() && !m_second.isEmpty(), "the CUPS fixture wrote no queues");
}

void PrinterSetupTest::listsEachQueueSortedWithItsDeviceString() {
    Setup s;
    const auto dialog = s.open();
    QCOMPARE(dialog->objectName(), QString("PRINTERSETUP"));
    QCOMPARE(dialog->windowTitle(), QString("Printer setup"));
    QCOMPARE(Lines(*dialog), (QStringList{m_second + " on " + m_port, m_queue + " on " + m_port}));
    // Behind each line its device string, "name=driver,port", the driver from the queue's make
    // and model.
    const QRegularExpression device(
        QStringLiteral("^%1=[^,]+,%2$").arg(m_second, QRegularExpression::escape(m_port)));
    const QString firstDevice = dialog->printerList()->item(0)->data(Qt::UserRole).toString();
    QVERIFY2(device.match(firstDevice).hasMatch(), qPrintable(firstDevice));
    QCOMPARE(s.Frame.Statuses, QList<int>{QuorvaText::StatusPrinterSetup});
    QCOMPARE(QString::fromUtf8(QuorvaString(QuorvaText::StatusPrinterSetup)),
             QString("Select Printer and Setup"));
    // The list has the focus, OK is the default button; Help opens the dialog's page.
    QCOMPARE(QApplication::focusWidget(), dialog->printerList());
    QVERIFY(Find<QPushButton>(dialog.get(), "1")->isDefault());
    Find<QPushButton>(dialog.get(), "998")->click();
    QCOMPARE(s.Frame.Topics, QList<int>{11000});
    // Cancel chooses nothing.
    Find<QPushButton>(dialog.get(), "2")->click();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(s.Frame.Statuses,
             (QList<int>{QuorvaText::StatusPrinterSetup, QuorvaText::StatusBlank}));
    QVERIFY(!s.Jobs.printerChosen());
}

void PrinterSetupTest::opensAtTheChosenElseTheDefaultElseTheFirstPrinter() {
    RestoreQueues restore;
    Setup s;
    // The server's default printer: the second line.
    QCOMPARE(s.open()->printerList()->currentRow(), 1);
    // The default is asked for each time.
    QVERIFY(CupsCommand("lpadmin", {"-d", m_second}));
    auto dialog = s.open();
    QCOMPARE(dialog->printerList()->currentRow(), 0);

    // OK on the other line chooses that printer for the rest of the session...
    dialog->printerList()->setCurrentRow(1);
    const QString chosen = dialog->selectedDevice();
    Find<QPushButton>(dialog.get(), "1")->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(s.Jobs.printerChosen());
    QCOMPARE(s.Jobs.chosenDevice(), chosen);
    QCOMPARE(s.Jobs.nextQueue(), m_queue);
    // ... and the dialog opens at it again, not at the default.
    QCOMPARE(s.open()->printerList()->currentRow(), 1);

    // Once the chosen printer's port has changed no line names it (name and port both count):
    // the first line, not the default, is selected.
    QVERIFY(CupsCommand("lpadmin", {"-d", m_queue}));
    QVERIFY(CupsCommand("lpadmin", {"-p", m_queue, "-v", MovedDevice()}));
    dialog = s.open();
    QCOMPARE(Lines(*dialog).value(1), m_queue + " on " + MovedDevice());
    QCOMPARE(dialog->printerList()->currentRow(), 0);
}

void PrinterSetupTest::doubleClickActsAsOk() {
    Setup s;
    const auto dialog = s.open();
    QListWidget* list = dialog->printerList();
    const QRect line = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(s.Jobs.nextQueue(), m_second);
    QVERIFY(s.Jobs.chosenDevice().startsWith(m_second + "="));
}

void PrinterSetupTest::followsQueuesAddedAndDeletedWhileOpen() {
    RestoreQueues restore;
    Setup s;
    const auto dialog = s.open(100);
    dialog->printerList()->setCurrentRow(0);
    // A queue added meanwhile shows up in its place; the selected line stays selected.
    QVERIFY(restore.add("QuorvaneAdded"));
    QTRY_COMPARE_WITH_TIMEOUT(Lines(*dialog).size(), 3, 15000);
    QCOMPARE(Lines(*dialog).value(0), QString("QuorvaneAdded on ") + m_port);
    QVERIFY(dialog->selectedDevice().startsWith(m_second + "="));
    // When the selected queue goes, the list opens at the current printer again: the default.
    dialog->printerList()->setCurrentRow(0);
    QVERIFY(CupsCommand("lpadmin", {"-x", "QuorvaneAdded"}));
    QTRY_COMPARE_WITH_TIMEOUT(Lines(*dialog).size(), 2, 15000);
    QVERIFY(dialog->selectedDevice().startsWith(m_queue + "="));
    QVERIFY(dialog->isVisible());
}

void PrinterSetupTest::setupOpensWithTheLoansSettingsAndOkStoresThem() {
    Setup s;
    s.Loan.Orientation = 2;
    s.Loan.PaperSize = 1; // Letter, which the printer's PPD calls "US Letter"
    s.Loan.DefaultSource = 1;
    s.Loan.Copies = 4;
    s.Loan.TruetypeOption = 3;
    const auto dialog = s.open();
    QPushButton* setupButton = Find<QPushButton>(dialog.get(), "452");
    const auto settings = [&s] {
        return QList<int>{s.Loan.Orientation, s.Loan.PaperSize, s.Loan.DefaultSource, s.Loan.Copies,
                          s.Loan.TruetypeOption};
    };
    const QList<int> before = settings();
    // After the setup the list has the focus again and OK is the default button.
    const auto buttonsRestored = [&] {
        QCOMPARE(dialog->focusWidget(), dialog->printerList());
        QVERIFY(Find<QPushButton>(dialog.get(), "1")->isDefault());
        QVERIFY(!setupButton->isDefault());
    };

    // Opened with the loan's settings; Cancel changes nothing.
    SetupShown shown;
    {
        WhenModal cancel("DRIVERSETUP", [&shown](QDialog& setup) {
            shown = ReadSetup(setup);
            Press(setup, QDialogButtonBox::Cancel);
        });
        setupButton->setFocus();
        setupButton->click();
        QVERIFY(cancel.Done);
    }
    QVERIFY(shown.Landscape);
    QCOMPARE(shown.Size, QPageSize::Letter);
    QCOMPARE(shown.Source, 1);
    QCOMPARE(shown.Copies, 4);
    QCOMPARE(settings(), before);
    QVERIFY(!s.Loan.Modified);
    buttonsRestored();

    // OK stores the settings even when nothing changed.
    {
        WhenModal ok("DRIVERSETUP", [](QDialog& setup) { Press(setup, QDialogButtonBox::Ok); });
        setupButton->setFocus();
        setupButton->click();
        QVERIFY(ok.Done);
    }
    QCOMPARE(settings(), before);
    QVERIFY(s.Loan.Modified);
    buttonsRestored();

    // What the user changes goes into the loan; the TrueType option is kept as it was.
    s.Loan.Modified = false;
    {
        WhenModal change("DRIVERSETUP", [](QDialog& setup) {
            setup.findChild<QRadioButton*>("portrait")->click();
            ChooseSize(setup, QPageSize::A4);
            setup.findChild<QSpinBox*>("Copies")->setValue(2);
            Press(setup, QDialogButtonBox::Ok);
        });
        setupButton->setFocus();
        setupButton->click();
        QVERIFY(change.Done);
    }
    QCOMPARE(settings(), (QList<int>{1, 9, 1, 2, 3}));
    QVERIFY(s.Loan.Modified);
    buttonsRestored();

    // A paper size of the user's own has no number in loan files: the loan keeps its size, and
    // the user is told so; the other settings are taken.
    s.Loan.Modified = false;
    {
        WhenModal custom("DRIVERSETUP", [](QDialog& setup) {
            auto* sizes = setup.findChild<QComboBox*>("pageSizeCombo");
            sizes->setCurrentIndex(sizes->findText("Custom"));
            setup.findChild<QDoubleSpinBox*>("pageWidth")->setValue(100);
            setup.findChild<QDoubleSpinBox*>("pageHeight")->setValue(150);
            setup.findChild<QSpinBox*>("Copies")->setValue(5);
            Press(setup, QDialogButtonBox::Ok);
        });
        BoxAnswerer boxes({QMessageBox::Ok});
        setupButton->click();
        QVERIFY(custom.Done);
        QCOMPARE(boxes.Texts.size(), 1);
        QVERIFY2(boxes.Texts[0].startsWith("Loan files cannot keep the paper size \"") &&
                     boxes.Texts[0].endsWith("\": the loan keeps \"A4\"."),
                 qPrintable(boxes.Texts[0]));
    }
    QCOMPARE(settings(), (QList<int>{1, 9, 1, 5, 3}));
    QVERIFY(s.Loan.Modified);

    // The setup chooses no printer.
    QVERIFY(dialog->isVisible());
    QVERIFY(!s.Jobs.printerChosen());
}

void PrinterSetupTest::setupOffersTheQueuesTraysThatLoansCanKeep() {
    RestoreQueues restore;
    // Upper (the usual tray), Lower, Manual and a photo tray loan files have no number for.
    QVERIFY(restore.add("QuorvaneTrays", TRAYS_PPD));
    Setup s;
    s.Loan.DefaultSource = 5; // an envelope feeder, which this printer does not have
    const auto dialog = s.open();
    dialog->printerList()->setCurrentRow(Lines(*dialog).indexOf("QuorvaneTrays on " + m_port));
    // The driver's version, after the comma of its make and model, is left out.
    QCOMPARE(dialog->selectedDevice(), "QuorvaneTrays=Quorvane Tray Test Printer," + m_port);
    QStringList offered;
    QList<int> codes;
    int shown = 0;
    WhenModal trays("DRIVERSETUP", [&](QDialog& setup) {
        auto* sources = setup.findChild<QComboBox*>("PaperSource");
        for (int i = 0; i < sources->count(); ++i) {
            offered << sources->itemText(i);
            codes << sources->itemData(i).toInt();
        }
        shown = sources->currentData().toInt();
        sources->setCurrentIndex(offered.indexOf("Manual Feed"));
        Press(setup, QDialogButtonBox::Ok);
    });
    Find<QPushButton>(dialog.get(), "452")->click();
    QVERIFY(trays.Done);
    // The loan's own source stays offered (and selected), so that OK alone keeps it.
    QCOMPARE(offered,
             (QStringList{"Printer's usual tray", "Lower Tray", "Manual Feed", "Envelope"}));
    QCOMPARE(codes, (QList<int>{1, 2, 4, 5}));
    QCOMPARE(shown, 5);
    QCOMPARE(s.Loan.DefaultSource, 4);
}

void PrinterSetupTest::setupOfAQueueThatIsGoneSaysSo() {
    RestoreQueues restore;
    QVERIFY(restore.add("QuorvaneGone"));
    Setup s;
    // The list is not refreshed meanwhile: the line stays after its queue has gone.
    const auto dialog = s.open(3600000);
    dialog->printerList()->setCurrentRow(Lines(*dialog).indexOf("QuorvaneGone on " + m_port));
    QVERIFY(CupsCommand("lpadmin", {"-x", "QuorvaneGone"}));
    BoxAnswerer boxes({QMessageBox::Ok});
    Find<QPushButton>(dialog.get(), "452")->click();
    QCOMPARE(boxes.Texts, QStringList{"Cannot find printer driver."});
    QCOMPARE(boxes.Captions, QStringList{" "});
    QCOMPARE(boxes.Icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    QVERIFY(!s.Loan.Modified);
    QCOMPARE(dialog->focusWidget(), dialog->printerList());
}

void PrinterSetupTest::fontsTakeOnlyAnotherFace() {
    const QStringList faces = PrintableFaces();
    QVERIFY(faces.contains("Liberation Sans") && faces.contains("Liberation Serif"));
    Setup s;
    const auto dialog = s.open();
    QPushButton* fontsButton = Find<QPushButton>(dialog.get(), "326");
    // Runs the font choice: `pick` selects a face (or nothing), then OK or Cancel.
    QString openedAt;
    const auto choose = [&](const QString& pick, bool ok) {
        WhenModal run("FONTSEL", [&](QDialog& fonts) {
            auto& dialogOfFonts = static_cast<PrinterFontDialog&>(fonts);
            QCOMPARE(fonts.windowTitle(), QString("Select Printer Font"));
            QListWidget* list = dialogOfFonts.faceList();
            QStringList shown;
            for (int i = 0; i < list->count(); ++i) {
                shown << list->item(i)->text();
            }
            QCOMPARE(shown, PrintableFaces(QString::fromStdString(s.Loan.Font)));
            openedAt = dialogOfFonts.face();
            QCOMPARE(Find<QLabel>(&fonts, "1092")->font().pointSize(),
                     PrinterFontDialog::SamplePoints);
            if (!pick.isEmpty()) {
                list->setCurrentItem(list->findItems(pick, Qt::MatchExactly).value(0));
                QCOMPARE(Find<QLabel>(&fonts, "1092")->font().family(), pick);
            }
            Find<QPushButton>(&fonts, ok ? "1" : "2")->click();
        });
        fontsButton->setFocus();
        fontsButton->click();
        QVERIFY(run.Done);
        QCOMPARE(dialog->focusWidget(), dialog->printerList());
        QVERIFY(Find<QPushButton>(dialog.get(), "1")->isDefault());
    };

    // The loan's Arial is listed where fontconfig prints it in its metric twin, and the dialog
    // opens at it.
    QVERIFY(!faces.contains("Arial"));
    QVERIFY(PrintableFaces("Arial").contains("Arial"));
    choose({}, true);
    QCOMPARE(openedAt, QString("Arial"));
    QCOMPARE(s.Loan.Font, std::string("Arial"));
    QVERIFY(!s.Loan.Modified);

    s.Loan.Font = "Liberation Sans";
    // The same face: nothing changes.
    choose({}, true);
    QCOMPARE(openedAt, QString("Liberation Sans"));
    QCOMPARE(s.Loan.Font, std::string("Liberation Sans"));
    QVERIFY(!s.Loan.Modified);
    // Cancel after picking another: nothing changes.
    choose("Liberation Serif", false);
    QCOMPARE(s.Loan.Font, std::string("Liberation Sans"));
    QVERIFY(!s.Loan.Modified);
    // OK with another face takes it.
    choose("Liberation Serif", true);
    QCOMPARE(s.Loan.Font, std::string("Liberation Serif"));
    QVERIFY(s.Loan.Modified);
    // A face named in other letters opens at the installed face, and OK takes its spelling:
    // the letters differ, so it is another face to the loan.
    s.Loan.Font = "liberation serif";
    s.Loan.Modified = false;
    choose({}, true);
    QCOMPARE(openedAt, QString("Liberation Serif"));
    QCOMPARE(s.Loan.Font, std::string("Liberation Serif"));
    QVERIFY(s.Loan.Modified);
    // A face that is not installed opens with nothing selected, and OK keeps it.
    s.Loan.Font = "No Such Face";
    s.Loan.Modified = false;
    choose({}, true);
    QCOMPARE(openedAt, QString());
    QCOMPARE(s.Loan.Font, std::string("No Such Face"));
    QVERIFY(!s.Loan.Modified);
}

void PrinterSetupTest::aJobAfterOkGoesToTheChosenQueueTurnedAsChosen() {
    PrintingProgram program;
    program.loan.Years = 3;
    ToolBar* bar = InstallToolBar(*program.frame);
    // File > Print Setup and its tool-bar button are there.
    QVERIFY(program.frame->isCommandEnabled(CmdPrintSetup));
    QVERIFY(bar->button(307)->isEnabled());
    QCOMPARE(program.jobs->nextQueue(), m_queue);

    // The second printer, landscape.
    WhenModal pageSetup("DRIVERSETUP", [](QDialog& setup) {
        setup.findChild<QRadioButton*>("landscape")->click();
        Press(setup, QDialogButtonBox::Ok);
    });
    WhenModal printerSetup("PRINTERSETUP", [](QDialog& dialog) {
        auto& setup = static_cast<PrinterSetupDialog&>(dialog);
        setup.printerList()->setCurrentRow(0);
        Find<QPushButton>(&setup, "452")->click();
        Find<QPushButton>(&setup, "1")->click();
    });
    bar->button(307)->click();
    QVERIFY(printerSetup.Done);
    QVERIFY(pageSetup.Done);
    QCOMPARE(program.loan.Orientation, 2);
    QVERIFY(program.loan.Modified);
    QCOMPARE(program.jobs->nextQueue(), m_second);

    const int before = NewestJob(m_second).Id;
    const int beforeDefault = NewestJob(m_queue).Id;
    program.frame->runCommand(CmdPrint);
    const QueueJob job = NewestJob(m_second);
    QVERIFY(job.Id > before);
    QCOMPARE(NewestJob(m_queue).Id, beforeDefault);
    QCOMPARE(FinalState(m_second, job.Id), IPP_JSTATE_COMPLETED);
    const QString pdf = JobPdf(job.Id);
    QVERIFY2(!pdf.isEmpty(), "the printer wrote no PDF for the job");
    // The words run along the paper's long side: the pages print landscape (as a landscape
    // page, or turned onto portrait paper by the printer's filters).
    const WordRuns runs = RunsOfWords(pdf);
    QFile::remove(pdf);
    QVERIFY2(runs.Along > 50 && runs.Across == 0,
             qPrintable(QStringLiteral("%1 along, %2 across").arg(runs.Along).arg(runs.Across)));
}

// Run against the fixture's server without printers.
class PrinterSetupWithoutPrintersTest final : public QObject {
    Q_OBJECT
  private slots:
    void saysSoAndClosesAsCancelled();
};

void PrinterSetupWithoutPrintersTest::saysSoAndClosesAsCancelled() {
    {
        Setup s;
        PrinterSetupDialog dialog(s.Loan, s.Jobs, s.Frame);
        BoxAnswerer boxes({QMessageBox::Ok});
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(boxes.Texts, QStringList{"No printers installed."});
        QCOMPARE(boxes.Captions, QStringList{" "});
        QCOMPARE(boxes.Icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QVERIFY(!dialog.isVisible());
        QCOMPARE(s.Frame.Statuses,
                 (QList<int>{QuorvaText::StatusPrinterSetup, QuorvaText::StatusBlank}));
        QVERIFY(!s.Jobs.printerChosen());
    }
    // The same from the frame's command.
    PrintingProgram program;
    BoxAnswerer boxes({QMessageBox::Ok});
    QVERIFY(program.frame->runCommand(CmdPrintSetup));
    QCOMPARE(boxes.Texts, QStringList{"No printers installed."});
    QVERIFY(!program.jobs->printerChosen());
    QVERIFY(!program.loan.Modified);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const auto skipped = SkipWithoutCupsServer()) {
        return *skipped;
    }
    if (FixtureValue("QUEUE").isEmpty()) {
        PrinterSetupWithoutPrintersTest test;
        return QTest::qExec(&test, argc, argv);
    }
    PrinterSetupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PrinterSetupTest.moc"
