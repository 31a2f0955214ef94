/*
 * Builds and runs a ribbon: a title line with quick access buttons, a painted tab row, and a stack
 * of pages that hold groups of action buttons. Changes to tabs and groups end in relayout() or
 * tabsChanged(); between BeginUpdate() and EndUpdate() these just set fPendingLayout, and the
 * outermost EndUpdate() lays everything out once. fActiveTab ties together the painted row, the
 * shown page and the key tips of the items. An application-wide event filter watches Alt and
 * passes keys to KeyTips while tips show. The customize menu edits the same tabs and groups and
 * reports through LayoutChanged.
 */
#include "platform/ui/Ribbon.h"
#include "platform/ui/TurkishText.h"

#include "platform/ui/Backstage.h"
#include "platform/ui/RibbonButton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// Three of these rows make the item area of a group, 3 * 22 = 66 pixels. addButton() gives each
// button that content height and relayout() gives the grid rows the same minimum, so the two must
// change together.
constexpr int kSatir = 22;       // one small row of a group
constexpr int kSekmeSatiri = 26; // the tab row and the title line

QColor seritRengi(TSkinRengi rol) {
    return TdxSkinController::Renk(rol);
}

// Changes one role and keeps the rest of the widget's palette. Child widgets inherit the result
// unless they have set that role themselves, which is how buttons in a row take the colours of the
// row.
void paletteRengi(QWidget* w, QPalette::ColorRole rol, const QColor& renk) {
    QPalette p = w->palette();
    p.setColor(rol, renk);
    w->setPalette(p);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The tab row: the application button and the tab captions are painted; the tab-area items and
// the help button sit in a layout at its right end.

class TdxRibbon::TabRowWidget : public QWidget {
public:
    explicit TabRowWidget(TdxRibbon* ribbon) : QWidget(ribbon), fRibbon(ribbon) {
        setFixedHeight(kSekmeSatiri);
        // Without tracking, move events would come only while a mouse button is held, and the
        // highlight under the mouse in mouseMoveEvent() would not follow the pointer.
        setMouseTracking(true);
        auto* yerlesim = new QHBoxLayout(this);
        yerlesim->setContentsMargins(0, 0, 4, 0);
        yerlesim->setSpacing(2);
        // An empty widget that keeps the layout clear of the painted captions; relayout() sets its
        // width. It lets mouse events through, because the clicks on the captions beneath it must
        // reach this row.
        fSolBosluk = new QWidget(this);
        fSolBosluk->setAttribute(Qt::WA_TransparentForMouseEvents);
        yerlesim->addWidget(fSolBosluk);
        yerlesim->addStretch(1);
        fSag = new QHBoxLayout;
        fSag->setSpacing(2);
        yerlesim->addLayout(fSag);
        fYardim = new QToolButton(this);
        fYardim->setText(QStringLiteral("?"));
        fYardim->setAutoRaise(true);
        fYardim->setToolTip(QStringLiteral("Yardım"));
        fYardim->setFocusPolicy(Qt::NoFocus);
        yerlesim->addWidget(fYardim);
        // The callback is looked up at the moment of the click, so it may be set or replaced after
        // construction; while it is unset the click does nothing.
        QObject::connect(fYardim, &QToolButton::clicked, ribbon, [ribbon] {
            if (ribbon->OnHelpButtonClick) ribbon->OnHelpButtonClick();
        });
    }

    void addRight(QWidget* w) { fSag->addWidget(w); }
    QToolButton* helpButton() const { return fYardim; }

    QRect appButtonRect() const {
        const QFontMetrics fm(font());
        return QRect(0, 0, fm.horizontalAdvance(fRibbon->fAppButtonText) + 28, height());
    }

    // Tabs have no widgets of their own, so their places are computed afresh here for painting,
    // hit testing and key tips. With a 100 pixel application button, right() is 99 and the first
    // tab starts at x = 106; a caption 50 pixels wide gives a tab of 74, and the next one starts
    // at 181. A hidden tab takes no room, and asking for one returns an empty rectangle, which
    // contains no point.
    QRect tabRect(TdxRibbonTab* tab) const {
        const QFontMetrics fm(font());
        int x = appButtonRect().right() + 7;
        for (TdxRibbonTab* t : fRibbon->fTabs) {
            if (!t->TabVisible()) continue;
            const int w = fm.horizontalAdvance(t->Caption()) + 24;
            if (t == tab) return QRect(x, 3, w, height() - 3);
            x += w + 1;
        }
        return QRect();
    }

    // Must run after anything that changes the width of the captions or the set of visible tabs.
    // It ends the spacer 8 pixels past the last visible tab, or past the application button when
    // no tab is visible, so that the widgets on the right do not cover the captions.
    void relayout() {
        int son = appButtonRect().right() + 7;
        for (TdxRibbonTab* t : fRibbon->fTabs)
            if (t->TabVisible()) son = tabRect(t).right() + 1;
        fSolBosluk->setFixedWidth(son + 8);
        update();
    }

    // The colours go into the palette of the row, from which its child buttons inherit them.
    // paintEvent() does not read them back but works out its own from the same scheme.
    void colorsChanged() {
        const bool renkli = fRibbon->fColorScheme == QLatin1String("Colorful");
        const QColor yazi = renkli ? QColor(Qt::white) : seritRengi(TSkinRengi::SeritYazi);
        paletteRengi(this, QPalette::ButtonText, yazi);
        paletteRengi(this, QPalette::WindowText, yazi);
        // The panel a button of the row raises under the mouse is a shade of the row, so its
        // text keeps the row's text colour (white on the accent colour).
        paletteRengi(this, QPalette::Button,
                     renkli ? fRibbon->AccentColor().lighter(125)
                            : seritRengi(TSkinRengi::Serit).darker(110));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool renkli = fRibbon->fColorScheme == QLatin1String("Colorful");
        const QColor vurgu = fRibbon->AccentColor();
        const QColor zemin = renkli ? vurgu : seritRengi(TSkinRengi::Serit);
        const QColor panel = seritRengi(TSkinRengi::Serit);
        const QColor cerceve = seritRengi(TSkinRengi::Cerceve);
        p.fillRect(rect(), zemin);

        const QRect dugme = appButtonRect();
        p.fillRect(dugme, fSicak == -2 ? vurgu.lighter(118) : (renkli ? vurgu.darker(112) : vurgu));
        p.setPen(Qt::white);
        QFont kalin = font();
        kalin.setBold(true);
        p.setFont(kalin);
        p.drawText(dugme, Qt::AlignCenter, fRibbon->fAppButtonText);
        p.setFont(font());

        // Counts hidden tabs too, since it is raised before they are skipped. That makes i - 1 the
        // index in fTabs, the same number hit() returns and fSicak holds.
        int i = 0;
        for (TdxRibbonTab* t : fRibbon->fTabs) {
            ++i;
            if (!t->TabVisible()) continue;
            const QRect r = tabRect(t);
            const bool aktif = t == fRibbon->fActiveTab;
            if (aktif) {
                p.fillRect(r, panel);
                p.setPen(renkli ? panel : cerceve);
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.topRight(), r.bottomRight());
                p.setPen(vurgu);
            } else {
                if (fSicak == i - 1 && isEnabled())
                    p.fillRect(r, renkli ? vurgu.lighter(115) : seritRengi(TSkinRengi::SicakIz));
                p.setPen(renkli ? QColor(Qt::white) : seritRengi(TSkinRengi::SeritYazi));
            }
            // Comes after the pen for the active or inactive caption was chosen, and replaces it
            // for both when the ribbon is disabled.
            if (!isEnabled()) p.setPen(renkli ? vurgu.lighter(150) : seritRengi(TSkinRengi::PasifYazi));
            p.drawText(r, Qt::AlignCenter, t->Caption());
        }
        if (!renkli) {
            p.setPen(cerceve);
            p.drawLine(0, height() - 1, width(), height() - 1);
            // The frame line was just drawn across the whole width. Painting the stretch under the
            // active tab again in the panel colour opens the tab towards its page, so this has to
            // come last.
            if (fRibbon->fActiveTab && fRibbon->fActiveTab->TabVisible()) {
                const QRect r = tabRect(fRibbon->fActiveTab);
                p.setPen(panel);
                p.drawLine(r.left() + 1, height() - 1, r.right() - 1, height() - 1);
            }
        }
    }

    // Returns -2 for the application button, an index into fTabs for a visible tab, and -1 for
    // neither. The index counts hidden tabs, so it can be used on fTabs directly.
    int hit(const QPoint& pos) const {
        if (appButtonRect().contains(pos)) return -2;
        for (int i = 0; i < fRibbon->fTabs.size(); ++i)
            if (fRibbon->fTabs[i]->TabVisible() && tabRect(fRibbon->fTabs[i]).contains(pos)) return i;
        return -1;
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const int i = hit(e->position().toPoint());
        if (i == -2)
            fRibbon->openApplicationMenu();
        else if (i >= 0)
            fRibbon->SetActiveTab(fRibbon->fTabs[i]);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const int i = hit(e->position().toPoint());
        // Repaints only when the pointer crosses into another target, not on each pixel of
        // movement.
        if (i != fSicak) {
            fSicak = i;
            update();
        }
    }
    void leaveEvent(QEvent*) override {
        fSicak = -1;
        update();
    }

private:
    TdxRibbon* fRibbon;
    QWidget* fSolBosluk;
    QHBoxLayout* fSag;
    QToolButton* fYardim;
    int fSicak = -1; // the tab under the mouse; -2 the application button
};

