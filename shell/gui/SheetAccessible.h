// What a screen reader gets from a comparison window: besides its controls, every text the
// window paints, as a static text each, and the cells of its table as an accessible table
// (row 0 of the sheet gives the column heads, column 0 the row heads). The texts are read from
// the window's sheet when asked, so they are always the ones on the screen.
#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace quorvane {

class ComparisonWindow;

class SheetAccessible final : public QAccessibleWidget {
  public:
    explicit SheetAccessible(ComparisonWindow* window);
    ~SheetAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Tells screen readers that the texts of `window` changed.
    static void SheetChanged(ComparisonWindow* window);

  private:
    ComparisonWindow* sheetWindow() const;
    int controlCount() const;
    int freeTextCount() const;
    bool hasTable() const;

    // The interfaces made for the painted texts, by their place among the free texts, and the
    // table's; they live as long as this one.
    mutable std::vector<QAccessible::Id> m_texts;
    mutable QAccessible::Id m_table = 0;
};

// Makes every comparison window answer screen readers through SheetAccessible. Once is
// enough; further calls do nothing.
void InstallSheetAccessible();

} // namespace quorvane
