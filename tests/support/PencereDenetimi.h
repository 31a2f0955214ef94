#pragma once
// Checks of a window as the user meets it: its keyboard mnemonics ("&Kaydet": Alt+K) and the
// layout of its filter band.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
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

// The mnemonics a window offers at once: of its visible buttons, group boxes, labels with a buddy
// and the tabs of its visible tab bars; two of one letter in one state make Alt+letter ambiguous.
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

namespace TestSupport {

// The screen's own group boxes (its filter band) that overlap another or reach past its right edge,
// at the screen's present width; empty when the band is laid out cleanly.
inline QStringList CakisanGruplar(QWidget* ekran) {
    const QList<QGroupBox*> gruplar = ekran->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList r;
    for (qsizetype i = 0; i < gruplar.size(); ++i) {
        if (!gruplar[i]->isVisibleTo(ekran)) continue;
        const QRect a = gruplar[i]->geometry();
        if (a.right() >= ekran->width() || a.width() < gruplar[i]->minimumSizeHint().width())
            r << gruplar[i]->title() + QStringLiteral(" (sığmıyor)");
        for (qsizetype j = i + 1; j < gruplar.size(); ++j)
            if (gruplar[j]->isVisibleTo(ekran) && a.intersects(gruplar[j]->geometry()))
                r << gruplar[i]->title() + QStringLiteral(" / ") + gruplar[j]->title();
    }
    return r;
}

} // namespace TestSupport