// ---------------------------------------------------------------------------------------------
// Key tips: little labels over the tabs, and then over the items of the chosen tab.

class TdxRibbon::KeyTips {
public:
    // Off means no labels exist. Tabs shows the tips of the application button and the tabs, Items
    // those of the active tab's buttons. Escape steps back from Items to Tabs and from there to
    // Off.
    enum class Level { Off, Tabs, Items };

    explicit KeyTips(TdxRibbon* ribbon) : fRibbon(ribbon) {}
    ~KeyTips() { clear(); }

    static QString fold(const QString& s) {
        QString u = s.toUpper();
        u.replace(QChar(0x130), QLatin1Char('I'));
        return u;
    }

    // Tips from the explicit ones, then the mnemonic, then the initials and letters of the caption.
    static QStringList assign(const QStringList& captions, const QStringList& explicitTips,
                              QStringList used = {}) {
        // Both lists must have the same length, as they are read by one index; an empty explicit
        // tip means none was given. Each pass runs over all captions before the next starts, so a
        // mnemonic beats the initial of an earlier caption: for "Kes" and "&Kopyala" the second
        // takes K, and the first falls through to E.
        QStringList tips(captions.size());
        for (int i = 0; i < captions.size(); ++i)
            if (!explicitTips[i].isEmpty()) {
                tips[i] = fold(explicitTips[i]);
                used << tips[i];
            }
        // Takes the character for caption i if it is a letter or digit not yet used, and reports
        // whether it did. A false result lets the caller go on to its next candidate.
        auto tryTake = [&](int i, QChar c) {
            const QString t = fold(QString(c));
            if (!c.isLetterOrNumber() || used.contains(t)) return false;
            tips[i] = t;
            used << t;
            return true;
        };
        for (int i = 0; i < captions.size(); ++i) {
            if (!tips[i].isEmpty()) continue;
            const int amp = captions[i].indexOf(QLatin1Char('&'));
            if (amp >= 0 && amp + 1 < captions[i].size()) tryTake(i, captions[i][amp + 1]);
        }
        // Last choices, in order: the initial of each word, any letter of the caption, then the
        // digits 1 to 9. For "Giriş" and "Görünüm" the first gets G; the second finds G taken and
        // gets Ö. If even the digits are used up, the tip stays empty.
        for (int i = 0; i < captions.size(); ++i) {
            if (!tips[i].isEmpty()) continue;
            QString plain = captions[i];
            plain.remove(QLatin1Char('&'));
            bool done = false;
            for (const QString& word : plain.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if ((done = tryTake(i, word[0]))) break;
            for (int k = 0; !done && k < plain.size(); ++k)
                done = tryTake(i, plain[k]);
            for (char d = '1'; !done && d <= '9'; ++d)
                done = tryTake(i, QChar(d));
        }
        return tips;
    }

    // One label on screen and what its key does. Of appButton, tab and button one is set, and
    // key() decides by that. The label is a child of the ribbon; the QPointer turns null if it is
    // destroyed elsewhere, and deleting null in clear() does nothing.
    struct Entry {
        QString tip;
        TdxRibbonTab* tab = nullptr; // a tab (Tabs level)
        bool appButton = false;
        QAction* action = nullptr; // an item (Items level)
        QToolButton* button = nullptr;
        QPointer<QLabel> label;
    };

    void clear() {
        for (auto& e : fEntries)
            delete e.label;
        fEntries.clear();
        fLevel = Level::Off;
    }

    QLabel* makeLabel(const QString& tip, const QPoint& centre) {
        auto* l = new QLabel(tip, fRibbon);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, seritRengi(TSkinRengi::Icerik));
        p.setColor(QPalette::WindowText, seritRengi(TSkinRengi::Yazi));
        l->setPalette(p);
        l->setFrameShape(QFrame::Box);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Tall enough for the dots of Ö, Ü and İ inside the frame.
        const int h = std::max(16, TurkishText::CenteredLineHeight(l->fontMetrics()) + 2);
        const QSize s(std::max(h, l->fontMetrics().horizontalAdvance(tip) + 8), h);
        l->setGeometry(QRect(centre - QPoint(s.width() / 2, s.height() / 2), s));
        l->show();
        l->raise();
        return l;
    }

