/*
 * Reports failed entry checks in a message box with one button, moves the focus to the control
 * concerned, and asks one yes/no question about unsaved changes. A chain of checks shares the
 * caller's Tamam flag: a failed check turns it false and nothing here turns it true again, so the
 * caller sets it before the first one.
 */
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/lib/KitaplikEkranArayuzu.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace Kitaplik {

namespace {

void Uyar(const QString& Metin, const QString& Baslik) {
    EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, mrProblem, {dgTamam}, dgTamam, nullptr);
}

} // namespace

void OdakVer(QWidget* Kontrol) {
    if (!Kontrol) return;
    // Walks up from the control and raises each tab page on the way, nested ones included. This
    // has to come first: a control on a page behind another one isn't visible, and the next loop
    // would give up on it.
    for (QWidget* w = Kontrol; w && !w->isWindow(); w = w->parentWidget())
        if (auto* yigin = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* sekmeler = qobject_cast<QTabWidget*>(yigin->parentWidget()))
                sekmeler->setCurrentWidget(w);
    for (const QWidget* w = Kontrol; w; w = w->parentWidget()) {
        if (!w->isVisible() || !w->isEnabled()) return;
        if (w->isWindow()) break;
    }
    if (Kontrol->focusPolicy() != Qt::NoFocus) Kontrol->setFocus(Qt::OtherFocusReason);
}

void EksikBilgiUyarisi(const QString& AlanBasligi, QWidget* Kontrol, bool& Tamam) {
    if (!Tamam) return;
    Tamam = false;
    Uyar(QStringLiteral("Lütfen \"") + AlanBasligi + QStringLiteral("\" bölümünü doldurunuz."),
         QStringLiteral("EKSİK BİLGİ !"));
    OdakVer(Kontrol);
}

void KayitYapilamadiUyarisi(bool Kosul, const QString& Mesaj, QWidget* Kontrol, bool& Tamam) {
    // Tamam isn't looked at here, so a condition that holds shows its box even after an earlier
    // warning.
    if (!Kosul) return;
    Tamam = false;
    Uyar(Mesaj, QStringLiteral("KAYIT YAPILAMADI !"));
    OdakVer(Kontrol);
}

bool KayitSilinemezUyarisi(bool Kosul, const QString& Mesaj, QWidget* Grid) {
    if (!Kosul) return false;
    Uyar(Mesaj, QStringLiteral("KAYIT SİLİNEMEZ !"));
    OdakVer(Grid);
    return true;
}

bool KayitsizDegisiklikSor() {
    return EkranArayuzu().MesajPenceresi(
               Variant(QStringLiteral(
                   "Ekrandaki değişiklikleri kayıt etmediniz. Devam ederseniz bu değişiklikler "
                   "kaybolacaktır. Onaylıyor musunuz ?")),
               QStringLiteral("DİKKAT, KAYIT AÇILIYOR !"), mrDikkat1, {dgEvet, dgHayir}, dgHayir,
               nullptr) == dgEvet;
}

} // namespace Kitaplik
