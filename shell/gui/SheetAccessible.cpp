/*
 * Exposes the painted sheet of each ComparisonWindow to assistive technology. A factory, installed
 * once, gives each such window a SheetAccessible. Its children are the window's real child
 * widgets, then one static-text item for each text outside the table, then a single table if any
 * text lies in it. The table's children are all grid places in row-major order, heads included.
 * Items are created only when first asked for and registered with QAccessible, and their ids are
 * cached in m_texts, m_cells and m_table and deleted by their owners. An item keeps only an index
 * or a row and column plus a QPointer to the window, and looks up its SheetText on every call, so
 * a rebuilt sheet needs no new items. SheetChanged announces the change.
 */
#include "shell/gui/SheetAccessible.h"

#include "shell/gui/ComparisonWindow.h"

#include <QPointer>

#include <map>

namespace quorvane {
namespace {

// Qt offers every object to the factory; anything that is not a ComparisonWindow gets nullptr and
// keeps its default interface.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    auto* window = qobject_cast<ComparisonWindow*>(object);
    return window ? new SheetAccessible(window) : nullptr;
}

// The free text `index` (counting only texts outside the table), or nullptr.
const SheetText* FreeText(const ComparisonWindow* window, int index) {
    for (const SheetText& text : window->sheet()) {
        // index counts down only on free texts. For the sheet [cell, A, cell, B], index 1 finds B.
        if (!text.InTable() && index-- == 0) {
            return &text;
        }
    }
    return nullptr;
}

// The table's size, heads included.
QSize TableSize(const ComparisonWindow* window) {
    QSize size(0, 0);
    for (const SheetText& text : window->sheet()) {
        if (text.InTable()) {
            // The size is one past the highest column and row used. A text at row 3, column 5
            // makes it at least 6 wide and 4 high.
            size = size.expandedTo(QSize(text.Column + 1, text.Row + 1));
        }
    }
    return size;
}

QRect ScreenRect(const ComparisonWindow* window, const SheetText* text) {
    if (!text) {
        return {};
    }
    // textRect is local to the window, and accessibility wants screen coordinates.
    const QRect local = window->textRect(*text);
    return QRect(window->mapToGlobal(local.topLeft()), local.size());
}

QAccessibleInterface* Registered(QAccessible::Id& id,
                                 const std::function<QAccessibleInterface*()>& make) {
    // An id of 0 means not yet registered. The item is made and registered once, the id is written
    // back through the reference into the caller's cache, and later calls only look it up.
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(make());
    }
    return QAccessible::accessibleInterface(id);
}

// What a painted text shares with a cell: no children, no object of its own, read only.
class PaintedItem : public QAccessibleInterface {
  public:
    // A QPointer turns null if the window is destroyed while its items are still registered, and
    // each method checks for that.
    explicit PaintedItem(ComparisonWindow* window) : m_window(window) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_window ? m_window->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        const SheetText* shown = item();
        // Only Name has text; trimming drops the padding around a figure.
        return kind == QAccessible::Name && shown ? shown->Text.trimmed() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_window ? ScreenRect(m_window, item()) : QRect(); }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !m_window || !m_window->isVisible();
        return state;
    }

  protected:
    // Resolved again on every call, so the item reads whatever the sheet holds now.
    virtual const SheetText* item() const = 0;
    QPointer<ComparisonWindow> m_window;
};

class FreeTextItem final : public PaintedItem {
  public:
    FreeTextItem(ComparisonWindow* window, int index) : PaintedItem(window), m_index(index) {}

    // Invalid once the sheet has m_index free texts or fewer.
    bool isValid() const override { return item() != nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_window.data());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

  private:
    const SheetText* item() const override {
        return m_window ? FreeText(m_window, m_index) : nullptr;
    }
    int m_index;
};

class SheetTable;