    void showTabs() {
        clear();
        // The application button takes index 0 in both lists even when there is no menu to open.
        // Its letter is then still reserved, and tab i finds its tip at i + 1 either way.
        // KeyTipOf() builds its lists in the same order so that both give the same letters.
        QStringList captions{fRibbon->fAppButtonText}, explicitTips{QString()};
        QList<TdxRibbonTab*> tabs;
        for (TdxRibbonTab* t : fRibbon->fTabs)
            if (t->TabVisible()) {
                tabs << t;
                captions << t->Caption();
                explicitTips << t->KeyTip();
            }
        const QStringList tips = assign(captions, explicitTips);
        auto* row = fRibbon->fTabRow;
        if (fRibbon->fApplicationMenu) {
            const QRect r = row->appButtonRect();
            Entry e;
            e.tip = tips[0];
            e.appButton = true;
            e.label = makeLabel(e.tip, row->mapTo(fRibbon, QPoint(r.center().x(), r.bottom())));
            fEntries.push_back(e);
        }
        for (int i = 0; i < tabs.size(); ++i) {
            const QRect r = row->tabRect(tabs[i]);
            Entry e;
            e.tip = tips[i + 1];
            e.tab = tabs[i];
            e.label = makeLabel(e.tip, row->mapTo(fRibbon, QPoint(r.center().x(), r.bottom())));
            fEntries.push_back(e);
        }
        fLevel = Level::Tabs;
    }

    void showItems() {
        clear();
        // Set before the early return, so without an active tab the level is still Items and
        // Escape leads back to the tabs.
        fLevel = Level::Items;
        TdxRibbonTab* tab = fRibbon->fActiveTab;
        if (!tab) return;
        QStringList captions, explicitTips;
        // Collected first and labelled afterwards, because assign() needs all captions at once to
        // hand out distinct letters. Combo boxes and separators have no action and get no tip.
        std::vector<Entry> entries;
        for (TdxRibbonGroup* g : tab->fGroups) {
            if (!g->GroupVisible()) continue;
            for (const auto& item : g->fItems) {
                auto* b = qobject_cast<QToolButton*>(item.widget);
                if (!item.action || !b || !item.action->isVisible()) continue;
                captions << item.action->text();
                explicitTips << item.action->property("KeyTip").toString();
                Entry e;
                e.action = item.action;
                e.button = b;
                entries.push_back(e);
            }
        }
        const QStringList tips = assign(captions, explicitTips);
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& e = entries[i];
            e.tip = tips[int(i)];
            // assign() found no free letter or digit for this item. It gets neither label nor
            // entry, so no key reaches it.
            if (e.tip.isEmpty()) continue;
            const QRect r = e.button->geometry();
            const QPoint c = e.button->parentWidget()->mapTo(fRibbon, QPoint(r.center().x(), r.bottom() - 6));
            e.label = makeLabel(e.tip, c);
            fEntries.push_back(e);
        }
    }

    // A key while the tips show: true when it was taken.
    bool key(QKeyEvent* e) {
        if (e->key() == Qt::Key_Escape) {
            if (fLevel == Level::Items)
                showTabs();
            else
                clear();
            return true;
        }
        const QString t = fold(e->text());
        // A key without a letter or digit, such as an arrow, ends the tips and is not taken, so
        // the widget with the focus still gets it.
        if (t.isEmpty() || !t[0].isLetterOrNumber()) {
            clear();
            return false;
        }
        for (const Entry& en : fEntries) {
            if (en.tip != t) continue;
            if (en.appButton) {
                clear();
                fRibbon->openApplicationMenu();
            } else if (en.tab) {
                // The tab may be refused by OnTabChanging. showItems() reads fActiveTab, so the
                // tips then belong to the tab that stayed. It also empties fEntries, after which
                // the entry in hand must not be used again; the return below sees to that.
                fRibbon->SetActiveTab(en.tab);
                showItems();
            } else if (en.button) {
                // Copied before clear(), which destroys the entry it comes from. The click waits
                // for the event loop, so that whatever it opens starts after this key event is
                // finished, and the QPointer covers a button deleted in between.
                QPointer<QToolButton> b = en.button;
                clear();
                if (b->isEnabled())
                    QTimer::singleShot(0, b, [b] {
                        if (b) b->click();
                    });
            }
            return true;
        }
        return true; // an unknown letter is swallowed while the tips show
    }

    bool hasTip(const QString& t) const {
        return std::any_of(fEntries.begin(), fEntries.end(), [&](const Entry& e) { return e.tip == t; });
    }

    QString tipOf(TdxRibbonTab* tab) const {
        for (const Entry& e : fEntries)
            if (e.tab == tab) return e.tip;
        return {};
    }
    QString tipOf(QAction* a) const {
        for (const Entry& e : fEntries)
            if (e.action == a) return e.tip;
        return {};
    }

    Level fLevel = Level::Off;
    // True from an Alt press until another key, a mouse press or the loss of the window comes in.
    // eventFilter() shows the tips on release only if it is still true.
    bool fAltAlone = false;

private:
    TdxRibbon* fRibbon;
    std::vector<Entry> fEntries;
};

// ---------------------------------------------------------------------------------------------
// Groups

TdxRibbonGroup::TdxRibbonGroup(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), fCaption(caption) {
    // The grid keeps rows 0 to 2 for the items and row 3 for the strip with the caption and its
    // button. relayout() finds the strip again by its cell (3, 0), so it must be put back there
    // each time.
    setObjectName(name);
    fGrid = new QGridLayout(this);
    fGrid->setContentsMargins(3, 2, 4, 1);
    fGrid->setHorizontalSpacing(1);
    fGrid->setVerticalSpacing(0);
    auto* altSatir = new QWidget(this);
    auto* alt = new QHBoxLayout(altSatir);
    alt->setContentsMargins(0, 0, 0, 0);
    alt->setSpacing(0);
    fCaptionLabel = new QLabel(caption, altSatir);
    fCaptionLabel->setAlignment(Qt::AlignCenter);
    alt->addWidget(fCaptionLabel, 1);
    fCaptionButton = new QToolButton(altSatir);
    fCaptionButton->setAutoRaise(true);
    fCaptionButton->setText(QString(QChar(0x2198)));
    fCaptionButton->setFixedSize(14, 14);
    fCaptionButton->setFocusPolicy(Qt::NoFocus);
    fCaptionButton->hide();
    alt->addWidget(fCaptionButton);
    connect(fCaptionButton, &QToolButton::clicked, this, [this] {
        if (OnCaptionButtonClick) OnCaptionButtonClick();
    });
    altSatir->setFixedHeight(std::max(17, TurkishText::CenteredLineHeight(fCaptionLabel->fontMetrics())));
    fGrid->addWidget(altSatir, 3, 0, 1, 1);
    styleChanged();
}

TdxRibbonGroup::~TdxRibbonGroup() = default;

