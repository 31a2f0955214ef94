#include "modules/accounts/screens/Frame_CariGrupHareketleri.h"

#include "core/db/RaporFonksiyonlari.h"
#include "modules/documents/DovizKurlari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QDate>
#include <QFormLayout>

using namespace CariRaporEkranlari;
using namespace MurvaExpress;

TCari_GrupHareketleri::TCari_GrupHareketleri(QWidget* Parent)
    : TCariRaporCercevesi(CariRaporlari::GrupHareketleriBasligi, CariRaporlari::GrupHareketleriRaporAdi,
                          TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    QFormLayout* grup = FiltreGrubu(QStringLiteral("Grup Kodu"));
    aGrupKodu = new KodGirisi::TvxKodEdit(this);
    aGrupKodu->Properties()->MaxLength = 30;
    aGrupKoduAciklama = new TcxLabel(this);
    grup->addRow(QStringLiteral("Grup Kodu"), aGrupKodu);
    grup->addRow(aGrupKoduAciklama);
    aGrupKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::GrupKoduKontrolEt(aGrupKodu, aGrupKoduAciklama, gtCari, {});
    };
    aGrupKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GrupKoduListedenSec(aGrupKodu, aGrupKoduAciklama, gtCari, {});
    };
    aTarih = new TvxTarihAraligi(this);
    aTarih->SetDonem(tadCalisilanYil);
    FiltreGrubu(QStringLiteral("Tarih Aralığı"))->addRow(aTarih);
    aVade = new TvxTarihAraligi(this);
    aVade->SetDonem(tadTumKayitlar);
    FiltreGrubu(QStringLiteral("Vade Aralığı"))->addRow(aVade);

    fHesapAdi = Sutun(QStringLiteral("HesapAdi"), QStringLiteral("HESAP ADI"), QStringLiteral("String"));
    fHesapAdi->SetGroupIndex(0);
    fTarih = Sutun(QStringLiteral("Tarih"), QStringLiteral("TARİH"), QStringLiteral("Date"));
    fVade = Sutun(QStringLiteral("Vade"), QStringLiteral("VADE"), QStringLiteral("String"));
    fBelgeNo = Sutun(QStringLiteral("BelgeNo"), QStringLiteral("BELGE NO"), QStringLiteral("String"));
    fIslemTipi = Sutun(QStringLiteral("IslemTipi"), QStringLiteral("İŞLEM TİPİ"), QStringLiteral("String"));
    fIslemID = Sutun(QStringLiteral("IslemID"), QStringLiteral("Işlem ID"), QStringLiteral("Integer"), false);
    fIslemKodu =
        Sutun(QStringLiteral("IslemKodu"), QStringLiteral("İşlem Kodu"), QStringLiteral("Integer"), false);
    fTablo =
        Sutun(QStringLiteral("TabloKodu"), QStringLiteral("Tablo Kodu"), QStringLiteral("Integer"), false);
    fStok = Sutun(QStringLiteral("StokKodu"), QStringLiteral("STOK ADI"), QStringLiteral("String"));
    fAciklama = Sutun(QStringLiteral("Aciklama"), QStringLiteral("AÇIKLAMA"), QStringLiteral("String"));
    fMiktar = Sutun(QStringLiteral("Miktar"), QStringLiteral("MİKTAR"), QStringLiteral("Float"), true,
                    QStringLiteral(",0.####;-,0.####"));
    fFiyatDahil = Sutun(QStringLiteral("FiyatDahil"), QStringLiteral("KDV DAHİL FİYAT"),
                        QStringLiteral("Float"), false);
    fBorc = Sutun(QStringLiteral("Borc"), QStringLiteral("BORÇ (İşlem Dövizi)"), QStringLiteral("Currency"),
                  true, ParaBicimi);
    fAlacak = Sutun(QStringLiteral("Alacak"), QStringLiteral("ALACAK (İşlem Dövizi)"),
                    QStringLiteral("Currency"), true, ParaBicimi);
    fBakiye =
        Sutun(QStringLiteral("Bakiye"), QStringLiteral("BAKİYE (İşlem Dövizi)"), QStringLiteral("String"));
    fDoviz = Sutun(QStringLiteral("DovizCinsi"), QStringLiteral("DÖVİZ CİNSİ"), QStringLiteral("String"));
    fKur = Sutun(QStringLiteral("DovizKuru"), QStringLiteral("DÖVİZ KURU"), QStringLiteral("Float"), false,
                 QStringLiteral(",0.00000000"));
    AltToplam(fBorc);
    AltToplam(fAlacak);
    AltToplam(fMiktar, skSum, QStringLiteral(",0.####;-,0.####"));

    // "Excel Aktar" (Diğer İşlemler): the grid to a spreadsheet, text, HTML or XML file.
    auto* aktar = new QAction(QStringLiteral("Excel Aktar"), this);
    connect(aktar, &QAction::triggered, this, [this] { GridDisaAktar(Grid(), this); });
    addAction(aktar);
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        Temizle();
        if (aTarih->GetBaslangic().value > aTarih->GetBitis().value && !aTarih->GetBitis().isEmpty()) {
            Uyari(QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
            Dur = true;
        }
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    SatirAc = [this] {
        const int id = Odaktaki(fIslemID).toInt();
        // Carried-forward rows have no document.
        if (id > 0)
            BelgeAcici::SatirBelgesiniAc(id, Odaktaki(fIslemKodu).toInt(), Grid(), Odaktaki(fTablo).toInt());
    };
    RaporDegiskenleri = [this] {
        auto metin = [](TDateTime t) {
            return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
        };
        auto b = [](Currency c) { return Variant(RaporFonksiyonlari::BakiyeFormatla(c.toDouble())); };
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant(metin(aTarih->GetBaslangic()) + QStringLiteral(" - ") + metin(aTarih->GetBitis())));
        v.insert(QStringLiteral("VadeAraligi"),
                 Variant(metin(aVade->GetBaslangic()) + QStringLiteral(" - ") + metin(aVade->GetBitis())));
        v.insert(QStringLiteral("GrupAdi"), Variant(aGrupKoduAciklama->Caption() + QStringLiteral(" (") +
                                                    aGrupKodu->EditText().trimmed() + QStringLiteral(")")));
        v.insert(QStringLiteral("TLHesaplariBakiyeToplami"), b(fToplamlar.TLHesaplariBakiyeToplami));
        v.insert(QStringLiteral("DovizHesaplariBakiyeToplami"), b(fToplamlar.DovizHesaplariBakiyeToplami));
        v.insert(QStringLiteral("TLRaporDovizKarsiligi"), b(fToplamlar.TLHesaplariRaporKarsiligi));
        v.insert(QStringLiteral("DvizRaporDovizKarsiligi"), b(fToplamlar.DovizHesaplariRaporKarsiligi));
        v.insert(QStringLiteral("RaporDovizFarki"), b(fToplamlar.RaporDovizFarki));
        v.insert(QStringLiteral("RaporDovizAdi"), Variant(fRaporDovizAdi));
        v.insert(QStringLiteral("RaporDovizKuru"), Variant(QString::number(fRaporDovizKuru, 'f', 4)));
        v.insert(QStringLiteral("RaporAdi"), Variant(CariRaporlari::GrupHareketleriYaziBasligi));
        return v;
    };
}

