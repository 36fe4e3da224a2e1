// The stand-ins of shell/platform: the companion link from both ends, the calculator search,
// the help window, message box answers, the spin button and the checks on leaving a field.
#include "shell/platform/CompanionLink.h"
#include "shell/platform/FocusFrameStyle.h"
#include "shell/platform/FocusLossChecks.h"
#include "shell/platform/HelpViewer.h"
#include "shell/platform/MessageBox.h"
#include "shell/platform/OutsidePrograms.h"
#include "shell/platform/PictureButton.h"
#include "shell/platform/SpinButton.h"
#include "tests/shell/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString UniqueName(const char* what) {
    return QStringLiteral("quorvane-test-%1-%2").arg(what).arg(QCoreApplication::applicationPid());
}

void MakeExecutable(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A companion listening in a thread of its own, since bringForward() waits for the answer.
class RunningCompanion {
  public:
    explicit RunningCompanion(const QString& name) : m_link(new CompanionLink(name)) {
        m_link->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_link, [this] { m_listening = m_link->listen(); }, Qt::BlockingQueuedConnection);
    }
    ~RunningCompanion() {
        QMetaObject::invokeMethod(
            m_link, [this] { delete m_link; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool listening() const { return m_listening; }
    CompanionLink* link() const { return m_link; }

  private:
    QThread m_thread;
    CompanionLink* m_link;
    bool m_listening = false;
};

// A peer at `path` that accepts one connection and answers a byte at a time, one every
// `gapMs`, never ending the line: a calculator that hangs half-way, or a stranger stalling.
class TricklingPeer {
  public:
    TricklingPeer(const QString& path, int gapMs) {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), name.size());
        ::unlink(name.constData());
        m_ready = ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                  ::listen(m_listener, 1) == 0;
        m_thread = std::thread([this, gapMs] {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            for (int waited = 0; !m_stop && peer >= 0; waited += 10) {
                if (waited % gapMs == 0) {
                    ::send(peer, "o", 1, MSG_NOSIGNAL);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ::close(peer);
        });
    }
    ~TricklingPeer() {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }
    bool ready() const { return m_ready; }

  private:
    int m_listener = -1;
    bool m_ready = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace

class PlatformTest final : public QObject {
    Q_OBJECT
  private slots:
    void companionLinkBringsTheRunningOneForward();
    void companionLinkTakesOverAStaleName();
    void companionLinkDropsWhatIsNotAWholeRequest_data();
    void companionLinkDropsWhatIsNotAWholeRequest();
    void companionSocketIsInAFolderOnlyTheUserEnters();
    void companionLinkTalksOnlyToTheSameUser();
    void companionLinkGivesUpOnATricklingPeer();
    void calculatorSearchFollowsPreferenceAndSkipsRelativeFolders();
    void companionIsStartedOnlyFromBesideTheProgram();
    void helpViewerShowsPagesOrSaysTheyAreMissing();
    void messageBoxReturnsTheButtonPressed_data();
    void messageBoxReturnsTheButtonPressed();
    void spinButtonStaysInRangeAndSignalsUserSteps();
    void pairedSpinIsWorkedFromItsField();
    void focusedDefaultButtonLooksFocused();
    void pictureButtonsActUnlessTheyAreOnlyPictures();
    void fieldIsCheckedWhenLeftForAnotherControl_data();
    void fieldIsCheckedWhenLeftForAnotherControl();
    void refusedFieldGetsTheFocusBackAfterOneBox();
};

void PlatformTest::companionLinkBringsTheRunningOneForward() {
    const QString name = UniqueName("link");
    QVERIFY(!CompanionLink(name).bringForward(200)); // nobody there yet
    RunningCompanion running(name);
    QVERIFY(running.listening());
    QSignalSpy asked(running.link(), &CompanionLink::bringForwardRequested);
    QVERIFY(CompanionLink(name).bringForward());
    QTRY_COMPARE(asked.size(), 1);
    // A second calculator does not take the name from the running one.
    CompanionLink second(name);
    QVERIFY(!second.listen());
    QTRY_COMPARE(asked.size(), 2);
    QVERIFY(CompanionLink(name).bringForward());
}

void PlatformTest::companionLinkTakesOverAStaleName() {
    const QString name = UniqueName("stale");
    {
        // A server that accepts but never answers stands for a calculator that hung or died.
        QLocalServer dead;
        QVERIFY(dead.listen(name));
        QVERIFY(!CompanionLink(name).bringForward(200));
    }
    RunningCompanion running(name);
    QVERIFY(running.listening());
    QVERIFY(CompanionLink(name).bringForward());
}

// Another request, half a request left hanging, or a line longer than any request: the
// connection is closed without an answer.
void PlatformTest::companionLinkDropsWhatIsNotAWholeRequest_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("stranger") << QByteArray("delete everything\n");
    QTest::newRow("half a request") << QByteArray("forw");
    QTest::newRow("endless line") << QByteArray(100, 'f');
}

void PlatformTest::companionLinkDropsWhatIsNotAWholeRequest() {
    QFETCH(QByteArray, sent);
    const QString name = UniqueName("stranger");
    RunningCompanion running(name);
    QSignalSpy asked(running.link(), &CompanionLink::bringForwardRequested);
    QLocalSocket socket;
    socket.connectToServer(name);
    QVERIFY(socket.waitForConnected(1000));
    socket.write(sent);
    QVERIFY(socket.waitForBytesWritten(1000));
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(asked.size(), 0);
}

void PlatformTest::companionSocketIsInAFolderOnlyTheUserEnters() {
    QTemporaryDir runtime; // made with mode 0700, as $XDG_RUNTIME_DIR is
    QTemporaryDir temp;
    const uid_t me = ::getuid();
    QCOMPARE(CompanionLink::PrivateFolder(runtime.path(), temp.path(), me), runtime.path());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(CompanionLink::DefaultPath(), runtime.filePath("quorvane-quorvling"));

    // Without a runtime folder fit for it: a folder of our own in the temporary folder.
    const QString own = temp.filePath(QStringLiteral("quorvane-%1").arg(me));
    QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
    QCOMPARE(CompanionLink::PrivateFolder(runtime.path(), temp.path(), me), own);
    QCOMPARE(CompanionLink::PrivateFolder({}, temp.path(), me), own);
    QCOMPARE(QFileInfo(own).permissions() & 0x0777, QFile::Permissions(0x0700));
    // Opened to others by mistake: closed again.
    QVERIFY(QFile::setPermissions(own, QFile::Permissions(0x7777)));
    QCOMPARE(CompanionLink::PrivateFolder({}, temp.path(), me), own);
    QCOMPARE(QFileInfo(own).permissions() & 0x0777, QFile::Permissions(0x0700));
    // Someone else's folder under that name, or a link planted there, is never used.
    QCOMPARE(CompanionLink::PrivateFolder(runtime.path(), temp.path(), me + 1), QString());
    QVERIFY(QDir(own).removeRecursively());
    QVERIFY(QFile::link(runtime.path(), own));
    QCOMPARE(CompanionLink::PrivateFolder({}, temp.path(), me), QString());
    qunsetenv("XDG_RUNTIME_DIR");
}

void PlatformTest::companionLinkTalksOnlyToTheSameUser() {
    const QString name = UniqueName("peer");
    RunningCompanion running(name);
    QVERIFY(running.listening());
    QSignalSpy asked(running.link(), &CompanionLink::bringForwardRequested);
    // A client that expects another user behind the socket asks it nothing.
    CompanionLink wary(name);
    wary.setPeerUser(::getuid() + 1);
    QVERIFY(!wary.bringForward());
    // A server that expects another user at the other end answers nothing.
    const auto expect = [&](uid_t uid) {
        QMetaObject::invokeMethod(
            running.link(), [&] { running.link()->setPeerUser(uid); },
            Qt::BlockingQueuedConnection);
    };
    expect(::getuid() + 1);
    QVERIFY(!CompanionLink(name).bringForward());
    QTest::qWait(100);
    QCOMPARE(asked.size(), 0);
    expect(::getuid());
    QVERIFY(CompanionLink(name).bringForward());
    QTRY_COMPARE(asked.size(), 1);
}

void PlatformTest::companionLinkGivesUpOnATricklingPeer() {
    QTemporaryDir folder;
    const QString path = folder.filePath("link");
    TricklingPeer peer(path, 600);
    QVERIFY(peer.ready());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!CompanionLink(path).bringForward());
    // The exchange is capped at half a second; the bound here leaves room for a busy machine.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
}

void PlatformTest::calculatorSearchFollowsPreferenceAndSkipsRelativeFolders() {
    QTemporaryDir first, second;
    MakeExecutable(first.filePath("xcalc"));
    MakeExecutable(second.filePath("kcalc"));
    // kcalc is preferred to xcalc wherever each is found.
    QCOMPARE(OutsidePrograms(first.path() + ":" + second.path(), {}, {}).findCalculator(),
             second.filePath("kcalc"));
    QCOMPARE(OutsidePrograms(first.path(), {}, {}).findCalculator(), first.filePath("xcalc"));
    QVERIFY(OutsidePrograms({}, {}, {}).findCalculator().isEmpty());
    QVERIFY(!OutsidePrograms("/nonexistent", {}, {}).startCalculator());
    // A relative entry would depend on the folder the program was started in.
    QDir::setCurrent(first.path());
    QVERIFY(OutsidePrograms(".::bin", {}, {}).findCalculator().isEmpty());
    // A file that is not executable is not a calculator.
    QFile plain(second.filePath("gnome-calculator"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QCOMPARE(OutsidePrograms(second.path(), {}, {}).findCalculator(), second.filePath("kcalc"));
}

void PlatformTest::companionIsStartedOnlyFromBesideTheProgram() {
    QTemporaryDir folder;
    const OutsidePrograms programs({}, folder.path(), UniqueName("none"));
    QCOMPARE(programs.companionPath(), folder.filePath("quorvb"));
    QVERIFY(!programs.startCompanion()); // not there
    QVERIFY(!programs.bringCompanionForward());
    MakeExecutable(folder.filePath("quorvb"));
    QVERIFY(programs.startCompanion());
}

void PlatformTest::helpViewerShowsPagesOrSaysTheyAreMissing() {
    QTemporaryDir pages;
    QFile page(pages.filePath("14000.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<h1>Parameters</h1><p>See <a href=\"index.html\">contents</a>.</p>");
    page.close();
    HelpViewer viewer(pages.path());
    viewer.showTopic(14000);
    QVERIFY(viewer.isVisible());
    QVERIFY(!viewer.shownPageMissing());
    QVERIFY(viewer.shownText().contains("Parameters"));
    // Back and Forward walk the pages seen, as the page on using help promises.
    QFile other(pages.filePath("17000.html"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("<h1>Schedule</h1>");
    other.close();
    viewer.showTopic(17000);
    QPushButton* backButton = nullptr;
    QPushButton* forwardButton = nullptr;
    for (QPushButton* button : viewer.findChildren<QPushButton*>()) {
        if (button->text() == "&Back") {
            backButton = button;
        } else if (button->text() == "&Forward") {
            forwardButton = button;
        }
    }
    QVERIFY(backButton && forwardButton);
    QVERIFY(backButton->isEnabled());
    QVERIFY(!forwardButton->isEnabled());
    backButton->click();
    QVERIFY(viewer.shownText().contains("Parameters"));
    QVERIFY(forwardButton->isEnabled());
    forwardButton->click();
    QVERIFY(viewer.shownText().contains("Schedule"));

    viewer.showTopic(99999);
    QVERIFY(viewer.shownPageMissing());
    QCOMPARE(viewer.shownText(), QString("There is no help for topic 99999."));
    viewer.showContents();
    QVERIFY(viewer.shownPageMissing());
    QCOMPARE(viewer.shownTopic(), 0);
    // The compiled-in pages are the default folder; a missing one never crashes.
    HelpViewer builtIn;
    builtIn.showHelpOnHelp();
    QCOMPARE(builtIn.shownTopic(), -1);
}

void PlatformTest::messageBoxReturnsTheButtonPressed_data() {
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << unsigned(MbIconStop) << int(QMessageBox::Ok) << IdOk;
    QTest::newRow("yes of three") << unsigned(MbYesNoCancel | MbIconQuestion)
                                  << int(QMessageBox::Yes) << IdYes;
    QTest::newRow("no of three") << unsigned(MbYesNoCancel | MbIconQuestion) << int(QMessageBox::No)
                                 << IdNo;
    QTest::newRow("cancel") << unsigned(MbYesNoCancel | MbIconQuestion) << int(QMessageBox::Cancel)
                            << IdCancel;
    QTest::newRow("no of two") << unsigned(MbYesNo | MbIconQuestion) << int(QMessageBox::No)
                               << IdNo;
}

void PlatformTest::messageBoxReturnsTheButtonPressed() {
    QFETCH(unsigned, style);
    QFETCH(int, press);
    QFETCH(int, expected);
    BoxAnswerer boxes({QMessageBox::StandardButton(press)});
    QCOMPARE(MessageBox::Show(nullptr, "text", "caption", style), expected);
    QCOMPARE(boxes.Texts, QStringList{"text"});
}

void PlatformTest::spinButtonStaysInRangeAndSignalsUserSteps() {
    SpinButton spin;
    spin.setRange(10, 1); // either way round
    QCOMPARE(spin.minimum(), 1);
    QCOMPARE(spin.maximum(), 10);
    QSignalSpy changed(&spin, &SpinButton::positionChanged);
    spin.setPosition(42);
    QCOMPARE(spin.position(), 10);
    QCOMPARE(changed.size(), 0); // the program's own settings are not user changes
    spin.stepUp();
    QCOMPARE(changed.size(), 0); // already at the top
    spin.resize(16, 22);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 18)); // lower arrow
    QCOMPARE(spin.position(), 9);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toInt(), 9);
    QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(spin.position(), 10);
}

void PlatformTest::pairedSpinIsWorkedFromItsField() {
    QWidget window;
    auto* field = new QLineEdit("5", &window);
    auto* spin = new SpinButton(&window);
    auto* next = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* control :
         {static_cast<QWidget*>(field), static_cast<QWidget*>(spin), static_cast<QWidget*>(next)}) {
        layout->addWidget(control);
    }
    spin->setRange(0, 9);
    spin->pairWith(*field);
    QObject::connect(spin, &SpinButton::positionChanged, field,
                     [field](int position) { field->setText(QString::number(position)); });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->text(), QString("6"));
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(field->text(), QString("4"));
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
}

// A default button wears the focus colour whether it has the focus or not; the programs' style
// adds a frame to the one that has it.
void PlatformTest::focusedDefaultButtonLooksFocused() {
    FocusFrameStyle style;
    QWidget window;
    auto* ok = new QPushButton("OK", &window);
    auto* other = new QPushButton("Cancel", &window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(ok);
    layout->addWidget(other);
    ok->setDefault(true);
    ok->setStyle(&style);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = ok->grab().toImage();
    QTest::keyClick(other, Qt::Key_Backtab);
    QTRY_VERIFY(ok->hasFocus());
    QVERIFY(ok->grab().toImage() != unfocused);
    ok->setStyle(nullptr);
}

void PlatformTest::pictureButtonsActUnlessTheyAreOnlyPictures() {
    QTemporaryDir folder;
    QFile picture(folder.filePath("button.svg"));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"22\">"
                  "<rect width=\"24\" height=\"22\" fill=\"#c0c0c0\"/></svg>");
    picture.close();

    // The picture gives the size; a missing pressed picture falls back to the normal one.
    PictureButton button(picture.fileName(), folder.filePath("missing.svg"));
    QCOMPARE(button.sizeHint(), QSize(24, 22));
    button.resize(button.sizeHint());
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QVERIFY(!button.grab().isNull());

    button.setPictureOnly(true);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QVERIFY(button.testAttribute(Qt::WA_TransparentForMouseEvents));

    // Without any picture it still draws its text rather than nothing.
    PictureButton plain(folder.filePath("none.svg"));
    plain.setText("&OK");
    QVERIFY(plain.sizeHint().width() > 16);
    QVERIFY(!plain.grab().isNull());
}

namespace {

// A window with two watched fields, OK, Cancel, Help and one more button, shown and active.
struct CheckedWindow {
    CheckedWindow() : checks(new FocusLossChecks(window)) {
        auto* layout = new QVBoxLayout(&window);
        for (const char* name : {"first", "second", "1", "2", "998", "301"}) {
            QWidget* control = name[0] >= 'a' ? static_cast<QWidget*>(new QLineEdit)
                                              : new QPushButton(QString::fromUtf8(name));
            control->setObjectName(QString::fromUtf8(name));
            layout->addWidget(control);
        }
        checks->setPassingButtons(control("1"), control("2"), control("998"));
        window.show();
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }
    QWidget* control(const char* name) { return Find<QWidget>(&window, name); }
    void focus(const char* name) {
        control(name)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control(name)->hasFocus());
    }

    QWidget window;
    FocusLossChecks* checks;
};

} // namespace

void PlatformTest::fieldIsCheckedWhenLeftForAnotherControl_data() {
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("checks");
    QTest::newRow("another field") << "second" << 1;
    QTest::newRow("another button") << "301" << 1;
    // OK checks every field itself, Cancel throws the values away, Help needs none.
    QTest::newRow("OK") << "1" << 0;
    QTest::newRow("Cancel") << "2" << 0;
    QTest::newRow("Help") << "998" << 0;
    QTest::newRow("another window") << "" << 0;
}

void PlatformTest::fieldIsCheckedWhenLeftForAnotherControl() {
    QFETCH(QString, to);
    QFETCH(int, checks);
    CheckedWindow w;
    int checked = 0;
    w.checks->watch(w.control("first"), [&checked] { ++checked; });
    w.focus("first");
    QWidget other;
    if (to.isEmpty()) {
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
    } else {
        w.focus(qPrintable(to));
    }
    QTest::qWait(50);
    QCOMPARE(checked, checks);
}

void PlatformTest::refusedFieldGetsTheFocusBackAfterOneBox() {
    CheckedWindow w;
    // Both fields refuse what they hold; the focus going back to the first does not check the
    // second.
    for (const char* name : {"first", "second"}) {
        QWidget* field = w.control(name);
        w.checks->watch(field, [&w, field, name] { w.checks->reportError(name, field); });
    }
    BoxAnswerer boxes({QMessageBox::Ok});
    w.focus("first");
    QTest::keyClick(w.control("first"), Qt::Key_Tab);
    QTRY_COMPARE(boxes.Texts, QStringList{"first"});
    QTRY_COMPARE(QApplication::focusWidget(), w.control("first"));
    QTest::qWait(100);
    QCOMPARE(boxes.Texts, QStringList{"first"});
    QCOMPARE(boxes.Captions, QStringList{"Error"});

    // Nor does moving the focus back while the window stays active.
    int secondChecks = 0;
    w.checks->watch(w.control("first"), [&w] { w.checks->focusLater(w.control("first")); });
    w.checks->watch(w.control("second"), [&secondChecks] { ++secondChecks; });
    QTest::keyClick(w.control("first"), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), w.control("first"));
    QTest::qWait(50);
    QCOMPARE(secondChecks, 0);
}

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