TdxRibbon* TdxRibbonGroup::Ribbon() const {
    // Found through the parent widget and not stored, so it stays right when InsertGroup() moves
    // the group to another tab. Null while the parent is not a tab; callers have to check.
    auto* tab = qobject_cast<TdxRibbonTab*>(parentWidget());
    return tab ? tab->Ribbon() : nullptr;
}

void TdxRibbonGroup::SetCaption(const QString& caption) {
    fCaption = caption;
    fCaptionLabel->setText(caption);
}

void TdxRibbonGroup::SetCaptionButton(bool shown, const QString& hint) {
    fCaptionButton->setVisible(shown);
    fCaptionButton->setToolTip(hint);
}

void TdxRibbonGroup::SetGroupVisible(bool visible) {
    // Kept apart from the widget's own visibility, which is also false when the group merely sits
    // on a page that is not shown.
    fGroupVisible = visible;
    setVisible(visible);
    if (TdxRibbon* r = Ribbon()) r->tabsChanged();
}

// Common path of all button kinds: creates the button, records it in fItems, follows the action's
// changes, hands the action to the ribbon for its shortcuts and places the button. The item must
// be in fItems before relayout(), which places what it finds there.
QToolButton* TdxRibbonGroup::addButton(QAction* action, ItemKind kind) {
    auto* b = new TRibbonButton(this);
    const bool large = kind == ItemKind::LargeButton || kind == ItemKind::LargeDropDown;
    b->SetLarge(large);
    b->setDefaultAction(action);
    b->RefreshTip();
    b->SetContentHeight(3 * kSatir);
    fItems.push_back({kind, action, b});
    // Only a change of visibility moves the other items; the rest the button shows by itself.
    connect(action, &QAction::changed, this, [this, action] {
        // isVisibleTo(this) asks whether the button would show if the group did. Plain isVisible()
        // would be false for each button on a page in the background and cause needless layouts.
        for (const auto& item : fItems)
            if (item.action == action && item.widget->isVisibleTo(this) != action->isVisible()) {
                relayout();
                break;
            }
    });
    // When this signal comes, only the QObject part of the action is left. RemoveAction() just
    // compares the pointer and disconnects, and it drops the item before relayout() asks the
    // remaining actions whether they are visible.
    connect(action, &QObject::destroyed, this, [this, action] { RemoveAction(action); });
    if (TdxRibbon* r = Ribbon()) r->itemAdded(action);
    relayout();
    return b;
}

QToolButton* TdxRibbonGroup::AddLargeButton(QAction* action) {
    return addButton(action, ItemKind::LargeButton);
}

QToolButton* TdxRibbonGroup::AddSmallButton(QAction* action) {
    return addButton(action, ItemKind::SmallButton);
}

QToolButton* TdxRibbonGroup::AddDropDown(QAction* action, QMenu* menu, bool large) {
    // The button takes the menu from its action (setting it on the button too would make the
    // button drop the action, which became the menu's own action).
    action->setMenu(menu);
    QToolButton* b = addButton(action, large ? ItemKind::LargeDropDown : ItemKind::SmallDropDown);
    // A press anywhere on the button opens the menu, with no separate arrow area and no triggering
    // of the action itself.
    b->setPopupMode(QToolButton::InstantPopup);
    if (TdxRibbon* r = Ribbon()) r->menuActionsAdded(menu);
    return b;
}

QToolButton* TdxRibbonGroup::AddCheckButton(QAction* action, bool large) {
    action->setCheckable(true);
    QToolButton* b = addButton(action, ItemKind::Check);
    // The kind Check says nothing about size, so addButton() has placed the button as a small one.
    // The size is set on the button itself, where relayout() reads it for this kind, and a second
    // layout is needed to apply it.
    static_cast<TRibbonButton*>(b)->SetLarge(large);
    relayout();
    return b;
}

QComboBox* TdxRibbonGroup::AddCombo(const QString& name, const QString& caption, int width) {
    auto* satir = new QWidget(this);
    auto* yerlesim = new QHBoxLayout(satir);
    yerlesim->setContentsMargins(2, 0, 2, 0);
    yerlesim->setSpacing(4);
    if (!caption.isEmpty()) yerlesim->addWidget(new QLabel(caption, satir));
    auto* combo = new QComboBox(satir);
    combo->setObjectName(name);
    combo->setFixedWidth(width);
    yerlesim->addWidget(combo);
    satir->setFixedHeight(kSatir);
    // The item is the row widget with label and combo box, not the combo box itself, so hiding or
    // removing the item takes the label along. It has no action, hence Actions() leaves it out.
    fItems.push_back({ItemKind::Combo, nullptr, satir});
    relayout();
    return combo;
}

void TdxRibbonGroup::AddSeparator() {
    auto* cizgi = new QFrame(this);
    cizgi->setFrameShape(QFrame::VLine);
    cizgi->setFrameShadow(QFrame::Plain);
    cizgi->setFixedWidth(5);
    fItems.push_back({ItemKind::Separator, nullptr, cizgi});
    relayout();
}

