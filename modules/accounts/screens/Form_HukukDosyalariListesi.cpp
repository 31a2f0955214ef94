#include "modules/accounts/screens/Form_HukukDosyalariListesi.h"

#include "modules/accounts/HukukDosyalari.h"

#include <QComboBox>
#include <QFormLayout>

using namespace CariRaporEkranlari;
using namespace HukukDosyalari;

namespace {

QComboBox* Secim(QWidget* Sahip, const std::vector<TSecenek>& Liste, int Varsayilan) {
    auto* c = new QComboBox(Sahip);
    c->addItem(QStringLiteral("Tümü"), -1);
    for (const TSecenek& s : Liste)
        c->addItem(QString::fromUtf16(s.Metin), s.Deger);
    c->setCurrentIndex(c->findData(Varsayilan));
    return c;
}

} // namespace

THukukDosyalariListesi::THukukDosyalariListesi(QWidget* Parent)
    : TCariRaporCercevesi(ListeBasligi, ListeRaporAdi, TFrameKomutlari{fkHazirla, fkYazdir}, Parent) {
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = false;
    QFormLayout* f = FiltreGrubu(QStringLiteral("Seçenekler"));
    aDavaci = Secim(this, Davacilar(), -1);
    aSonuc = Secim(this, Sonuclar(), -1);
    aDurum = Secim(this, DosyaDurumlari(), 0);
    f->addRow(QStringLiteral("Davacı"), aDavaci);
    f->addRow(QStringLiteral("Sonuç"), aSonuc);
    f->addRow(QStringLiteral("Durum"), aDurum);
    const QString m = QStringLiteral("String"), p = QStringLiteral("Currency");
    fID = Sutun(QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("Integer"), false);
    fEsasNo = Sutun(QStringLiteral("ESASNO"), QStringLiteral("ESAS NO"), m);
    fDavaci = Sutun(QStringLiteral("DAVACI"), QStringLiteral("DAVACI"), m);
    fCari = Sutun(QStringLiteral("CARI_UNVANI"), QStringLiteral("CARİ HESAP"), m);
    fTur = Sutun(QStringLiteral("DOSYA_TURU"), QStringLiteral("DOSYA TURU"), m);
    fKonu = Sutun(QStringLiteral("KONUSU"), QStringLiteral("KONUSU"), m);
    fUcret =
        Sutun(QStringLiteral("AVUKATLIK_UCRETI"), QStringLiteral("AVUKATLIK UCRETI"), p, true, ParaBicimi);
    fMasraf = Sutun(QStringLiteral("MASRAF_TOPLAMI"), QStringLiteral("MASRAF TOPLAMI"), p, true, ParaBicimi);
    fTutar = Sutun(QStringLiteral("TUTAR"), QStringLiteral("TUTAR"), p, true, ParaBicimi);
    fDurum = Sutun(QStringLiteral("DURUM"), QStringLiteral("DURUM"), m);
    fSonuc = Sutun(QStringLiteral("SONUC"), QStringLiteral("SONUC"), m, false);
    fAvukat = Sutun(QStringLiteral("AVUKAT_UNVANI"), QStringLiteral("AVUKAT"), m, false);
    fMahkeme = Sutun(QStringLiteral("MAHKEME_ADI"), QStringLiteral("MAHKEME ADI"), m, false);
    fAcilis = Sutun(QStringLiteral("ACILIS_TARIHI"), QStringLiteral("ACILIS TARIHI"), QStringLiteral("Date"),
                    false);
    for (TcxGridColumn* c : {fTutar, fUcret, fMasraf})
        AltToplam(c);
    AltToplam(fDavaci, skCount, QStringLiteral("# Adet"));
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    YardimVideosuEylemi(this, ListeBasligi);
    SatirAc = [this] {
        if (DosyaAc) DosyaAc(Odaktaki(fID).toInt());
    };
}

void THukukDosyalariListesi::FrameKontrol1KomutHazirla() {
    const THukukListeFiltresi f{aDavaci->currentData().toInt(), aSonuc->currentData().toInt(),
                                aDurum->currentData().toInt()};
    const auto satirlar = HukukDosyalariListesi(Veritabani(), f);
    Grid()->BeginUpdate();
    Temizle();
    for (const auto& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, fID, Variant(s.Kayit.ID));
        Yaz(r, fEsasNo, Variant(s.EsasNo));
        Yaz(r, fDavaci, Variant(SecenekMetni(Davacilar(), s.Kayit.Davaci)));
        Yaz(r, fCari, Variant(s.CariUnvani));
        Yaz(r, fTur, Variant(SecenekMetni(DosyaTurleri(), s.Kayit.DosyaTuru)));
        Yaz(r, fKonu, Variant(s.Kayit.Konusu));
        Yaz(r, fUcret, Variant(s.Kayit.AvukatlikUcreti));
        Yaz(r, fMasraf, Variant(s.Kayit.MasrafToplami));
        Yaz(r, fTutar, Variant(s.Kayit.Tutar));
        Yaz(r, fDurum, Variant(SecenekMetni(DosyaDurumlari(), s.Kayit.Durum)));
        Yaz(r, fSonuc, Variant(SecenekMetni(Sonuclar(), s.Kayit.Sonuc)));
        Yaz(r, fAvukat, Variant(s.AvukatUnvani));
        Yaz(r, fMahkeme, Variant(s.Kayit.MahkemeAdi));
        if (!s.Kayit.AcilisTarihi.isEmpty()) Yaz(r, fAcilis, Variant(s.Kayit.AcilisTarihi));
    }
    Grid()->EndUpdate();
}
