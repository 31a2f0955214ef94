/*
 * Edits one assignment of a user, a firm and a right group, each picked from a list. Execute fills
 * the three boxes from the database on every showing, selects the values of the assignment being
 * edited and runs the dialog. Each entry carries its key as item data beside the visible text, and
 * TamamBasildi reads only those keys. Unfilled choices are passed on as they are, and a refusal
 * comes back as an exception.
 */
#include "app/admin/Form_YetkiEkle.h"

#include "app/admin/YonetimEkranOrtak.h"
#include "ui/framework/FiltreBandi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace YonetimEkranOrtak;
using namespace Kitaplik;

TYetkiEkle::TYetkiEkle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TYetkiEkle"));
    setWindowTitle(QStringLiteral("YETKİ TANIMI"));
    auto* dikey = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    aKullanici = new QComboBox(this);
    aFirma = new QComboBox(this);
    aYetkiGurubu = new QComboBox(this);
    for (QComboBox* c : {aKullanici, aFirma, aYetkiGurubu})
        c->setMinimumWidth(300);
    using T = TYetkiEkle;
    using MurvaExpress::HazirAlan;
    static constexpr const char16_t* G = u"Yetki";
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(G, u"Kullanıcı :", &T::aKullanici),
        HazirAlan<T>(G, u"Firma :", &T::aFirma),
        HazirAlan<T>(G, u"Yetki Gurubu :", &T::aYetkiGurubu),
    };
    MurvaExpress::TFiltreBandi bant(this, form);
    bant.GrupFormu(QString::fromUtf16(G), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    dikey->addLayout(form);
    TamamIptal(this, dikey, Tamam, iptal, &TYetkiEkle::TamamBasildi);
    dikey->setSizeConstraint(QLayout::SetFixedSize);
}

bool TYetkiEkle::Execute(fb::Database& Yonetim, bool yeni, const YonetimIslemleri::TYetkiAtamasi* Atama) {
    fYonetim = &Yonetim;
    // Without an assignment the dialog works as for a new one, so the later reads of Atama happen
    // only when it is there. An ID of 0 goes with a new record.
    Yeni = yeni || !Atama;
    fID = Yeni ? 0 : Atama->ID;
    try {
        // The boxes keep their entries between showings, so each is emptied before it is filled;
        // otherwise a second showing would list everything twice.
        aKullanici->clear();
        for (const auto& k : YonetimIslemleri::Kullanicilar(Yonetim))
            aKullanici->addItem(k.Kod + QStringLiteral(" - ") + k.AdiSoyadi, k.Kod);
        aFirma->clear();
        // The list comes per year, but an assignment names only the firm code. The first row met
        // supplies the title: years 2023 and 2024 of firm "A" give one entry, with the title of
        // whichever is listed first.
        QSet<QString> firmalar; // a firm once, whatever its years
        for (const auto& f : YonetimIslemleri::FirmaYillari(Yonetim))
            if (!firmalar.contains(f.FirmaKodu)) {
                firmalar.insert(f.FirmaKodu);
                aFirma->addItem(f.FirmaKodu + QStringLiteral(" - ") + f.Unvani, f.FirmaKodu);
            }
        aYetkiGurubu->clear();
        for (const auto& g : YonetimIslemleri::YetkiGruplari(Yonetim))
            aYetkiGurubu->addItem(g.Adi, g.ID);
    } catch (const std::exception& e) {
        Mesaj(QString::fromUtf8(e.what()), QStringLiteral("HATA"), mrHata);
        return false;
    }
    // Adding the first entry to an empty box selects it, so a new assignment is set back to -1 to
    // make the user choose. For an edit, findData also gives -1 when the stored key is no longer
    // in the list, which leaves that box blank.
    aKullanici->setCurrentIndex(Yeni ? -1 : aKullanici->findData(Atama->KullaniciKodu));
    aFirma->setCurrentIndex(Yeni ? -1 : aFirma->findData(Atama->FirmaKodu));
    aYetkiGurubu->setCurrentIndex(Yeni ? -1 : aYetkiGurubu->findData(Atama->YetkiID));
    aKullanici->setFocus();
    return exec() == QDialog::Accepted;
}

// A box with no selection yields an empty code, and the group is sent as -1, because an empty
// value converted by toInt would give 0 and look like an ID.
void TYetkiEkle::TamamBasildi() {
    YonetimIslemleri::TYetkiAtamasi a;
    a.ID = fID;
    a.KullaniciKodu = aKullanici->currentData().toString();
    a.FirmaKodu = aFirma->currentData().toString();
    a.YetkiID = aYetkiGurubu->currentIndex() < 0 ? -1 : aYetkiGurubu->currentData().toInt();
    try {
        YonetimIslemleri::YetkiAtamasiKaydet(*fYonetim, a);
    } catch (const YonetimIslemleri::EYonetimHatasi& e) {
        Mesaj(e.message(), QStringLiteral("DİKKAT !"), mrDikkat1);
        return;
    } catch (const std::exception& e) {
        Mesaj(QStringLiteral("Yetki tanımı kaydedilemedi.\n") + QString::fromUtf8(e.what()),
              QStringLiteral("HATA"), mrHata);
        return;
    }
    accept();
}