void TdxRibbonGroup::RemoveAction(QAction* action) {
    bool removed = false;
    for (auto it = fItems.begin(); it != fItems.end();) {
        if (it->action == action) {
            // The call may come while the button is still handling an event, so it is deleted
            // later from the event loop. It is hidden at once because it would otherwise stay on
            // screen until then.
            it->widget->deleteLater();
            it->widget->hide();
            it = fItems.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed) {
        // Drops the connections made in addButton(). Without this, a later change or the end of
        // the action would still call into the group.
        disconnect(action, nullptr, this, nullptr);
        relayout();
    }
}

void TdxRibbonGroup::Clear() {
    for (auto& item : fItems) {
        if (item.action) disconnect(item.action, nullptr, this, nullptr);
        item.widget->hide();
        item.widget->deleteLater();
    }
    fItems.clear();
    relayout();
}

QList<QAction*> TdxRibbonGroup::Actions() const {
    QList<QAction*> list;
    for (const auto& item : fItems)
        if (item.action) list << item.action;
    return list;
}

TdxRibbonGroup::ItemKind TdxRibbonGroup::KindOf(QAction* action) const {
    for (const auto& item : fItems)
        if (item.action == action) return item.kind;
    // Also the answer for an action that is not in this group; separators themselves have no
    // action, so the value cannot be mistaken for a found item.
    return ItemKind::Separator;
}

QToolButton* TdxRibbonGroup::ButtonOf(QAction* action) const {
    for (const auto& item : fItems)
        if (item.action == action) return qobject_cast<QToolButton*>(item.widget);
    return nullptr;
}

void TdxRibbonGroup::setTabletLayout(bool tablet) {
    fTablet = tablet;
    relayout();
}

// Large items take a column of their own; small ones and combo boxes stack three to a column.
// The tablet style puts everything in one row of small buttons.
void TdxRibbonGroup::relayout() {
    // While an update is open nothing is moved. The flag is enough, as EndUpdate() calls this
    // again for each group of each tab.
    TdxRibbon* r = Ribbon();
    if (r && r->Updating()) {
        r->fPendingLayout = true;
        return;
    }
    // The caption strip and all items leave the grid before anything is placed, as the columns may
    // come out quite differently. The widgets themselves stay alive as children of the group.
    QWidget* alt = fGrid->itemAtPosition(3, 0) ? fGrid->itemAtPosition(3, 0)->widget() : nullptr;
    for (const auto& item : fItems)
        fGrid->removeWidget(item.widget);
    if (alt) fGrid->removeWidget(alt);
    // Example: small, small, large, small. The first opens column 0 at row 0, the second goes
    // below it, the large one takes column 1 over three rows and sets row back to 3, so the last
    // opens column 2. The caption then spans three columns.
    int col = -1, row = 3; // row 3: the current column is full (or none yet)
    for (const auto& item : fItems) {
        // An item whose action is hidden takes no cell, so those after it move up. Items without
        // an action are always shown.
        const bool shown = !item.action || item.action->isVisible();
        item.widget->setVisible(shown);
        if (!shown) continue;
        auto* b = qobject_cast<TRibbonButton*>(item.widget);
        bool large = item.kind == ItemKind::LargeButton || item.kind == ItemKind::LargeDropDown ||
                     item.kind == ItemKind::Separator || (b && b->Large() && item.kind == ItemKind::Check);
        if (fTablet) {
            if (b) b->SetLarge(false);
            fGrid->addWidget(item.widget, 0, ++col, Qt::AlignLeft | Qt::AlignTop);
            continue;
        }
        // The tablet branch makes every button small. Leaving that style, buttons get their size
        // back from the kind; check buttons are left out because their size is not part of the
        // kind.
        if (b && item.kind != ItemKind::Check)
            b->SetLarge(item.kind == ItemKind::LargeButton || item.kind == ItemKind::LargeDropDown);
        if (large) {
            fGrid->addWidget(item.widget, 0, ++col, 3, 1, Qt::AlignTop | Qt::AlignHCenter);
            row = 3;
        } else {
            if (row >= 3) {
                ++col;
                row = 0;
            }
            fGrid->addWidget(item.widget, row++, col, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    // With nothing placed col is still -1, and a span of 0 is not a usable one, so the strip
    // covers at least one column.
    if (alt) fGrid->addWidget(alt, 3, 0, 1, std::max(1, col + 1));
    // The empty rows keep their height, so a group with one small button is as high as a full one.
    // In the tablet style only row 0 is used and the other two may shrink to nothing.
    for (int r = 0; r < 3; ++r)
        fGrid->setRowMinimumHeight(r, fTablet && r > 0 ? 0 : kSatir);
    for (int c = 0; c < fGrid->columnCount(); ++c)
        fGrid->setColumnStretch(c, 0);
    updateGeometry();
}

void TdxRibbonGroup::paintEvent(QPaintEvent*) {
    // The line between two groups.
    QPainter p(this);
    p.setPen(seritRengi(TSkinRengi::Cerceve));
    p.drawLine(width() - 1, 4, width() - 1, height() - 4);
}

void TdxRibbonGroup::styleChanged() {
    paletteRengi(fCaptionLabel, QPalette::WindowText, seritRengi(TSkinRengi::PasifYazi).darker(125));
    update();
}

// ---------------------------------------------------------------------------------------------
// Tabs

TdxRibbonTab::TdxRibbonTab(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), fCaption(caption) {
    setObjectName(name);
    fRow = new QHBoxLayout(this);
    fRow->setContentsMargins(2, 1, 2, 1);
    fRow->setSpacing(0);
    fRow->addStretch(1);
}

void TdxRibbonTab::SetCaption(const QString& caption) {
    fCaption = caption;
    if (fRibbon) fRibbon->tabsChanged();
}

void TdxRibbonTab::SetTabVisible(bool visible) {
    // Setting the same state again must not lead to a new layout or a search for another active
    // tab.
    if (fTabVisible == visible) return;
    fTabVisible = visible;
    if (fRibbon) fRibbon->tabsChanged();
}

TdxRibbonGroup* TdxRibbonTab::AddGroup(const QString& name, const QString& caption) {
    auto* g = new TdxRibbonGroup(name, caption, this);
    fGroups << g;
    rebuild();
    return g;
}

// Takes the group out of the list and the layout but leaves it a child of this tab; InsertGroup()
// gives it its new parent right after. Unknown groups are ignored.
void TdxRibbonTab::takeGroup(TdxRibbonGroup* group) {
    if (fGroups.removeOne(group)) {
        fRow->removeWidget(group);
        rebuild();
    }
}

void TdxRibbonTab::InsertGroup(int index, TdxRibbonGroup* group) {
    // Also used to move a group within its own tab. It is taken out first, so the index counts the
    // list without it: moving A in A, B, C to index 1 leaves B, C and gives B, A, C. The clamp
    // turns an index off either end into the first or last place.
    if (auto* eski = qobject_cast<TdxRibbonTab*>(group->parentWidget())) eski->takeGroup(group);
    group->setParent(this);
    fGroups.insert(std::clamp(index, 0, int(fGroups.size())), group);
    // setParent() hides a widget, so it has to be shown again, unless the user has hidden the
    // group.
    group->setVisible(group->GroupVisible());
    rebuild();
    // The items' actions may be new to this ribbon.
    if (fRibbon)
        for (QAction* a : group->Actions())
            fRibbon->itemAdded(a);
}

TdxRibbonGroup* TdxRibbonTab::FindGroup(const QString& name) const {
    for (TdxRibbonGroup* g : fGroups)
        if (g->objectName() == name) return g;
    return nullptr;
}

void TdxRibbonTab::rebuild() {
    // Deletes the layout items, which do not own their widgets; the groups live on and are added
    // again in list order. The stretch at the end keeps them together on the left.
    while (fRow->count() > 0)
        delete fRow->takeAt(0);
    for (TdxRibbonGroup* g : fGroups)
        fRow->addWidget(g);
    fRow->addStretch(1);
}

// ---------------------------------------------------------------------------------------------
// The ribbon

TdxRibbon::TdxRibbon(QWidget* parent) : QWidget(parent), fKeyTips(new KeyTips(this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);

    fTitleRow = new QWidget(this);
    fTitleRow->setAutoFillBackground(true);
    fTitleRow->setFixedHeight(kSekmeSatiri);
    auto* baslik = new QHBoxLayout(fTitleRow);
    baslik->setContentsMargins(4, 0, 4, 0);
    baslik->setSpacing(1);
    fQuickAccess = new QHBoxLayout;
    fQuickAccess->setSpacing(1);
    baslik->addLayout(fQuickAccess);
    fTitleLabel = new QLabel(fTitleRow);
    fTitleLabel->setAlignment(Qt::AlignCenter);
    baslik->addWidget(fTitleLabel, 1);
    dikey->addWidget(fTitleRow);

    fTabRow = new TabRowWidget(this);
    dikey->addWidget(fTabRow);

    fPages = new QStackedWidget(this);
    fPages->setAutoFillBackground(true);
    dikey->addWidget(fPages);
    fBottomLine = new QWidget(this);
    fBottomLine->setFixedHeight(1);
    fBottomLine->setAutoFillBackground(true);
    dikey->addWidget(fBottomLine);

    // Installed on the application because key presses go to whichever widget has the focus.
    // eventFilter() sorts out those that belong to other windows.
    qApp->installEventFilter(this);
    colorsChanged();
}

TdxRibbon::~TdxRibbon() {
    // The filter goes first, since eventFilter() uses fKeyTips. Deleting the tips here, while the
    // ribbon still exists, also removes their labels.
    qApp->removeEventFilter(this);
    delete fKeyTips;
}

TdxRibbonTab* TdxRibbon::AddTab(const QString& name, const QString& caption) {
    auto* tab = new TdxRibbonTab(name, caption, fPages);
    tab->fRibbon = this;
    fTabs << tab;
    fPages->addWidget(tab);
    // The first tab becomes the active one directly: OnTabChanging is not asked and
    // ActiveTabChanged is not emitted for it.
    if (!fActiveTab) {
        fActiveTab = tab;
        fPages->setCurrentWidget(tab);
    }
    tabsChanged();
    return tab;
}

TdxRibbonTab* TdxRibbon::FindTab(const QString& name) const {
    for (TdxRibbonTab* t : fTabs)
        if (t->objectName() == name) return t;
    return nullptr;
}

TdxRibbonGroup* TdxRibbon::FindGroup(const QString& name) const {
    for (TdxRibbonTab* t : fTabs)
        if (TdxRibbonGroup* g = t->FindGroup(name)) return g;
    return nullptr;
}

void TdxRibbon::MoveTab(TdxRibbonTab* tab, int index) {
    if (!fTabs.removeOne(tab)) return;
    // As with groups, the index counts the list without the tab. The order in fPages is left
    // alone, because pages are chosen by widget and not by position.
    fTabs.insert(std::clamp(index, 0, int(fTabs.size())), tab);
    tabsChanged();
}

// True means the tab is active now, including when it already was. Null, a tab of another ribbon,
// a hidden tab or a veto from OnTabChanging give false and change nothing. The signal comes last,
// so its receivers see the new state.
bool TdxRibbon::SetActiveTab(TdxRibbonTab* tab) {
    if (tab == fActiveTab) return true;
    if (!tab || tab->fRibbon != this || !tab->TabVisible()) return false;
    if (OnTabChanging) {
        bool allow = true;
        OnTabChanging(tab, allow);
        if (!allow) return false;
    }
    fActiveTab = tab;
    fPages->setCurrentWidget(tab);
    fTabRow->update();
    emit ActiveTabChanged(tab);
    return true;
}

// Called after tabs were added, hidden, moved or renamed, or groups were hidden.
void TdxRibbon::tabsChanged() {
    if (Updating()) {
        fPendingLayout = true;
        return;
    }
    if (!fActiveTab || !fActiveTab->TabVisible()) {
        // The shown tab went away: the first visible one takes its place without asking.
        TdxRibbonTab* yeni = nullptr;
        for (TdxRibbonTab* t : fTabs)
            if (t->TabVisible()) {
                yeni = t;
                break;
            }
        // If no tab is visible at all, the old active tab and its page stay as they are.
        if (yeni != fActiveTab && yeni) {
            fActiveTab = yeni;
            fPages->setCurrentWidget(yeni);
            emit ActiveTabChanged(yeni);
        }
    }
    fTabRow->relayout();
}

void TdxRibbon::itemAdded(QAction* action) {
    // Shortcuts of actions on a page that is not shown work through the ribbon itself.
    if (!actions().contains(action)) addAction(action);
    if (action->menu()) menuActionsAdded(action->menu());
}

void TdxRibbon::menuActionsAdded(QMenu* menu) {
    // Walks submenus too, and adds just those entries that have a shortcut. It looks at the menu
    // as it is now; entries or shortcuts set later are not picked up until it is called again.
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu())
            menuActionsAdded(a->menu());
        else if (!a->shortcut().isEmpty() && !actions().contains(a))
            addAction(a);
    }
}

void TdxRibbon::RegisterAction(QAction* action) {
    if (!fRegistered.contains(action)) fRegistered << action;
}

QAction* TdxRibbon::FindAction(const QString& name) const {
    // Actions without a name have an empty objectName, so an empty search would match the first of
    // them.
    if (name.isEmpty()) return nullptr;
    for (const auto& a : fRegistered)
        if (a && a->objectName() == name) return a;
    for (QAction* a : actions())
        if (a->objectName() == name) return a;
    return nullptr;
}

void TdxRibbon::SetDocumentName(const QString& name) {
    fDocumentName = name;
    updateTitle();
}

void TdxRibbon::SetApplicationTitle(const QString& title) {
    fApplicationTitle = title;
    updateTitle();
}

// With document "Rapor" and title "Program" the text is "Rapor - Program"; if one is empty the
// other stands alone. The window title is touched only when the ribbon sits inside another window,
// and an empty text leaves it as it was.
void TdxRibbon::updateTitle() {
    QString metin = fDocumentName;
    if (!fApplicationTitle.isEmpty())
        metin = metin.isEmpty() ? fApplicationTitle : metin + QStringLiteral(" - ") + fApplicationTitle;
    fTitleLabel->setText(metin);
    if (window() != this && !metin.isEmpty()) window()->setWindowTitle(metin);
}

void TdxRibbon::SetApplicationButtonText(const QString& text) {
    fAppButtonText = text;
    fTabRow->relayout();
}

void TdxRibbon::SetApplicationMenu(TdxRibbonBackstageView* menu) {
    fApplicationMenu = menu;
}

TdxRibbonBackstageView* TdxRibbon::ApplicationMenu() const {
    return fApplicationMenu;
}

void TdxRibbon::openApplicationMenu() {
    if (fApplicationMenu && isEnabled()) fApplicationMenu->Show();
}

void TdxRibbon::SetStyle(TdxRibbonStyle style) {
    fStyle = style;
    // The flags are set directly instead of through setTabletLayout(), which would lay out each
    // group by itself. The forced fPendingLayout makes EndUpdate() do it once, or leaves it to an
    // outer update that is still open.
    BeginUpdate();
    for (TdxRibbonTab* t : fTabs)
        for (TdxRibbonGroup* g : t->fGroups)
            g->fTablet = style == TdxRibbonStyle::rs2016Tablet;
    fPendingLayout = true;
    EndUpdate();
}

void TdxRibbon::SetColorSchemeName(const QString& name) {
    fColorScheme = name;
    colorsChanged();
}

void TdxRibbon::SetColorSchemeAccent(TSkinAccent accent) {
    fAccent = accent;
    colorsChanged();
}

QColor TdxRibbon::AccentColor() const {
    return TdxSkinController::AccentColor(fAccent);
}

QToolButton* TdxRibbon::AddQuickAccessButton(QAction* action) {
    auto* b = new QToolButton(fTitleRow);
    b->setDefaultAction(action);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setIconSize(QSize(16, 16));
    b->setFocusPolicy(Qt::NoFocus);
    fQuickAccess->addWidget(b);
    itemAdded(action);
    return b;
}

void TdxRibbon::AddTabAreaAction(QAction* action) {
    auto* b = new QToolButton(fTabRow);
    b->setDefaultAction(action);
    b->setAutoRaise(true);
    b->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    b->setFocusPolicy(Qt::NoFocus);
    // Without this the button would run its action on a click and open the menu only after a long
    // press.
    if (action->menu()) b->setPopupMode(QToolButton::InstantPopup);
    fTabRow->addRight(b);
    itemAdded(action);
}

void TdxRibbon::AddTabAreaWidget(QWidget* widget) {
    widget->setParent(fTabRow);
    fTabRow->addRight(widget);
}

void TdxRibbon::SetHelpButtonVisible(bool visible) {
    fTabRow->helpButton()->setVisible(visible);
}

void TdxRibbon::BeginUpdate() {
    // Calls may be nested; the first stops repainting and the matching last EndUpdate() starts it
    // again.
    if (fUpdateCount++ == 0) setUpdatesEnabled(false);
}

void TdxRibbon::EndUpdate() {
    // A call without a matching BeginUpdate() is ignored and does not push the counter below zero.
    // The counter must be down to 0 before the layout below, otherwise relayout() and
    // tabsChanged() would only set the flag again.
    if (fUpdateCount == 0) return;
    if (--fUpdateCount > 0) return;
    if (fPendingLayout) {
        fPendingLayout = false;
        for (TdxRibbonTab* t : fTabs) {
            t->rebuild();
            for (TdxRibbonGroup* g : t->fGroups)
                g->relayout();
        }
        tabsChanged();
    }
    setUpdatesEnabled(true);
    update();
}

// Single place where skin, scheme and accent reach the parts of the ribbon. It sets palettes on
// children and not on the ribbon itself, so calling it from changeEvent() does not cause another
// palette change there.
void TdxRibbon::colorsChanged() {
    const bool renkli = fColorScheme == QLatin1String("Colorful");
    const QColor ust = renkli ? AccentColor() : seritRengi(TSkinRengi::Serit);
    paletteRengi(fTitleRow, QPalette::Window, ust);
    paletteRengi(fTitleRow, QPalette::WindowText,
                 renkli ? QColor(Qt::white) : seritRengi(TSkinRengi::SeritYazi));
    paletteRengi(fTitleRow, QPalette::ButtonText,
                 renkli ? QColor(Qt::white) : seritRengi(TSkinRengi::SeritYazi));
    paletteRengi(fTitleRow, QPalette::Button, ust);
    paletteRengi(fPages, QPalette::Window, seritRengi(TSkinRengi::Serit));
    paletteRengi(fBottomLine, QPalette::Window, seritRengi(TSkinRengi::Cerceve));
    fTabRow->colorsChanged();
    for (TdxRibbonTab* t : fTabs)
        for (TdxRibbonGroup* g : t->fGroups)
            g->styleChanged();
    update();
}

void TdxRibbon::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) colorsChanged();
    if (event->type() == QEvent::EnabledChange && !isEnabled()) HideKeyTips();
    QWidget::changeEvent(event);
}

