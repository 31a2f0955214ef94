#pragma once
// Tiles for the welcome page: groups of coloured tiles, each with a caption, an optional second
// line and a picture, chosen with the mouse or the keyboard (arrows move to the nearest tile in
// that direction, Enter or Space choose). Groups stand side by side with their caption above;
// within a group tiles fill rows of ColumnCount regular cells (a large tile takes two, four small
// tiles share one).
#include <QAbstractScrollArea>
#include <QColor>
#include <QIcon>
#include <functional>
#include <vector>

class TdxTileControl;
class TdxTileControlGroup;

enum class TdxTileItemSize { Small, Regular, Large };

class TdxTileControlItem : public QObject {
    Q_OBJECT
public:
    TdxTileControlItem(TdxTileControlGroup* group, const QString& name, const QString& text);

    QString Text() const { return fText; }
    void SetText(const QString& text);
    QString Text2() const { return fText2; } // a second, smaller line under the caption
    void SetText2(const QString& text);
    QIcon Glyph() const { return fGlyph; }
    void SetGlyph(const QIcon& glyph);
    // An invalid colour means the skin's accent colour.
    QColor Color() const { return fColor; }
    void SetColor(const QColor& color);
    TdxTileItemSize Size() const { return fSize; }
    void SetSize(TdxTileItemSize size);
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return fVisible; }
    void SetVisible(bool visible);
    TdxTileControlGroup* Group() const { return fGroup; }

    int Tag = 0;
    std::function<void(TdxTileControlItem*)> OnClick;

private:
    friend class TdxTileControl;
    friend class TdxTileControlGroup;
    void changed();
    TdxTileControlGroup* fGroup;
    QString fText, fText2;
    QIcon fGlyph;
    QColor fColor;
    TdxTileItemSize fSize = TdxTileItemSize::Regular;
    bool fEnabled = true;
    bool fVisible = true;
};

class TdxTileControlGroup : public QObject {
    Q_OBJECT
public:
    TdxTileControlGroup(TdxTileControl* control, const QString& caption);

    QString Caption() const { return fCaption; }
    void SetCaption(const QString& caption);
    bool Visible() const { return fVisible; }
    void SetVisible(bool visible);
    int ColumnCount() const { return fColumns; }
    void SetColumnCount(int columns);
    TdxTileControl* Control() const { return fControl; }

    TdxTileControlItem* CreateItem(const QString& name, const QString& text,
                                   TdxTileItemSize size = TdxTileItemSize::Regular);
    QList<TdxTileControlItem*> Items() const { return fItems; }

private:
    friend class TdxTileControl;
    friend class TdxTileControlItem;
    TdxTileControl* fControl;
    QString fCaption;
    QList<TdxTileControlItem*> fItems;
    bool fVisible = true;
    int fColumns = 4;
};

class TdxTileControl : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TdxTileControl(QWidget* parent = nullptr);

    TdxTileControlGroup* CreateGroup(const QString& caption);
    QList<TdxTileControlGroup*> Groups() const { return fGroups; }
    TdxTileControlItem* FindItem(const QString& name) const;

    // Called after a tile was chosen (after its own OnClick).
    std::function<void(TdxTileControlItem*)> OnItemClick;

    // The side of a regular tile and the gap between tiles.
    void SetItemSize(int side, int gap = 8);

    TdxTileControlItem* FocusedItem() const { return fFocus; }
    void SetFocusedItem(TdxTileControlItem* item);
    QRect ItemRect(TdxTileControlItem* item) const; // in viewport coordinates
    void ClickItem(TdxTileControlItem* item);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TdxTileControlItem;
    friend class TdxTileControlGroup;
    struct Place {
        TdxTileControlItem* item;
        QRect rect; // in content coordinates
    };
    struct GroupPlace {
        TdxTileControlGroup* group;
        QRect caption;
    };
    void changed();
    void relayout();
    TdxTileControlItem* itemAt(const QPoint& pos) const;
    QRect contentRect(TdxTileControlItem* item) const;
    void moveFocus(int dx, int dy);

    QList<TdxTileControlGroup*> fGroups;
    std::vector<Place> fPlaces;
    std::vector<GroupPlace> fGroupPlaces;
    QSize fContent;
    int fSide = 112;
    int fGap = 8;
    TdxTileControlItem* fFocus = nullptr;
    TdxTileControlItem* fHot = nullptr;
    TdxTileControlItem* fPressed = nullptr;
};
