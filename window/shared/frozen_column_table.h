#pragma once
// A table whose first column stays in view while it scrolls sideways: a second view over the
// table's left edge shows that column alone, sharing the model, the selection and the
// vertical scrolling, and sized with the column. A click or a double-click on it acts as on
// the table; its header sorts as the table's does.

#include <QTableView>

namespace cap {

class FrozenColumnTable : public QTableView {
    Q_OBJECT

public:
    explicit FrozenColumnTable(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The view that shows the first column over the table.
    QTableView* frozenView() const { return m_frozen; }
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void showFirstColumnOnly();
    void placeFrozenView();

    QTableView* m_frozen;
};

} // namespace cap