void TdxRibbon::showEvent(QShowEvent* event) {
    // The ribbon may have been put into its window, or given its font, after the texts were set;
    // here both are known, so the window title and the tab widths are brought up to date.
    updateTitle();
    fTabRow->relayout();
    QWidget::showEvent(event);
}

QWidget* TdxRibbon::TabRow() const {
    return fTabRow;
}

QRect TdxRibbon::TabRect(TdxRibbonTab* tab) const {
    return fTabRow->tabRect(tab);
}

QRect TdxRibbon::ApplicationButtonRect() const {
    return fTabRow->appButtonRect();
}

bool TdxRibbon::KeyTipsShowing() const {
    return fKeyTips->fLevel != KeyTips::Level::Off;
}

QString TdxRibbon::KeyTipOf(TdxRibbonTab* tab) const {
    if (fKeyTips->fLevel == KeyTips::Level::Tabs) return fKeyTips->tipOf(tab);
    // Outside the tips the tab's letter is the one Alt+letter uses.
    QStringList captions{fAppButtonText}, tips{QString()};
    QList<TdxRibbonTab*> tabs;
    for (TdxRibbonTab* t : fTabs)
        if (t->TabVisible()) {
            tabs << t;
            captions << t->Caption();
            tips << t->KeyTip();
        }
    const QStringList all = KeyTips::assign(captions, tips);
    const int i = tabs.indexOf(tab);
    return i < 0 ? QString() : all[i + 1];
}

