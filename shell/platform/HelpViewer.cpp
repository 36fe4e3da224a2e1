/*
 * Shows the help pages in a QTextBrowser inside a window of its own, with Contents, Back, Forward
 * and Close buttons below it. showTopic, showContents and showHelpOnHelp each record the number
 * that shownTopic reports, then hand a file name and a notice to showPage. showPage loads the file
 * or, when the file is missing, shows the notice in its place. Back and Forward follow the
 * browser's own history through its availability signals, and every show call raises and activates
 * the window.
 */
#include "shell/platform/HelpViewer.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvane {

HelpViewer::HelpViewer(const QString& pagesFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(pagesFolder), m_browser(new QTextBrowser(this)) {
    setObjectName("HelpViewer");
    setWindowTitle(tr("Quorvane Help"));
    m_browser->setObjectName("HelpText");
    // The search path lets a relative link inside a page, such as "7.html", resolve against the
    // pages folder.
    m_browser->setSearchPaths({m_folder});
    // Pages link to each other only; anything else is not ours to open from here.
    m_browser->setOpenExternalLinks(false);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* contents = buttons->addButton(tr("&Contents"), QDialogButtonBox::ActionRole);
    QPushButton* back = buttons->addButton(tr("&Back"), QDialogButtonBox::ActionRole);
    QPushButton* forward = buttons->addButton(tr("&Forward"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    // Both start disabled because a fresh browser has no history; the availability signals
    // connected below turn them on and off from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    resize(560, 480);
}

void HelpViewer::showTopic(int topic) {
    m_shownTopic = topic;
    // Topic 12 looks for "12.html" in the folder, and when it is absent the notice names 12.
    showPage(QString::number(topic) + ".html", tr("There is no help for topic %1.").arg(topic));
}

void HelpViewer::showContents() {
    m_shownTopic = 0;
    showPage("index.html", tr("The contents page of the help is missing."));
}

void HelpViewer::showHelpOnHelp() {
    m_shownTopic = -1;
    showPage("helponhelp.html", tr("The page on using help is missing."));
}

QString HelpViewer::shownText() const {
    return m_browser->toPlainText();
}

void HelpViewer::showPage(const QString& fileName, const QString& missingNotice) {
    const QString path = m_folder + '/' + fileName;
    m_missing = !QFileInfo(path).isFile();
    if (m_missing) {
        // The notice is not a page, so the history is dropped rather than left to lead Back from a
        // page that is not there.
        m_browser->clearHistory();
        m_browser->setHtml("<h2>" + missingNotice.toHtmlEscaped() + "</h2>");
    } else {
        // A folder beginning with ':' is a Qt resource path, which the browser reaches through a
        // "qrc" URL: ":/help/index.html" becomes "qrc:/help/index.html". Any other folder becomes
        // a file URL.
        m_browser->setSource(path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
    }
    show();
    raise();
    activateWindow();
}

} // namespace quorvane
