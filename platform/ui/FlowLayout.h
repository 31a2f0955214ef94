#pragma once
// A layout that lines its items up from left to right and starts a new row where the next one
// does not fit: a band of filter groups keeps every group whole on a narrow screen instead of
// pressing them over each other.
#include <QLayout>
#include <QList>

class TFlowLayout : public QLayout {
public:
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

private:
    int Place(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> fItems;
    int fHSpacing, fVSpacing;
};