QString TdxRibbon::KeyTipOf(QAction* action) const {
    // Has an answer only while the tips of the items show; otherwise the result is empty.
    return fKeyTips->tipOf(action);
}

void TdxRibbon::ShowKeyTips() {
    if (isVisible() && isEnabled()) fKeyTips->showTabs();
}

void TdxRibbon::HideKeyTips() {
    fKeyTips->clear();
}

bool TdxRibbon::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type tur = event->type();
    // Every event of the application passes through here, so all types of no interest are let go
    // before any other work.
    if (tur != QEvent::KeyPress && tur != QEvent::KeyRelease && tur != QEvent::MouseButtonPress &&
        tur != QEvent::WindowDeactivate && tur != QEvent::ShortcutOverride)
        return false;
    // A key a shortcut takes (a control's mnemonic: Alt+H for "&Hazırla") never arrives as a key press:
    // the Alt with it was not pressed alone, and shows no tips when released.
    if (tur == QEvent::ShortcutOverride) {
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt) fKeyTips->fAltAlone = false;
        return false;
    }
    auto* w = qobject_cast<QWidget*>(watched);
    // Events also arrive for objects that are not widgets and for other windows. They must not
    // open or close the tips of this one.
    if (!w || w->window() != window() || !isVisible()) return false;
    if (tur == QEvent::MouseButtonPress || tur == QEvent::WindowDeactivate) {
        fKeyTips->fAltAlone = false;
        if (KeyTipsShowing()) HideKeyTips();
        return false;
    }
    // An open popup or the application menu handles its own keys, so no tips may start beneath it.
    if (!isEnabled() || QApplication::activePopupWidget() ||
        (fApplicationMenu && fApplicationMenu->IsShowing()))
        return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    if (tur == QEvent::KeyPress) {
        if (ke->key() == Qt::Key_Alt) {
            // This Alt closes the tips and does not set fAltAlone, so letting go of it does not
            // open them again.
            if (KeyTipsShowing()) {
                HideKeyTips();
                return true;
            }
            // A first press sets the flag; the repeats of a held key keep its value. If the mouse
            // was clicked while Alt is down, the next repeat therefore leaves it false.
            fKeyTips->fAltAlone = !ke->isAutoRepeat() || fKeyTips->fAltAlone;
            return false;
        }
        fKeyTips->fAltAlone = false;
        if (KeyTipsShowing()) return fKeyTips->key(ke);
        // Alt+letter: a tab's key tip picks the tab and shows the tips of its items.
        if ((ke->modifiers() & Qt::AltModifier) && !(ke->modifiers() & Qt::ControlModifier)) {
            const QString t = KeyTips::fold(ke->text());
            if (t.isEmpty()) return false;
            // The tips have to exist before a letter can be looked up among them. Without a match
            // they are removed again before the event loop gets to paint them, and the key goes on
            // its way.
            fKeyTips->showTabs();
            if (fKeyTips->hasTip(t)) return fKeyTips->key(ke);
            HideKeyTips();
        }
        return false;
    }
    // Alt pressed and released with nothing in between.
    if (ke->key() == Qt::Key_Alt && fKeyTips->fAltAlone && !ke->isAutoRepeat()) {
        fKeyTips->fAltAlone = false;
        ShowKeyTips();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The user's own changes

QMenu* TdxRibbon::CreateCustomizeMenu(QWidget* at, QWidget* parent) {
    // The caller gets a menu for one use. Its entries hold pointers and positions taken now, so it
    // should be shown at once and built anew next time.
    auto* menu = new QMenu(parent ? parent : this);
    TRibbonButton* button = nullptr;
    TdxRibbonGroup* group = nullptr;
    // Walks from the clicked widget up to the ribbon, noting the first ribbon button on the way
    // and stopping at the group around it. Outside any group the pointer ends up null and the
    // entries for groups are left out.
    for (QWidget* w = at; w && w != this; w = w->parentWidget()) {
        if (!button) button = qobject_cast<TRibbonButton*>(w);
        if ((group = qobject_cast<TdxRibbonGroup*>(w))) break;
    }
    // Called after each change, so that receivers of LayoutChanged find the new layout already in
    // place.
    auto bitti = [this] { emit LayoutChanged(); };
    QAction* action = button ? button->defaultAction() : nullptr;
    // Inside a group the user may change, the button can be taken out. Elsewhere it can be added
    // to each such group, provided its action has a name, since FindAction() looks actions up by
    // name. Groups that already have it show the entry disabled.
    if (action && group && group->UserCustomizable()) {
        menu->addAction(QStringLiteral("\"%1\" grubundan çıkar").arg(group->Caption()), this,
                        [this, group, action, bitti] {
                            group->RemoveAction(action);
                            bitti();
                        });
    } else if (action && !action->objectName().isEmpty()) {
        for (TdxRibbonTab* t : fTabs)
            for (TdxRibbonGroup* g : t->fGroups) {
                if (!g->UserCustomizable()) continue;
                QAction* ekle = menu->addAction(QStringLiteral("\"%1\" grubuna ekle").arg(g->Caption()), this,
                                                [this, g, action, bitti] {
                                                    RegisterAction(action);
                                                    g->AddSmallButton(action);
                                                    bitti();
                                                });
                ekle->setEnabled(!g->Actions().contains(action));
            }
    }
    if (group) {
        if (!menu->isEmpty()) menu->addSeparator();
        TdxRibbonTab* tab = qobject_cast<TdxRibbonTab*>(group->parentWidget());
        // Counts hidden groups too, so moving past one uses up a step. If the parent is no tab, i
        // is -1 and both move entries end up disabled, which keeps their handlers from using a
        // null tab.
        const int i = tab ? int(tab->fGroups.indexOf(group)) : -1;
        menu->addAction(QStringLiteral("Grubu gizle"), this, [group, bitti] {
            group->SetGroupVisible(false);
            bitti();
        });
        menu->addAction(QStringLiteral("Grubu sola taşı"), this,
                        [tab, group, i, bitti] {
                            tab->InsertGroup(i - 1, group);
                            bitti();
                        })
            ->setEnabled(i > 0);
        menu->addAction(QStringLiteral("Grubu sağa taşı"), this,
                        [tab, group, i, bitti] {
                            tab->InsertGroup(i + 1, group);
                            bitti();
                        })
            ->setEnabled(tab && i + 1 < tab->fGroups.size());
    }
    if (fActiveTab) {
        // A hidden group cannot be clicked, so this list is the way to bring it back. It covers
        // the active tab alone.
        QList<TdxRibbonGroup*> gizli;
        for (TdxRibbonGroup* g : fActiveTab->fGroups)
            if (!g->GroupVisible()) gizli << g;
        if (!gizli.isEmpty()) {
            QMenu* goster = menu->addMenu(QStringLiteral("Gizli grupları göster"));
            for (TdxRibbonGroup* g : gizli)
                goster->addAction(g->Caption(), this, [g, bitti] {
                    g->SetGroupVisible(true);
                    bitti();
                });
        }
    }
    if (!menu->isEmpty()) menu->addSeparator();
    QMenu* sekmeler = menu->addMenu(QStringLiteral("Sekmeler"));
    int gorunen = 0;
    for (TdxRibbonTab* t : fTabs)
        gorunen += t->TabVisible() ? 1 : 0;
    for (TdxRibbonTab* t : fTabs) {
        QAction* a = sekmeler->addAction(t->Caption());
        a->setCheckable(true);
        a->setChecked(t->TabVisible());
        a->setEnabled(!t->TabVisible() || gorunen > 1); // the last tab stays
        // Connected after setChecked(), so setting the initial tick does not count as a change by
        // the user.
        connect(a, &QAction::toggled, this, [t, bitti](bool on) {
            t->SetTabVisible(on);
            bitti();
        });
    }
    if (fActiveTab) {
        // The move entries act on the active tab, whichever part of the ribbon was clicked. The
        // position counts hidden tabs as well; MoveTab() takes the tab out first, so i + 1 is one
        // place further right.
        const int i = int(fTabs.indexOf(fActiveTab));
        TdxRibbonTab* tab = fActiveTab;
        menu->addAction(QStringLiteral("Sekmeyi sola taşı"), this,
                        [this, tab, i, bitti] {
                            MoveTab(tab, i - 1);
                            bitti();
                        })
            ->setEnabled(i > 0);
        menu->addAction(QStringLiteral("Sekmeyi sağa taşı"), this,
                        [this, tab, i, bitti] {
                            MoveTab(tab, i + 1);
                            bitti();
                        })
            ->setEnabled(i + 1 < fTabs.size());
    }
    return menu;
}

void TdxRibbon::contextMenuEvent(QContextMenuEvent* event) {
    QWidget* at = childAt(event->pos());
    // exec() returns when the menu closes, after the chosen entry has run, and the menu is deleted
    // right then instead of staying a child of the ribbon. A click on no child widget counts as
    // one on the ribbon itself.
    std::unique_ptr<QMenu> menu(CreateCustomizeMenu(at ? at : this));
    menu->exec(event->globalPos());
}
