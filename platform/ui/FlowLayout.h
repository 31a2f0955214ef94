#pragma once
// A layout that lines its items up from left to right and starts a new row where the next one
// does not fit: a band of filter groups keeps every group whole on a narrow screen instead of
// pressing them over each other. By default items keep their own size and a row ends where the next
// one's size does not fit. With a row fill a row ends only where the next item's minimum does not
// fit and the row's width is shared out, each item up to its own size (FillToHints: as a box row
// ending in a stretch) or, for a band that fits on one row, the whole width (FillWidth: as a box row
// without one); a wrapped band's rows give each item up to its own size. Such a band looks as it
// did in a box row wherever it fits and wraps where it does not.
#include <QLayout>
#include <QList>

class TFlowLayout : public QLayout {
public:
    enum RowFill { NoFill, FillToHints, FillWidth };
    explicit TFlowLayout(QWidget* parent = nullptr, int hSpacing = 6, int vSpacing = 6);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

    RowFill Fill() const { return fFill; }
    void SetFill(RowFill v);

private:
    int PlaceFilled(const QRect& rect, bool apply) const;
    int Place(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> fItems;
    int fHSpacing, fVSpacing;
    RowFill fFill = NoFill;
    mutable int fHfwWidth = -1, fHfwHeight = 0; // the last height asked for a width
};
