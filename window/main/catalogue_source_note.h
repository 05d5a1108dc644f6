#pragma once
// The note below the web panel that says the parts in the lists came from the
// local catalogue file, with the date of that copy; a part of the main window's status
// line (status_line.h).

#include "catalogue/local_catalogue.h"

#include <QObject>

#include <optional>

class QLabel;
class QMainWindow;

namespace cap {

class CatalogueSourceNote : public QObject {
    Q_OBJECT
public:
    // window must not be null: the note lives in its status bar.
    explicit CatalogueSourceNote(QMainWindow* window);

    void showFileCopy(const QString& file, const LocalCopyInfo& copy);
    void clear();

protected:
    // Says the note again in the language the program has switched to.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setShown(bool shown);

    QMainWindow* m_window;
    QLabel* m_text;
    QString m_file;
    std::optional<LocalCopyInfo> m_copy; // while the note shows
};

} // namespace cap