CariRaporlari::TGrupHareketFiltresi TCari_GrupHareketleri::Filtre() const {
    return {aGrupKodu->EditText().trimmed(), aTarih->GetBaslangic(), aTarih->GetBitis(),
            aVade->GetBaslangic(), aVade->GetBitis()};
}

void TCari_GrupHareketleri::FrameKontrol1KomutHazirla() {
    const CariRaporlari::TGrupHareketFiltresi f = Filtre();
    if (f.GrupKodu.isEmpty()) {
        Uyari(CariRaporlari::GrupSecilmediMesaji);
        aGrupKodu->setFocus();
        return;
    }
    fb::Database& db = Veritabani();
    const TDateTime son =
        !f.Tarih2.isEmpty() ? f.Tarih2 : TDateTime::fromQDate(QDate(QDate::currentDate().year(), 12, 31));
    OrtakIslemler::TRaporDovizBilgisi rapor;
    OrtakIslemler::RaporDovizBilgisiAl(db, rapor, son.toQDate());
    fRaporDovizAdi = rapor.DovizAdi;
    fRaporDovizKuru = rapor.Kur.toDouble();
    fToplamlar = CariRaporlari::GrupHesaplariniHazirla(
        db, f,
        [&db](int Doviz, TDateTime Tarih) {
            return OrtakIslemler::DovizKuruBul(db, DovizKoduMetni(Doviz), OrtakIslemler::SistemKurCinsi(),
                                               Tarih.toQDate());
        },
        rapor.Kur.toDouble(), fBakiyeler);
    const auto satirlar = CariRaporlari::GrupHareketleriniDoldur(db, f);
    Grid()->BeginUpdate();
    Temizle();
    for (const auto& s : satirlar) {
        const int r = SatirEkle();
        Yaz(r, fHesapAdi, Variant(s.HesapAdi));
        Yaz(r, fTarih, Variant(s.Tarih));
        Yaz(r, fVade, Variant(s.Vade));
        Yaz(r, fBelgeNo, Variant(s.BelgeNo));
        Yaz(r, fIslemTipi, Variant(IslemKoduMetni(TIslemKodlari(s.IslemTipi))));
        Yaz(r, fIslemID, Variant(s.IslemID));
        Yaz(r, fTablo, Variant(s.TabloKodu));
        Yaz(r, fIslemKodu, Variant(s.IslemTipi));
        Yaz(r, fStok, Variant(s.StokKodu));
        Yaz(r, fAciklama, Variant(s.Aciklama));
        if (s.Miktar != 0) Yaz(r, fMiktar, Variant(s.Miktar));
        if (s.FiyatDahil != 0) Yaz(r, fFiyatDahil, Variant(s.FiyatDahil));
        if (s.Borc != Currency()) Yaz(r, fBorc, Variant(s.Borc));
        if (s.Alacak != Currency()) Yaz(r, fAlacak, Variant(s.Alacak));
        Yaz(r, fBakiye, Variant(s.Bakiye));
        Yaz(r, fDoviz, Variant(s.DovizCinsi > 0 ? DovizKoduMetni(s.DovizCinsi) : QStringLiteral("TL")));
        Yaz(r, fKur, Variant(s.DovizKuru));
    }
    Grid()->EndUpdate();
    Grid()->FullExpand();
}
