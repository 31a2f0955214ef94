// One owner per key: with any registered screen open in the main window, wherever the focus is
// on it, no two commands answer the same key (Qt then runs neither and the key does nothing).
#include "app/Ana.h"
#include "app/ModulKayitlari.h"
#include "tests/app/SplashOrtami.h"
#include "tests/app_modul/TarayicisizWebSekmesi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QShortcut>
#include <functional>
#include <gtest/gtest.h>

using namespace SplashOrtami;
using namespace YetkiKontrol;

namespace {

// Qt's own rule for whether a key bound on W in context C reaches the window while F has the focus.
bool Erisir(QWidget* W, Qt::ShortcutContext C, QWidget* F, QWidget* Pencere) {
    if (!W->isVisible() || !W->isEnabled()) return false;
    switch (C) {
    case Qt::ApplicationShortcut:
        return true;
    case Qt::WidgetShortcut:
        return W == F;
    case Qt::WidgetWithChildrenShortcut: {
        QWidget* t = F;
        while (t && t != W &&
               (t->windowType() == Qt::Widget || t->windowType() == Qt::Popup ||
                t->windowType() == Qt::SubWindow))
            t = t->parentWidget();
        return t == W;
    }
    case Qt::WindowShortcut:
        break;
    }
    return W->window() == Pencere;
}

bool Erisir(QAction* A, QWidget* F, QWidget* Pencere, int Derinlik = 0) {
    if (Derinlik > 8) return false;
    for (QObject* o : A->associatedObjects()) {
        if (auto* m = qobject_cast<QMenu*>(o)) {
            if (Erisir(m->menuAction(), F, Pencere, Derinlik + 1)) return true;
        } else if (auto* w = qobject_cast<QWidget*>(o)) {
            if (Erisir(w, A->shortcutContext(), F, Pencere)) return true;
        }
    }
    return false;
}

QString Ad(QObject* o) {
    QString s = QString::fromLatin1(o->metaObject()->className()) + u' ' + o->objectName();
    if (auto* a = qobject_cast<QAction*>(o)) s += QStringLiteral(" \"") + a->text() + u'"';
    if (auto* b = qobject_cast<QAbstractButton*>(o)) s += QStringLiteral(" \"") + b->text() + u'"';
    return s;
}

// Everything in the window that answers a key: its actions, shortcuts and buttons with a key of
// their own (a clash of two buttons' mnemonics only moves the focus between them).
struct TSahip {
    QObject* Nesne;
    QList<QKeySequence> Tuslar;
    std::function<bool(QWidget* Odak)> Erisir;
    bool OdagaBagli; // its context follows the focus
};

QList<TSahip> Sahipler(QWidget* Pencere) {
    QList<TSahip> r;
    QSet<QAction*> aksiyonlar;
    for (QAction* a : Pencere->findChildren<QAction*>())
        aksiyonlar.insert(a);
    for (QWidget* w : Pencere->findChildren<QWidget*>())
        for (QAction* a : w->actions())
            aksiyonlar.insert(a);
    for (QAction* a : Pencere->actions())
        aksiyonlar.insert(a);
    for (QAction* a : aksiyonlar) {
        if (!a->isEnabled() || !a->isVisible() || a->shortcuts().isEmpty()) continue;
        const Qt::ShortcutContext c = a->shortcutContext();
        r.push_back({a, a->shortcuts(), [a, Pencere](QWidget* F) { return Erisir(a, F, Pencere); },
                     c == Qt::WidgetShortcut || c == Qt::WidgetWithChildrenShortcut});
    }
    for (QShortcut* s : Pencere->findChildren<QShortcut*>()) {
        auto* w = qobject_cast<QWidget*>(s->parent());
        if (!s->isEnabled() || !w || s->keys().isEmpty()) continue;
        const Qt::ShortcutContext c = s->context();
        r.push_back({s, s->keys(), [w, c, Pencere](QWidget* F) { return Erisir(w, c, F, Pencere); },
                     c == Qt::WidgetShortcut || c == Qt::WidgetWithChildrenShortcut});
    }
    for (QAbstractButton* b : Pencere->findChildren<QAbstractButton*>()) {
        const QKeySequence k = b->shortcut();
        if (k.isEmpty() || k == QKeySequence::mnemonic(b->text())) continue;
        r.push_back(
            {b, {k}, [b, Pencere](QWidget* F) { return Erisir(b, Qt::WindowShortcut, F, Pencere); }, false});
    }
    return r;
}

// The places the focus can be on a screen: the screen itself and every field the user can reach.
QList<QWidget*> OdakYerleri(QWidget* Ekran) {
    QList<QWidget*> r{Ekran};
    for (QWidget* w : Ekran->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) r << w;
    return r;
}

// The keys answered by more than one command with the focus somewhere on the screen: "key: owners".
QStringList Cakismalar(QWidget* Pencere, QWidget* Ekran) {
    const QList<TSahip> sahipler = Sahipler(Pencere);
    QList<QWidget*> yerler = OdakYerleri(Ekran);
    // The window-wide owners answer wherever the focus is: they are looked at once.
    QMap<QString, QSet<QObject*>> genel;
    QList<const TSahip*> odakli;
    for (const TSahip& s : sahipler) {
        if (s.OdagaBagli) {
            odakli << &s;
        } else if (s.Erisir(yerler.first())) {
            for (const QKeySequence& k : s.Tuslar)
                genel[k.toString()].insert(s.Nesne);
        }
    }
    QMap<QString, QStringList> r;
    for (QWidget* f : yerler) {
        QMap<QString, QSet<QObject*>> canli = genel;
        for (const TSahip* s : odakli)
            if (s->Erisir(f))
                for (const QKeySequence& k : s->Tuslar)
                    canli[k.toString()].insert(s->Nesne);
        for (auto it = canli.cbegin(); it != canli.cend(); ++it) {
            if (it.value().size() < 2 || r.contains(it.key())) continue;
            QStringList adlar;
            for (QObject* k : it.value())
                adlar << Ad(k);
            adlar.sort();
            r[it.key()] = adlar;
        }
        if (odakli.isEmpty()) break; // every place sees the same
    }
    QStringList satirlar;
    for (auto it = r.cbegin(); it != r.cend(); ++it)
        satirlar << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return satirlar;
}

TEST(EkranKisayollari, NoTwoCommandsAnswerOneKeyOnAnyRegisteredScreen) {
    ModulleriKaydet();
    TMesajlar mesajlar;
    YetkiBilgileriniTemizle();
    TAnaOrtami o;
    o.EkranArayuzleriniKur = false;
    auto ana = std::make_unique<TAna>(o);
    ModulKaydi::YetkileriTanit([&](const QString& Ad) { return ana->Komutlar().Aksiyon(Ad); });
    ana->resize(1000, 640);
    ana->show();
    ana->activateWindow();
    QApplication::setActiveWindow(ana.get());
    YetkiBilgisiEkle(0, 0, true, true, true, true, true, true, Variant::null()); // every right
    ana->Komutlar().YetkileriUygula();
    const TTarayicisizWebSekmesi webSekmesi;

    int acilan = 0;
    for (const QString& ad : ModulKaydi::EkranAdlari()) {
        const TFrameSinifi* sinif = FrameSinifiBul(ad);
        if (!sinif) continue;
        try {
            if (!ana->EkranAc(ad)) continue;
        } catch (const std::exception&) {
            continue; // a screen that needs a firm-year open; its own suite opens it on one
        }
        QWidget* ekran = FrameBul(sinif);
        if (!ekran || !ekran->isVisible()) continue;
        ++acilan;
        for (const QString& c : Cakismalar(ana.get(), ekran))
            ADD_FAILURE() << ad.toStdString() << ": " << c.toStdString();
    }
    EXPECT_GE(acilan, 100);

    ana.reset();
    YetkiBilgileriniTemizle();
    YetkiEkranlariniTemizle();
}

} // namespace
