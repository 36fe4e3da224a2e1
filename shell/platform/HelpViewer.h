// The help window of both programs: shows the HTML help pages by topic number, the contents
// page and the page on using help. The pages are "<topic>.html", "index.html" and
// "helponhelp.html" inside one folder (normally the resource folder ":/help"); links between
// pages resolve in that folder. It knows nothing about which window asked for which topic.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace quorvane {

class HelpViewer final : public QWidget {
    Q_OBJECT
  public:
    explicit HelpViewer(const QString& pagesFolder = QStringLiteral(":/help"),
                        QWidget* parent = nullptr);

    void showTopic(int topic);
    void showContents();
    void showHelpOnHelp();

    // What is on show: a topic number, or 0 for the contents and -1 for help on help; a
    // missing page keeps its number and shows a notice instead.
    int shownTopic() const { return m_shownTopic; }
    bool shownPageMissing() const { return m_missing; }
    QString shownText() const;

  private:
    void showPage(const QString& fileName, const QString& missingNotice);

    QString m_folder;
    QTextBrowser* m_browser;
    int m_shownTopic = 0;
    bool m_missing = false;
};

} // namespace quorvane