// A place of the table: a head (row 0 or column 0) or a cell. Only cells are table cells;
// their row and column count without the heads.
class SheetCell final : public PaintedItem, public QAccessibleTableCellInterface {
  public:
    SheetCell(ComparisonWindow* window, QAccessibleInterface* table, int row, int column)
        : PaintedItem(window), m_table(table), m_row(row), m_column(column) {}

    bool isValid() const override {
        if (!m_window) {
            return false;
        }
        const QSize size = TableSize(m_window);
        // A place beyond a grid that has since shrunk reports itself invalid.
        return m_row < size.height() && m_column < size.width();
    }
    QAccessibleInterface* parent() const override { return m_table; }
    QAccessible::Role role() const override {
        // Row 0 is tested first, so the corner place (0, 0) counts as a column header.
        if (m_row == 0) {
            return QAccessible::ColumnHeader;
        }
        return m_column == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only places past both heads act as table cells, indexed without the heads: place (3, 2)
        // is row index 2, column index 1.
        if (type == QAccessible::TableCellInterface && m_row > 0 && m_column > 0) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_column - 1; }
    int rowIndex() const override { return m_row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return m_table; }

  private:
    const SheetText* item() const override {
        return m_window ? m_window->textAt(m_row, m_column) : nullptr;
    }
    QAccessibleInterface* m_table;
    int m_row;
    int m_column;
};

