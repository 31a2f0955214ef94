#pragma once
// The keyboard mnemonics ("&Kaydet": Alt+K) a window offers at once: of its visible buttons, group
// boxes, labels with a buddy and the tabs of its visible tab bars. Two of one letter in one state
// of the window make Alt+letter ambiguous.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace TestSupport {

inline QChar Mnemonik(const QString& metin) {
    for (qsizetype i = 0; i + 1 < metin.size(); ++i) {
        if (metin[i] != u'&') continue;
        if (metin[i + 1] == u'&') {
            ++i;
            continue;
        }
        return QLocale(QLocale::Turkish).toUpper(QString(metin[i + 1])).at(0);
    }
    return {};
}

// "K: &Kimlik, &Kaydet" for each letter that more than one visible item takes.
inline QStringList CakisanMnemonikler(QWidget* pencere) {
    QMap<QChar, QStringList> harfler;
    auto ekle = [&](const QString& metin) {
        if (const QChar h = Mnemonik(metin); !h.isNull()) harfler[h] << metin;
    };
    auto gorunur = [pencere](QWidget* w) { return w->isVisibleTo(pencere) && w->window() == pencere; };
    for (QAbstractButton* b : pencere->findChildren<QAbstractButton*>())
        if (gorunur(b)) ekle(b->text());
    for (QGroupBox* g : pencere->findChildren<QGroupBox*>())
        if (gorunur(g)) ekle(g->title());
    for (QLabel* l : pencere->findChildren<QLabel*>())
        if (gorunur(l) && l->buddy() && l->textFormat() != Qt::RichText) ekle(l->text());
    for (QTabBar* t : pencere->findChildren<QTabBar*>())
        if (gorunur(t))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) ekle(t->tabText(i));
    QStringList r;
    for (auto it = harfler.cbegin(); it != harfler.cend(); ++it)
        if (it->size() > 1) r << QString(it.key()) + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    return r;
}

} // namespace TestSupport