// The table: its children are every place of the sheet's grid, row by row, heads included;
// its rows and columns are those of the cells.
class SheetTable final : public QAccessibleInterface, public QAccessibleTableInterface {
  public:
    explicit SheetTable(ComparisonWindow* window) : m_window(window) {}
    ~SheetTable() override {
        // Deletes every place interface this table registered.
        for (const auto& [place, id] : m_cells) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // The place at sheet row `row` and column `column`, heads included.
    QAccessibleInterface* place(int row, int column) const {
        const QSize size = m_window ? TableSize(m_window) : QSize();
        // Out-of-range places return nullptr instead of registering a cell that could not show
        // anything.
        if (row < 0 || column < 0 || row >= size.height() || column >= size.width()) {
            return nullptr;
        }
        // SheetCell needs a non-const table pointer, and the cache is mutable, so a const query
        // can fill it.
        auto* self = const_cast<SheetTable*>(this);
        // operator[] inserts id 0 for a new place, which makes Registered create it.
        return Registered(m_cells[{row, column}], [self, row, column] {
            return new SheetCell(self->m_window, self, row, column);
        });
    }

    bool isValid() const override { return m_window && !TableSize(m_window).isEmpty(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_window ? m_window->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // A linear search that registers every place it has not met yet.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* cell = child(i);
            if (cell && cell->rect().contains(x, y)) {
                return cell;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_window.data());
    }
    QAccessibleInterface* child(int index) const override {
        const int width = m_window ? TableSize(m_window).width() : 0;
        // Row-major over the grid with its heads: with width 8, index 19 is place (2, 3).
        return width > 0 ? place(index / width, index % width) : nullptr;
    }
    int childCount() const override {
        const QSize size = m_window ? TableSize(m_window) : QSize();
        return size.width() * size.height();
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int width = m_window ? TableSize(m_window).width() : 0;
        for (const auto& [place, id] : m_cells) {
            if (QAccessible::accessibleInterface(id) == child) {
                // The inverse of child: place (2, 3) in width 8 gives 19.
                return place.first * width + place.second;
            }
        }
        return -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect all;
        for (int i = 0; i < childCount(); ++i) {
            // Each i below childCount is inside the grid, so child(i) is not null here.
            all |= child(i)->rect();
        }
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !m_window || !m_window->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Table coordinates skip the heads: cellAt(0, 0) is place (1, 1).
        return place(row + 1, column + 1);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Descriptions read the texts of the heads in row 0 and column 0.
    QString columnDescription(int column) const override { return headText(0, column + 1); }
    QString rowDescription(int row) const override { return headText(row + 1, 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override {
        // Clamped at 0, so a window with no table reports no columns rather than -1.
        return m_window ? std::max(TableSize(m_window).width() - 1, 0) : 0;
    }
    int rowCount() const override {
        return m_window ? std::max(TableSize(m_window).height() - 1, 0) : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    QString headText(int row, int column) const {
        const SheetText* text = m_window ? m_window->textAt(row, column) : nullptr;
        return text ? text->Text.trimmed() : QString();
    }

    QPointer<ComparisonWindow> m_window;
    // Maps a (row, column) place to its registered id; mutable because const queries fill it.
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};

QList<QAccessibleInterface*> SheetCell::columnHeaderCells() const {
    // m_table is always the SheetTable that created this cell in place(), so the cast holds.
    QAccessibleInterface* head = static_cast<SheetTable*>(m_table)->place(0, m_column);
    return head ? QList<QAccessibleInterface*>{head} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> SheetCell::rowHeaderCells() const {
    QAccessibleInterface* head = static_cast<SheetTable*>(m_table)->place(m_row, 0);
    return head ? QList<QAccessibleInterface*>{head} : QList<QAccessibleInterface*>{};
}

} // namespace

void InstallSheetAccessible() {
    // The static initializer runs only on the first call, so the factory is installed once however
    // often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

SheetAccessible::SheetAccessible(ComparisonWindow* window)
    : QAccessibleWidget(window, QAccessible::Client) {}

SheetAccessible::~SheetAccessible() {
    // Slots that the resize added but that were never asked for stay 0 and are skipped.
    for (QAccessible::Id id : m_texts) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    if (m_table != 0) {
        QAccessible::deleteAccessibleInterface(m_table);
    }
}

ComparisonWindow* SheetAccessible::sheetWindow() const {
    return static_cast<ComparisonWindow*>(widget());
}

int SheetAccessible::controlCount() const {
    // The real child widgets, as QAccessibleWidget counts them, come before any painted text.
    return QAccessibleWidget::childCount();
}

int SheetAccessible::freeTextCount() const {
    int count = 0;
    for (const SheetText& text : sheetWindow()->sheet()) {
        count += text.InTable() ? 0 : 1;
    }
    return count;
}

bool SheetAccessible::hasTable() const {
    return !TableSize(sheetWindow()).isEmpty();
}

int SheetAccessible::childCount() const {
    // Children are ordered as controls, then free texts, then the table.
    return controlCount() + freeTextCount() + (hasTable() ? 1 : 0);
}

QAccessibleInterface* SheetAccessible::child(int index) const {
    const int controls = controlCount();
    if (index < controls) {
        return QAccessibleWidget::child(index);
    }
    index -= controls;
    ComparisonWindow* window = sheetWindow();
    if (index < freeTextCount()) {
        // The cache grows to cover the index, and the new slots start at 0. With 3 controls, child
        // 5 is free text 2 and the cache grows to 3 slots.
        if (m_texts.size() <= static_cast<std::size_t>(index)) {
            m_texts.resize(static_cast<std::size_t>(index) + 1, 0);
        }
        return Registered(m_texts[static_cast<std::size_t>(index)],
                          [window, index] { return new FreeTextItem(window, index); });
    }
    // The table follows straight after the last free text, and only when the grid has places.
    if (index == freeTextCount() && hasTable()) {
        return Registered(m_table, [window] { return new SheetTable(window); });
    }
    return nullptr;
}

int SheetAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const int controls = controlCount();
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        // The cached ids are checked first; anything else is one of the real controls.
        if (m_texts[i] != 0 && QAccessible::accessibleInterface(m_texts[i]) == child) {
            return controls + static_cast<int>(i);
        }
    }
    if (m_table != 0 && QAccessible::accessibleInterface(m_table) == child) {
        return controls + freeTextCount();
    }
    return QAccessibleWidget::indexOfChild(child);
}

void SheetAccessible::SheetChanged(ComparisonWindow* window) {
    // The event is built only while accessibility is active, so it costs nothing otherwise.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(window, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace quorvane
